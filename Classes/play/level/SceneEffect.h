#pragma once

#include <string_view>

#include "actions/Timeline.h"
#include "widgets/SceneFile.h"

// A scene file's node with the file's timeline running on it, waiting to be told what to play.
struct SceneEffect {
    explicit SceneEffect(std::string_view file)
        : node(eng::loadScene(file)), timeline(eng::Timeline::load(file)) {
        node->runAction(timeline);
    }

    eng::RefPtr<eng::Node> node;
    eng::RefPtr<eng::Timeline> timeline;
};
