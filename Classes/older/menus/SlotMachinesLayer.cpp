/*
 * A press on the start button takes the price, draws the winning cell and then sets the frame
 * going, so the run shows a result already settled. SlotMachinesLogic moves the frame and calls
 * fun2 when it stops, which pays the cell, saves, and brings labels and stamps up to date. The
 * close button and onExit end a run early along the same path, so a run pays once however it ends.
 * Balances, guns and counters live in GameWorld; the layer keeps just the run and its pictures.
 */
#include "older/menus/SlotMachinesLayer.h"

#include "core/Random.h"
#include "extension/advance/NumberLabel.h"
#include "extension/utils/JniMethods.h"
#include "extension/utils/MusicHelper.h"
#include "extension/utils/Tools.h"
#include "older/menus/GeneralDialog.h"
#include "older/menus/OlderKit.h"
#include "scene/Particles.h"
#include "state/GameWorld.h"
#include "state/SaveRecords.h"

namespace {

constexpr int kPrice = 5;
constexpr int kTagCoinLabel = 200;
constexpr int kTagDiamondLabel = 201;
constexpr eng::Vec2 kFirstCell{303, 285};
constexpr float kRunSpeed = 1000;
constexpr float kRunDeceleration = 320;

/// Indices of GameWorld::m_nSlotMachine. The two gates are read, but nothing raises them.
enum Counter { kGateA = 0, kGateB = 2, kPaidRuns = 4, kPistolChance = 8, kRocketChance = 9 };

struct GunPrize {
    int cell;
    GunType gun;
    Counter extraChance;  ///< in percent, for the two unused draws
    int stampTag;
    eng::Vec2 stampPosition;
};
constexpr GunPrize kPistol{3, GunType::Pistol4, kPistolChance, 102, {492, 286.5f}};
constexpr GunPrize kRocket{9, GunType::RocketLauncher1, kRocketChance, 103, {457, 93.5f}};
constexpr GunPrize kGunPrizes[] = {kPistol, kRocket};

struct Cell {
    int coins = 0;
    int diamonds = 0;
    // The chance that a try at this cell is accepted, not its share of the wins. The weights add
    // up to 8720, so while the pistol is in the draw, cell 1 wins 1600 runs in 8720, about 18 in
    // 100.
    int weight = 0;  ///< of 10000
};
// The order is the order round the ring, and the cell numbers in kPistol and kRocket must match
// it. Those two cells hold no coins or diamonds, since pay finds their guns in kGunPrizes.
constexpr Cell kCells[SlotMachinesLogic::kCellCount] = {
    {.diamonds = 68, .weight = 10},
    {.coins = 1688, .weight = 1600},
    {.diamonds = 5, .weight = 1000},
    {.weight = 10},  // the pistol
    {.diamonds = 8, .weight = 1000},
    {.diamonds = 6, .weight = 1000},
    {.coins = 6088, .weight = 1500},
    {.diamonds = 5, .weight = 1000},
    {.coins = 1688, .weight = 1600},
    {},  // the rocket launcher
    {.diamonds = 1},
    {.coins = 3088},
};

// Gives a reference, so callers change the count in GameWorld itself.
int& counter(Counter which) {
    return GameWorld::shared()->m_nSlotMachine[which];
}

// Run 21 is the first that can raise the pistol's chance and run 101 the rocket launcher's, each
// only with its gates high enough. The loop comes after the increments, so a gun already bought
// ends at 0.
void countRun() {
    const int runs = counter(kPaidRuns) = Tools::saturatingAdd(counter(kPaidRuns), 1);
    if (runs > 20 && counter(kGateA) > 0) ++counter(kPistolChance);
    if (runs > 100 && (counter(kGateA) > 3 || counter(kGateB) > 1)) ++counter(kRocketChance);
    for (const GunPrize& prize : kGunPrizes) {
        if (GameWorld::shared()->isGunHasBuy(prize.gun)) counter(prize.extraChance) = 0;
    }
}

/// In memory only.
void pay(int cell) {
    GameWorld& world = *GameWorld::shared();
    if (const int coins = kCells[cell].coins) world.alterCoinsNum(coins);
    if (const int diamonds = kCells[cell].diamonds) world.alterZuanShiNum(diamonds);
    for (const GunPrize& prize : kGunPrizes) {
        if (prize.cell != cell) continue;
        world.m_vBoughtGuns.push_back(prize.gun);
        world.m_vUnlockedGuns.push_back(prize.gun);
        counter(prize.extraChance) = 0;
    }
}

/// Picks among the first `count` offers until one is accepted.
int drawAmongOffers(int count) {
    struct Offer {
        int cell;
        int chance = 12;
        int outOf = 100;
    };
    // The order matters, as `count` cuts the list short. With the pistol's chance at 0, the first
    // ten have chances of eight times 12 and once 4, which add up to 100, so each is also the
    // cell's final share in percent. A pistol chance of 5 makes its share 5 in 105.
    const Offer offers[] = {{0},
                            {1},
                            {2},
                            {4, 4},
                            {5},
                            {7},
                            {8},
                            {10},
                            {11},
                            {kPistol.cell, counter(kPistolChance)},
                            {kRocket.cell, counter(kRocketChance)},
                            {6, 1, 1000}};
    while (true) {
        const Offer& offer = offers[eng::random::below(count)];
        if (eng::random::below(offer.outOf) < offer.chance) return offer.cell;
    }
}

}  // namespace

// The handler may hold `this`, because the logic that keeps it is a member of the layer.
SlotMachinesLayer::SlotMachinesLayer() : m_logic(kFirstCell, [this](int cell) { fun2(cell); }) {}

bool SlotMachinesLayer::init() {
    if (!TouchDisableLayer::init()) return false;
    scheduleUpdate();
    older::addShade(this);
    place::sprite(this, "zhuanpan_bg (2).png", {399.5f, 230}, -1);
    addDelegate(
        older::button(this, "zhuanpan_an_guanbi.png", {605, 425}, 0, &SlotMachinesLayer::onExitBtnPressed));
    addDelegate(older::button(this, "zhuanpan_an_kaishi.png", {397.5f, 191}, 0,
                              &SlotMachinesLayer::onAdvancedBtnPressed));
    setm_pSlidingSp2(place::sprite(this, "zhuanpan_biankuang.png", kFirstCell, 1));

    for (const GunPrize& prize : kGunPrizes)
        place::tagged(this, "yihuode.png", prize.stampPosition, 2, prize.stampTag)->setVisible(false);
    // Finds the stamps by tag, so they must have been added by now.
    updateGunShow();

    m_pCoins = older::number(this, older::kCoinDigits, 0, {336, 409}, {0, 0.5f}, 2);
    m_pCoins->setTag(kTagCoinLabel);
    m_pDiamonds = older::number(this, older::kDiamondDigits, 0, {466, 409}, {0, 0.5f}, 2);
    m_pDiamonds->setTag(kTagDiamondLabel);
    updateCoinsValue();
    older::popIn(this);
    return true;
}

void SlotMachinesLayer::update(float dt) {
    // The run may end inside this call, and then fun2 has already paid by the time the labels are
    // set below.
    m_logic.update(dt);
    updateCoinsValue();
    m_pSlidingSp2->setPosition(m_logic.getm_pSlideCurPos());
}

void SlotMachinesLayer::onAdvancedBtnPressed(eng::Node*) {
    // Without this test a press during a run would take the price again, while startRun ignored
    // the newly drawn cell.
    if (m_logic.getm_bRunning()) return;
    GameWorld& world = *GameWorld::shared();
    if (world.getZuanValue() < kPrice) {
        GeneralDialog::open(this)->initCoinsZuanShiXunZhangNotEnough(older::dismiss, older::dismiss,
                                                                     NotEnoughKind::Diamonds);
        return;
    }
    world.alterZuanShiNum(-kPrice);
    JniMethods::sendMobUse("SlotMachine_Diamond", 1, kPrice);
    const int cell = getCurBigRun2Index();
    // One lap on top of the 1 to 12 cells ahead makes 832 to 1536 points at full speed, about 0.8
    // to 1.5 seconds, before the braking starts.
    m_logic.startRun(cell, 1, kRunSpeed, kRunDeceleration);
    countRun();
    // The prize is paid when the frame stops, seconds after the price; the records have both from now on.
    records::saveTradeAhead([cell] { pay(cell); });
    older::click();
}

void SlotMachinesLayer::onExitBtnPressed(eng::Node*) {
    older::click();
    m_logic.finishRun();
    older::dismiss(this);
}

// A quit while the frame runs pays the prize, which the quit's save then keeps.
void SlotMachinesLayer::onExit() {
    // After the close button the run is already over, and this call pays nothing more.
    m_logic.finishRun();
    TouchDisableLayer::onExit();
}

void SlotMachinesLayer::fun2(int cell) {
    // A run ended by finishRun from a button or onExit has not passed through update, so the frame
    // is still where it was last drawn. It must move before the sparks take its position.
    m_pSlidingSp2->setPosition(m_logic.getm_pSlideCurPos());
    pay(cell);
    records::saveTrade();
    if (kCells[cell].coins) MusicHelper::shared()->playEffect("raw/jinbi.mp3");
    if (kCells[cell].diamonds) MusicHelper::shared()->playEffect("raw/zuanshi.mp3");
    updateCoinsValue();
    updateGunShow();

    auto* sparks = add(eng::Particles::create("particle/slotlayerget.plist"), 10);
    sparks->setRemovedWhenDone(true);
    sparks->setPosition(m_pSlidingSp2->position());
}

void SlotMachinesLayer::updateCoinsValue() {
    m_pCoins->setValue(GameWorld::shared()->getCoinsValue(), true);
    m_pDiamonds->setValue(GameWorld::shared()->getZuanValue(), true);
}

void SlotMachinesLayer::updateGunShow() {
    // Stamps are only ever shown here, never hidden again.
    for (const GunPrize& prize : kGunPrizes) {
        if (GameWorld::shared()->isGunHasBuy(prize.gun)) childByTag(prize.stampTag)->setVisible(true);
    }
}

int SlotMachinesLayer::getCurBigRun2Index() {
    const GameWorld& world = *GameWorld::shared();
    const bool hasPistol = world.isGunHasUnClock(kPistol.gun) || world.isGunHasBuy(kPistol.gun);
    while (true) {
        // Each try picks one of cells 0 to 9 evenly, then accepts it by its weight, so about 9
        // tries in 100 succeed. Cells 10 and 11 are out of reach, and cell 9 with weight 0 is
        // refused each time. A pistol already unlocked or bought gets weight 0 too.
        const int cell = eng::random::below(10);
        const int weight = cell == kPistol.cell && hasPistol ? 0 : kCells[cell].weight;
        if (eng::random::below(10000) < weight) return cell;
    }
}

int SlotMachinesLayer::getRandom2() {
    // Stops after the pistol's offer.
    return drawAmongOffers(10);
}

int SlotMachinesLayer::getRandom4() {
    // Takes in the rocket launcher and cell 6 as well.
    return drawAmongOffers(12);
}
