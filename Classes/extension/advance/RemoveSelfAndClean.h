#pragma once

#include "actions/Action.h"
#include "scene/Node.h"

// The last step of many sequences: its node leaves the scene, and its other actions end.
class RemoveSelfAndClean : public eng::TimedAction {
public:
    static eng::RefPtr<RemoveSelfAndClean> create() { return eng::make<RemoveSelfAndClean>(); }
    static eng::RefPtr<RemoveSelfAndClean> action() { return create(); }

private:
    void update(float) override { target()->removeFromParent(); }
};
