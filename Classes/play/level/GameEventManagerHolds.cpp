/*
 * Runs the two holds, planting C4 and working a gate switch. Stepping into an area starts a
 * scheduler timer, which adds up the seconds held and fills a bar on the HUD. The test methods
 * keep the hold alive while the hero stays inside and cancel it when he leaves; the count methods
 * finish it when the time is full. Both holds count in m_fTimeCount, so cancelling and finishing
 * set it back to 0 for the next one.
 */
#include <algorithm>

#include "core/Log.h"
#include "level/BoomArea.h"
#include "level/GameEventManager.h"
#include "level/GateSwitch.h"
#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"
#include "level/door.h"
#include "scene/Director.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"

namespace {

constexpr float kC4Seconds = 6;
constexpr float kGateSeconds = 3;
// This is only the interval asked for. The holds add up the dt they are given, so a slow frame
// does not make them longer.
constexpr float kTickSeconds = 0.01f;
constexpr const char* kC4Timer = "countBoomTime";
constexpr const char* kGateTimer = "countDoorTime";
constexpr const char* kNpcTimer = "countNpcTime";

// Counts a hold up and gives how far it is, in per cent.
float advance(float& held, float dt, float seconds) {
    held += dt;
    eng::log("m_fTimeCount = %f", held);
    // With 2.99 s held and a dt of 0.01, a hold of 6 s stands at 3 * 100 / 6 = 50. The last tick
    // can go slightly past 100.
    return held * 100 / seconds;
}

// Toggles the gate of the switch, and gives that gate; null if there is none.
door* workSwitch(const Gateswitch_area& area) {
    const QTMXTiledMap& map = live::map();
    // The gate is sought under the name that getCurGateName gives, but the GateSwitch below under
    // the area's own gatename, so the two must not be swapped.
    const auto gate = std::ranges::find(map.getm_pDoor(), map.getCurGateName(area.gatename),
                                        [](const auto& candidate) { return candidate->getm_sName(); });
    if (gate == map.getm_pDoor().end()) return nullptr;

    (*gate)->toggle();
    // Read after the toggle, which may also have closed the gate; then the GateSwitch is not told.
    if ((*gate)->getm_nCurState() == DoorState::Open) {
        const auto key = std::ranges::find(map.getm_pGateKey(), area.gatename,
                                           [](const auto& candidate) { return candidate->getm_sBindName(); });
        if (key != map.getm_pGateKey().end()) (*key)->activeThis();
    }
    return gate->get();
}

}  // namespace

void GameEventManager::startTimer(const char* key, void (GameEventManager::*count)(float)) {
    // A pause left over from before would otherwise keep the new hold from counting.
    m_bPaused = false;
    eng::Director::get().scheduler().schedule(this, key, kTickSeconds, [this, count](float dt) {
        // Pausing only skips the count: the timer stays scheduled and the seconds already held are
        // kept.
        if (!m_bPaused) (this->*count)(dt);
    });
}

void GameEventManager::stopTimer(const char* key) {
    eng::Director::get().scheduler().unschedule(this, key);
}

bool GameEventManager::testC4Hold(eng::Vec2 hero) {
    if (m_bBoomHolding) {
        if (m_sCurBoomArea.rect.contains(hero)) return true;
        m_fTimeCount = 0;
        m_bBoomHolding = false;
        // The search below passes over the current rectangle, so it has to be cleared for the same
        // area to be started again.
        m_sCurBoomArea.rect = {};
        stopTimer(kC4Timer);
        live::hud().timerProgressHide1();
        return false;
    }

    const auto area = std::ranges::find_if(m_vBoomArea, [&](const StringRect& candidate) {
        return candidate.rect.contains(hero) && candidate.rect != m_sCurBoomArea.rect;
    });
    if (area == m_vBoomArea.end()) return false;
    m_sCurBoomArea = *area;
    m_bBoomHolding = true;
    live::hud().timerProgressShow1();
    live::hud().onStandNoFireArea();
    startTimer(kC4Timer, &GameEventManager::countBoomTime);
    eng::log("Logic start");
    return true;
}

void GameEventManager::countBoomTime(float dt) {
    live::hud().setTimerProgress1(advance(m_fTimeCount, dt, kC4Seconds));
    if (m_fTimeCount < kC4Seconds) return;
    m_fTimeCount = 0;
    stopTimer(kC4Timer);
    finishC4Hold();
}

void GameEventManager::countNpcTime(float dt) {
    live::hud().setTimerProgress(advance(m_fNpcTimeCount, dt, kGateSeconds));
    if (m_fNpcTimeCount < kGateSeconds) return;
    m_fNpcTimeCount = 0;
    stopTimer(kNpcTimer);
    finishC4Hold();
}

void GameEventManager::finishC4Hold() {
    doBoomLogic();
    // The area is found by its rectangle, whereas doBoomLogic finds the charge by name. If no
    // charge has that name, the area is used up all the same.
    const auto area = std::ranges::find(m_vBoomArea, m_sCurBoomArea.rect, &StringRect::rect);
    if (area != m_vBoomArea.end()) m_vBoomArea.erase(area);
    m_bBoomHolding = false;
}

void GameEventManager::doBoomLogic() {
    eng::log("BOOM");
    live::hud().timerProgressHide1();
    const auto& charges = live::map().getm_pBoomArea();
    const auto charge = std::ranges::find(charges, m_sCurBoomArea.name,
                                          [](const auto& candidate) { return candidate->getm_sName(); });
    if (charge != charges.end()) (*charge)->putOver();
}

bool GameEventManager::testGateSwitch(eng::Vec2 hero) {
    if (m_bGateHolding) {
        if (m_sCurGateArea.rect.contains(hero)) return true;
        m_fTimeCount = 0;
        m_bGateHolding = false;
        m_sCurGateArea.rect = {};
        stopTimer(kGateTimer);
        live::hud().timerProgressHide();
        return false;
    }

    for (auto area = m_vGateSwitchArea.begin(); area != m_vGateSwitchArea.end(); ++area) {
        if (!area->rect.contains(hero) || area->rect == m_sCurGateArea.rect) continue;
        // Switches are dead until the tutorial has come to them.
        if (GameWorld::shared()->m_nTeachingStep < TeachStep::kGate) return true;
        // An area with a need of 0 works at once; any other value asks for a hold. The name and
        // rectangle are copied, so the hold does not depend on an iterator into the list.
        if (area->need != 0) {
            m_sCurGateArea = {area->gatename, area->rect};
            m_bGateHolding = true;
            live::hud().timerProgressShow();
            live::hud().onStandNoFireArea();
            startTimer(kGateTimer, &GameEventManager::countDoorTime);
            return true;
        }
        // A switch without a gate stays in the list, and the search goes on to other areas that
        // hold the hero.
        if (workSwitch(*area)) {
            m_vGateSwitchArea.erase(area);
            return true;
        }
    }
    return false;
}

void GameEventManager::countDoorTime(float dt) {
    live::hud().setTimerProgress(advance(m_fTimeCount, dt, kGateSeconds));
    if (m_fTimeCount < kGateSeconds) return;
    m_fTimeCount = 0;
    stopTimer(kGateTimer);

    for (auto area = m_vGateSwitchArea.begin(); area != m_vGateSwitchArea.end(); ++area) {
        const door* gate = area->rect == m_sCurGateArea.rect ? workSwitch(*area) : nullptr;
        if (!gate) continue;
        // Closing a gate does not complete the lesson: it has to stand open after the toggle.
        if (gate->getm_nCurState() == DoorState::Open &&
            GameWorld::shared()->m_nTeachingStep == TeachStep::kGate) {
            live::hud().showGateTeachOver();
        }
        live::hud().timerProgressHide();
        m_bGateHolding = false;
        m_vGateSwitchArea.erase(area);
        return;
    }
}
