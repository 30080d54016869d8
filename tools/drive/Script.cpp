/*
 * Carries out a text script against a Session. Each line is cut into words and compared with the
 * patterns in kCommands; the first pattern that fits has its function run with a Call, which
 * carries the session, the answer stream and the remaining words. Numbers are checked while
 * matching, before a command touches the game. A command reports trouble by filling in the call's
 * failure, and the first failure ends the script.
 */
#include "drive/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "app/ScreenCatalogue.h"
#include "core/Log.h"
#include "drive/Monkey.h"
#include "drive/Report.h"
#include "drive/Session.h"
#include "drive/bot/Bot.h"
#include "drive/bot/Career.h"
#include "state/GameTypes.h"

namespace drive {
namespace {

/// One line of a script as it is carried out.
struct Call {
    Session& game;
    std::ostream& answers;
    // Index 0 is the first word after the name: "level story 2" leaves "story" at 0 and "2" at 1.
    std::vector<std::string> words;  ///< after the command's name
    std::string failure = {};

    // Keeps the first failure, so a later check cannot hide the original reason.
    void require(bool done, const char* otherwise) {
        if (!done && failure.empty()) failure = otherwise;
    }
    // Relies on matches() having parsed this word already; on a word that is no number, value()
    // would throw.
    double number(std::size_t index) const { return parse(words[index]).value(); }
    // Drops the fraction, so 2.9 counts as 2. The limit in parse keeps the value within the range
    // of an int.
    int count(std::size_t index) const { return static_cast<int>(number(index)); }
    eng::Vec2 point(std::size_t index) const { return {number(index), number(index + 1)}; }

    static std::optional<double> parse(const std::string& word) {
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be a number, so "12px" is refused. The magnitude test also turns
        // away infinity and NaN, which from_chars accepts.
        const bool good = error == std::errc() && end == word.data() + word.size() && std::abs(value) < 1e9;
        return good ? std::optional(value) : std::nullopt;
    }
};

void enterLevel(Call& call, shortcuts::Mode mode) {
    // The endless and reward patterns have no number, so they leave one word here and use index 0.
    const int index = call.words.size() > 1 ? call.count(1) : 0;
    call.require(index >= 0 && index < kStoryLevelCount, "levels are numbered 0 to 17");
    // The guard is needed because the argument is evaluated before require() runs: without it a
    // level with a bad index would still be started.
    if (call.failure.empty()) call.require(call.game.enterLevel(mode, index), "the level did not start");
}

void listScreens(Call& call) {
    std::vector<std::string> names;
    for (const ScreenEntry& screen : ScreenCatalogue::all()) names.emplace_back(screen.name);
    call.answers << jsonList(names) << std::endl;
}

void openScreen(Call& call) {
    // An unknown name gets the catalogue's own message, to tell it apart from a known screen that
    // fails to open.
    if (!ScreenCatalogue::find(call.words[0]))
        return void(call.failure = ScreenCatalogue::unknown(call.words[0]));
    call.require(call.game.open(call.words[0]), "the screen did not open");
}

void stepUntil(Call& call) {
    // Looks before each step, so a screen that already shows costs no frames. With FRAMES at 3 it
    // steps at most three times, and the check below covers the state after the last one.
    for (int left = call.count(1); left > 0 && !call.game.shows(call.words[0]); --left) call.game.step();
    call.require(call.game.shows(call.words[0]), "that screen did not show");
}

void runBot(Call& call) {
    call.require(call.game.shows("HudLayer"), "no level is running");
    // The outcome is dropped: a lost level or spent frames do not fail the script. The level check
    // comes first because the bot reads the live level.
    if (call.failure.empty()) Bot(call.game).play(call.count(0));
}

void runCareer(Call& call) {
    Career career(call.game);
    if (!career.playThrough(std::min(call.count(0), kStoryLevelCount))) call.failure = career.failure();
    // Written after a failure too, so the reports gathered up to then are not lost.
    call.answers << balanceTable(career.reports());
}

using enum shortcuts::Mode;

/// In a pattern, NAME and FILE stand for any word and other capitals for a number.
constexpr struct Command {
    const char* pattern;
    // Runs only when the words fit the pattern, so their count and the form of their numbers can
    // be relied on.
    void (*run)(Call&);
    const char* note = "";  ///< for --help
} kCommands[] = {
    {"step N", [](Call& c) { c.game.step(c.count(0)); }},
    {"wait SECONDS", [](Call& c) { c.game.wait(std::max(0.0, c.number(0))); }},
    {"until NAME FRAMES", stepUntil},
    {"tap X Y", [](Call& c) { c.game.tap(c.point(0)); }},
    {"drag X Y X Y", [](Call& c) { c.game.drag(c.point(0), c.point(2)); }},
    {"down ID X Y", [](Call& c) { c.game.down(c.count(0), c.point(1)); }},
    {"move ID X Y", [](Call& c) { c.game.move(c.count(0), c.point(1)); }},
    {"up ID", [](Call& c) { c.game.up(c.count(0)); }},
    {"press NAME", [](Call& c) { c.require(c.game.press(c.words[0]), "no visible widget has that name"); }},
    {"back", [](Call& c) { c.game.back(); }},
    {"background", [](Call& c) { c.game.background(); }},
    {"foreground", [](Call& c) { c.game.foreground(); }},
    {"level story N", [](Call& c) { enterLevel(c, Story); },
     "N from 0 to 17: level story 2 is the third level"},
    {"level doufu N", [](Call& c) { enterLevel(c, Doufu); }, "the same levels in the hard mode"},
    {"level endless", [](Call& c) { enterLevel(c, Endless); }},
    {"level reward", [](Call& c) { enterLevel(c, Reward); }},
    {"bot FRAMES", runBot},
    {"campaign LEVELS", runCareer},
    {"monkey SEED FRAMES", [](Call& c) { c.failure = Monkey(c.game, c.count(0)).play(c.count(1)); }},
    {"screens", listScreens},
    {"open NAME", openScreen, "one of those that screens lists"},
    {"state", [](Call& c) { c.answers << stateJson(c.game) << std::endl; }},
    {"stats", [](Call& c) { c.answers << statsJson(c.game.takeStats()) << std::endl; }},
    {"shot FILE", [](Call& c) { c.require(c.game.shot(c.words[0]), "the picture could not be written"); }},
};

std::vector<std::string> wordsOf(const std::string& line) {
    // Everything from the first # is dropped, even inside a word. Without a #, find gives npos and
    // substr keeps the whole line.
    std::istringstream stream(line.substr(0, line.find('#')));
    return {std::istream_iterator<std::string>(stream), {}};
}

bool matches(const std::string& word, const std::string& slot) {
    // Has to come before the capital test, which would otherwise demand a number for these two as
    // well.
    if (slot == "NAME" || slot == "FILE") return true;
    return std::isupper(slot.front()) ? Call::parse(word).has_value() : word == slot;
}

/// The reason for a failure, or empty.
std::string runLine(Session& session, const std::vector<std::string>& words, std::ostream& answers) {
    // Collects each pattern that shares the command's name. "level story" without a number thus
    // gives "expected level story N or level doufu N or level endless or level reward".
    std::string expected;
    for (const Command& command : kCommands) {
        const auto pattern = wordsOf(command.pattern);
        // Both lists need a first word; runScript skips lines that have none.
        if (pattern.front() != words.front()) continue;
        if (std::ranges::equal(words, pattern, matches)) {
            Call call{session, answers, {words.begin() + 1, words.end()}};
            command.run(call);
            return call.failure;
        }
        expected += (expected.empty() ? "expected " : " or ") + std::string(command.pattern);
    }
    return expected.empty() ? "unknown command" : expected;
}

}  // namespace

std::string runScript(Session& session, std::istream& script, std::ostream& answers) {
    std::string line;
    // Blank and comment lines are counted too, so the number in a message agrees with an editor's.
    for (int number = 1; std::getline(script, line); ++number) {
        const auto words = wordsOf(line);
        const std::string failure = words.empty() ? "" : runLine(session, words, answers);
        if (!failure.empty()) return eng::format("line %d: %s: %s", number, line.c_str(), failure.c_str());
    }
    return {};
}

std::string describeCommands() {
    std::string text;
    for (const Command& command : kCommands) {
        const bool noted = *command.note;
        // The star takes the column width from the arguments. "level story N" has 13 characters
        // and is padded to 18 before its note; a width of 0 leaves a command without a note free
        // of trailing blanks.
        text += eng::format("  %-*s%s\n", noted ? 18 : 0, command.pattern, command.note);
    }
    return text;
}

}  // namespace drive
