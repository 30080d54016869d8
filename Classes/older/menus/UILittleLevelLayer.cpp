/*
 * Builds the grid of level buttons for the difficulty and chapter held in GameWorld, and writes
 * the chosen level back there before opening the store. Each button's tag is its level index,
 * which links drawing, lighting and presses. Only unlocked buttons are dressed with numbers, a
 * grade and a light, and the light is visible on the current level alone.
 */
#include "older/menus/UILittleLevelLayer.h"

#include "actions/Actions.h"
#include "core/Log.h"
#include "older/menus/OlderKit.h"
#include "state/GameWorld.h"

namespace act = eng::act;

namespace {

constexpr int kColumns = 4;
constexpr int kTagLight = 100;
constexpr DigitAtlas kLevelDigits{"pic/shuzi_22x28_bai.png", 22, 28};
constexpr eng::Vec2 kBottomLeft{0, 0};
constexpr eng::Vec2 kTopLeft{0, 1};
constexpr const char* kChapterTitles[] = {"zi_zmdd.png", "zi_jxl.png", "zi_dst.png",
                                          "zi_ssq.png",  "zi_tsg.png", "zi_tcc.png"};

bool isUnlocked(int level) {
    const GameWorld& world = *GameWorld::shared();
    return world.isLittleLevelUnClock(world.m_nCurDifficulty, world.m_nCurBigLevel, level);
}

void addLight(eng::Node* button) {
    constexpr eng::Vec2 kTop{12, 84};
    auto* light = place::sprite(button, "an_guanqia_00.png", kTop, 1, kBottomLeft);
    light->setTag(kTagLight);
    // The light is inset 12 from the left edge and so ends 11 short of the right one.
    light->stretchTo({button->size().width - 23, 10});
    // Adds source times destination to the destination, so the light brightens what lies under it:
    // 0.5 over 0.4 gives 0.6.
    light->setBlend({eng::BlendFactor::DestinationColor, eng::BlendFactor::One});
    // Sweeps down from y 84 to 10 in 1.2 s, then jumps back to the top at once and starts again.
    light->runAction(act::forever(act::sequence(act::moveTo(1.2f, {12, 10}), act::moveTo(0.0001f, kTop))));
}

void dressUnlocked(eng::Node* button, int level) {
    const GameWorld& world = *GameWorld::shared();
    place::sprite(button, "an_guanqia04.png", {0, -6}, 0, kBottomLeft)
        ->runAction(act::forever(act::sequence(act::fadeOut(3), act::fadeIn(3))));
    place::sprite(button, "an_guanqia.png", {}, 10, kBottomLeft);
    // Indices count from 0 and labels from 1: chapter 2, level 4 shows the numbers 3 and 5.
    older::number(button, kLevelDigits, world.m_nCurBigLevel + 1, {21, 76}, kTopLeft, 3);
    place::sprite(button, "shuzi_22x28_bai02.png", {44, 65}, 3, kTopLeft);
    older::number(button, kLevelDigits, level + 1, {58, 76}, kTopLeft, 3);

    const int hurts = world.getHeroHurtNumOfLittleLevel(world.m_nCurDifficulty, world.m_nCurBigLevel, level);
    // A negative count means no grade is shown; 0 hurts still earns one.
    if (hurts >= 0)
        GameWorld::setWinSpriteFromHeroHurt(place::sprite(button, "pingjia_E.png", {52, 25}, 15), hurts);
    addLight(button);
}

}  // namespace

bool UILittleLevelLayer::init() {
    GameWorld& world = *GameWorld::shared();
    const int chapter = world.m_nCurBigLevel;
    // A chapter outside the title table falls back to a fixed title instead of reading past the
    // array.
    addFrame(chapter >= 0 && chapter < std::ssize(kChapterTitles) ? kChapterTitles[chapter] : "zi_tsg.png");
    place::sprite(this, "bgkuang_guanqia.png", {398, 227}, 1);
    addIcons();
    for (int level = 0; level < GameWorld::kSmallLevelCount; ++level) addLevelButton(level);

    // Must be set before updateView, which lights the button of this level.
    world.m_nCurSmallLevel = world.getNearestSmallLevelID(world.m_nCurDifficulty, chapter);
    updateView();
    return true;
}

void UILittleLevelLayer::addLevelButton(int level) {
    // Four to a row, rows going down: level 5 is column 1, row 1, so x = 226 + 115 = 341 and y =
    // 285 - 120 = 165.
    const eng::Vec2 position{226 + 115 * (level % kColumns), 285 - 120 * (level / kColumns)};
    auto* button = older::button(this, isUnlocked(level) ? "an_guanqia04.png" : "an_guanqia02.png", position,
                                 2, &UILittleLevelLayer::onSmallLevelItemPressed);
    // updateView and onSmallLevelItemPressed both rely on this tag being the level index.
    button->setTag(level);
    button->setName(eng::format("level%d", level + 1));
    if (isUnlocked(level)) dressUnlocked(button, level);
}

void UILittleLevelLayer::updateView() {
    for (int level = 0; level < GameWorld::kSmallLevelCount; ++level) {
        // Locked buttons have no light, hence the test. The button itself is not tested, so every
        // level must have been added before.
        if (eng::Node* light = childByTag(level)->childByTag(kTagLight))
            light->setVisible(level == GameWorld::shared()->m_nCurSmallLevel);
    }
}

void UILittleLevelLayer::onSmallLevelItemPressed(eng::Node* button) {
    older::click();
    // A press on a locked level changes nothing, and the light stays where it was.
    if (isUnlocked(button->tag())) {
        GameWorld::shared()->m_nCurSmallLevel = button->tag();
        GameWorld::shared()->replaceToUIStore();
    }
    updateView();
}

void UILittleLevelLayer::onContinuePressed(eng::Node*) {
    older::click();
    GameWorld::shared()->replaceToUIStore();
}

void UILittleLevelLayer::onReturnPressed(eng::Node*) {
    older::click();
    GameWorld::shared()->replaceToBigLevelUI();
}
