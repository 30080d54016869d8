#include "stage/StoryDialogue.h"

#include <iterator>

#include "core/Log.h"

namespace story {
namespace {

/// The keys of a dialogue's lines are its stem, "_" and a running number.
struct KeyRange {
    const char* stem;
    int first;
    int count;
};

constexpr KeyRange DialogShowKeyTable[] = {
    {"DIALOGSHOWTEXT_11", 0, 2}, {"DIALOGSHOWTEXT_13", 0, 2}, {"DIALOGSHOWTEXT_21", 0, 2},
    {"DIALOGSHOWTEXT_31", 0, 2}, {"DIALOGSHOWTEXT_41", 0, 3}, {"DIALOGSHOWTEXT_51", 0, 3},
    {"DIALOGSHOWTEXT_61", 0, 2}, {"DIALOGSHOWTEXT_11", 2, 1}, {"DIALOGSHOWTEXT_12", 0, 2},
    {"DIALOGSHOWTEXT_12", 2, 1}, {"DIALOGSHOWID_10", 0, 2},   {"DIALOGSHOWID_11", 0, 2},
    {"DIALOGSHOWID_12", 0, 2},   {"DIALOGSHOWTEXT_18", 0, 2},
};

// The camera scenes' dialogues follow the table's. They are numbered from 100 and have one line, except
// for the meeting with the story boss.
constexpr int kFirstScene = std::size(DialogShowKeyTable);
constexpr int kLastScene = 47;
constexpr int kFirstSceneNumber = 100;
constexpr int kStoryBossLines = 4;

std::string sceneStem(int dialogue) {
    return eng::format("DIALOGSHOWID_%d", dialogue - kFirstScene + kFirstSceneNumber);
}

std::vector<std::string> keys(const std::string& stem, int first, int count) {
    std::vector<std::string> result;
    for (int line = first; line < first + count; ++line) result.push_back(stem + "_" + std::to_string(line));
    return result;
}

}  // namespace

std::vector<std::string> lineKeys(int dialogue) {
    if (dialogue < 0 || dialogue > kLastScene) return {};
    if (dialogue >= kFirstScene) {
        return keys(sceneStem(dialogue), 0, dialogue == kStoryBossDialogue ? kStoryBossLines : 1);
    }
    const KeyRange& range = DialogShowKeyTable[dialogue];
    return keys(range.stem, range.first, range.count);
}

int dialogueOfSession(std::string_view sessionId) {
    for (int dialogue = kFirstScene; dialogue <= kLastScene; ++dialogue) {
        if (sessionId.find(sceneStem(dialogue)) != std::string_view::npos) return dialogue;
    }
    return 0;
}

bool announcesBigWave(int dialogue) {
    return dialogue == 26 || dialogue == 36 || dialogue == 44 || dialogue == 45;
}

}  // namespace story
