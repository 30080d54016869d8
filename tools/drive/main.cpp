#include <iostream>

#include "core/Value.h"
#include "drive/Script.h"
#include "drive/Session.h"

namespace {

constexpr int kBadUsage = 2;

int usage(int exitCode) {
    (exitCode == 0 ? std::cout : std::cerr)
        << "usage: drive [--saves DIR] [--resources DIR] [--seed N] [--time 2026-01-15T10:00:00] [--render] "
           "< script\n"
           "Plays the game without a window. Points are in the 800 x 480 design space, y up. Commands:\n"
        << drive::describeCommands();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--render") {
            options.render = true;
        } else if (flag == "--saves" && hasValue) {
            options.saves = argv[++i];
            if (options.saves.empty()) {
                std::cerr << "drive: --saves names no folder\n";
                return kBadUsage;
            }
        } else if (flag == "--resources" && hasValue) {
            options.resources = argv[++i];
        } else if (flag == "--seed" && hasValue) {
            options.seed = eng::Value(argv[++i]).asInt();
        } else if (flag == "--time" && hasValue && drive::parseTime(argv[i + 1])) {
            options.time = argv[++i];
        } else {
            return usage(flag == "--help" ? 0 : kBadUsage);
        }
    }
    drive::Session session(options);
    const std::string failure = drive::runScript(session, std::cin, std::cout);
    if (failure.empty()) return 0;
    std::cerr << "drive: " << failure << '\n';
    return kBadUsage;
}
