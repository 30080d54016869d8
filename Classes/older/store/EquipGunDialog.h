#pragma once

#include <vector>

#include "extension/advance/TouchDisableLayer.h"
#include "extension/utils/GunType.h"
#include "widgets/Flick.h"

namespace eng {
class Sprite;
}

class EquipGunDialogScrollView;

/// The bag that slides over the older weapon page, to choose the gun of one slot.
class EquipGunDialog : public TouchDisableLayer {
public:
    static constexpr eng::Size kSize{800, 112};
    /// Its top edge, on the weapon page.
    static constexpr float kY = -207;

    static eng::RefPtr<EquipGunDialog> create() { return eng::make<EquipGunDialog>(); }
    bool init();
    void clearSelf() { removeFromParent(); }

    bool onTouchBegan(const eng::Touch& touch) override;

private:
    EquipGunDialogScrollView* m_pStrip = nullptr;
};

/// The bag's scrolling row: a slot that unloads, then one for each bought gun. It follows one finger.
class EquipGunDialogScrollView : public TouchLayer {
public:
    /// The slot chosen last.
    static inline int m_nCurSelectItem = 0;

    static eng::RefPtr<EquipGunDialogScrollView> create() { return eng::make<EquipGunDialogScrollView>(); }
    bool init();

    void chartletSprite(eng::Sprite* icon, GunType gun);
    void runQuitAction();

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    /// Settles within the bag as a drag that stopped does.
    void onTouchCancelled(const eng::Touch& touch) override;

private:
    struct Slot {
        eng::Sprite* frame;
        GunType gun;
    };

    eng::Sprite* addSlot(GunType gun);
    void tap(const eng::Touch& touch);
    void glide();
    void actionDoneCallBack();

    std::vector<Slot> m_vSlots;
    eng::Flick m_flick;
    bool m_bQuitting = false;
};
