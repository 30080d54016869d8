#include "extension/advance/TouchDisableLayer.h"

#include <algorithm>

#include "core/Log.h"

bool TouchDisableLayer::init() {
    setTouchEnabled(true);
    setModal(coversAll());
    return true;
}

void TouchDisableLayer::setEnable(bool enabled) {
    m_bEnabled = enabled;
    setModal(enabled && coversAll());
}

void TouchDisableLayer::addDelegate(eng::Node* delegate) {
    ENG_REQUIRE(delegate, "delegate");
    ENG_REQUIRE(delegate != this, "next != this");
    auto* layer = dynamic_cast<TouchLayer*>(delegate);
    if (layer && std::ranges::count(m_vDelegates, layer, &eng::RefPtr<TouchLayer>::get) == 0)
        m_vDelegates.push_back(layer);
}

void TouchDisableLayer::addDelegate(std::initializer_list<eng::Node*> delegates) {
    for (eng::Node* delegate : delegates) addDelegate(delegate);
}

void TouchDisableLayer::removeDelegate(eng::Node* delegate) {
    ENG_REQUIRE(delegate, "delegate");
    std::erase_if(m_vDelegates, [&](const auto& layer) { return layer.get() == delegate; });
}

void TouchDisableLayer::removeDelegate(std::initializer_list<eng::Node*> delegates) {
    for (eng::Node* delegate : delegates) removeDelegate(delegate);
}

// The handlers walk copies of the lists, since a delegate's handler may change them.

bool TouchDisableLayer::offerToDelegates(const eng::Touch& touch) {
    Delegates touched;
    for (const auto& delegate : Delegates(m_vDelegates)) {
        if (delegate->onTouchBegan(touch)) touched.push_back(delegate);
    }
    if (touched.empty()) {
        m_mTouchedDelegates.erase(touch.id);
        return false;
    }
    m_mTouchedDelegates[touch.id] = std::move(touched);
    return true;
}

bool TouchDisableLayer::onTouchBegan(const eng::Touch& touch) {
    if (!m_bEnabled || !isAllParentVisible()) return false;
    offerToDelegates(touch);
    return true;
}

void TouchDisableLayer::onTouchMoved(const eng::Touch& touch) {
    const auto touched = m_mTouchedDelegates.find(touch.id);
    if (touched == m_mTouchedDelegates.end()) return;
    for (const auto& delegate : Delegates(touched->second)) delegate->onTouchMoved(touch);
}

void TouchDisableLayer::onTouchEnded(const eng::Touch& touch) {
    for (const auto& delegate : takeTouchedDelegates(touch)) delegate->onTouchEnded(touch);
}

void TouchDisableLayer::onTouchCancelled(const eng::Touch& touch) {
    for (const auto& delegate : takeTouchedDelegates(touch)) delegate->onTouchCancelled(touch);
}

TouchDisableLayer::Delegates TouchDisableLayer::takeTouchedDelegates(const eng::Touch& touch) {
    auto touched = m_mTouchedDelegates.extract(touch.id);
    return touched ? std::move(touched.mapped()) : Delegates();
}
