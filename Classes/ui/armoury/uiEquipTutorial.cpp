/*
 * Guides the player through two lessons on the equipment screen, chosen by the teaching step when
 * the screen is shown. In the first, each queued event flies an item's picture to its slot, and
 * the landing equips the item, changes the tip and selects the next slot. The second opens the
 * second skill slot, equips a skill there and leads on to the weapon screen. Both press the
 * screen's real buttons through menu::press, so the usual checks, saves and redraws apply. Each
 * item therefore needs its slot selected beforehand, except gear, which finds its own.
 */
#include "actions/Actions.h"
#include "scene/Sprite.h"
#include "state/GameWorld.h"
#include "state/SaveRecords.h"
#include "ui/armoury/uiEquip.h"
#include "ui/common/MenuKit.h"
#include "ui/common/uiTeachForceTouch.h"

namespace {

namespace act = eng::act;

constexpr int kTagFirstLesson = 99799;
constexpr int kTagSecondSkillTip = 99800;

constexpr int kCanvasVest = 3;
constexpr int kMachineGun = 12;
constexpr int kBlast = 22;
constexpr int kTopSpeed = 23;

// Where "Scene_Equip.csb" has the widgets that the tutorial points at.
constexpr eng::Vec2 kFirstCard{492, 329};
constexpr eng::Vec2 kSecondSkillButton{324, 256};
constexpr eng::Vec2 kTopSpeedEquipButton{712, 264};
constexpr eng::Vec2 kBackButton{57, 440};
constexpr eng::Vec2 kWeaponsButton{734, 430};
constexpr eng::Vec2 kFigure{330, 200};
constexpr eng::Vec2 kRaisedFigure{330, 275};

// An item's picture on its way from its card to its slot, where it bounces.
struct Flight {
    const char* picture;
    eng::Vec2 from;
    eng::Vec2 to;
    float startScale;
    float dipScale;
    float endScale;
};
constexpr Flight kVestFlight{"animation/renwushuxingjiemian/yifu_1.png", kFirstCard, {74, 345}, 1, 0.7f, 1};
constexpr Flight kGunFlight{"animation/wuqijiemian/qiangm4_1.png", {506, 212}, {107, 72}, 0.48f, 0.3f, 0.48f};
constexpr Flight kSkillFlight{
    "animation/renwushuxingjiemian/jineng_1.png", kFirstCard, {320, 346}, 0.7f, 0.7f, 1};

// The three legs run one after another, so `landed` is called 1.5 s after take-off, and the
// picture is removed after that. The gun, for example, travels at scale 0.48, dips to 0.3 and
// returns to 0.48.
void fly(eng::Node* screen, const Flight& flight, std::function<void()> landed) {
    constexpr float kLegSeconds = 0.5f;
    auto* sprite = screen->add(eng::Sprite::create(flight.picture));
    sprite->setPosition(flight.from);
    sprite->setScale(flight.startScale);
    sprite->runAction(act::sequence(
        act::moveTo(kLegSeconds, flight.to), act::scaleTo(kLegSeconds, flight.dipScale),
        act::scaleTo(kLegSeconds, flight.endScale), act::call(std::move(landed)), act::removeSelf()));
}

}  // namespace

void uiEquip::onShowCallBack() {
    const int step = GameWorld::shared()->m_nTeachingStep;
    if (step == TeachStep::kEquip) {
        auto* lesson =
            add(uiTeachForceTouch::create("teach_32.png", true, kSecondSkillButton, kRaisedFigure, false));
        lesson->setTag(kTagFirstLesson);
        // The order of these events matters: the landing of each one selects the slot that the
        // next one fills.
        lesson->pushBackEventToArray([this] { doEquipClothes(); });
        lesson->pushBackEventToArray([this] { doEquipWeapon(); });
        lesson->pushBackEventToArray([this] { doEquipSkill(); });
    } else if (step == TeachStep::kSecondSkill) {
        uiTeachForceTouch::spotlight(this, "teach_39.png", kSecondSkillButton, kFigure, false,
                                     [this] { teachLayerCloseCallBack4(); });
    }
}

void uiEquip::selectSlot(int slot) {
    menu::press(this, &uiEquip::menuEquipCallback, m_vSlotButtons[slot]);
}

// The item reaches the handler through the button's tag, which initEquipInfo set. The handler puts
// a gun or a skill into the selected slot and does nothing while that slot is locked.
void uiEquip::equipItem(int item) {
    menu::press(this, &uiEquip::menuZhuangbeiCallback, m_view.get<eng::Button>("Button_zhuangbei", item));
}

void uiEquip::showNextTip(const char* tip, eng::Vec2 figure, bool flipped) {
    // Once the lesson has been removed the cast gives null and the tip is dropped.
    if (auto* lesson = dynamic_cast<uiTeachForceTouch*>(childByTag(kTagFirstLesson)))
        lesson->setContentPos(tip, figure, flipped);
}

// Raises the step in memory only; both callers save right afterwards, so that the step and the
// items are stored together.
void uiEquip::onTeachEndShow() {
    ++GameWorld::shared()->m_nTeachingStep;
}

// ---- The first lesson

void uiEquip::teachLayerCloseCallback1() {
    selectSlot(kVestSlot);
}

void uiEquip::doEquipClothes() {
    fly(this, kVestFlight, [this] { teachLayerCloseCallback2(); });
}

void uiEquip::teachLayerCloseCallback2() {
    doEquipClothesOver();
    selectSlot(EquipSlot::kFirstGun);
}

void uiEquip::doEquipClothesOver() {
    // The vest is gear and goes into its own slot, whichever slot is selected.
    equipItem(kCanvasVest);
    showNextTip("teach_33.png", {450, 275}, true);
}

void uiEquip::doEquipWeapon() {
    fly(this, kGunFlight, [this] { teachLayerCloseCallback3(); });
}

void uiEquip::teachLayerCloseCallback3() {
    // The gun has to be equipped before the selection moves on: with a skill slot selected,
    // checkHeroInfo would refuse it.
    doEquipWeaponOver();
    selectSlot(EquipSlot::kFirstSkill);
}

void uiEquip::doEquipWeaponOver() {
    equipItem(kMachineGun);
    showNextTip("teach_34.png", kRaisedFigure, false);
}

void uiEquip::doEquipSkill() {
    fly(this, kSkillFlight, [this] { doEquipSkillOver(); });
}

void uiEquip::doEquipSkillOver() {
    equipItem(kBlast);
    // The last tip points away from the cards, so it is a new spotlight, and the lesson that held
    // the earlier tips is removed.
    uiTeachForceTouch::spotlight(this, "teach_35.png", kBackButton, kFigure, false, [this] {
        onBackPressed();
    })->setAnimationNodePosition(ArrowSide::Right);
    removeChildByTag(kTagFirstLesson);
    m_fnLayoutIn = nullptr;
}

void uiEquip::onBackPressed() {
    menu::press(this, &uiEquip::menuBackCallback);
    onTeachEndShow();
    // Shutting down would save the step but not the items, and the lesson is never given again.
    records::save(records::Second::Always);
}

// ---- The second lesson

// The unlock question leads on when it closes; an open slot asks none.
void uiEquip::teachLayerCloseCallBack4() {
    // The press runs askToUnlock as a tap would, so a locked slot has its question open when this
    // returns.
    selectSlot(kSecondSkillSlot);
    if (isSlotOpen(kSecondSkillSlot)) doEquipSecSkill();
}

// Every message that closes calls this, and a refusal may follow the question.
void uiEquip::doEquipSecSkill() {
    // The tag marks the tip as already up. If the question closes and then a refusal closes, the
    // second call ends here instead of stacking another spotlight.
    if (childByTag(kTagSecondSkillTip)) return;
    uiTeachForceTouch::spotlight(this, "teach_40.png", kTopSpeedEquipButton, kFigure, false, [this] {
        doEquipSecSkillCallBack();
    })->setTag(kTagSecondSkillTip);
}

void uiEquip::doEquipSecSkillCallBack() {
    // If the slot stayed locked this equips nothing; the step still rises and the lesson goes on
    // to the weapons button.
    equipItem(kTopSpeed);
    onTeachEndShow();
    records::save(records::Second::Always);
    doWeaponBtTeach();
}

void uiEquip::doWeaponBtTeach() {
    uiTeachForceTouch::spotlight(this, "teach_41.png", kWeaponsButton, kFigure, false, [this] {
        doWeaponTeachCallBack();
    })->setAnimationNodePosition(ArrowSide::Left);
}

// Leaves by the same path as a tap, which opens the weapon screen at weapon 0.
void uiEquip::doWeaponTeachCallBack() {
    menu::press(this, &uiEquip::menuWeaponCallback);
}
