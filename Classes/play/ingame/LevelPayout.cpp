/*
 * Turns a map's award into amounts, works out what a five-fold reward adds to them, and credits a
 * payout to the player through GameWorld.
 */
#include "ingame/LevelPayout.h"

#include "state/GameWorld.h"

namespace {

constexpr int kDoufuDiamondFactor = 5;
constexpr int kBonusFactor = 4;
constexpr int kBonusForNoDiamonds = 5;

struct MaterialKeys {
    const char* name;
    const char* count;
};
constexpr MaterialKeys kMaterialKeys[] = {{"name1", "num1"}, {"name2", "num2"}};

}  // namespace

LevelPayout LevelPayout::ofAward(const eng::ValueMap& award, int grade, bool doufu) {
    LevelPayout payout;
    // The worst grade pays the coin amount once, and each better grade pays it once more.
    payout.amounts[kCoins] = (kWorstGrade + 1 - grade) * award.get("coin").asInt();
    payout.amounts[kDiamonds] = (doufu ? kDoufuDiamondFactor : 1) * award.get("diamond").asInt();
    for (int i = 0; i < kMaterialCount; ++i) {
        const eng::Value& name = award.get(kMaterialKeys[i].name);
        // A skipped material keeps amount 0, which pay passes over.
        if (name.asString().empty() || name.asInt() < 0 || name.asInt() >= kStufCount) continue;
        payout.materials[i] = name.asInt();
        payout.amounts[kFirstMaterial + i] = award.get(kMaterialKeys[i].count).asInt();
    }
    return payout;
}

// The bonus comes on top of the payout itself: 10 diamonds get 40 more, 50 in all, while 0 get a
// flat 5.
LevelPayout LevelPayout::fiveFoldBonus() const {
    LevelPayout bonus = *this;
    for (int& amount : bonus.amounts) amount *= kBonusFactor;
    if (amounts[kDiamonds] == 0) bonus.amounts[kDiamonds] = kBonusForNoDiamonds;
    return bonus;
}

void LevelPayout::pay() const {
    GameWorld& world = *GameWorld::shared();
    world.alterCoinsNum(amounts[kCoins]);
    world.alterZuanShiNum(amounts[kDiamonds]);
    for (int i = 0; i < kMaterialCount; ++i) {
        if (const int count = amounts[kFirstMaterial + i]) world.alertStufNum(materials[i], count);
    }
}
