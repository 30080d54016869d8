/*
 * Holds a dictionary of waves and turns its numbered entries into a list of delays and enemy
 * names.
 */
#include "older/tools/EWTimeLines.h"

#include "core/Log.h"

void EWTimeLines::init(eng::ValueMap waves, int count) {
    // Read before the dictionary is moved away.
    setm_fStartTime(waves.get("startTime").asFloat());
    setm_nOutNumAll(count);
    setm_pTimeWaves(std::move(waves));
}

std::vector<EWTimeLines::Wave> EWTimeLines::createEnemy() const {
    std::vector<Wave> waves;
    for (int number = 1; number <= m_nOutNumAll; ++number) {
        const eng::Value& entry = m_pTimeWaves.get(eng::format("out%d", number));
        // An entry that is no map is skipped, so positions can shift: without "out2", "out3"
        // becomes the second wave.
        if (entry.type() != eng::Value::Type::Map) continue;
        Wave& wave = waves.emplace_back();
        wave.delay = entry["delay"].asFloat();
        for (const eng::Value& name : entry["duilie"].asList()) wave.queue.push_back(name.asString());
    }
    return waves;
}
