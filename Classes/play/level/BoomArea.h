#pragma once

#include "level/MapActor.h"

// A C4 charge. Once planted it counts down to a key frame, whose red box is the blast.
class BoomArea : public MapActor {
public:
    static eng::RefPtr<BoomArea> create() { return eng::make<BoomArea>(); }
    bool init();

    // Plants the charge.
    void putOver();
    void KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) override;

    const std::string& getm_sName() const { return m_sName; }
    void setm_sName(const std::string& name) { m_sName = name; }

private:
    std::string m_sName;
};
