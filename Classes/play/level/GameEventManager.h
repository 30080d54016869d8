#pragma once

#include <memory>
#include <vector>

#include "level/TriggerAreas.h"

// Makes the trigger areas of the live stage's map act on the hero's position. The timers of its two holds
// (planting C4, working a gate switch) run outside the scene, so they stop only through pauseAll.
// Nothing in the game calls countNpcTime and doJuqingBoss.
class GameEventManager {
public:
    static GameEventManager* getInstance();
    static void destroyInstance();
    ~GameEventManager();

    void updateHeroPosition(eng::Vec2 position);
    void pauseAll() { m_bPaused = true; }
    void resumeAll() { m_bPaused = false; }

    // The hero is planting C4 or working a switch, and cannot fire.
    bool isHolding() const { return m_bBoomHolding || m_bGateHolding; }
    // The areas that have not been used up.
    const std::vector<Event_create_area>& getm_vCreateEnemyArea() const { return m_vCreateEnemyArea; }
    const std::vector<StringRect>& getm_vNpcGotArea() const { return m_vNpcGotArea; }
    const std::vector<StringRect>& getm_vBoomArea() const { return m_vBoomArea; }
    const std::vector<Gateswitch_area>& getm_vGateSwitchArea() const { return m_vGateSwitchArea; }
    const std::vector<eng::Rect>& getm_vMoveTarget() const { return m_vMoveTarget; }
    const std::vector<eng::Rect>& getm_vNpcSaveArea() const { return m_vNpcSaveArea; }

    // A three-second form of the C4 hold, shown on the gate bar.
    void countNpcTime(float dt);
    // Sends the story ("juqing") boss walking away from the hero.
    void doJuqingBoss();

private:
    GameEventManager() { initTotalEvent(); }
    void initTotalEvent();

    // Tests one kind of area; true ends this frame's pass.
    bool testAreas(AreaEventKind kind, eng::Vec2 hero);
    void testMoveTarget(eng::Vec2 hero);
    void testGateLesson(eng::Vec2 hero);
    void testWater(eng::Vec2 hero);
    bool testRescue(eng::Vec2 hero);
    bool testC4Hold(eng::Vec2 hero);
    bool testGateSwitch(eng::Vec2 hero);

    void startTimer(const char* key, void (GameEventManager::*count)(float));
    void stopTimer(const char* key);
    void countBoomTime(float dt);
    void countDoorTime(float dt);
    void doBoomLogic();
    void finishC4Hold();

    static std::unique_ptr<GameEventManager> m_pCurManager;

    std::vector<eng::Rect> m_vMoveTarget;
    std::vector<eng::Rect> m_vTeachArea;
    std::vector<eng::Rect> m_vWaterArea;
    std::vector<StringRect> m_vTrapArea;
    std::vector<StringRect> m_vTipArea;
    std::vector<eng::Rect> m_vBindingSightArea;
    std::vector<StringRect> m_vCameraEventArea;
    std::vector<Event_create_area> m_vCreateEnemyArea;
    std::vector<StringRect> m_vNpcGotArea;
    std::vector<eng::Rect> m_vNpcSaveArea;
    std::vector<Lockkey_area> m_vLockArea;
    std::vector<StringRect> m_vBoomArea;
    std::vector<Gateswitch_area> m_vGateSwitchArea;

    bool m_bPaused = false;
    bool m_bBoomHolding = false;
    bool m_bGateHolding = false;
    StringRect m_sCurBoomArea;
    StringRect m_sCurGateArea;
    float m_fTimeCount = 0;  // seconds held, shared by both holds
    float m_fNpcTimeCount = 0;
};
