#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/EnemyType.h"
#include "core/Geometry.h"
#include "core/Value.h"
#include "level/MissionType.h"

// The live stage's chain of missions: counts what is reported, keeps the HUD's panel current, and wins the
// level after the last mission or fails it when a timed escape runs out.
// Nothing in the game calls normalTime, rebirth and scaleTime.
class MissionManager {
public:
    // The values of m_nCurID that name no one kind of enemy.
    static constexpr int kNoEnemy = -1;
    static constexpr int kAnyEnemy = 9999;

    // A new manager shows its first mission, so the stage must have its map and its HUD.
    static MissionManager* getInstance();
    static void destroyInstance();

    // Tests an escape, once in each running frame.
    void update(float dt);

    // A report for a kind of mission that is not the current one is dropped.
    void sendKillEnemy(EnemyType type, int count);
    void sendKillBoss(int count);
    void sendSave(int count);
    void sendCollect(int count);
    void sendDestroy(int count);
    void sendC4(int count);

    void missonComplete();
    void missionfail();
    void showCurMission() { initCurMission(); }
    void rebirth();          // back to the first mission
    void resetCurMission();  // reopens a finished chain; a timed escape gets its full time again
    void scaleTime();
    void normalTime();

    // The class id that a kill mission's "type" names, kAnyEnemy for "all", or else kNoEnemy.
    static int getID(const std::string& name);

    bool getm_bMissionOver() const { return m_bMissionOver; }
    const eng::Rect& getm_rEscapeRect() const { return m_rEscapeRect; }
    MissionType gettargetType() const { return targetType; }
    void settargetType(MissionType type) { targetType = type; }
    int getm_nTargetNum() const { return m_nTargetNum; }
    void setm_nTargetNum(int count) { m_nTargetNum = count; }
    int getm_nCurNum() const { return m_nCurNum; }
    void setm_nCurNum(int count) { m_nCurNum = count; }
    float getm_fTimeCotrol() const { return m_fTimeCotrol; }
    void setm_fTimeCotrol(float seconds) { m_fTimeCotrol = seconds; }
    float getm_fCurTime() const { return m_fCurTime; }
    void setm_fCurTime(float seconds) { m_fCurTime = seconds; }
    int getm_nCurID() const { return m_nCurID; }
    void setm_nCurID(int classId) { m_nCurID = classId; }

private:
    MissionManager() { initLevelMission(); }
    void initLevelMission();
    void initCurMission();
    void countFor(MissionType type, int count);
    void checkMission();
    void sendTaskToUI(MissionType type, int target);
    void clearTaskUI();

    static std::unique_ptr<MissionManager> m_pCurInstance;

    std::vector<eng::ValueMap> m_vMission;
    size_t m_nCurMission = 0;
    bool m_bMissionOver = false;

    MissionType targetType = MissionType::None;
    int m_nTargetNum = 0;
    int m_nCurNum = 0;
    int m_nCurID = kNoEnemy;
    float m_fTimeCotrol = 0;  // seconds left of a timed escape
    float m_fCurTime = 0;
    eng::Rect m_rEscapeRect;
};
