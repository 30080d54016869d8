#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The command lines of the window and the driver, which share some of their options.
namespace desktop {

/// The exit status of a mistake on the command line.
inline constexpr int kBadUsage = 2;
inline constexpr const char* kGameName = "quorvatide";
/// The project's version, as the build gives it.
extern const char* const kGameVersion;

/// `text` broken between words into lines of at most `width` columns where it can be, every line after the
/// first put `indent` columns in; a line feed in it always breaks.
std::string wrapped(const std::string& text, std::size_t width, std::size_t indent);

/// `--name VALUE`, or a switch that takes no value.
struct Option {
    std::string name;   ///< "--saves"
    std::string value;  ///< how the usage names its value, as "DIR"; empty for a switch
    std::string kind;   ///< what the value is, for a mistake: "a folder"
    std::string help;   ///< for --help; "\n" goes on to another line
    /// Takes the value ("" for a switch). Gives the mistake, as "--saves names no folder"; empty when all is
    /// well.
    std::function<std::string(const std::string& value)> take;
};

/// A program's options and the help around them.
struct CommandLine {
    std::string program;  ///< "drive"
    std::string input;    ///< what follows the options in the usage line, as "< script"
    std::string summary;  ///< under the usage line
    std::vector<Option> options;
    std::string more;  ///< the end of the help: the screens, the commands

    /// `--saves DIR`, explained by `savesHelp`, and `--resources DIR`. Both fill in what they are given.
    void addSharedOptions(std::string& saves, const std::string& savesHelp, std::string& resources);

    /// Hands the arguments to the options. Empty when the program is to go on; otherwise its exit status:
    /// 0 after --help (or -h) or --version, or kBadUsage after one line on standard error that names the
    /// mistake.
    std::optional<int> parse(int argc, const char* const* argv) const;
    std::string help() const;
};

}  // namespace desktop
