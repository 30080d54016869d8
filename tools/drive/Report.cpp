/*
 * Turns the game's current state and a set of timings into single lines of JSON. stateJson gathers
 * process-wide game state and the session's layers, and embeds what jsonList and levelJson return
 * as ready JSON values. statsJson only formats the figures it is given.
 */
#include "drive/Report.h"

#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "core/Log.h"
#include "drive/Session.h"
#include "ingame/uiLodingLaye.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"

namespace drive {
namespace {

std::string levelJson() {
    const StageScene* stage = StageScene::stageScene;
    // Gives the bare JSON word null, which stateJson inserts without quotes, so its "level" key
    // has a valid value when no stage is running.
    if (!stage || !stage->isRunning()) return "null";
    const Hero& hero = *stage->getm_pHero();
    return eng::format(R"({"map":"%s","hero":[%.1f,%.1f],"hp":%d,"enemies":%d})",
                       uiLodingLaye::selectedMapFile().c_str(), hero.x(), hero.y(),
                       static_cast<int>(hero.getm_fHP()),
                       static_cast<int>(stage->getm_pEnemyManager()->getm_pEnemys().size()));
}

}  // namespace

std::string jsonList(const std::vector<std::string>& names) {
    std::string list;
    // The comma goes before each name but the first: A and B give ["A","B"], and an empty list
    // gives []. Names go in verbatim, without escaping.
    for (const std::string& name : names) list += (list.empty() ? "\"" : ",\"") + name + '"';
    return '[' + list + ']';
}

std::string stateJson(const Session& session) {
    const GameWorld& world = *GameWorld::shared();
    return eng::format(
        R"({"layers":%s,"coins":%d,"diamonds":%d,"tutorial":%d,"unlocked":%d,"missing":%d,"level":%s})",
        jsonList(session.layers()).c_str(), world.getCoinsValue(), world.getZuanValue(),
        world.m_nTeachingStep, uiTools::getInstance()->unlockedLevelCount(), eng::missingCount(),
        levelJson().c_str());
}

std::string statsJson(const Stats& stats) {
    return eng::format(R"({"frames":%d,"logic_ms_mean":%.4f,"logic_ms_p99":%.4f,"frame_ms_p99":%.3f,)"
                       R"("draw_calls_max":%d,"live_objects":%d,"rss_mib":%.1f})",
                       stats.frames, stats.logicMsMean, stats.logicMsP99, stats.frameMsP99,
                       stats.drawCallsMax, stats.liveObjects, stats.rssMiB);
}

}  // namespace drive
