/*
 * Lets the player choose between two heroes and buy the second. The heroes' states live in
 * GameWorld's m_nPlayInfo; each press changes them there and then calls updateLayer to redraw the
 * buttons. Buying runs through a dialog shown by the enclosing store, whose answers come back to
 * this page.
 */
#include "older/store/UIChoosePlayer.h"

#include "older/menus/OlderKit.h"
#include "older/store/StoreKit.h"
#include "older/store/UIStoreLayer.h"
#include "state/GameWorld.h"

namespace {

constexpr int kSecondHeroDiamonds = 88;
constexpr int kTagUnlockDialog = 999;
// By HeroState.
constexpr const char* kButtonPictures[] = {"an_js.png", "an_cz.png", "an_ycz.png"};

// Gives a reference into GameWorld, so assigning to the result changes the player's state
// directly.
int& firstHero() {
    return GameWorld::shared()->m_nPlayInfo[0];
}

int& secondHero() {
    return GameWorld::shared()->m_nPlayInfo[1];
}

// An unknown state leaves the picture as it is.
void showState(SpriteButton& button, int state) {
    if (state >= 0 && state < std::ssize(kButtonPictures))
        button.setNormalFrame(eng::frames::picture(kButtonPictures[state]));
}

}  // namespace

bool UIChoosePlayer::init() {
    place::sprite(this, "pai_js01.png", {139, 211});
    place::sprite(this, "pai_jds02.png", {400, 211});
    place::sprite(this, "pai_js02.png", {661, 211});
    m_pFirstHeroButton =
        older::button(this, "an_ycz.png", {137.5f, 45.5f}, 0, [this](SpriteButton*) { onBtnBg1Pressed(); });
    m_pSecondHeroButton =
        older::button(this, "an_ycz.png", {400, 45.5f}, 0, [this](SpriteButton*) { onBtnBg2Pressed(); });
    updateLayer();
    return true;
}

void UIChoosePlayer::updateLayer() {
    // A locked first hero keeps the picture the button was made with.
    if (firstHero() != HeroState::kLocked) showState(*m_pFirstHeroButton, firstHero());
    showState(*m_pSecondHeroButton, secondHero());
}

void UIChoosePlayer::onBtnBg1Pressed() {
    if (firstHero() == HeroState::kOwned) {
        firstHero() = HeroState::kChosen;
        // Only a chosen second hero steps back to owned; a locked one must stay locked.
        if (secondHero() == HeroState::kChosen) secondHero() = HeroState::kOwned;
    }
    updateLayer();
}

void UIChoosePlayer::onBtnBg2Pressed() {
    if (secondHero() == HeroState::kLocked) {
        const auto dialog = GeneralDialog::create();
        dialog->initUnClockPlayerDialog([this](eng::Node*) { onBuyYesPressed(); },
                                        [this](eng::Node*) { onBuyNoPressed(); });
        store::of(*this).showDialog(dialog, kTagUnlockDialog);
    } else if (secondHero() == HeroState::kOwned) {
        secondHero() = HeroState::kChosen;
        firstHero() = HeroState::kOwned;
    }
    updateLayer();
}

void UIChoosePlayer::onBuyYesPressed() {
    UIStoreLayer& shop = store::of(*this);
    // Buying does not choose the hero: that takes another press. If the charge fails, the hero
    // stays locked and the store's notice takes the place of this dialog, which is removed either
    // way.
    if (shop.charge(0, kSecondHeroDiamonds)) secondHero() = HeroState::kOwned;
    shop.removeChildByTag(kTagUnlockDialog);
    updateLayer();
}

void UIChoosePlayer::onBuyNoPressed() {
    store::of(*this).removeChildByTag(kTagUnlockDialog);
}
