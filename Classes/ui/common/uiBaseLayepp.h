#pragma once

#include "extension/advance/TouchLayer.h"

/// The base of the full-screen menus. It lets touches through and records in uiTools::m_bScreenTouched
/// whether a finger is down, counting them; added on its own as a child, it does that for any screen.
class uiBaseLayepp : public TouchLayer {
public:
    static eng::RefPtr<uiBaseLayepp> create() { return eng::make<uiBaseLayepp>(); }
    bool init();

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    /// A popup that opens over the menu takes the finger from it.
    void onTouchCancelled(const eng::Touch& touch) override;
};
