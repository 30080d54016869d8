/*
 * Sells spins of a prize wheel for diamonds and pays what the pointer stops at. menuZhuan() takes
 * the price, has startSpin() roll the winning sector and set the pointer turning, and saves. From
 * then on myTimer() watches the pointer each frame and stops it in that sector; the settling swing
 * leads to myTime(), which flies the icon, and that to myTime1(), which pays. m_bBusy spans all of
 * this and bars a second spin and closing. The prize is looked up again from m_nSector and
 * zhuanpan whenever it is needed, so neither may change before it is paid.
 */
#include "ui/rewards/uizhanpan.h"

#include "actions/Actions.h"
#include "core/Log.h"
#include "core/Random.h"
#include "extension/utils/GameResetStep.h"
#include "scene/Sprite.h"
#include "state/SaveRecords.h"
#include "state/uiTools.h"
#include "ui/armoury/Arsenal.h"
#include "ui/common/MenuKit.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"

namespace {

namespace act = eng::act;

struct Turn {
    float seconds;
    float degrees;
};
// Six full turns, speeding up and slowing down, and then a steady run for the pointer to be stopped in.
constexpr Turn kSpin[] = {
    {0.1f, 40},  {0.1f, 60},  {0.1f, 80}, {0.1f, 90}, {0.1f, 110}, {0.1f, 130}, {0.5f, 750}, {0.1f, 150},
    {0.1f, 120}, {0.1f, 100}, {0.1f, 80}, {0.1f, 70}, {0.1f, 70},  {0.1f, 60},  {0.1f, 60},  {0.1f, 50},
    {0.1f, 50},  {0.1f, 40},  {0.1f, 30}, {0.1f, 20}, {4, 800},    {4, 800},    {4, 800},    {4, 800},
};
// Passes through the window are ignored for this long. At 60 frames a second it is 2 s, in which
// kSpin turns 2020 degrees.
constexpr int kFramesBeforeStop = 120;
// The steady run makes 800 / 4 = 200 degrees a second, about 3.3 in a frame of 1/60 s, so the
// pointer normally lands in the 10 degree window.
constexpr int kStopTolerance = 5;  // degrees to either side
constexpr float kOverswing = 40;

constexpr const char* kIconFamily = "Spritejiangli";

int nextSpinPrice() {
    return wheel::spinPrice(uiTools::getInstance()->m_nWheelSpins);
}

const GameResetStep restart = GameResetStep::restoring(uizhanpan::zhuanpan);

}  // namespace

bool uizhanpan::init() {
    menu::playOpenSound();
    if (!uiBaseLayer::init()) return false;
    m_view = SceneView::load(this, "Scene_Zhuanpan.csb");
    m_view.bind("Button_zhuanpan", this, &uizhanpan::menuZhuan);
    m_view.bind("Button_3700", this, &uizhanpan::menuStop);
    m_pPointer = m_view.get("zhizhenzhuan");
    m_pPrice = m_view.get<eng::TextNode>("zuanshinum");
    m_view.showFirst(kIconFamily, wheel::kWinningSectorCount, 0);
    menu::playLooping(m_view.root(), "Scene_Zhuanpan.csb");
    showPrizes();
    // Run once by hand, so that the price shows before the first scheduled call.
    myTimer(0);
    schedule("myTimer", 0, [this](float dt) { myTimer(dt); });
    return true;
}

void uizhanpan::uiEefect() {
    setScale(0.1f);
    runAction(act::scaleTo(0.15f, 1));
}

void uizhanpan::showPrizes() {
    // Called on opening and after a payment. A redraw that falls due during a spin thus waits
    // until prize() has read the old prizes.
    if (uiTools::getInstance()->clocks().takeWheelRedraw()) zhuanpan = wheel::drawPrizes();
    for (int sector = 0; sector < wheel::kSectorCount; ++sector) {
        m_view.get<eng::Sprite>("zhanpan", sector)
            ->setPicture(eng::format("animation/Zhuanpan/zhuan0%d.png", zhuanpan[sector]));
    }
}

void uizhanpan::menuZhuan(eng::Widget*, eng::TouchPhase phase) {
    // The payment is the last test, so a touch on a busy wheel costs nothing. The price is read
    // before the spin is counted.
    if (!menu::clicked(phase) || m_bBusy || !arsenal::payDiamonds(nextSpinPrice())) return;
    ++uiTools::getInstance()->m_nWheelSpins;
    menu::countDailyTask(DAILYTASK::SpinWheel, this);
    startSpin();
    // Must follow startSpin(), which rolls the sector that prize() reads.
    saveWithPrize();
}

// The prize is paid when its icon lands, seconds after the price. The records have it from the start, so that
// a crash while the wheel turns cannot keep the price and lose the prize.
void uizhanpan::saveWithPrize() const {
    records::saveTradeAhead([this] { prize().pay(); });
}

Reward uizhanpan::prize() const {
    return wheel::rewardOf(zhuanpan[m_nSector]);
}

void uizhanpan::startSpin() {
    // m_bSpinning ends when the pointer is caught, m_bBusy only when the prize is paid.
    m_bSpinning = m_bBusy = true;
    m_nSpinFrames = 0;
    std::vector<eng::ActionPtr> turns;
    for (const Turn& turn : kSpin) turns.push_back(act::rotateBy(turn.seconds, turn.degrees));
    m_pPointer->runAction(act::sequence(std::move(turns)));
    m_nSector = wheel::sectorOfRoll(eng::random::below(wheel::kRollRange));
}

void uizhanpan::myTimer(float) {
    m_pPrice->setNumber(nextSpinPrice());
    if (m_bSpinning) watchPointer();
}

void uizhanpan::watchPointer() {
    const int rotation = static_cast<int>(m_pPointer->rotation());
    // Taken before the early return, so that it is one frame's travel when the window is first
    // tested.
    const int travelled = rotation - std::exchange(m_nLastRotation, rotation);
    if (++m_nSpinFrames < kFramesBeforeStop) return;

    // With a sector at 90 degrees the window starts at 85. A rotation of 450 is (450 - 85) % 360 =
    // 5 degrees into it, and the pointer stops.
    const int windowStart = wheel::WheelSectorTable[m_nSector].angle - kStopTolerance;
    const int pastStart = (rotation - windowStart) % 360;
    if (pastStart > 2 * kStopTolerance) {
        // If the pointer is 15 degrees past the start after travelling 20, it was still short of
        // the window a frame ago. It is then set back to the sector's middle; with 15 travelled
        // only 3, it turns on.
        if (pastStart >= travelled) return;
        // The pointer stepped right over the window.
        m_pPointer->setRotation(rotation - pastStart + kStopTolerance);
    }
    m_bSpinning = false;
    // The rest of kSpin has to go first, or it would keep turning the pointer during the settling
    // swing.
    m_pPointer->stopAllActions();
    m_pPointer->runAction(act::sequence(act::rotateBy(0.5f, kOverswing), act::rotateBy(1, -kOverswing),
                                        act::call([this] { myTime(); })));
}

void uizhanpan::myTime() {
    const eng::Node* counter = m_view.get(wheel::WheelSectorTable[m_nSector].counter);
    flyRewardIcon(m_view.get(kIconFamily, m_nSector), m_pPointer->position(), counter->position(),
                  [this] { myTime1(); });
}

void uizhanpan::myTime1() {
    // Paying comes first, because showPrizes() may replace the prizes that prize() looks in.
    payPrize();
    showPrizes();
}

void uizhanpan::payPrize() {
    m_bBusy = false;
    prize().pay();
    records::saveTrade();
}

// A quit while the wheel turns pays the prize, which the quit's save then keeps.
void uizhanpan::onExit() {
    // Busy also covers the settling swing and the icon's flight, so a prize is paid at those
    // stages too.
    if (m_bBusy) payPrize();
    uiBaseLayer::onExit();
}

void uizhanpan::menuStop(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase) || m_bBusy) return;
    menu::hideCover(uiHomeScene::layerhome);
    removeFromParent();
}
