#pragma once

#include <initializer_list>
#include <vector>

#include "extension/advance/TouchLayer.h"

// The base of modal dialogs: while enabled and its parent is shown it takes every touch, and lets through
// only those that its delegates take. The engine offers each touch to the delegates together before the
// layer (eng::TouchListener::openings), in the order they were added: every delegate that takes a touch hears
// all of it, also where delegates overlap, and is cancelled by the engine's rules as any button is.
// Nothing in the game calls removeDelegate and setEnable.
class TouchDisableLayer : public TouchLayer {
public:
    static eng::RefPtr<TouchDisableLayer> create() { return eng::make<TouchDisableLayer>(); }
    bool init();

    // Nodes that are not touch layers, or are delegates already, are skipped.
    virtual void addDelegate(eng::Node* delegate);
    void addDelegate(std::initializer_list<eng::Node*> delegates);
    virtual void removeDelegate(eng::Node* delegate);
    void removeDelegate(std::initializer_list<eng::Node*> delegates);
    virtual void removeAllDelegate();

    bool getEnable() const { return m_bEnabled; }
    void setEnable(bool enabled);

    bool onTouchBegan(const eng::Touch& touch) override;

protected:
    /// False for a layer that lets some touches through.
    virtual bool coversAll() const { return true; }

private:
    /// The listener lets touches through to the delegates while the layer is enabled.
    void openToDelegates();

    std::vector<eng::RefPtr<TouchLayer>> m_vDelegates;
    bool m_bEnabled = true;
};
