/*
 * Plays the camera scenes and dialogues that a map's objects call for, and checks that the level
 * waits for them. A camera event starts a pan, the pan may open a dialogue by its session text and
 * link to the next pan, and taps lead through the lines. Until the chain is done the sticks stay
 * off. The tests read the line on show from the HUD's children and compare it with the text of its
 * key.
 */
#include "scene/Label.h"
#include "stage/GamingDialogLayer.h"
#include "stage/StoryDialogue.h"
#include "tests/play/stage/StageTest.h"

class Story : public StageTest {
protected:
    /// The line on show; empty while there is none.
    static std::string shownLine() {
        constexpr int kTagText = 100;
        for (const auto& child : live::hud().children()) {
            if (!dynamic_cast<GamingDialogLayer*>(child.get())) continue;
            if (auto* label = dynamic_cast<eng::Label*>(child->childByTag(kTagText))) return label->text();
        }
        return {};
    }
    void expectLineAndTap(const std::string& key) {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(runUntil([] { return !shownLine().empty(); }, 5)) << key;
        EXPECT_EQ(shownLine(), world().getText(key));
        tapAnywhere();
    }
};

TEST(StoryDialogue, IdsAndSessionsNameTheirLines) {
    using Keys = std::vector<std::string>;
    EXPECT_EQ(story::lineKeys(0), (Keys{"DIALOGSHOWTEXT_11_0", "DIALOGSHOWTEXT_11_1"}));
    EXPECT_EQ(story::lineKeys(7), Keys{"DIALOGSHOWTEXT_11_2"});
    EXPECT_EQ(story::lineKeys(47), Keys{"DIALOGSHOWID_133_0"});
    // 47 is the last dialogue with lines, so 48 gives an empty list rather than an error. The last
    // test uses 48 for a dialogue with nothing to show.
    EXPECT_EQ(story::lineKeys(48), Keys{});
    EXPECT_EQ(story::dialogueOfSession("x DIALOGSHOWID_103_0"), 17);
    // An unknown session gives 0, which is also the id of a dialogue that has lines.
    EXPECT_EQ(story::dialogueOfSession("DIALOGSHOWID_134"), 0);
}

TEST_F(Story, AFingerLeftOnTheShopButtonOpensNoShopUnderADialogue) {
    FixtureMap map;
    play(withOpening(map, "DIALOGSHOWID_100"));
    const eng::Node* store = game.findShown("store");
    // The finger goes down before the dialogue opens and lifts beneath it; the lift must not count
    // as a press of the button.
    game.down(kMoveFinger, store->toWorld(store->size().center()));
    ASSERT_TRUE(stepUntilShown("GamingDialogLayer"));
    game.up(kMoveFinger);
    EXPECT_FALSE(game.shows("uiShopLayer"));
    expectLineAndTap("DIALOGSHOWID_100_0");
}

TEST_F(Story, ALevelPansTalksAndShowsItsMissionBeforeTheSticksAnswer) {
    FixtureMap map;
    play(withOpening(map, "DIALOGSHOWID_100"));
    holdMove({20, 0});
    EXPECT_FALSE(HudLayer::m_bIsHeld);
    game.up(kMoveFinger);

    ASSERT_TRUE(runUntil([] { return !shownLine().empty(); }, 5));
    EXPECT_EQ(live::map().getScreenPosFromMapPos({1000, 600}), eng::Vec2(400, 240));
    expectLineAndTap("DIALOGSHOWID_100_0");
    tapAnywhere();  // while the overlay closes
    ASSERT_TRUE(runUntil([] { return !live::stage().m_bCameraActing; }, 2));
    // The end of the camera scene is not yet the end of the wait: the sticks answer only within
    // the next second.
    EXPECT_FALSE(live::hud().acceptsSticks());

    ASSERT_TRUE(runUntil([] { return live::hud().acceptsSticks(); }, 1));
    holdMove({20, 0});
    run(0.5f);
    EXPECT_GT(live::hero().x(), FixtureMap::kHeroStart.x + 50);
}

TEST_F(Story, AChainOfPansShowsTheStoryBossAndTakesHimAwayAgain) {
    playWithSticks(
        FixtureMap()
            .add("cameraevent", around({500, 200}), {{"linkevent", "a"}})
            .add("camerachild", {1000, 600, 0, 0},
                 {{"name", "a"}, {"delaytime", 0}, {"sessionid", "DIALOGSHOWID_103"}, {"linkevent", "b"}})
            .add("camerachild", {600, 600, 0, 0}, {{"name", "b"}, {"delaytime", 0}, {"linkevent", "c"}})
            .add("camerachild", {900, 300, 0, 0},
                 {{"name", "c"}, {"delaytime", 0}, {"sessionid", "DIALOGSHOWID_101"}}));
    standAt({500, 200});
    EXPECT_TRUE(live::enemies().isEnemyStillInStage(EnemyType::StoryBoss));
    // Pan a brings the boss's lines, b has none and passes by itself, and c brings the last line.
    for (const std::string& key : story::lineKeys(story::kStoryBossDialogue)) expectLineAndTap(key);
    expectLineAndTap("DIALOGSHOWID_101_0");

    ASSERT_TRUE(runUntil([] { return !live::stage().m_bCameraActing; }, 2));
    // The camera is back on the hero: at x 500 on a map shifted by -100 he stands at 400 on the
    // screen.
    EXPECT_EQ(live::map().position(), eng::Vec2(-100, 0));
    // The boss is taken out of the enemy list by the next frame.
    step();
    EXPECT_TRUE(live::enemies().getm_pEnemys().empty());
}

TEST_F(Story, ADialogueInPlayFreezesTheLevelUntilItsLastLine) {
    playWithSticks();
    const Enemy* zombie = spawn("normal_zombie", {700, 200});
    live::stage().showTextDialog(14, true);
    const eng::Vec2 frozenAt = zombie->position();
    run(2);
    EXPECT_EQ(zombie->position(), frozenAt);
    EXPECT_FALSE(live::hud().acceptsSticks());
    expectLineAndTap("DIALOGSHOWID_100_0");
    run(1);
    EXPECT_NE(zombie->position(), frozenAt);
}

TEST_F(Story, WhatAMapNamesButLacksIsSkippedWithoutPausing) {
    playWithSticks();
    world().m_nTeachingStep = TeachStep::kMove;
    live::stage().showTextDialog(48, true);
    live::stage().showTextDialog(-1, true);
    live::stage().initDropPoint(1, 0);
    // The fixture map has no mission, gate or drop point, so these calls find nothing to show.
    // None may leave the level paused, as there would be no popup to close.
    live::hud().taskShowCallBack();
    live::hud().showGateTeach();
    EXPECT_FALSE(live::stage().isPaused());
    EXPECT_TRUE(live::hud().acceptsSticks());
}
