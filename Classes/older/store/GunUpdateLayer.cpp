/*
 * Builds four upgrade rows from a table of plans and draws them for the gun held in
 * SelectGunScrollView's static selection. A press runs its row's handler, which leads to upgrade:
 * that charges the price, raises the grade in GameWorld and draws all rows again. The panel keeps
 * no grade or price of its own, so code that changes the selection or a grade has to call
 * updateFourLinePointUI afterwards. The damage row also completes the tutorial's upgrade lesson.
 */
#include "older/store/GunUpdateLayer.h"

#include <algorithm>
#include <ranges>

#include "extension/advance/NumberLabel.h"
#include "extension/utils/JniMethods.h"
#include "older/menus/OlderKit.h"
#include "older/store/GunNamePictures.h"
#include "older/store/SelectGunScrollView.h"
#include "older/store/StoreKit.h"
#include "older/store/UIStoreLayer.h"
#include "state/GameTask.h"
#include "state/GameWorld.h"

namespace {

struct RowPlan {
    GunAttribute attribute;
    void (GunUpdateLayer::*handler)();
    const char* trackingEvent;
    float buttonY, diamondY, pointY, valueY, priceY;
};

// Indexed by the enum from kHurt to kLoadSpeed, so the entries must stay in that order; otherwise
// a handler would upgrade an attribute other than that of its row.
constexpr RowPlan kRows[] = {
    {GunAttribute::Hurt, &GunUpdateLayer::onHurtUpdatePressed, "UpdateGunAttrib_1", -67, -87, -88, -72, -80},
    {GunAttribute::BulletInterval, &GunUpdateLayer::onShootSpeedUpdatePressed, "UpdateGunAttrib_2", -132,
     -148, -146, -130, -140},
    {GunAttribute::Capacity, &GunUpdateLayer::onGunCapacityPressed, "UpdateGunAttrib_3", -192, -205, -204,
     -188, -200},
    {GunAttribute::LoadSpeed, &GunUpdateLayer::onLoadSpeedPressed, "UpdateGunAttrib_4", -252, -264, -262,
     -246, -260},
};

constexpr DigitAtlas kPriceDigits{"pic/shuzi_14x20.png", 14, 20};
constexpr int kPartDepth = 3;
constexpr float kPointPitch = 29;

// Gives a reference, not a copy, because selectUpgradableGun assigns through it. The card column
// and the panel thus share one selection.
GunType& selectedGun() {
    return SelectGunScrollView::m_nCurSelectItemGunType;
}

int tableNumber(GunType gun, GunAttribute attribute, GunValueMode mode) {
    return static_cast<int>(GameWorld::shared()->getValueOfGunAttribute(gun, attribute, mode));
}

// GradeNum is the highest grade that can be reached. If it is 5, a gun at grade 4 can still rise
// and one at grade 5 cannot.
bool isAtTopGrade(GunType gun, GunAttribute attribute) {
    return GameWorld::shared()->getGradeOfGunAttribute(gun, attribute) >=
           tableNumber(gun, attribute, GunValueMode::GradeNum);
}

// The save record has no room for the grades of the last gun.
bool takesUpgrades(GunType gun) {
    return GameWorld::shared()->isGunHasBuy(gun) && toInt(gun) < GameProgress::kGradedGunCount;
}

}  // namespace

bool GunUpdateLayer::init() {
    place::sprite(this, "bgkuang_zhuangbei.png", {0, 0}, -1, store::kTopLeft);
    for (int index = 0; index < kRowCount; ++index) {
        const RowPlan& plan = kRows[index];
        Row& row = m_rows[index];
        // The callback may hold plan by reference after init has returned, because it refers to an
        // element of kRows, which lasts as long as the program.
        row.button = older::button(this, "an_shengji.png", {454, plan.buttonY}, kPartDepth,
                                   [this, &plan](SpriteButton*) { (this->*plan.handler)(); });
        row.button->setAnchor(store::kTopLeft);
        row.diamond = place::sprite(this, "icon_zhuanshi.png", {390, plan.diamondY}, kPartDepth);
    }
    setm_pBtnHurtUpdate(m_rows[kHurt].button);
    m_pGunName = place::sprite(this, "zi_sou01.png", {309, -32}, kPartDepth);
    // The name sprite, the points and the labels must all exist before the first update, which
    // uses their pointers without a null check.
    initFourLinePointUI();
    updateFourLinePointUI();
    return true;
}

void GunUpdateLayer::initFourLinePointUI() {
    for (int index = 0; index < kRowCount; ++index) {
        const RowPlan& plan = kRows[index];
        Row& row = m_rows[index];
        // Seven points run to the right from x 173, the last at 173 + 29 * 6 = 347.
        for (int point = 0; point < kPointCount; ++point)
            row.points[point] = place::sprite(this, "shuzhi_jineng02.png",
                                              {173 + kPointPitch * point, plan.pointY}, kPartDepth);
        row.value = store::addText(this, "fonts/wuqiUpdate.fnt", {112, plan.valueY}, kPartDepth);
        row.price = older::number(this, kPriceDigits, 0, {412, plan.priceY}, store::kTopLeft, kPartDepth);
    }
}

void GunUpdateLayer::updateGunNameSprite() {
    // A gun without a name frame leaves the former name on show.
    if (const char* picture = gunNamePicture(selectedGun())) m_pGunName->setPicture(picture);
}

void GunUpdateLayer::updateFourLinePointUI() {
    updateGunNameSprite();
    for (int index = 0; index < kRowCount; ++index) showRow(m_rows[index], kRows[index].attribute);
}

void GunUpdateLayer::showRow(const Row& row, GunAttribute attribute) {
    const GameWorld& world = *GameWorld::shared();
    const GunType gun = selectedGun();
    const int grade = world.getGradeOfGunAttribute(gun, attribute);
    const int topGrade = tableNumber(gun, attribute, GunValueMode::GradeNum);
    // The top grade decides how many points are seen, and the grade how many of them are filled.
    // With a top grade of 5 and a grade of 2, points 0 and 1 are filled, 2 to 4 are empty, and 5
    // and 6 are hidden.
    for (int point = 0; point < kPointCount; ++point) {
        row.points[point]->setVisible(point < topGrade);
        row.points[point]->setPicture(point < grade ? "shuzhi_jineng.png" : "shuzhi_jineng02.png");
    }

    const bool atTop = isAtTopGrade(gun, attribute);
    row.button->setNormalFrame(eng::frames::picture(atTop ? "an_manji.png" : "an_shengji.png"));
    store::setUsable(*row.button, takesUpgrades(gun));
    // Has to follow setUsable, so that a row at its top grade ends up untouchable even for a gun
    // that takes upgrades.
    if (atTop) row.button->setTouchEnabled(false);
    row.diamond->setVisible(!atTop);

    row.value->setText(world.getValueOfGunAttributeCString(gun, attribute, GunValueMode::Value));
    const int price = tableNumber(gun, attribute, GunValueMode::Stars);
    // A price of 0 is hidden, not shown as a digit.
    row.price->setVisible(price != 0);
    row.price->setValue(price, true);
}

bool GunUpdateLayer::selectUpgradableGun() {
    const auto isUpgradable = [](GunType gun) {
        // Only the damage grade counts here, since the tutorial points at that button; the other
        // three rows may be full or not.
        return takesUpgrades(gun) && !isAtTopGrade(gun, GunAttribute::Hurt);
    };
    if (isUpgradable(selectedGun())) return true;

    // A purchase is pushed at the back of the list, so the reversed view tries the latest gun
    // first.
    const auto newestFirst = std::views::reverse(GameWorld::shared()->m_vBoughtGuns);
    const auto found = std::ranges::find_if(newestFirst, isUpgradable);
    if (found == newestFirst.end()) return false;
    selectedGun() = *found;
    updateFourLinePointUI();
    return true;
}

void GunUpdateLayer::onHurtUpdatePressed() {
    // The upgrade comes first, but the lesson is completed whatever its outcome, so a player who
    // cannot pay is not kept in it.
    upgrade(kHurt);
    if (!store::isTeaching()) return;
    store::of(*this).holdTeaching(StoreLesson::kUpgradeGun);
    GameWorld::shared()->doCompleteTeachingType(StoreLesson::kUpgradeGun);
}

void GunUpdateLayer::upgrade(int row) {
    const RowPlan& plan = kRows[row];
    const GunType gun = selectedGun();
    // A second finger may have chosen another gun while the button was held.
    if (!takesUpgrades(gun) || isAtTopGrade(gun, plan.attribute)) return;

    UIStoreLayer& shop = store::of(*this);
    // Read before the grade is raised, so that the amount reported for tracking is the amount
    // charged.
    const int price = tableNumber(gun, plan.attribute, GunValueMode::Stars);
    // The first argument is coins and the second diamonds, so an upgrade costs diamonds alone. The
    // grade, the tracking and the daily task change only once the charge has succeeded.
    if (shop.charge(0, price)) {
        GameWorld::shared()->updateGunAttributeOnce(gun, plan.attribute);
        JniMethods::sendMobUse(plan.trackingEvent, 1, price);
        shop.createUpdateAnimation();
        GameTask::shared()->updateData(TodayTaskKind::WeaponUpgrade);
        store::playLevelUp();
    } else {
        older::click();
    }
    updateFourLinePointUI();
}
