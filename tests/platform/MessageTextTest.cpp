#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/Folders.h"
#include "desktop/MessageText.h"
#include "render/Typesetter.h"

namespace {

class MessageTextTest : public testing::Test {
protected:
    void SetUp() override {
        std::string refusal;
        ASSERT_TRUE(desktop::useResources("", refusal)) << refusal;
    }

    static float widthOf(const std::string& line) { return eng::typesetter::measure({line}, kStyle).width; }

    static inline const eng::TextStyle kStyle{.font = eng::kTextFont, .fontSize = 16};
    static constexpr float kWidth = 300;
};

std::string deepFolder(std::size_t length) {
    std::string path;
    while (path.size() < length) path += "/" + std::string(20, 'd');
    return path;
}

std::string withoutBreaks(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

// A message whose one word is longer than a line (a deep folder, a name with no slash) is broken inside that
// word, so nothing of it lies beyond the window's edge; nothing is lost, and a folder breaks after a slash.
TEST_F(MessageTextTest, EveryLineFitsAndNothingIsLost) {
    const std::string folder = deepFolder(4000);
    const std::string letters(500, 'x');
    for (const std::string& text :
         {folder + ":\nanother game is playing on this save folder.", letters,
          "The game cannot go on:\n" + letters + "/" + letters + ".plist: is cut"}) {
        const auto lines = desktop::messageLines(text, kStyle, kWidth, 0);
        for (const std::string& line : lines) EXPECT_LE(widthOf(line), kWidth) << line;
        std::string expected = text;
        std::erase(expected, '\n');
        std::string kept = withoutBreaks(lines);
        std::erase(kept, ' ');
        std::erase(expected, ' ');
        EXPECT_EQ(kept, expected);
    }
    for (const std::string& line : desktop::messageLines(folder, kStyle, kWidth, 0))
        EXPECT_TRUE(line.ends_with('/') || folder.ends_with(line)) << line;
}

// Words that fit break between words only, and a line feed always breaks.
TEST_F(MessageTextTest, ShortWordsBreakBetweenWords) {
    const auto lines = desktop::messageLines(
        "Progress not saved.\nThe game could not write its save as it "
        "closed, so what was played since the last save is lost",
        kStyle, kWidth, 0);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Progress not saved.");
    for (const std::string& line : lines) {
        EXPECT_LE(widthOf(line), kWidth) << line;
        EXPECT_FALSE(line.starts_with(' ') || line.ends_with(' ')) << line;
    }
}

// A message too long for the display keeps its first and its last lines, where the reason is, and says that
// the middle is left out.
TEST_F(MessageTextTest, AMessageTooLongForTheDisplayLosesItsMiddle) {
    const std::string reason = "another game is playing on this save folder.";
    const std::string folder = deepFolder(4000);
    const auto whole = desktop::messageLines(folder + ":\n" + reason, kStyle, kWidth, 0);
    const auto lines = desktop::messageLines(folder + ":\n" + reason, kStyle, kWidth, 9);
    ASSERT_GT(whole.size(), 9u);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines.front(), whole.front());
    EXPECT_EQ(lines[4], "...");
    EXPECT_EQ(lines.back(), whole.back());
    EXPECT_EQ(lines[3], whole[3]);
    EXPECT_EQ(lines[5], whole[whole.size() - 4]);
}

// The desktop's box breaks a line only at a line feed and cuts what goes beyond the display, in a face that
// the game cannot measure: it is handed lines of letters that fit across a small display, and no more of them
// than fit down it. A refusal whose last sentence alone would be some 900 pixels wide is the case in point.
TEST(DesktopBoxText, HandsTheBoxLinesThatFitTheDisplay) {
    constexpr std::size_t kMostLetters = 64;
    constexpr std::size_t kMostLines = 24;
    const std::string refusal =
        "/home/ada/.local/share/quorvatide/quorvatide_db:\nit cannot be read: Input/output error.\nThe game "
        "does not "
        "start, and nothing in its save folder is changed: start it again once the file can be read.";
    for (const std::string& text : {refusal, deepFolder(4000) + ":\n" + refusal}) {
        const std::string box = desktop::desktopBoxText(text);
        std::vector<std::string> lines(1);
        for (const char letter : box) {
            if (letter == '\n') {
                lines.emplace_back();
            } else {
                lines.back().push_back(letter);
            }
        }
        EXPECT_LE(lines.size(), kMostLines);
        for (const std::string& line : lines) EXPECT_LE(line.size(), kMostLetters) << line;
        EXPECT_TRUE(box.ends_with("\nfile can be read.") || box.ends_with(" file can be read.")) << box;
        if (text == refusal) {
            std::string words = box;
            std::ranges::replace(words, '\n', ' ');
            std::string expected = text;
            std::ranges::replace(expected, '\n', ' ');
            EXPECT_EQ(words, expected);
        }
    }
}

// The box's face sets a letter of Chinese, Japanese or Korean in two cells: a line of them is cut at half the
// letters of a Latin one.
TEST(DesktopBoxText, CountsWideLettersTwice) {
    std::string folder = "/home/ada";
    for (int i = 0; i < 12; ++i) folder += "/游戏存档文件夹" + std::to_string(i);
    const std::string box = desktop::desktopBoxText(folder + ":\nthe save folder cannot be written.");
    std::size_t cells = 0;
    for (std::size_t i = 0; i <= box.size(); ++i) {
        if (i == box.size() || box[i] == '\n') {
            EXPECT_LE(cells, 64u) << box;
            cells = 0;
        } else if (const auto byte = static_cast<unsigned char>(box[i]); byte >= 0xE4 && byte <= 0xE9) {
            cells += 2;  // the lead byte of one of these letters
        } else if ((byte & 0xC0) != 0x80) {
            ++cells;
        }
    }
    std::string kept = box;
    std::erase(kept, '\n');
    EXPECT_EQ(kept, folder + ":the save folder cannot be written.");
}

}  // namespace
