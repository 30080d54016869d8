#pragma once

#include "extension/utils/GunType.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"

enum class GunCardState : int { Locked, ForSale, Bought, Equipped };

/// One card of the older store's gun column: a gun, and a button that buys, equips or unloads it.
class SelectGunItem : public eng::ColorLayer {
public:
    static constexpr eng::Size kSize{129, 109};

    static eng::RefPtr<SelectGunItem> create() { return eng::make<SelectGunItem>(); }
    bool init();

    /// The tag is the card's position in the column, which decides its gun.
    void setTag(int tag);
    void updateCurShow(GunType gun);
    GunType getGun() const { return m_nGun; }
    GunCardState getState() const { return m_nState; }

    /// A tap at a point of the card.
    void onClicked(float x, float y);
    void unClicked() { m_pHighlight->setVisible(false); }

    void onWetherBuyDialogPressYes(eng::Node* dialog);
    void onWetherBuyDialogPressNo(eng::Node* dialog);

    eng::Sprite* getm_pBtnBg() const { return m_pBtnBg; }
    void setm_pBtnBg(eng::Sprite* background) { m_pBtnBg = background; }

private:
    void explainLock();
    void offerPurchase();
    void equip();
    void unload();

    eng::Sprite* m_pBtnBg = nullptr;
    eng::Sprite* m_pBtnText = nullptr;
    eng::Sprite* m_pGunPicture = nullptr;
    eng::Sprite* m_pHighlight = nullptr;
    eng::Sprite* m_pFrame = nullptr;
    GunCardState m_nState = GunCardState::Locked;
    GunType m_nGun = GunType::Pistol1;
};
