#pragma once

#include "level/MapActor.h"

// Marks a gate switch that has to be held. It shows nothing: the console is a build sprite of the map.
class GateSwitch : public MapActor {
public:
    static eng::RefPtr<GateSwitch> create() { return eng::make<GateSwitch>(); }
    bool init() { return true; }

    void bindingName(const std::string& gateObject) { m_sBindName = gateObject; }
    const std::string& getm_sBindName() const { return m_sBindName; }
    // Its gate has been opened.
    void activeThis() {}
    void animationDone(const QelSpriteNode*) override;

private:
    std::string m_sBindName;
};
