#include "extension/advance/TouchDisableLayer.h"

#include <algorithm>

#include "core/Log.h"
#include "scene/Director.h"

bool TouchDisableLayer::init() {
    setTouchEnabled(true);
    setModal(coversAll());
    openToDelegates();
    return true;
}

void TouchDisableLayer::setEnable(bool enabled) {
    m_bEnabled = enabled;
    setModal(enabled && coversAll());
    openToDelegates();
}

void TouchDisableLayer::addDelegate(eng::Node* delegate) {
    ENG_REQUIRE(delegate, "delegate");
    ENG_REQUIRE(delegate != this, "next != this");
    auto* layer = dynamic_cast<TouchLayer*>(delegate);
    if (!layer || std::ranges::count(m_vDelegates, layer, &eng::RefPtr<TouchLayer>::get) > 0) return;
    m_vDelegates.push_back(layer);
    openToDelegates();
}

void TouchDisableLayer::addDelegate(std::initializer_list<eng::Node*> delegates) {
    for (eng::Node* delegate : delegates) addDelegate(delegate);
}

void TouchDisableLayer::removeDelegate(eng::Node* delegate) {
    ENG_REQUIRE(delegate, "delegate");
    std::erase_if(m_vDelegates, [&](const auto& layer) { return layer.get() == delegate; });
    openToDelegates();
}

void TouchDisableLayer::removeDelegate(std::initializer_list<eng::Node*> delegates) {
    for (eng::Node* delegate : delegates) removeDelegate(delegate);
}

void TouchDisableLayer::removeAllDelegate() {
    m_vDelegates.clear();
    openToDelegates();
}

void TouchDisableLayer::openToDelegates() {
    eng::TouchListener* listener = touchListener();
    if (!listener) return;
    listener->openings.clear();
    if (m_bEnabled) listener->openings.assign(m_vDelegates.begin(), m_vDelegates.end());
    // A delegate let go of is covered by the layer from now on, unless it is drawn over the layer, as a child
    // of it is; and one added no longer is.
    eng::Director::get().input().noteCoverChanged();
}

// What reaches the layer is what its delegates left: it is taken, and nothing below hears it.
bool TouchDisableLayer::onTouchBegan(const eng::Touch&) {
    return m_bEnabled && isAllParentVisible();
}
