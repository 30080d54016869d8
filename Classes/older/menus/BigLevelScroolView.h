#pragma once

#include <functional>
#include <vector>

#include "extension/advance/TouchLayer.h"
#include "widgets/Flick.h"

/// A carousel: one row of items to drag and flick, of which the one on the centre line is drawn largest. It
/// follows one finger.
class BigLevelScroolView : public TouchLayer {
public:
    /// While a handler runs, the view's tag is the index of the item that it is about.
    using Handler = std::function<void(eng::Node* view)>;
    using Items = std::vector<eng::RefPtr<eng::Node>>;

    struct Layout {
        eng::Rect viewRect;  ///< takes the touches; half its width is the centre line
        eng::Size itemSize;
        float spacing = 0;  ///< on each side of an item; below 0 they overlap
        bool snap = false;  ///< a flick ends with an item on the centre line
        float minScale = 1;
    };

    static eng::RefPtr<BigLevelScroolView> create() { return eng::make<BigLevelScroolView>(); }
    bool init();
    /// Once, before any item. The view is then placed by its top-left corner.
    void initLayer(const Layout& layout, Handler onClick, Handler onSelect);
    /// The item's tag is its index.
    void addNode(eng::RefPtr<eng::Node> item);
    const Items& getm_pAllNodes() const { return m_pAllNodes; }
    void setm_pAllNodes(Items items) { m_pAllNodes = std::move(items); }

    void goToShowItem(int index);
    /// The x at which the row has that item on the centre line.
    float needMoveDisOfItem(int index) const;
    /// The item on the centre line when the row stands at x.
    int getNearestItem(float x) const;
    static bool isTouchInsideNode(const eng::Node* item, const eng::Touch& touch);

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    /// Settles, and selects, as a drag that stopped does.
    void onTouchCancelled(const eng::Touch& touch) override;
    void update(float dt) override;

private:
    float cellWidth() const { return m_layout.itemSize.width + 2 * m_layout.spacing; }
    float centreOfItem(int index) const { return (index + 0.5f) * cellWidth(); }
    float withinLimits(float x, float slack) const;
    void tap(const eng::Touch& touch);
    void glide();
    void settleAt(float x, float seconds);
    void notify(const Handler& handler, int index);

    Layout m_layout;
    Handler m_onClick;
    Handler m_onSelect;
    eng::Flick m_flick;
    eng::Node* m_pContainer = nullptr;
    Items m_pAllNodes;
};
