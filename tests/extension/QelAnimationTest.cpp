/*
 * Plays a small animation from a scratch folder and checks its loading, timing, sharing between
 * players, refusal of damaged files and use of the save folder. The fixture writes the same two
 * animations as XML and as binary, with a sheet and a picture, and a player is then made from one
 * of these by file name. The fixture is also the player's listener: it turns each event into a
 * line of text, and the tests step the scene and compare the lines gathered since they last asked.
 * Later tests change the files or hook the file calls before a player is made, since a file
 * already in the cache is not read again.
 */
#include "extension/animation/QelAnimation.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "core/Log.h"
#include "extension/animation/QelAnimationCache.h"
#include "extension/io/IOHelper.h"
#include "extension/io/RecordStore.h"
#include "render/Texture.h"
#include "scene/SpriteFrame.h"
#include "tests/support/ScratchTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two animations. "idle" is one key frame; "swing" has frames of 2, 1 and 3 units, the second a key frame.
constexpr const char* kXmlForm = R"(<?xml version="1.0"?>
<animation name="dummy">
  <sprite name="idle">
    <frame flag="1">
      <module name="dummy_arm" x="0" y="0" rotate="90"/>
      <module name="dummy_arm" x="3" y="-40" flip="1"/>
      <red_rect height="40" y="20" x="10" width="30"/><green_rect x="-5" y="-50" width="10" height="50"/>
    </frame>
  </sprite>
  <sprite name="swing"><frame duration="2"/><frame flag="9249"/><!-- rest --><frame duration="3"/></sprite>
</animation>)";

// Holds the same data as `kXmlForm`, so one set of expectations serves both. Strings carry a
// four-byte length, which puts the name's letters at offset 14 (4 + 6 + 4) and the animation count
// at 19; tests below patch those offsets, so a change to the first fields must be carried over to
// them.
std::string binaryForm() {
    const auto emptyFrame = [](int duration, int flag) {
        // The order is duration, flag, number of pieces, then x, y, width and height of the red
        // box and of the green one. A piece, where there is one, is its picture's name followed by
        // x, y, flip and rotation.
        return intBytes({duration, flag, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    };
    // The flag 0x2421 further down is the 9249 of the XML. Its hexadecimal digits, read from the
    // lowest, are the four parameters of the event: 1, 2, 4, 2.
    return textBytes("header") + textBytes("dummy") + intBytes({2}) +  //
           textBytes("idle") + intBytes({1, 1, 1, 2}) +                //
           textBytes("dummy_arm") + intBytes({0, 0, 0, 90}) + textBytes("dummy_arm") +
           intBytes({3, -40, 1, 0}) + intBytes({10, 20, 30, 40, -5, -50, 10, 50}) +  //
           textBytes("swing") + intBytes({3}) + emptyFrame(2, 0) + emptyFrame(1, 0x2421) + emptyFrame(3, 0);
}

// One frame of 20 x 10 points.
constexpr const char* kSheet = R"(<plist><dict>
  <key>metadata</key><dict><key>textureFileName</key><string>dummy.png</string></dict>
  <key>frames</key><dict><key>dummy_arm</key><dict>
    <key>x</key><integer>0</integer><key>y</key><integer>0</integer>
    <key>width</key><integer>40</integer><key>height</key><integer>20</integer>
  </dict></dict>
</dict></plist>)";

class QelAnimationTest : public ScratchTest, public KeyFrameEventProtocol {
protected:
    QelAnimationTest() {
        std::filesystem::create_directory(resourcePath("anim"));
        putFile(resourcePath("anim/dummy.xml"), kXmlForm);
        putFile(resourcePath("anim/dummy.dat"), binaryForm());
        putFile(resourcePath("anim/dummy.plist"), kSheet);
        // The picture is opaque white, 40 x 20 pixels, which the sheet's single frame covers
        // whole; at two pixels to a point that is 20 x 10 points.
        eng::Image{40, 20, std::vector<std::uint8_t>(40 * 20 * 4, 255)}.savePng(
            resourcePath("anim/dummy.png"));
    }

    // The scene owns the node and updates it on each step. The last argument makes a unit of
    // duration 0.1 s, on which the step counts in the tests rest.
    QelSpriteNode* player(const char* file = "dummy.dat") {
        QelSpriteNode* node =
            scene->add(QelSpriteNode::create(file, "dummy.plist", "anim/", true, "idle", 0.1f));
        node->setKeyFrameEventHandle(this);
        return node;
    }
    // Empties the list as it returns it, so each call gives only what came since the last one,
    // including events from a direct `update` in between. With 0 frames it reads without stepping.
    std::vector<std::string> eventsOver(int frames) {
        step(frames);
        return std::exchange(m_events, {});
    }

    void KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter& p) override {
        m_events.push_back(
            eng::format("key %d %d %d %d", p.m_nParam1, p.m_nParam2, p.m_nParam3, p.m_nParam4));
    }
    void animationDone(const QelSpriteNode*) override { m_events.push_back("done"); }

private:
    std::vector<std::string> m_events;
};

// The parameter is the file to load, so each test of this suite runs once for the binary form and
// once for the XML.
class QelFormTest : public QelAnimationTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(BothForms, QelFormTest, testing::Values("dummy.dat", "dummy.xml"));

TEST_P(QelFormTest, LoadsBoxesAndPlacesPieces) {
    const QelSpriteNode* node = player(GetParam());
    EXPECT_EQ(node->getName(), "dummy");
    EXPECT_EQ(node->getTextureName(), "anim/dummy.png");
    const QelFrame* frame = node->getCurrentFrame();
    // The file counts y downwards from a box's top, the engine upwards from its bottom, so y
    // becomes -(y + height): -(20 + 40) = -60 for red and -(-50 + 50) = 0 for green.
    EXPECT_EQ(frame->getRectRed(), eng::Rect(10, -60, 30, 40));
    EXPECT_EQ(frame->getRectGreen(), eng::Rect(-5, 0, 10, 50));

    // Where the picture's top-left corner and the one opposite end up.
    ASSERT_EQ(frame->getAllModuleSprite().size(), 2u);
    // A quarter turn clockwise makes the 20 x 10 picture 10 wide and 20 high. The piece's x and y
    // name the top-left corner of the turned box, here (0, 0), so the picture's own top-left
    // corner lands at the top right, (10, 0).
    const eng::Affine& turned = frame->getAllModuleSprite()[0].placement;
    EXPECT_EQ(turned.apply(eng::Vec2(0, 10)), eng::Vec2(10, 0));
    EXPECT_EQ(turned.apply(eng::Vec2(20, 0)), eng::Vec2(0, -20));
    // Mirroring stays within the piece's box, x from 3 to 23 and y from 30 to 40: the left edge of
    // the picture goes to 23 and the right edge to 3.
    const eng::Affine& mirrored = frame->getAllModuleSprite()[1].placement;
    EXPECT_EQ(mirrored.apply(eng::Vec2(0, 10)), eng::Vec2(23, 40));
    EXPECT_EQ(mirrored.apply(eng::Vec2(20, 0)), eng::Vec2(3, 30));
}

TEST_P(QelFormTest, PlaysTwiceWithItsEventsAndFallsBack) {
    QelSpriteNode* node = player(GetParam());
    ASSERT_TRUE(node->runAnimation("swing", 2, true));
    // A unit is six steps at 60 a second and "swing" lasts 6 units. Its key frame therefore opens
    // at step 12 and again at 12 + 36 = 48, and the second loop ends at 72. The checks stop at 11,
    // 13, 71 and 73 to leave a step for rounding.
    EXPECT_THAT(eventsOver(11), IsEmpty());
    EXPECT_THAT(eventsOver(2), ElementsAre("key 1 2 4 2"));
    EXPECT_THAT(eventsOver(58), ElementsAre("key 1 2 4 2"));
    // The fall-back to "idle" comes first, so the listener hears that animation's key frame before
    // the end of "swing".
    EXPECT_THAT(eventsOver(2), ElementsAre("key 1 0 0 0", "done"));
    EXPECT_EQ(node->getCurrentSprite()->getName(), "idle");
    // 200 steps are more than thirty times the length of the single frame of "idle", yet its event
    // is not repeated.
    EXPECT_THAT(eventsOver(200), IsEmpty());
}

TEST_F(QelAnimationTest, HoldsItsLastFrameAndEndsOnce) {
    QelSpriteNode* node = player();
    node->runAnimation("swing", 1, false);
    // An unknown name is refused and leaves the running animation alone: the events that follow
    // are still those of "swing".
    EXPECT_FALSE(node->runAnimation("dance", 1, true));
    EXPECT_THAT(eventsOver(300), ElementsAre("key 1 2 4 2", "done"));
    EXPECT_TRUE(node->isAnimationDone());
    EXPECT_EQ(node->getExcutedLoopCount(), 1u);
    // Only the last frame of "swing" lasts 3 units, so the duration tells which frame is held.
    EXPECT_EQ(node->getCurrentFrame()->getDuration(), 3);
}

TEST_F(QelAnimationTest, ALongStepCountsOneLoopAndAFirstKeyFrameWaitsForAnUpdate) {
    QelSpriteNode* node = player();
    node->runAnimation("swing", 3, false);
    // The time would hold ten loops of 0.6 s, but one update counts a single loop. The surplus is
    // carried over, as two short steps are then enough to end a run of three, and the key frames
    // jumped over are not told.
    node->update(6.05f);
    EXPECT_EQ(node->getExcutedLoopCount(), 1u);
    EXPECT_THAT(eventsOver(2), ElementsAre("done"));

    node->runAnimation("idle", 0, false);
    EXPECT_THAT(eventsOver(0), IsEmpty());
    EXPECT_THAT(eventsOver(1), ElementsAre("key 1 0 0 0"));
    // Asking again for the animation that is already playing does not start it afresh, so its key
    // frame is not told a second time.
    node->runAnimation("idle", 0, false);
    EXPECT_THAT(eventsOver(1), IsEmpty());
}

TEST_F(QelAnimationTest, AFurtherPlayerCostsOneObjectAndKeepsItsOwnClock) {
    QelSpriteNode* first = player();
    // With the file gone, a second reading would stop the program, so the next player can only
    // come from the cache.
    std::filesystem::remove(resourcePath("anim/dummy.dat"));

    const int objects = eng::Ref::liveObjects();
    const QelSpriteNode* second = player();
    EXPECT_EQ(eng::Ref::liveObjects(), objects + 1);
    first->runAnimation("swing", 0, false);
    // Adding to one player must not reach the data it shares with the other, which still counts
    // two animations and stays on its first.
    first->addSprite(QelSprite::create());
    EXPECT_EQ(second->indexOfCurrentSprite(), 0);
    EXPECT_EQ(second->getSpriteCount(), 2);
}

TEST_F(QelAnimationTest, AnUnusedFilesSheetCanBeDroppedAndComesBack) {
    // The order matters: the cache gives up its pictures first, so that the frames no player shows
    // can then count as unused.
    const auto dropUnused = [] {
        QelAnimationCache::getShared()->releaseUnusedPictures();
        eng::frames::removeUnused();
    };
    player();
    dropUnused();
    EXPECT_TRUE(eng::frames::find("dummy_arm"));
    scene->removeAllChildren();
    step();
    dropUnused();
    EXPECT_FALSE(eng::frames::find("dummy_arm"));
    EXPECT_EQ(player()->getCurrentFrame()->getAllModuleSprite().size(), 2u);
}

TEST_F(QelAnimationTest, LoadsWithoutAWritableFolderAndWithoutTrustingCounts) {
    eng::files::setWritableFolder(savePath("no/such/folder"));
    EXPECT_EQ(player()->getSpriteCount(), 2);

    // Offset 19 is the animation count. Even with the largest int there, the reader has to run out
    // of bytes and say so, not set memory aside for what the count promises.
    putFile(resourcePath("anim/liar.dat"), binaryForm().replace(19, 4, intBytes({INT_MAX})));
    EXPECT_DEATH(player("liar.dat"), "anim/liar.dat: is cut short");
}

TEST_F(QelAnimationTest, AnAnimationWithoutFramesShowsABlankOneAndEnds) {
    putFile(resourcePath("anim/hollow.xml"), R"(<animation name="hollow"><sprite name="idle"/></animation>)");
    QelSpriteNode* node = player("hollow.xml");
    ASSERT_NE(node->getCurrentFrame(), nullptr);
    // "idle" has no frame of its own, yet the run has to reach its end, or whoever waits for
    // "done" would wait for ever.
    node->runAnimation("idle", 1, false);
    EXPECT_THAT(eventsOver(10), ElementsAre("done"));
}

// An actor drawn from part of its file, or from damaged numbers, would be invisible, unhittable or frozen.
TEST_F(QelAnimationTest, AFileThatIsCutLostOrDamagedStopsTheProgramWithItsName) {
    // Keeps the four letters of "idle" and the four bytes of its frame count, so the file promises
    // a frame and ends before it.
    putFile(resourcePath("anim/cut.dat"), binaryForm().substr(0, binaryForm().find("idle") + 8));
    EXPECT_DEATH(player("cut.dat"), "anim/cut.dat: is cut short");
    EXPECT_DEATH(player("absent.dat"), "anim/absent.dat: the animation file is missing");
    // Each row changes the first match in the XML and nothing else. The box at 2147483647 is
    // reported as 2147483648, the nearest number a float can hold.
    const struct {
        const char *find, *replacement, *message;
    } damages[] = {
        {"dummy_arm", "dummy_leg",
         R"("idle" shows the picture "dummy_leg", which anim/dummy.plist does not hold)"},
        {R"(y="-40")", R"(y="-400000")",
         R"(a frame of "idle" has a piece at -400000 points, which cannot be)"},
        {R"(width="30")", R"(width="-30")", R"(a frame of "idle" has a box of side -30 points)"},
        {R"(x="-5")", R"(x="2147483647")", R"(a frame of "idle" has a box at 2147483648 points)"},
        {R"(duration="3")", R"(duration="10001")", R"(a frame of "swing" lasts 10001 units)"},
    };
    for (const auto& [find, replacement, message] : damages) {
        std::string damaged = kXmlForm;
        putFile(resourcePath("anim/damaged.xml"),
                damaged.replace(damaged.find(find), std::strlen(find), replacement));
        // The death happens in a child process, so this one never caches the damaged file and the
        // next row can use the same name.
        EXPECT_DEATH(player("damaged.xml"), std::string("anim/damaged.xml: ") + message);
    }
}

// The file is read from its copy in the save folder, which is gone once read.
TEST_F(QelAnimationTest, IsReadFromACopyInTheSaveFolderThatGoesOnceRead) {
    std::string copied;
    // The hook serves as a probe here: it runs just before the copy is read, and its 0 lets the
    // call go ahead. Changing the name in the copy alone shows which of the two files is played.
    eng::files::injectFaultsForTests([&](std::string_view call, std::string_view name) {
        if (call == "read" && name == "anim_dummy.dat") {
            copied = bytesOfFile(savePath("anim_dummy.dat"));
            // What the copy holds is what is played.
            putFile(savePath("anim_dummy.dat"), binaryForm().replace(14, 5, "dumbo"));
        }
        return 0;
    });
    EXPECT_EQ(player()->getName(), "dumbo");
    eng::files::injectFaultsForTests({});
    EXPECT_EQ(copied, binaryForm());
    EXPECT_FALSE(std::filesystem::exists(savePath("anim_dummy.dat")));
}

// Counts only the files directly in the folder; what lies in subfolders is left out.
std::size_t bytesIn(const std::string& folder) {
    std::size_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
}

// A nearly full disk: a copy takes no room that a save needs, and one that does not fit leaves nothing
// behind, also when its bytes were written before the disk said it was full. The packaged file is played
// then.
TEST_F(QelAnimationTest, ACopyNeverTakesTheRoomOfASave) {
    const std::string record(100, 'r');
    // A write fails once the folder holds more than its budget: one that leaves room for the save to begin,
    // and none for the copy besides.
    const std::size_t roomy = binaryForm().size() / 2;
    // The form is 282 bytes. In the first row the budget is 141: the copy starts in an empty
    // folder and fits, but if it stayed, the save's first write would find 282 bytes and fail. In
    // the second the budget is 281, so the copy is refused by one byte at its close, once it is
    // wholly written.
    const struct {
        const char* call;  // where a full disk is told: before a byte is written, or once they are
        std::size_t budget;
        bool copyFits;
    } cases[] = {{"write", roomy, true}, {"close", binaryForm().size() - 1, false}};
    for (const auto& [call, budget, copyFits] : cases) {
        SCOPED_TRACE(testing::Message() << call << " " << budget);
        // Without this the second row would be played from memory and would make no copy at all.
        QelAnimationCache::getShared()->removeAllCache();
        std::filesystem::remove(savePath("quorvatide_db"));
        const std::string saves = savePath("");
        eng::files::injectFaultsForTests(
            [&, call = std::string_view(call)](std::string_view at, std::string_view) {
                return at == call && bytesIn(saves) > budget ? ENOSPC : 0;
            });
        std::string log;
        eng::setLogListener([&](std::string_view line) { log.append(line).append("\n"); });
        EXPECT_EQ(player()->getSpriteCount(), 2);
        EXPECT_EQ(log.find("anim_dummy.dat: cannot write: No space left on device") == std::string::npos,
                  copyFits)
            << log;
        EXPECT_FALSE(std::filesystem::exists(savePath("anim_dummy.dat")));
        // The save is tried only after a copy that fitted, to show that the copy has given its
        // room back.
        if (!copyFits) continue;
        EXPECT_TRUE(
            RecordStore::save("quorvatide", [&](FILE* file) { IOHelper::writeUTF8String(file, record); }));
        EXPECT_EQ(bytesOfFile(savePath("quorvatide_db")), textBytes(record));
    }
    // Both hooks outlast the test unless they are dropped, and they refer to its local variables.
    eng::setLogListener({});
    eng::files::injectFaultsForTests({});
}

// Copies that a stop left before they could be removed go, and nothing else does: not a file that no
// packaged one gives its name to, nor what the game did not make as a copy. A file under a copy's name that
// holds other bytes is kept aside, told.
TEST_F(QelAnimationTest, CopiesThatEarlierRunsLeftAreRemovedAndNothingElse) {
    // The underscore belongs to this file's own name, so a copy's name cannot be turned back into
    // a path by reading each underscore as a slash.
    putFile(resourcePath("anim/dummy_2.dat"), binaryForm());
    putFile(resourcePath("anim/other.dat"), binaryForm());
    putFile(savePath("anim_other.dat.damaged1"), "set aside before");
    putFile(resourcePath("anim/folder.dat"), binaryForm());
    putFile(resourcePath("anim/link.dat"), binaryForm());
    // A copy cut short by a stop holds the beginning of the packaged file, here 10 bytes, and
    // still counts as a copy.
    putFile(savePath("anim_dummy.dat"), binaryForm().substr(0, 10));
    putFile(savePath("anim_dummy_2.dat"), binaryForm());
    // The first name does match a packaged file, but an XML one, and it stays: only the binary
    // form is recognised as a copy.
    const char* kept[] = {"anim_dummy.xml", "anim_dummy.dat.damaged1", "dummy.dat", "anim_dummy.dat.tmp"};
    putFile(savePath("anim_other.dat"), "the player's own");
    for (const char* name : kept) putFile(savePath(name), "the player's own");
    // A folder and a link stay even under the names of copies whose packaged files exist.
    std::filesystem::create_directory(savePath("anim_folder.dat"));
    std::filesystem::create_symlink(savePath("dummy.dat"), savePath("anim_link.dat"));

    testing::internal::CaptureStderr();
    IOHelper::removeLeftCopies("anim/");
    // The number 1 is taken by an earlier file, so this one gets 2 and both keep their bytes.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("kept as " + savePath("anim_other.dat.damaged2")));
    EXPECT_EQ(bytesOfFile(savePath("anim_other.dat.damaged2")), "the player's own");
    EXPECT_EQ(bytesOfFile(savePath("anim_other.dat.damaged1")), "set aside before");
    EXPECT_FALSE(std::filesystem::exists(savePath("anim_dummy.dat")));
    EXPECT_FALSE(std::filesystem::exists(savePath("anim_dummy_2.dat")));
    for (const char* name : kept) EXPECT_EQ(bytesOfFile(savePath(name)), "the player's own") << name;
    EXPECT_TRUE(std::filesystem::is_directory(savePath("anim_folder.dat")));
    EXPECT_TRUE(std::filesystem::is_symlink(savePath("anim_link.dat")));
}

}  // namespace
