#include "desktop/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/Log.h"
#include "desktop/Folders.h"

namespace desktop {
namespace {

constexpr const char* kHelp = "--help";

std::string label(const Option& option) {
    return option.value.empty() ? option.name : option.name + ' ' + option.value;
}

/// One line of standard error, and the status that ends the program.
int mistake(const CommandLine& line, const std::string& what) {
    std::fprintf(stderr, "%s: %s. See %s --help.\n", line.program.c_str(), what.c_str(),
                 line.program.c_str());
    return kBadUsage;
}

}  // namespace

void CommandLine::addSharedOptions(std::string& saves, const std::string& savesHelp, std::string& resources) {
    options.push_back({"--saves", "DIR", "a folder", savesHelp, [&saves](const std::string& folder) {
                           // An empty variable in a script must not mean the player's own saves.
                           saves = folder;
                           return folder.empty() ? std::string("--saves names no folder") : std::string();
                       }});
    options.push_back({"--resources", "DIR", "a folder",
                       "read the baked pictures, sounds and maps from DIR;\n"
                       "QUORVATIDE_RESOURCES=DIR does the same. Without either:\n" +
                           ownResourceFolder(),
                       [&resources](const std::string& folder) {
                           std::error_code ignored;
                           resources = folder;
                           if (holdsResources(folder)) return std::string();
                           const bool isFolder = std::filesystem::is_directory(folder, ignored);
                           return "--resources " + eng::quoted(folder) +
                                  (isFolder ? " holds none of the game's resources" : " is no folder");
                       }});
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) const {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == kHelp) {
            std::fputs(help().c_str(), stdout);
            return 0;
        }
        // "--saves=DIR" is the same as "--saves DIR".
        const std::size_t equals = word.starts_with("--") ? word.find('=') : std::string::npos;
        const std::string name = word.substr(0, equals);
        if (name == kHelp) return mistake(*this, name + " takes no value");
        const auto option = std::ranges::find(options, name, &Option::name);
        if (option == options.end()) {
            return mistake(*this, word.starts_with('-') ? "unknown option " + eng::quoted(name)
                                                        : "unexpected argument " + eng::quoted(word));
        }
        std::string value;
        if (equals != std::string::npos) {
            if (option->value.empty()) return mistake(*this, option->name + " takes no value");
            value = word.substr(equals + 1);
        } else if (!option->value.empty()) {
            // "--saves --open X" forgot the folder; a folder that starts so can still be given as ./--x.
            if (i + 1 == argc || std::string_view(argv[i + 1]).starts_with("--"))
                return mistake(*this, option->name + " needs " + option->kind);
            value = argv[++i];
        }
        if (const std::string refused = option->take(value); !refused.empty()) return mistake(*this, refused);
    }
    return std::nullopt;
}

std::string CommandLine::help() const {
    std::string text = "usage: " + program;
    std::size_t width = std::string_view(kHelp).size();
    for (const Option& option : options) {
        text += " [" + label(option) + ']';
        width = std::max(width, label(option).size());
    }
    text += (input.empty() ? "" : " " + input) + '\n' + summary + "\n\n";
    const auto row = [&](const std::string& left, const std::string& explanation) {
        std::string lines = explanation;
        for (std::size_t at = lines.find('\n'); at != std::string::npos; at = lines.find('\n', at + 1))
            lines.insert(at + 1, width + 4, ' ');
        text += eng::format("  %-*s  %s\n", static_cast<int>(width), left.c_str(), lines.c_str());
    };
    for (const Option& option : options) row(label(option), option.help);
    row(kHelp, "show this and exit");
    return text + (more.empty() ? "" : '\n' + more);
}

}  // namespace desktop
