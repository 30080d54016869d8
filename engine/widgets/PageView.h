#pragma once

#include "widgets/Widget.h"

namespace eng {

/// A row of pages, each as wide as the view, turned by swiping. Every child is a page.
class PageView : public Widget {
public:
    static RefPtr<PageView> create(Size size) { return make<PageView>(size); }
    explicit PageView(Size size);

    void addPage(RefPtr<Node> page);
    int pageCount() const { return static_cast<int>(children().size()); }
    /// Null outside the range.
    Node* page(int index) const;
    int currentPage() const { return m_current; }
    /// Makes a page the current one, slides it in from where it lies and then reports a turn, also when it
    /// was in place already or the view is not running yet. A page outside the range is ignored.
    void scrollToPage(int index);
    void setTurnHandler(std::function<void()> handler) { m_onTurn = std::move(handler); }

    void onEnter() override { scheduleUpdate(); }
    void update(float dt) override;

private:
    bool scrolls() const override { return true; }
    bool followDrag(const Touch& touch, TouchPhase phase) override;
    void placeCurrentAt(float x);

    std::function<void()> m_onTurn;
    int m_current = 0;
    bool m_settling = false;
    bool m_dragging = false;
};

}  // namespace eng
