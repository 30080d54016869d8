/*
 * Reads options, runs a script of commands from standard input against a game session, and turns
 * the outcome into an exit status. The options are filled in by callbacks while the command line
 * is parsed, and must be complete before the session is built from them. Closing the session saves
 * the game, so unsaved progress is looked at only afterwards. Answers go to standard output and
 * complaints to standard error.
 */
#include <charconv>
#include <cstdlib>
#include <iostream>

#include "app/GameApp.h"
#include "core/Log.h"
#include "desktop/CommandLine.h"
#include "desktop/Folders.h"
#include "drive/Script.h"
#include "drive/Session.h"

int main(int argc, char** argv) {
    drive::Options options;
    desktop::CommandLine line{
        "drive",
        "< script",
        "Plays the game without a window. Points are in the 800 x 480 design space, y up.",
        {},
        "Commands, one a line (\"#\" starts a comment):\n" + drive::describeCommands()};
    line.addSharedOptions(options.saves, "play on the saves there; without it, on a fresh temporary folder",
                          options.resources);
    line.options.push_back({"--seed", "N", "a whole number", "salts the random generator (1)",
                            [&options](const std::string& number) {
                                const char* end = number.data() + number.size();
                                // The whole text must be used up: "12x" stops at the x and is
                                // refused, as are an empty text and a number too large for the
                                // seed. An empty string means the option was accepted.
                                const auto [stop, error] = std::from_chars(number.data(), end, options.seed);
                                if (error == std::errc() && stop == end) return std::string();
                                return "--seed takes a whole number from 0 to 4294967295, not " +
                                       eng::quoted(number);
                            }});
    line.options.push_back(
        {"--time", "TIME", "a time", "the time of day at the start, in UTC (" + options.time + ")",
         [&options](const std::string& time) {
             options.time = time;
             if (drive::parseTime(time)) return std::string();
             return "--time takes a time such as 2026-01-15T10:00:00, not " + eng::quoted(time);
         }});
    line.options.push_back(
        {"--render", "", "", "draw every frame, not only for shot", [&options](const std::string&) {
             options.render = true;
             return std::string();
         }});
    if (const auto status = line.parse(argc, argv)) return *status;
    // Set before the session exists, so that errors while the game starts are covered too. It
    // refers to the options, which outlive the session.
    eng::setFatalHandler([&options](const std::string& reason) {
        desktop::TemporaryFolder::removeAll();
        std::cerr << "drive: the game cannot go on: "
                  << desktop::withResourceFolder(reason, options.resources) << '\n';
    });
    // Declared outside the block so that the message survives the session.
    std::string failure;
    {
        drive::Session session(options);
        failure = drive::runScript(session, std::cin, std::cout);
    }  // the game saves as it closes
    // A failed script is reported first, and then the state of the saves is not looked at.
    if (!failure.empty()) {
        std::cerr << "drive: " << failure << '\n';
        return desktop::kBadUsage;
    }
    if (const std::string& unsaved = unsavedProgress(); !unsaved.empty()) {
        std::cerr << "drive: "
                  << (unsavedProgressIsDue() ? "progress not yet in place" : "progress not saved") << ": "
                  << unsaved << '\n';
        return EXIT_FAILURE;
    }
    return 0;
}
