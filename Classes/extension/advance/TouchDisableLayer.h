#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "extension/advance/TouchLayer.h"

// The base of modal dialogs: while enabled it takes every touch, and passes it on to its delegates only.
// Nothing in the game calls removeDelegate and setEnable.
class TouchDisableLayer : public TouchLayer {
public:
    static eng::RefPtr<TouchDisableLayer> create() { return eng::make<TouchDisableLayer>(); }
    bool init();

    // Nodes that are not touch layers, or are delegates already, are skipped.
    void addDelegate(eng::Node* delegate);
    void addDelegate(std::initializer_list<eng::Node*> delegates);
    void removeDelegate(eng::Node* delegate);
    void removeDelegate(std::initializer_list<eng::Node*> delegates);
    void removeAllDelegate() { m_vDelegates.clear(); }

    bool getEnable() const { return m_bEnabled; }
    void setEnable(bool enabled);

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

protected:
    /// False for a layer that lets some touches through.
    virtual bool coversAll() const { return true; }

    using Delegates = std::vector<eng::RefPtr<TouchLayer>>;

    /// Offers the touch to every delegate, and notes those that take it. Says whether one did.
    bool offerToDelegates(const eng::Touch& touch);
    bool delegateTook(const eng::Touch& touch) const { return m_mTouchedDelegates.contains(touch.id); }

    Delegates m_vDelegates;
    // Those that took each touch that is down, by its id: a finger's end is not another finger's.
    std::map<int, Delegates> m_mTouchedDelegates;

private:
    Delegates takeTouchedDelegates(const eng::Touch& touch);

    bool m_bEnabled = true;
};
