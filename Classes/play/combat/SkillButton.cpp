/*
 * Runs one skill slot through a loop of cool-down, ready, click and cool-down again. init builds
 * the picture and the sweep over it, then starts the first cool-down. startCoolDown disables the
 * button until the sweep's last action calls skillCoolDownCallBack, which alone enables it again.
 * A click asks the HUD to take payment, and only after that starts the full cool-down and tells
 * the stage to cast.
 */
#include "combat/SkillButton.h"

#include "actions/Actions.h"
#include "combat/Battle.h"
#include "core/Log.h"
#include "extension/advance/SpriteButton.h"
#include "scene/ProgressSprite.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"

namespace {

// The bomb lesson cannot wait for a first cool-down.
bool isBombLessonDue() {
    const GameWorld& world = *GameWorld::shared();
    return world.m_nCurDifficulty == 0 && world.m_nCurBigLevel == 0 && world.m_nCurSmallLevel == 1 &&
           world.isThisTeachingComplete(kTaughtReload) && !world.isThisTeachingComplete(kTaughtBomb);
}

}  // namespace

bool SkillButton::init(float cooldownSeconds, const char* stencil, const char* normal, const char* pressed,
                       SillButtonID id) {
    ENG_REQUIRE(stencil, "SkillButton::init stencil_file_name != NULL");
    ENG_REQUIRE(normal, "SkillButton::init button_normal_name != NULL");
    ENG_REQUIRE(pressed, "SkillButton::init button_click_name != NULL");
    m_fCoolDown = cooldownSeconds;
    m_nID = id;
    setCascadeOpacity(true);

    m_pButton =
        add(SpriteButton::createWithPicture(normal, [this](SpriteButton*) { skillClickCallBack(); }), -100);
    m_pButton->setCascadeOpacity(true);
    m_pButton->setZoomInOnHighlight(true);
    // A second copy on top keeps the picture bright while the button is disabled.
    m_pButton->add(eng::Sprite::create(normal), 1)->setPosition(m_pButton->getSprite()->position());
    m_pCoolDownBar = add(eng::ProgressSprite::create(normal, eng::ProgressSprite::Fill::Clockwise), 100);

    // The first wait is a third of the normal one: a 24-second skill can first be used after 8
    // seconds. m_fCoolDown keeps the full 24 for later clicks.
    startCoolDown(isBombLessonDue() ? 0.1F : cooldownSeconds / 3);
    return true;
}

void SkillButton::skillClickCallBack() {
    if (m_nID == SillButtonID::None) return;
    const SkillPayment payment = live::hud().alertSkillCost(m_nID);
    // Too little money leaves the button enabled and starts no cool-down, so the player can try
    // again at once.
    if (payment == SkillPayment::ShortOfCoins || payment == SkillPayment::ShortOfDiamonds) return;

    battle::playSound("buff_get");
    startCoolDown(m_fCoolDown);
    live::stage().skillButtonPressed(m_nID);
    live::hud().stopShowTouchMe();
}

bool SkillButton::isReady() const {
    return m_pButton->getEnable();
}

void SkillButton::startCoolDown(float seconds) {
    using namespace eng::act;
    m_pButton->setEnable(false);
    m_pCoolDownBar->setVisible(true);
    m_pCoolDownBar->runAction(
        sequence(progressFromTo(seconds, 0, 100), call([this] { skillCoolDownCallBack(); })));
}

void SkillButton::skillCoolDownCallBack() {
    m_pCoolDownBar->setVisible(false);
    // A locked slot stays disabled: it neither zooms nor answers when held.
    m_pButton->setEnable(m_nID != SillButtonID::None);
}
