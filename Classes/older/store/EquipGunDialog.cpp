/*
 * Shows the bought guns as a strip of slots that can be dragged sideways, and equips the one that
 * is tapped. The dialog holds the strip and closes it on a touch outside the band; the strip tells
 * taps from drags through its flick. Each way out goes through runQuitAction, which slides the
 * whole dialog away and then clears it.
 */
#include "older/store/EquipGunDialog.h"

#include <algorithm>

#include "actions/Actions.h"
#include "extension/utils/GameResetStep.h"
#include "older/menus/OlderKit.h"
#include "older/store/GunPictures.h"
#include "older/store/StoreKit.h"
#include "older/store/UIStoreLayer.h"
#include "older/store/WuQiLayer.h"
#include "state/GameWorld.h"

namespace act = eng::act;

namespace {

// Covers y from 108 to 220. Touches inside belong to the strip, and those outside close the bag.
constexpr eng::Rect kTouchBand{0, 108, 800, 112};
constexpr eng::Vec2 kFirstSlot{119, 59};
constexpr float kSlotPitch = 94;
constexpr float kWindowRight = 744;
constexpr float kLongestGlideSeconds = 0.5f;

const GameResetStep restart = GameResetStep::restoring(EquipGunDialogScrollView::m_nCurSelectItem);

}  // namespace

bool EquipGunDialog::init() {
    TouchDisableLayer::init();
    place::sprite(this, "bgkuang_beibao02.png", {56, 20}, -1, {0, 0});
    // The pictures at depths -1 and 1 leave the strip between them, so slots slide behind the
    // front frame.
    m_pStrip = add(EquipGunDialogScrollView::create());
    addDelegate(m_pStrip);
    place::sprite(this, "bgkuang_beibao.png", {0, 0}, 1, {0, 0});
    return true;
}

// A touch beside the strip closes the bag, also while another finger drags the strip.
bool EquipGunDialog::onTouchBegan(const eng::Touch& touch) {
    if (!kTouchBand.contains(touch.location)) m_pStrip->runQuitAction();
    return TouchDisableLayer::onTouchBegan(touch);
}

bool EquipGunDialogScrollView::init() {
    setSize(EquipGunDialog::kSize);
    // Slot 0 holds no gun: tapping it unloads the current one.
    addSlot(GunType::None)->setPicture("zi_xiezai (2).png");
    for (const GunType gun : GameWorld::shared()->m_vBoughtGuns) chartletSprite(addSlot(gun), gun);
    setFollowsOneFinger(true);
    setTouchEnabled(true);
    return true;
}

// Gives the new slot's icon, as yet without a picture.
eng::Sprite* EquipGunDialogScrollView::addSlot(GunType gun) {
    // Uses the slot count before the push below, so the third slot stands at 119 + 2 * 94 = 307.
    auto* frame = place::sprite(this, store::kEmptySlotPicture,
                                kFirstSlot + eng::Vec2(kSlotPitch * m_vSlots.size(), 0));
    m_vSlots.push_back({frame, gun});
    auto* icon = frame->add(eng::Sprite::create());
    icon->setPosition(frame->size().center());
    return icon;
}

void EquipGunDialogScrollView::chartletSprite(eng::Sprite* icon, GunType gun) {
    if (const char* picture = older_guns::smallIcon(gun)) icon->setPicture(picture);
}

bool EquipGunDialogScrollView::onTouchBegan(const eng::Touch& touch) {
    if (m_bQuitting || !kTouchBand.contains(touch.location)) return false;
    m_flick.begin(touch.location);
    return true;
}

void EquipGunDialogScrollView::onTouchMoved(const eng::Touch& touch) {
    // A drag isn't limited; the glide afterwards brings the strip back into range.
    setX(x() + m_flick.drag(touch.location).x);
}

void EquipGunDialogScrollView::onTouchEnded(const eng::Touch& touch) {
    // The flick is ended before the quit test, so a touch that outlasts the closing is still
    // finished.
    const bool tapped = m_flick.end(touch.location);
    if (m_bQuitting) return;
    if (tapped) {
        tap(touch);
    } else {
        glide();
    }
}

void EquipGunDialogScrollView::onTouchCancelled(const eng::Touch&) {
    if (m_flick.cancel(*this) && !m_bQuitting) glide();
}

void EquipGunDialogScrollView::tap(const eng::Touch& touch) {
    const auto slot = std::ranges::find_if(
        m_vSlots, [&](const Slot& each) { return store::isTouchInsideNode(each.frame, touch); });
    if (slot != m_vSlots.end()) {
        m_nCurSelectItem = static_cast<int>(slot - m_vSlots.begin());
        WuQiLayer& page = *store::of(*this).getm_pWuqiLayer();
        // The empty slot first unloads the gun, then takes the same path through equipGun as the
        // others.
        if (slot->gun == GunType::None) page.unLoadPressedGun();
        older::click();
        page.equipGun(slot->gun);
    }
    // A tap between the slots closes the bag too, with nothing changed.
    runQuitAction();
}

void EquipGunDialogScrollView::glide() {
    const auto [distance, seconds] = eng::Flick::glide(m_flick.velocity().x, store::kListDeceleration,
                                                       {store::kLongestGlide, kLongestGlideSeconds});
    // How far the strip may move left: ten slots give 94 * 11 - 744 = 290, so x stays within -290
    // and 0. Six give a negative number, which becomes 0 and keeps the strip in place; it also
    // keeps the clamp's bounds in order.
    const float overhang = std::max(0.0f, kSlotPitch * (m_vSlots.size() + 1) - kWindowRight);
    const eng::Vec2 target(std::clamp(x() + distance, -overhang, 0.0f), y());
    // Ends an earlier glide, which would otherwise pull against the new one.
    stopAllActions();
    runAction(eng::Flick::settle(std::min(seconds, kLongestGlideSeconds), target));
}

void EquipGunDialogScrollView::runQuitAction() {
    // Only the first request counts, since an outside touch and a tap can both ask to close.
    if (std::exchange(m_bQuitting, true)) return;
    parent()->stopAllActions();  // it may still be sliding in
    parent()->runAction(act::sequence(act::moveTo(0.13f, {-960, EquipGunDialog::kY}),
                                      act::call([this] { actionDoneCallBack(); })));
}

void EquipGunDialogScrollView::actionDoneCallBack() {
    store::of(*this).getm_pWuqiLayer()->getm_pEqupGunSelect()->setVisible(false);
    // Comes last, so that nothing here uses the strip or its dialog afterwards.
    static_cast<EquipGunDialog*>(parent())->clearSelf();
}
