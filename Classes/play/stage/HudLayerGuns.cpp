// Changing guns, buying bullets, the trial guns' banners and the skills' prices.
#include <algorithm>

#include "actions/Actions.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "core/Log.h"
#include "extension/advance/NumberLabel.h"
#include "extension/utils/MusicHelper.h"
#include "stage/HudLayer.h"
#include "stage/Placement.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"
#include "state/uiData.h"
#include "state/uiTools.h"

namespace act = eng::act;

namespace {

constexpr float kFoldedBanner = 0.01f;

// Two price lists in one row: alertSkillCost charges by the first pair, getCurSkillNum divides by
// the second. A new skill needs both, and countedPrice must not be 0 because it is a divisor.
struct SkillPrice {
    SillButtonID skill;
    bool inDiamonds;
    int price;
    /// What getCurSkillNum reckons with: the older price, in the older currency.
    bool countedInDiamonds;
    int countedPrice;
};

constexpr SkillPrice kSkillPrices[] = {
    {SillButtonID::UnlimitedAmmo, true, 10, true, 8}, {SillButtonID::TopSpeed, false, 2000, false, 666},
    {SillButtonID::GodMode, true, 15, true, 5},       {SillButtonID::Heal, true, 20, false, 888},
    {SillButtonID::Blast, true, 20, true, 10},
};

/// Null for a free skill.
const SkillPrice* priceOf(SillButtonID skill) {
    const auto* row = std::ranges::find(kSkillPrices, skill, &SkillPrice::skill);
    return row == std::end(kSkillPrices) ? nullptr : row;
}

int purse(bool diamonds) {
    return diamonds ? GameWorld::shared()->getZuanValue() : GameWorld::shared()->getCoinsValue();
}

bool isTrialKey(int key) {
    return key >= GunSlot::kButtonCount;
}

constexpr const char* kGatlingTrialPicture = "uiButtonInGame/jiatelin_try.png";
constexpr const char* kRocketTrialPicture = "uiButtonInGame/huojiantong_try.png";

// The rocket trial starts as the first rocket launcher and ends as the second, the gun its key holds.
const char* trialPicture(GunType gun, bool ending) {
    switch (gun) {
        case GunType::Gatling: return kGatlingTrialPicture;
        case GunType::MachineGun2:
        case GunType::Sniper2: return "uiButtonInGame/leishe_try.png";
        case GunType::Shotgun2: return "uiButtonInGame/changguan_try.png";
        case GunType::RocketLauncher1:
            if (!ending) return kRocketTrialPicture;
            break;
        case GunType::RocketLauncher2:
            if (ending) return kRocketTrialPicture;
            break;
        default: break;
    }
    // At the start of a trial, a gun without a picture of its own gets the Gatling's; at the end
    // it breaks this rule. RocketLauncher1 lands here when ending, RocketLauncher2 when starting.
    ENG_REQUIRE(!ending, "a trial can only end with a gun that a trial key holds");
    return kGatlingTrialPicture;
}

}  // namespace

int HudLayer::currentGunKey() {
    return stage().getm_pWeaponManager()->getm_nCurGun();
}

// Looks for a key in three steps: a button key that already holds the current gun type, then the
// current slot if it holds a gun, then the first key with a gun, trial keys included. The key
// found is written to the world along with its gun type, so this is more than a query.
int HudLayer::getDefaultGunID(const GunSlotMap& guns) {
    GameWorld& world = *GameWorld::shared();
    const auto choose = [&](int key) {
        world.m_nCurGunType = guns[key];
        return world.m_nCurGunSlot = key;
    };

    for (int key = 0; key < GunSlot::kButtonCount; ++key) {
        if (guns[key] == world.m_nCurGunType) return choose(key);
    }
    if (guns[world.m_nCurGunSlot] != GunType::None) return choose(world.m_nCurGunSlot);
    for (int key = 0; key < std::ssize(guns); ++key) {
        if (guns[key] != GunType::None) return choose(key);
    }
    // Reached when every key holds GunType::None; the world's current gun and slot are then left
    // as they were.
    return -1;
}

void HudLayer::onChangeGunButtonPressed(eng::Node*, eng::TouchPhase phase) {
    if (phase != eng::TouchPhase::Ended) return;
    int& equipped = stage().getm_pHero()->m_nEquippedGunIndex;
    const int other = equipped == GunSlot::kFirst ? GunSlot::kSecond : GunSlot::kFirst;
    if (GameWorld::shared()->getGun(other) == GunType::None) return;
    changeGun(other);
    equipped = other;
}

void HudLayer::changeGun(int key) {
    stage().getm_pHero()->changeGunType(key);
    if (isTrialKey(key)) {
        GunShootAttribute& gun = GameWorld::shared()->m_gunShootAttribute[key];
        // A trial gun is handed over with a full magazine; this step is skipped for the guns on
        // the button keys.
        gun.rounds = gun.capacity;
    }
    stage().getm_pWeaponManager()->changeCurGunShootAttribute();
    // Last, since the readouts ask the weapon manager for the current gun and read the rounds
    // refilled above.
    updateAllShow();
}

void HudLayer::updateAllShow() {
    updateCurAndBulletSpriteShow();
    updateGunCapacityValue(currentGunKey());
}

void HudLayer::updateCurAndBulletSpriteShow() {
    const GunShootAttribute& gun = GameWorld::shared()->m_gunShootAttribute[currentGunKey()];
    // The percentage is the spent share: 12 rounds left of 30 give 100 - 40 = 60. A capacity of 0
    // covers the picture fully and avoids a division by zero.
    m_pBulletNumProgress->setPercent(gun.capacity > 0 ? 100 - gun.rounds / gun.capacity * 100 : 100);
}

void HudLayer::updateGunCapacityValue(int key) {
    const GunShootAttribute& gun = GameWorld::shared()->m_gunShootAttribute[key];
    m_pNBCurBulletAll->setValue(static_cast<int>(gun.capacity), true);
    m_pNBCurBulletResidue->setValue(std::max(0, static_cast<int>(gun.rounds)), true);
}

void HudLayer::onAndBulletBtnPressed(eng::Node*, eng::TouchPhase phase) {
    if (phase == eng::TouchPhase::Ended) buyBullets(false);
}

void HudLayer::addTryGunBullet() {
    buyBullets(true);
}

void HudLayer::buyBullets(bool topsUpTrialGun) {
    MusicHelper::shared()->playEffect("raw/reload.mp3");
    const StageState state = stage().getm_nGameState();
    if (state == StageState::TeachingMove || state == StageState::TeachingKill) return;

    GameWorld& world = *GameWorld::shared();
    const int key = currentGunKey();
    GunShootAttribute& gun = world.m_gunShootAttribute[key];
    // A reload under way blocks a second purchase, which would charge again for the same rounds.
    if (m_pReloadState[key] || gun.rounds >= gun.capacity) return;
    // The reload button refills a trial gun once it is empty; addTryGunBullet passes true and may
    // fill it earlier.
    if (isTrialKey(key) && gun.rounds > 0 && !topsUpTrialGun) return;

    Hero& hero = *stage().getm_pHero();
    const float price = world.getValueOfGunAttribute(world.getGunTypeOfID(key), GunAttribute::BulletMoney) *
                        hero.m_fBulletPriceRate;
    const int coins = world.getCoinsValue();
    float bought = gun.capacity - gun.rounds;
    // The fraction of a coin is dropped in the player's favour: 7 rounds at 1.5 cost 10.
    int cost = static_cast<int>(bought * price);
    if (bought * price > coins) {
        // The purse is spent whole, even if the magazine then ends on a fraction.
        bought = coins / price;
        // With 20 coins, a price of 1.5 and 20 rounds missing, 30 is more than the purse holds:
        // 13.33 rounds are bought for 20 coins. Less than one round buys nothing, and the shooting
        // flag is cleared.
        cost = coins;
        if (bought < 1) {
            m_bIsShooting = false;
            return;
        }
    }

    hero.showPromptOnBody(PromptKind::CoinsSpent, cost);
    world.alterCoinsNum(-cost);
    // The coins are gone by now, but gun.rounds is unchanged: this leaves a target and a flag for
    // the reload to work towards.
    gun.reloadTarget = gun.rounds + bought;
    m_pReloadState[key] = true;
}

void HudLayer::doHitPropJiatelin() {
    GameWorld& world = *GameWorld::shared();
    world.m_nTryGunClips = 0;
    changeGun(GunSlot::kTrialGatling);
    showGunTry(GunType::Gatling);
    MusicHelper::shared()->playEffect("raw/debuff_get.mp3");
    // A trial is used up outside endless mode, and then only while the gun is not owned.
    if (!world.getEndlessMode() && !uiData::weanponIsBuy(toInt(GunType::Gatling))) {
        --uiTools::getInstance()->m_nGatlingTrials;
    }
}

void HudLayer::showGunTry(GunType gun) {
    if (uiData::weanponIsBuy(toInt(gun))) return;
    // Folded flat after it is built, so that the first scaleTo opens it; gunTryEnd leaves its
    // banner at full height.
    addTrialBanner("uiButtonInGame/trystart.png", trialPicture(gun, false), {156, 16})
        ->setScaleY(kFoldedBanner);
}

void HudLayer::gunTryEnd(GunType gun) {
    if (uiData::weanponIsBuy(toInt(gun))) return;
    addTrialBanner("uiButtonInGame/tryover.png", trialPicture(gun, true), {114, 39});
}

eng::Sprite* HudLayer::addTrialBanner(const char* caption, const char* gunPicture, eng::Vec2 gunPosition) {
    auto* banner = place::sprite(this, "uiButtonInGame/trybg.png", {400, 366});
    auto* label = place::sprite(banner, caption, {189, 39});
    // Hung on the caption, which hangs on the banner, so all three fold together.
    place::sprite(label, gunPicture, gunPosition, 0, {1, 0.5f});
    banner->runAction(act::sequence(act::scaleTo(0.3f, 1), act::delay(3),
                                    act::scaleTo(0.3f, 1, kFoldedBanner), act::removeSelf()));
    return banner;
}

SkillPayment HudLayer::alertSkillCost(SillButtonID id) {
    const SkillPrice* cost = priceOf(id);
    if (!cost) return SkillPayment::Free;
    // Checked before anything is taken: 14 diamonds for a price of 15 return ShortOfDiamonds and
    // leave the purse whole.
    if (purse(cost->inDiamonds) < cost->price) {
        return cost->inDiamonds ? SkillPayment::ShortOfDiamonds : SkillPayment::ShortOfCoins;
    }
    if (cost->inDiamonds) {
        GameWorld::shared()->alterZuanShiNum(-cost->price);
    } else {
        GameWorld::shared()->alterCoinsNum(-cost->price);
    }
    return SkillPayment::Paid;
}

int HudLayer::getCurSkillNum(int slot) const {
    const SillButtonID skill = GameWorld::shared()->getSkill(slot);
    if (skill == SillButtonID::None) return -1;
    const SkillPrice* cost = priceOf(skill);
    // Whole uses by the counting price: 24 diamonds give 24 / 8 = 3 for UnlimitedAmmo. A free
    // skill gives 0, an empty slot gives -1.
    return cost ? purse(cost->countedInDiamonds) / cost->countedPrice : 0;
}
