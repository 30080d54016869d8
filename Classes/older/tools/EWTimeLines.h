#pragma once

#include <string>
#include <vector>

#include "core/Ref.h"
#include "core/Value.h"

/// Timed waves as a dictionary describes them: "startTime", then "out1", "out2" and so on.
/// Nothing in the game uses this class.
class EWTimeLines : public eng::Ref {
public:
    struct Wave {
        float delay = 0;
        std::vector<std::string> queue;  ///< enemy names
    };

    static eng::RefPtr<EWTimeLines> create() { return eng::make<EWTimeLines>(); }
    void init(eng::ValueMap waves, int count);

    /// Reads the waves. Despite its name it spawns nothing.
    std::vector<Wave> createEnemy() const;

    float getm_fStartTime() const { return m_fStartTime; }
    void setm_fStartTime(float seconds) { m_fStartTime = seconds; }
    int getm_nOutNumAll() const { return m_nOutNumAll; }
    void setm_nOutNumAll(int count) { m_nOutNumAll = count; }
    const eng::ValueMap& getm_pTimeWaves() const { return m_pTimeWaves; }
    void setm_pTimeWaves(eng::ValueMap waves) { m_pTimeWaves = std::move(waves); }

private:
    float m_fStartTime = 0;
    int m_nOutNumAll = 0;
    eng::ValueMap m_pTimeWaves;
};
