/*
 * Keeps the frame's place as one distance along the ring, from which cell and screen position are
 * worked out. startRun fixes where full speed and the whole run end, update advances towards them,
 * and finishRun lands exactly on the cell before it calls the stop handler.
 */
#include "older/menus/SlotMachinesLogic.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr float kCell = 64;
constexpr float kSide = 3 * kCell;
constexpr float kLap = 4 * kSide;
constexpr int kBrakingLaps = 2;
constexpr float kSnapDistance = 5;
}  // namespace

void SlotMachinesLogic::startRun(int cell, int laps, float speed, float deceleration) {
    if (m_bRunning) return;
    m_bRunning = true;
    m_nTargetCell = cell;
    m_fSpeed = speed;
    m_fDeceleration = deceleration;
    m_fDistance = std::fmod(m_fDistance, kLap);

    const int current = getSlideCurIndex();
    // From cell 3 to cell 1 is 12 - 3 + 1 = 10 cells; the same cell again counts as a full 12.
    const int cellsAhead = cell > current ? cell - current : kCellCount - current + cell;
    m_fFullSpeedEnd = m_fDistance + cellsAhead * kCell + laps * kLap;
    m_fStopDistance = m_fFullSpeedEnd + kBrakingLaps * kLap;
}

void SlotMachinesLogic::update(float dt) {
    if (!m_bRunning) return;
    if (m_fDistance >= m_fStopDistance - kSnapDistance) return finishRun();

    if (m_fDistance < m_fFullSpeedEnd) {
        m_fDistance += m_fSpeed * dt;
    } else {
        brake(dt);
    }
    updateCurSlideLocation();
}

void SlotMachinesLogic::brake(float dt) {
    m_fSpeed -= m_fDeceleration * dt;
    // Never moves backwards. A speed of 0 or less adds nothing, so more than kSnapDistance is
    // still left and the root below is of a positive number.
    m_fDistance += std::max(m_fSpeed * dt - m_fDeceleration * dt * dt / 2, 0.0f);
    // Having come to rest short of the cell, it sets off just fast enough to get there.
    if (m_fSpeed <= 0) m_fSpeed = std::sqrt(2 * m_fDeceleration * (m_fStopDistance - m_fDistance));
}

void SlotMachinesLogic::finishRun() {
    // Clearing the flag first makes a second call harmless: the handler runs once a run.
    if (!std::exchange(m_bRunning, false)) return;
    m_fDistance = m_fStopDistance;
    updateCurSlideLocation();
    m_onStop(m_nTargetCell);
}

int SlotMachinesLogic::getSlideCurIndex() const {
    return static_cast<int>(std::fmod(m_fDistance + kCell / 2, kLap) / kCell);
}

void SlotMachinesLogic::updateCurSlideLocation() {
    constexpr eng::Vec2 kSideDirections[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    float left = std::fmod(m_fDistance, kLap);
    m_pSlideCurPos = m_origin;
    for (const eng::Vec2 direction : kSideDirections) {
        const float along = std::min(left, kSide);
        m_pSlideCurPos += direction * along;
        left -= along;
    }
}
