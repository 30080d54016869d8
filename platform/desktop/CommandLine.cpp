/*
 * Reads a program's arguments against its list of options and writes the help from the same list,
 * so an added option shows up in both. parse finds the option for each word, works out its value
 * and hands it to take, which answers with a mistake or an empty string. A mistake ends in one
 * line on standard error and kBadUsage. Options act as they are read, so those before a mistake
 * have already taken effect.
 */
#include "desktop/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/Log.h"
#include "desktop/Folders.h"

namespace desktop {
namespace {

constexpr const char* kHelp = "--help";
constexpr const char* kShortHelp = "-h";
constexpr const char* kVersion = "--version";
constexpr std::size_t kColumns = 80;

// "--saves DIR" for an option with a value, the bare name for a switch; used in the usage line and
// in the table.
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

const char* const kGameVersion = QUORVATIDE_VERSION;

// The options keep references to both strings, so these must live for as long as parse may be
// called.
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
                           // With an error code is_directory does not throw; a path it cannot
                           // examine counts as no folder.
                           std::error_code ignored;
                           resources = folder;
                           if (holdsResources(folder)) return std::string();
                           const bool isFolder = std::filesystem::is_directory(folder, ignored);
                           return "--resources " + eng::quoted(folder) +
                                  (isFolder ? " holds none of the game's resources" : " is no folder");
                       }});
}

// The first --help or --version ends the reading: "--help --bogus" gives 0, "--bogus --help" gives
// kBadUsage.
std::optional<int> CommandLine::parse(int argc, const char* const* argv) const {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == kHelp || word == kShortHelp) {
            std::fputs(help().c_str(), stdout);
            return 0;
        }
        if (word == kVersion) {
            // The game prints its name and version; another program puts the game in brackets, as
            // "drive (quorvatide)" and then the version.
            std::printf("%s %s\n",
                        (program == kGameName ? kGameName : program + " (" + kGameName + ')').c_str(),
                        kGameVersion);
            return 0;
        }
        // "--saves=DIR" is the same as "--saves DIR".
        const std::size_t equals = word.starts_with("--") ? word.find('=') : std::string::npos;
        // Splits at the first equals sign, so "--saves=a=b" has the value "a=b". Without one, npos
        // takes the whole word.
        const std::string name = word.substr(0, equals);
        // The bare words have returned above, so only forms such as "--help=x" get here.
        if (name == kHelp || name == kVersion) return mistake(*this, name + " takes no value");
        const auto option = std::ranges::find(options, name, &Option::name);
        if (option == options.end()) {
            return mistake(*this, word.starts_with('-') ? "unknown option " + eng::quoted(name)
                                                        : "unexpected argument " + eng::quoted(word));
        }
        std::string value;
        if (equals != std::string::npos) {
            if (option->value.empty()) return mistake(*this, option->name + " takes no value");
            // "--saves=" passes an empty value on, and it is left to take to refuse it.
            value = word.substr(equals + 1);
        } else if (!option->value.empty()) {
            // "--saves --open X" forgot the folder; a folder that starts so can still be given as ./--x.
            if (i + 1 == argc || std::string_view(argv[i + 1]).starts_with("--"))
                return mistake(*this, option->name + " needs " + option->kind);
            // Moves i on as well, so that the value is not read as the next option.
            value = argv[++i];
        }
        if (const std::string refused = option->take(value); !refused.empty()) return mistake(*this, refused);
    }
    return std::nullopt;
}

// Fills each line with words until the next would not fit: at width 7, "ab cd efg" gives "ab cd"
// and "efg". The indent is not counted in the width.
std::string wrapped(const std::string& text, std::size_t width, std::size_t indent) {
    std::string lines, line;
    const auto endLine = [&] {
        lines += (lines.empty() ? "" : "\n" + std::string(indent, ' ')) + line;
        line.clear();
    };
    // Runs once more when start equals the size, so a line feed at the end and an empty text still
    // close a line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string word = text.substr(start, end - start);
        // A word longer than the width is not cut; it gets a line to itself.
        if (!line.empty() && line.size() + 1 + word.size() > width) endLine();
        line += (line.empty() ? "" : " ") + word;
        if (end == text.size() || text[end] == '\n') endLine();
        start = end + 1;
    }
    return lines;
}

std::string CommandLine::help() const {
    // The usage is later indented by the program's length plus 8, for "usage: " and the space
    // after the name, so continued lines start under the first option.
    std::string usage = "usage: " + program;
    const std::string helpLabel = std::string(kShortHelp) + ", " + kHelp;
    // "-h, --help" has 10 characters and "--version" 9, so starting from the former covers both.
    std::size_t width = helpLabel.size();
    for (const Option& option : options) {
        usage += " [" + label(option) + ']';
        width = std::max(width, label(option).size());
    }
    usage += input.empty() ? "" : " " + input;
    // Every line fits a terminal of 80 columns.
    std::string text =
        wrapped(usage, kColumns, program.size() + 8) + '\n' + wrapped(summary, kColumns, 0) + "\n\n";
    const auto row = [&](const std::string& left, const std::string& explanation) {
        // The 4 columns are the two spaces before the label and the two after it. With labels 20
        // wide, the explanation starts after 24 columns and has 56 left of the 80.
        const std::string lines = wrapped(explanation, kColumns - width - 4, width + 4);
        text += eng::format("  %-*s  %s\n", static_cast<int>(width), left.c_str(), lines.c_str());
    };
    for (const Option& option : options) row(label(option), option.help);
    row(helpLabel, "show this and exit");
    row(kVersion, "show the name and the version and exit");
    return text + (more.empty() ? "" : '\n' + more);
}

}  // namespace desktop
