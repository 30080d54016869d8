// What the HUD shows of its own accord. None of it blocks input, and the timed ones remove themselves.
#include "actions/Actions.h"
#include "actions/Timeline.h"
#include "core/Log.h"
#include "extension/advance/NumberLabel.h"
#include "extension/utils/MusicHelper.h"
#include "level/QTMXTiledMap.h"
#include "stage/HudLayer.h"
#include "stage/Placement.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"
#include "state/uiData.h"
#include "state/uiTools.h"
#include "widgets/SceneFile.h"

namespace act = eng::act;

namespace {

constexpr DigitAtlas kKillDigits{"uiButtonInGame/shajsshuzi.png", 19, 52};
constexpr DigitAtlas kClockDigits{"uiButtonInGame/prizetime.png", 31, 48};

constexpr int kPrizeSeconds = 30;
constexpr eng::Color kWarningColor{255, 0, 0};

constexpr int kLetterCount = 8;
constexpr float kLetterSpacing = 60;
constexpr float kLetterLag = 0.1f;

/// The reward for all the gold cups.
void grantGatling() {
    uiTools& menus = *uiTools::getInstance();
    menus.m_nOwnedItem[EquipItem::kFirstGun] = 1;
    uiData::setWeaponIsBuy(toInt(GunType::Gatling));
    menus.checkHeroInfo(EquipItem::kFirstGun);
    menus.m_nShopRowOwned[0] = 1;
    menus.m_bGunGranted = true;
}

}  // namespace

// Plays frames 0 to lastFrame once and hands back the node, so a caller can hang more on it.
// Nothing here takes the node away: that waits for the timeline's "remove" event, so a scene
// without one stays on the HUD.
eng::Node* HudLayer::announce(const char* sceneFile, int lastFrame, eng::Vec2 position, int depth) {
    auto* node = add(eng::loadScene(sceneFile), depth);
    node->setPosition(position);
    const auto timeline = eng::Timeline::load(sceneFile);
    timeline->setEventHandler([this](const eng::FrameEvent& event) { onFrameEvent(event); });
    node->runAction(timeline);
    timeline->play(0, lastFrame, false);
    return node;
}

void HudLayer::onFrameEvent(const eng::FrameEvent& event) {
    if (event.name == "remove") {
        // Removes the parent of the node that raised the event, so the event has to sit on a
        // direct child of the scene's root if the whole announcement is to go.
        event.node->parent()->removeFromParent();
    } else if (event.name == "releaseTouch") {
        setTouchEnabled(true);
        TouchEnable(true);
        // The clock is wound up as the controls are handed over, so the announcement itself costs
        // no prize time.
        m_fPrizeModeTime = kPrizeSeconds;
    } else if (event.name == "playmusic") {
        MusicHelper::shared()->playEffect("raw/alert.mp3");
    } else if (event.name == "buttonshow") {
        doSkillButtonOut();
    } else if (event.name == "showteach_c4" && GameWorld::shared()->m_nJinBeiNum == 1) {
        // The lesson belongs to the first cup; showDropJinBei raises the count before it starts
        // its banner.
        explainGoldCups();
    }
}

void HudLayer::showBigWaveComming() {
    announce("animation/yidabo.csb", 220, {300, 240});
}

void HudLayer::showReadyGo() {
    announce("animation/ready_go.csb", 80, {400, 240});
}

void HudLayer::showTaskComplete() {
    announce("animation/renwwc.csb", 300, {63, 330});
}

void HudLayer::showDropJinBei() {
    const int cups = ++GameWorld::shared()->m_nJinBeiNum;
    eng::Node* banner = announce("animation/jinbijiangli.csb", 220, {400, 400}, 1);
    place::number(banner, kTaskDigits, {-25, -10}, eng::kAnchorCenter, 1)->setValue(cups, true);
    place::number(banner, kTaskDigits, {0, -10}, eng::kAnchorCenter, 1)->setText(":");
    place::number(banner, kTaskDigits, {20, -10}, eng::kAnchorCenter, 1)->setValue(kGoldCupCount, true);

    // Equality grants the gun once, on the cup that completes the set, and not again for later
    // ones.
    if (cups == kGoldCupCount) grantGatling();
    uiTools::getInstance()->setChengjiuTaskNum(CHENGJIUTASK::GoldCups, 1);
}

void HudLayer::showDoufuModeTitle() {
    place::sprite(this, "uiButtonInGame/titledoufu.png", {156, 415});
}

void HudLayer::showEndlessModeTitle() {
    auto* plate = place::sprite(this, "uiButtonInGame/shajiangshi.png", {0, 365}, 0, {0, 0});
    m_pEndlessKillLabel = place::number(plate, kKillDigits, {96, 26}, {0, 0.5f});
}

void HudLayer::addEndlessModeKillNum(int kills) {
    // The label exists after showEndlessModeTitle; without it, kills are dropped and not saved up.
    if (!m_pEndlessKillLabel) return;
    m_nEndlessKillNum += kills;
    m_pEndlessKillLabel->setValue(m_nEndlessKillNum, true);
    // A kill can land during the last pulse. Stopping that one keeps two scale actions off the
    // same label, and the absolute scaleTo still ends the new pulse at 1.
    m_pEndlessKillLabel->stopAllActions();
    m_pEndlessKillLabel->runAction(act::sequence(act::scaleTo(0.05f, 1.3f), act::scaleTo(0.1f, 1)));
}

// Makes the labels that setPrizeModeTime and doTimeAction work on, so it has to run before them.
// Seconds end left of the colon and hundredths begin right of it, both as its children.
void HudLayer::showPrizeModeTime() {
    NumberLabel* separator = place::number(this, kClockDigits, {400, 350});
    separator->setText(":");
    m_pPrizeTimeSecLabel = place::number(separator, kClockDigits, {-5, 0}, {1, 0});
    m_pPrizeTimeMsLabel = place::number(separator, kClockDigits, {30, 0}, {0, 0});
    m_pPrizeTimeSecLabel->setTimeValue(kPrizeSeconds);
    m_pPrizeTimeMsLabel->setTimeValue(0);
}

void HudLayer::setPrizeModeTime() {
    // Whole hundredths are split into the two fields: 12.5 seconds give 1250, shown as 12 and 50.
    const int hundredths = static_cast<int>(m_fPrizeModeTime * 100);
    m_pPrizeTimeSecLabel->setTimeValue(hundredths / 100);
    m_pPrizeTimeMsLabel->setTimeValue(hundredths % 100);
}

void HudLayer::doTimeAction() {
    // The blink never ends, so a second call would stack another one on the same labels.
    if (m_bPrizeTimeWarned) return;
    m_bPrizeTimeWarned = true;
    for (NumberLabel* label : {m_pPrizeTimeSecLabel, m_pPrizeTimeMsLabel}) {
        label->setColor(kWarningColor);
        label->runAction(act::forever(act::sequence(act::fadeOut(0.5f), act::fadeIn(0.5f))));
    }
}

// The letters of "INCOMING" arrive one after the other, stand together and leave in the same order.
void HudLayer::showManySSCome() {
    for (int i = 0; i < kLetterCount; ++i) {
        // The step of 60 goes into start, stop and exit alike, so the spacing holds: letter 0
        // stops at 190, letter 7 at 610.
        const auto at = [i](float x) { return eng::Vec2(x + kLetterSpacing * i, 240); };
        auto* letter =
            place::sprite(this, eng::format("zi_ts_%02d.png", i + 1), at(800), kDepthFlyingPicture);
        // Letter 7 arrives after 0.9 seconds and letter 0 leaves after 1.4, so the full word
        // stands for half a second.
        letter->runAction(act::sequence(act::delay(kLetterLag * i), act::moveTo(0.2f, at(190)),
                                        act::delay(1.2f), act::moveTo(0.2f, at(-420)), act::removeSelf()));
    }
}

void HudLayer::showDropGoodsTishi() {
    auto* notice = place::sprite(this, "zi_wuzi.png", {966.5f, 430}, 2);
    notice->runAction(act::ease(eng::Ease::BackOut, act::moveTo(0.4f, {384, 430})));
    // Runs beside the slide: the 5.5 seconds include its 0.4, so the notice rests for about 5.1.
    notice->runAction(act::sequence(act::delay(5.5f), act::removeSelf()));
}

void HudLayer::showHasGotAZuanShi(eng::Vec2 mapPoint) {
    const auto fly = [](float seconds, eng::Vec2 to, float scale) {
        return act::spawn(act::ease(eng::Ease::ExpoIn, act::moveTo(seconds, to)),
                          act::scaleTo(seconds, scale));
    };
    auto* diamond =
        place::sprite(this, "icon_zhuanshi.png",
                      stage().getm_pQTMXTiledMap()->getScreenPosFromMapPos(mapPoint), kDepthFlyingPicture);
    diamond->setScale(0.25f);
    // Half a second to the centre, one second there (growing for the first half), 0.8 seconds to
    // the upper left: 2.3 seconds in all.
    diamond->runAction(act::sequence(fly(0.5f, m_sWinSize.center(), 0.55f),
                                     act::call([this] { zuanshiMusicEffectCallBack(); }),
                                     act::spawn(act::delay(1), act::scaleTo(0.5f, 1)),
                                     fly(0.8f, {35, m_sWinSize.height - 25}, 0.22f), act::removeSelf()));
}
