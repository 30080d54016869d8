/*
 * Writes a weapon's row and a step's cost into named nodes of the view it is given, and keeps no
 * state of its own. showBar turns a share into a percentage and showAmount turns a count into
 * tinted text for the functions below. Amounts held are read at the time of the call, so a payment
 * calls for showing them again.
 */
#include "ui/armoury/WeaponReadouts.h"

#include <algorithm>

#include "scene/ProgressSprite.h"
#include "state/GameWorld.h"
#include "ui/armoury/Arsenal.h"
#include "ui/common/SceneView.h"

namespace readout {
namespace {

constexpr int kStarCount = 10;
constexpr double kAttackBarStart = 10;  // per cent
constexpr double kClipBarStart = 30;
constexpr double kTopRating = 10;
constexpr eng::Color kShortTint{255, 110, 96};

// The start is added on top of the share: half of the attack scale gives 50 + 10, a bar at 60 per
// cent.
void showBar(const SceneView& view, const char* name, double share, double start = 0) {
    view.get<eng::ProgressSprite>(name)->setPercent(static_cast<float>(share * 100 + start));
}

// Holding 12 of 5 reads "5/5", and 3 of 5 reads "3/5" in the short tint. Without againstHeld the
// text is just "5", but the tint still follows what is held.
void showAmount(eng::TextNode* label, int held, int needed, bool againstHeld = true) {
    const std::string prefix = againstHeld ? std::to_string(std::min(held, needed)) + "/" : "";
    label->setText(prefix + std::to_string(needed));
    label->setColor(held < needed ? kShortTint : eng::kWhite);
}

}  // namespace

void showBars(const SceneView& view, const WeaponInfo& row, BarScale scale) {
    showBar(view, "LoadingBar_att", row.m_nAttack / scale.attack, kAttackBarStart);
    showBar(view, "LoadingBar_clip", row.m_nClip / scale.clip, kClipBarStart);
    // kTopRating is a double, so a rating of 7 gives 0.7 and not the 0 of an integer division.
    showBar(view, "LoadingBar_speed", row.m_nSpeed / kTopRating);
    showBar(view, "LoadingBar_interval", row.m_nInterval / kTopRating);
}

void showStars(const SceneView& view, const WeaponInfo& row) {
    view.showFirst("Sprite_star", kStarCount, row.m_nStar);
}

// Levels count from 0, so a weapon at level 2 shows three marks, firstMark to firstMark + 2.
void showLevel(const SceneView& view, int weapon, int firstMark) {
    for (int level = 0; level < uiData::kLevelCount; ++level)
        view.get("Sprite_Level", firstMark + level)->setVisible(level <= uiData::getCurWeaponLevel(weapon));
}

// Sets both currency icons each time, so a view reused for another step keeps no old icon. The
// price itself is left to showPrice.
void showStep(const SceneView& view, const WeaponInfo& step) {
    view.show("xiaojinbi", step.m_nPriceCoins != 0);
    view.show("xiaozuanshi", step.m_nPriceCoins == 0);
    const auto [first, second] = arsenal::materialsOf(step);
    showAmount(view.get<eng::TextNode>("AtlasLabel_stuf100"), first.held, first.needed);
    showAmount(view.get<eng::TextNode>("AtlasLabel_stuf222"), second.held, second.needed);
    view.get<eng::TextNode>("MaterialName0")->setText(step.m_sStuf1);
    view.get<eng::TextNode>("MaterialName1")->setText(step.m_sStuf2);
}

void showPrice(const SceneView& view, const WeaponInfo& step, bool againstHeld) {
    auto* label = view.get<eng::TextNode>("AtlasLabel_w_money");
    // The same test as for the icons in showStep; the two have to agree, as one label serves both
    // currencies.
    if (step.m_nPriceCoins != 0) {
        showAmount(label, GameWorld::shared()->getCoinsValue(), step.m_nPriceCoins, againstHeld);
    } else {
        showAmount(label, GameWorld::shared()->getZuanValue(), step.m_nPriceZuanshi, againstHeld);
    }
}

}  // namespace readout
