#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The story's 48 dialogues, by id, and where their lines stand in the text table.
namespace story {

inline constexpr int kMoveLessonDialogue = 0;
inline constexpr int kBombLessonDialogue = 8;
inline constexpr int kStoryBossDialogue = 17;

/// The text key of each line, in order; none for an id that names no dialogue.
std::vector<std::string> lineKeys(int dialogue);

/// The dialogue that a camera event's "sessionid" names by a text it contains; 0 when it names none.
int dialogueOfSession(std::string_view sessionId);

/// The dialogue ends with the "big wave" warning.
bool announcesBigWave(int dialogue);

}  // namespace story
