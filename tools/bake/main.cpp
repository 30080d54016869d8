/*
 * Turns the command line into options, runs the bake with them and reports the outcome. The exit
 * code is 2 after a bad command line, 1 if the run returned errors and 0 after a summary of the
 * work done.
 */
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "Modules.h"
#include "core/Baker.h"

namespace {

constexpr const char* kUsage = R"(usage: bake --content DIR --out DIR [options]
  --only TEXT    of the jobs that draw, run only those whose name contains TEXT
  --contact DIR  run those jobs even if up to date, and write their contact sheets to DIR
  --boxes        draw origins and the red and green boxes on the contact sheets
  --verbose      name each job that runs, with its time
Results are kept in the folder $BAKE_CACHE, which checkouts may share, or else beside the output folder.
)";

// Gives nothing for a command line that cannot be run; main then prints the usage text.
std::optional<bake::Options> parseArguments(int argc, char** argv) {
    bake::Options options;
    // Both tables point into the local options, so the loop below sets its fields directly and a
    // new option of either kind needs just one more row.
    const std::map<std::string, std::string*> values = {{"--content", &options.content},
                                                        {"--out", &options.out},
                                                        {"--only", &options.only},
                                                        {"--contact", &options.contact}};
    const std::map<std::string, bool*> switches = {{"--boxes", &options.boxes},
                                                   {"--verbose", &options.verbose}};
    // Starts past the program's name. An option with a value also moves i over that value.
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (switches.contains(name)) {
            *switches.at(name) = true;
        } else if (values.contains(name) && i + 1 < argc) {
            *values.at(name) = argv[++i];
        } else {
            // Reached by an unknown name, and by an option whose value is missing because it
            // stands last.
            return std::nullopt;
        }
    }
    // These two have no default, and an empty string counts as missing.
    if (options.content.empty() || options.out.empty()) return std::nullopt;
    if (const char* cache = std::getenv("BAKE_CACHE")) options.sharedCache = cache;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parseArguments(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const bake::Report report = bake::run(*options, bake::allModules());
    for (const std::string& error : report.errors) std::fprintf(stderr, "%s\n", error.c_str());
    if (!report.errors.empty()) return 1;
    std::printf("bake: %zu jobs run, %d up to date, %d files written, %d removed\n", report.ran.size(),
                report.upToDate, report.written, report.removed);
    return 0;
}
