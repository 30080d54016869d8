#pragma once

#include "level/MapActor.h"

// An iron ("tie") door: a wall that only a strong explosion removes.
class tiedoor : public MapActor {
public:
    static eng::RefPtr<tiedoor> create(bool front) { return eng::make<tiedoor>(front); }
    bool init(bool front);

    // Makes the rect a wall.
    void bindingRect(const eng::Rect& rect);
    void die();
    bool getm_bIsDead() const { return m_bIsDead; }
    void animationDone(const QelSpriteNode*) override;

private:
    bool m_bIsDead = false;
    eng::Rect m_rBindRect;
};
