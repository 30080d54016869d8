#pragma once

#include <string>
#include <vector>

#include "core/Ref.h"

/// One group of a battle array: five columns of five enemy names, released line by line over an interval.
class EBAGroup : public eng::Ref {
public:
    static constexpr int kColumns = 5;
    static constexpr int kLines = 5;
    /// Column by column. An empty name is a gap.
    using Cells = std::vector<std::string>;

    static eng::RefPtr<EBAGroup> create(Cells cells, float interval, bool keyFrame, bool randMode) {
        return eng::make<EBAGroup>(std::move(cells), interval, keyFrame, randMode);
    }
    EBAGroup() = default;
    EBAGroup(Cells cells, float interval, bool keyFrame, bool randMode)
        : m_fInterval(interval), m_bKeyFrame(keyFrame), m_bRandMode(randMode), m_vCells(std::move(cells)) {}

    float getInterval() const { return m_fInterval; }
    void setInterval(float seconds) { m_fInterval = seconds; }
    bool getKeyFrame() const { return m_bKeyFrame; }
    void setKeyFrame(bool keyFrame) { m_bKeyFrame = keyFrame; }
    /// Whether the group joins the repeat pool each time it starts.
    bool getRandMode() const { return m_bRandMode; }
    void setRandMode(bool randMode) { m_bRandMode = randMode; }
    Cells& getBattleArray() { return m_vCells; }

private:
    float m_fInterval = 0;
    bool m_bKeyFrame = false;
    bool m_bRandMode = false;
    Cells m_vCells;
};
