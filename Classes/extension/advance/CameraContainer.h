#pragma once

#include "scene/Node.h"

// A scrolling camera: it moves the world inside it so that a followed node stays at its focus, without ever
// showing anything outside a region of that world.
// Nothing in the game uses this class.
class CameraContainer : public eng::Node {
public:
    static eng::RefPtr<CameraContainer> create() { return eng::make<CameraContainer>(); }
    bool init();

    // The world goes in here.
    eng::Node* getContainer() const { return m_pContainer; }
    void setContentSize(eng::Size size);

    // Null once the node is gone.
    eng::Node* getFollowTarget() const { return m_pFollowTarget.get(); }
    void setFollowTarget(eng::Node* node) { m_pFollowTarget = node; }
    void clean() { m_pFollowTarget = nullptr; }

    // Where the target is kept: as shares of the size, and in points.
    eng::Vec2 getFocus() const { return m_focus; }
    void setFocus(eng::Vec2 shares);
    eng::Vec2 getFocusPoint() const { return m_focusPoint; }
    void setFocusPoint(eng::Vec2 point) { m_focusPoint = point; }

    void getRestrainRegion(eng::Vec2& lowerLeft, eng::Vec2& upperRight) const;
    void setRestrainRegion(eng::Vec2 lowerLeft, eng::Vec2 upperRight);

    // Kept for the caller; the movement uses neither. Setting a target point stops the following.
    float getSpeed() const { return m_fSpeed; }
    void setSpeed(float speed);
    eng::Vec2 getTargetPoint() const { return m_targetPoint; }
    void setTargetPoint(eng::Vec2 point);

    void moveCamera(eng::Vec2 delta);
    void update(float dt) override;

private:
    eng::Node* m_pContainer = nullptr;
    eng::WeakPtr<eng::Node> m_pFollowTarget;
    eng::Vec2 m_focus = eng::kAnchorCenter;
    eng::Vec2 m_focusPoint;
    eng::Vec2 m_targetPoint;
    eng::Vec2 m_regionLow{-5000, -5000};
    eng::Vec2 m_regionHigh{5000, 5000};
    float m_fSpeed = 100;
};
