/*
 * Stacks the gun cards in a column, scrolls it by changing its own y, and hands a tap to the card
 * under the finger. Each touch runs through m_flick, which decides on release whether it was a tap
 * or a drag; a drag ends in a glide. The scroll rests between 0, with the first card at the top,
 * and a limit that addPage raises with each card. The lessons for buying and equipping hold the
 * column still.
 */
#include "older/store/SelectGunScrollView.h"

#include <algorithm>

#include "extension/utils/GameResetStep.h"
#include "older/store/GunPictures.h"
#include "older/store/GunUpdateLayer.h"
#include "older/store/SelectGunItem.h"
#include "older/store/StoreKit.h"
#include "older/store/UIStoreLayer.h"
#include "older/store/WuQiLayer.h"
#include "stage/GameLevelData.h"

namespace {

constexpr float kCardPitch = 114;
// The highest scroll position grows by a little more than the pitch with each card.
constexpr float kScrollPerCard = 119;
constexpr float kScrollInView = 427;
constexpr float kLongestGlideSeconds = 1.4f;

const GameResetStep restart = GameResetStep::restoring(SelectGunScrollView::m_nCurSelectItemGunType);

}  // namespace

void SelectGunScrollView::onEnter() {
    setFollowsOneFinger(true);
    setTouchEnabled(true);
}

void SelectGunScrollView::addPage(const eng::RefPtr<SelectGunItem>& card) {
    if (!card) return;
    m_pPageLayer.push_back(add(card));
    const auto count = static_cast<float>(m_pPageLayer.size());
    card->setSize(SelectGunItem::kSize);
    // The count already includes this card, so the first one stands at -114, not at 0.
    card->setPosition(0, -kCardPitch * count);
    // Eighteen cards give 119 * 18 - 427 = 1715. Up to three cards give a negative limit, which
    // withinRange turns into 0.
    m_fHighestScroll = kScrollPerCard * count - kScrollInView;
}

void SelectGunScrollView::updateItemView() {
    for (SelectGunItem* card : m_pPageLayer) card->updateCurShow(card->getGun());
}

void SelectGunScrollView::removePressClickAffect() {
    for (SelectGunItem* card : m_pPageLayer) card->unClicked();
}

void SelectGunScrollView::scrollToCard(int item) {
    setY(withinRange(kCardPitch * item));
}

float SelectGunScrollView::withinRange(float scroll) const {
    // The lower bound is applied last, so a column too short to scroll rests at 0. std::clamp
    // would not do, as it needs its low bound not to exceed the high one.
    return std::max(0.0f, std::min(scroll, m_fHighestScroll));
}

bool SelectGunScrollView::onTouchBegan(const eng::Touch& touch) {
    if (!GameLevelData::buyGunSelect_Size.contains(touch.location)) return false;
    // Ends a glide that is still running, which would otherwise go on moving the column under the
    // finger.
    stopAllActions();
    m_flick.begin(touch.location);
    return true;
}

void SelectGunScrollView::onTouchMoved(const eng::Touch& touch) {
    // Called ahead of the lesson test, so that m_flick follows the finger even while the column is
    // held.
    const float step = m_flick.drag(touch.location).y;
    if (store::isPending(StoreLesson::kBuyGun) || store::isPending(StoreLesson::kEquipGun)) return;
    // Not limited here: a drag may pull the column past its ends, and glide brings it back.
    setY(y() + step);
}

void SelectGunScrollView::onTouchEnded(const eng::Touch& touch) {
    if (m_flick.end(touch.location)) {
        tap(touch);
    } else {
        glide();
    }
}

void SelectGunScrollView::onTouchCancelled(const eng::Touch&) {
    if (m_flick.cancel(*this)) glide();
}

void SelectGunScrollView::tap(const eng::Touch& touch) {
    for (SelectGunItem* card : m_pPageLayer) {
        if (!store::isTouchInsideNode(card, touch)) continue;
        m_nCurSelectItemGunType = card->getGun();
        removePressClickAffect();

        // Distance from the top of the column down to the touch, scroll included. Unscrolled, a
        // touch 250 below kTop falls in row 2, 22 below where that row starts, and the card gets y
        // 109 - 22 = 87.
        const float below = WuQiLayer::kTop - touch.location.y + y();
        const int row = std::clamp(static_cast<int>(below / kCardPitch), 0, older_guns::kCardCount - 1);
        card->onClicked(touch.location.x - x(), SelectGunItem::kSize.height - (below - kCardPitch * row));
        // onClicked updates the panel only for a tap on the button; this covers a tap elsewhere on
        // the card.
        store::of(*this).getm_pWuqiLayer()->getUpdatePanel()->updateFourLinePointUI();
    }
}

void SelectGunScrollView::glide() {
    // A card in the spotlight must stay there: nothing else can be touched.
    const UIStoreLayer& shop = store::of(*this);
    if (shop.childByTag(StoreLesson::kBuyGun) || shop.childByTag(StoreLesson::kEquipGun)) return;

    const auto [distance, seconds] = eng::Flick::glide(m_flick.velocity().y, store::kListDeceleration,
                                                       {store::kLongestGlide, kLongestGlideSeconds});
    // The target is limited, so a strong flick stops at the end of the column.
    runAction(eng::Flick::settle(seconds, {x(), withinRange(y() + distance)}));
}
