#pragma once

#include <vector>

#include "extension/advance/TouchLayer.h"
#include "extension/utils/GunType.h"
#include "widgets/Flick.h"

class SelectGunItem;

/// The older store's column of gun cards. It scrolls by drag and flick, and hands a tap to the card under it.
/// It follows one finger.
class SelectGunScrollView : public TouchLayer {
public:
    /// The gun that the upgrade panel shows. It is kept from one visit to the next.
    static inline GunType m_nCurSelectItemGunType = GunType::Gatling;

    static eng::RefPtr<SelectGunScrollView> create() { return eng::make<SelectGunScrollView>(); }
    void onEnter() override;
    void onExit() override { setTouchEnabled(false); }

    void addPage(const eng::RefPtr<SelectGunItem>& card);
    const std::vector<SelectGunItem*>& getm_pPageLayer() const { return m_pPageLayer; }
    void setm_pPageLayer(std::vector<SelectGunItem*> cards) { m_pPageLayer = std::move(cards); }
    void updateItemView();
    void removePressClickAffect();
    /// Brings a card to the top, as far as the column can scroll.
    void scrollToCard(int item);

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    /// Settles within the column as a drag that stopped does.
    void onTouchCancelled(const eng::Touch& touch) override;

private:
    void tap(const eng::Touch& touch);
    void glide();
    float withinRange(float scroll) const;

    std::vector<SelectGunItem*> m_pPageLayer;  // the cards, from the top
    eng::Flick m_flick;
    float m_fHighestScroll = 0;
};
