#pragma once

#include "level/Trap.h"

// Floor spikes ("dici"): each strike covers the trap's whole rect.
class dici : public Trap {
public:
    static eng::RefPtr<dici> create() { return eng::make<dici>(); }
    bool init();

    void activeThis();
    void KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) override;
};
