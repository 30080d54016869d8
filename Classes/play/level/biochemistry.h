#pragma once

#include "level/MapActor.h"

// A biochemical barrel, the target of a C4 mission. Only a strong explosion breaks it; its wreck stays a
// wall.
class biochemistry : public MapActor {
public:
    static eng::RefPtr<biochemistry> create() { return eng::make<biochemistry>(); }
    bool init();

    // Makes the rect a wall.
    void bindingRect(const eng::Rect& rect);
    void die();
    bool getm_bIsDead() const { return m_bIsDead; }
    void KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) override;

private:
    bool m_bIsDead = false;
    eng::Rect m_rBindRect;
};
