/*
 * Lays out the weapon page and turns presses into changes of the world's gun slots. A slot press
 * stores its number in m_nCurPressBtn and slides in the bag; equipGun and unLoadPressedGun edit
 * the slot of that number and finish in onSlotsChanged, which refreshes the buttons and the cards.
 * The slots themselves live in GameWorld, and the page only shows them. The start button leads to
 * loading, or to a prompt when the slots on show are all empty.
 */
#include "older/store/WuQiLayer.h"

#include <algorithm>
#include <span>

#include "actions/Actions.h"
#include "older/menus/OlderKit.h"
#include "older/store/EquipGunDialog.h"
#include "older/store/GunPictures.h"
#include "older/store/GunUpdateLayer.h"
#include "older/store/SelectGunItem.h"
#include "older/store/SelectGunScrollView.h"
#include "older/store/StoreKit.h"
#include "older/store/UIStoreLayer.h"
#include "older/store/UITaskLayer.h"
#include "state/GameTask.h"
#include "state/GameWorld.h"

namespace act = eng::act;
using store::kEmptySlotPicture;
using store::kTopLeft;

namespace {

constexpr int kTagTaskButton = 9999;
constexpr int kTagBag = 9998;
constexpr int kBagDepth = 100;
constexpr float kSlotPitch = 91;
constexpr float kMarkerHigh = -322.5f;
constexpr float kMarkerLow = -339.5f;

constexpr eng::Blend kGlowBlend{eng::BlendFactor::DestinationColor, eng::BlendFactor::DestinationColor};
constexpr eng::Blend kLightBarBlend{eng::BlendFactor::DestinationColor, eng::BlendFactor::One};

// Slot 2 is at 266 + 2 * 91 = 448. Button, glow and marker share this x, so they stay in line.
float slotX(int slot) {
    return 266 + kSlotPitch * slot;
}

// A view into the world's array, not a copy: writing through it changes the equipped guns.
// m_gunSlots must hold at least kButtonCount entries.
std::span<GunType> gunSlots() {
    return std::span(GameWorld::shared()->m_gunSlots).first(GunSlot::kButtonCount);
}

}  // namespace

bool WuQiLayer::init() {
    scheduleUpdate();
    setAnchor(kTopLeft);
    setPosition(0, kTop);

    m_pStartButton = older::button(this, "an_fanhui.png", {713.5f, -382.5f}, 5,
                                   [this](SpriteButton*) { onStartGamePressed(); });
    addTaskButton();
    older::button(this, "an_return.png", {85, -382.5f}, 5, [this](SpriteButton*) { onReturnPressed(); });
    // These three have windows, and hide whatever slides out of them.
    place::sprite(this, "bg_jinengkong.png", {181, -318}, 6, kTopLeft);
    place::sprite(this, "bg_L.png", {0, -kTop}, 3, {0, 0});
    place::sprite(this, "bg_top.png", {0, 68}, 3, kTopLeft);

    setm_pEqupGunSelect(place::sprite(this, "bgkuang_beibao03.png", {slotX(0), kMarkerHigh}, kBagDepth));
    m_pEqupGunSelect->setVisible(false);
    // m_slotButtons is null until addSlot fills it, so this comes before updateFourButtonShow.
    for (int slot = 0; slot < GunSlot::kButtonCount; ++slot) addSlot(slot);
    updateFourButtonShow();

    addColumn();
    m_pUpdatePanel = add(GunUpdateLayer::create());
    m_pUpdatePanel->setAnchor(kTopLeft);
    m_pUpdatePanel->setPosition(184, -10);
    place::sprite(this, "aocao.png", {150, -5}, 4, kTopLeft);
    return true;
}

void WuQiLayer::addTaskButton() {
    SpriteButton* button =
        older::button(this, "an_xrwdc01.png", {735, -39}, 20, [this](SpriteButton*) { onTaskPressed(); });
    // update looks the button up by this tag, so it has to stay a child of the page.
    button->setTag(kTagTaskButton);
    button->setVisible(GameTask::shared()->isHasCompleteTask());
    place::sprite(button, "an_xrwdc02.png", button->size().center())
        ->runAction(act::forever(act::sequence(act::fadeIn(0.5f), act::fadeOut(0.5f))));
}

void WuQiLayer::addSlot(int slot) {
    // Indexed by slot, so the order matters and each of the kButtonCount slots needs an entry.
    static constexpr void (WuQiLayer::*kHandlers[])() = {
        &WuQiLayer::onOneBtnPressed, &WuQiLayer::onTwoBtnPressed, &WuQiLayer::onThreeBtnPressed,
        &WuQiLayer::onFourBtnPressed};
    place::sprite(this, kEmptySlotPicture, {235 + kSlotPitch * slot, -347.5f}, 2, kTopLeft);
    m_slotButtons[slot] =
        older::button(this, kEmptySlotPicture, {slotX(slot), -378.5f}, 6,
                      [this, handler = kHandlers[slot]](SpriteButton*) { (this->*handler)(); });

    auto* glow = place::sprite(this, kEmptySlotPicture, {slotX(slot), -379.5f}, 4);
    glow->setBlend(kGlowBlend);
    store::pulse(glow, 2);

    constexpr eng::Vec2 kSweepStart{4, 80};
    // A child of the glow, so its position and depth count within the glow. It sinks from 80 to
    // -10 in two seconds. The near-instant move back is needed because moveTo has a fixed end: a
    // second round would otherwise stand still.
    auto* lightBar = place::sprite(glow, "aocao_zhuangbei02.png", kSweepStart, 5, {0, 0});
    lightBar->setSize({m_slotButtons[slot]->size().width - 23, 10});
    lightBar->setBlend(kLightBarBlend);
    lightBar->runAction(
        act::forever(act::sequence(act::moveTo(2, {4, -10}), act::moveTo(0.0001f, kSweepStart))));
}

void WuQiLayer::addColumn() {
    setslectGunView(add(SelectGunScrollView::create(), 2));
    slectGunView->setAnchor(kTopLeft);
    slectGunView->setPosition(10, 0);
    slectGunView->setSize({SelectGunItem::kSize.width, 400});
    for (int item = 0; item < older_guns::kCardCount; ++item) {
        const auto card = SelectGunItem::create();
        card->setTag(item);
        slectGunView->addPage(card);
    }
    // Follows the loop, as the card to scroll to must be in the column first.
    slectGunView->scrollToCard(GameWorld::shared()->getBigestGunHasBuy());
}

void WuQiLayer::update(float) {
    childByTag(kTagTaskButton)->setVisible(GameTask::shared()->isHasCompleteTask());
}

GunType WuQiLayer::getGunTypeByItemId(int item) {
    return older_guns::gunOfCard(item);
}

void WuQiLayer::updateFourButtonShow() {
    for (int slot = 0; slot < GunSlot::kButtonCount; ++slot) {
        const GunType gun = GameWorld::shared()->getGunTypeOfID(slot);
        if (gun == GunType::None) {
            m_slotButtons[slot]->setNormalFrame(eng::frames::picture(kEmptySlotPicture));
        } else {
            changeButtonSprite(m_slotButtons[slot], gun);
        }
    }
}

void WuQiLayer::changeButtonSprite(SpriteButton* button, GunType gun) {
    if (const char* icon = older_guns::smallIcon(gun)) button->setNormalFrame(eng::frames::picture(icon));
}

// Puts the gun into slot m_nCurPressBtn. A gun from another slot trades places: with A, B, C and
// slot 0 edited, choosing C gives C, B, A. A gun not yet equipped replaces what the slot held.
void WuQiLayer::equipGun(GunType gun) {
    GunType& edited = gunSlots()[m_nCurPressBtn];
    if (GameWorld::shared()->isGunHasEquip(gun)) {
        for (GunType& slot : gunSlots()) {
            // Both names refer into the same array. If the edited slot comes after the gun's old
            // one, the loop meets the gun again there and swaps the slot with itself, which
            // changes nothing.
            if (slot == gun) std::swap(slot, edited);
        }
    } else {
        edited = gun;
    }
    onSlotsChanged();
}

void WuQiLayer::unLoadPressedGun() {
    // exchange empties the slot and returns its former gun, so a slot that was already empty
    // causes no refresh.
    if (std::exchange(gunSlots()[m_nCurPressBtn], GunType::None) != GunType::None) onSlotsChanged();
}

void WuQiLayer::onSlotsChanged() {
    updateFourButtonShow();
    updateAllSelectGunItemView();
    GameWorld::shared()->paddingGunAttribute();
}

void WuQiLayer::updateAllSelectGunItemView() {
    slectGunView->updateItemView();
}

bool WuQiLayer::isCurEquipGunIsNone() const {
    return std::ranges::all_of(gunSlots(), [](GunType gun) { return gun == GunType::None; });
}

void WuQiLayer::onSlotPressed(int slot) {
    older::click();
    // Set before the bag opens: the edits and the marker's place both depend on it.
    setm_nCurPressBtn(slot);
    showEquipGunDialog();
}

void WuQiLayer::showEquipGunDialog() {
    if (childByTag(kTagBag)) return;  // a second press, on a fading prompt or by another finger
    auto* bag = add(EquipGunDialog::create(), kBagDepth);
    bag->setTag(kTagBag);
    bag->setPlacedByAnchor(true);
    bag->setAnchor(kTopLeft);
    bag->setSize(EquipGunDialog::kSize);
    bag->setPosition(-480, EquipGunDialog::kY);
    // The marker waits for the end of the slide, which BackOut carries a little past x = 0 before
    // it settles.
    bag->runAction(act::sequence(act::ease(eng::Ease::BackOut, act::moveTo(0.2f, {0, EquipGunDialog::kY})),
                                 act::call([this] { equipGunDialogShowCallBack(); })));
}

void WuQiLayer::equipGunDialogShowCallBack() {
    const float x = slotX(m_nCurPressBtn);
    m_pEqupGunSelect->setVisible(true);
    // The bobbing from an earlier opening would otherwise run on and compete with the new one for
    // the position.
    m_pEqupGunSelect->stopAllActions();
    m_pEqupGunSelect->setPosition(x, kMarkerHigh);
    m_pEqupGunSelect->runAction(
        act::forever(act::sequence(act::moveTo(0.6f, {x, kMarkerLow}), act::moveTo(0.6f, {x, kMarkerHigh}))));
}

void WuQiLayer::onStartGamePressed() {
    GameWorld& world = *GameWorld::shared();
    older::click();
    if (isCurEquipGunIsNone()) {
        const auto prompt = GeneralDialog::create();
        prompt->initCannotGamingWithoutGunDialog(
            [this](eng::Node* sender) { cannotGamingWithOutGunYesCallBack(sender); },
            [this](eng::Node* sender) { cannotGamingWithOutGunNoCallBack(sender); },
            GeneralDialog::Prompt::NoGun);
        store::of(*this).showDialog(prompt);
    } else {
        world.replaceToLoading();
    }

    // Reached from both branches, so a press that only brought up the prompt counts too. One press
    // completes at most one lesson, with kStartLevel tried first.
    if (store::isPending(StoreLesson::kStartLevel)) {
        world.doCompleteTeachingType(StoreLesson::kStartLevel);
    } else if (store::isPending(StoreLesson::kStartAgain)) {
        world.m_bStoreTeachOver = true;
        world.doCompleteTeachingType(StoreLesson::kStartAgain);
    }
}

void WuQiLayer::cannotGamingWithOutGunYesCallBack(eng::Node* prompt) {
    setm_nCurPressBtn(GunSlot::kFirst);
    showEquipGunDialog();
    older::dismiss(prompt);
}

void WuQiLayer::cannotGamingWithOutGunNoCallBack(eng::Node* prompt) {
    older::dismiss(prompt);
}

void WuQiLayer::onReturnPressed() {
    older::click();
    GameWorld::shared()->replaceToLittleLevelUI();
}

void WuQiLayer::onTaskPressed() {
    // Added to the parent, not the page, so kDepth is compared with the page's siblings.
    parent()->addChild(UITaskLayer::create(), UITaskLayer::kDepth);
}
