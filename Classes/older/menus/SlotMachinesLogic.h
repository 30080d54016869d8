#pragma once

#include <functional>

#include "core/Geometry.h"

/// Runs the slot machine's frame clockwise round a ring of twelve cells, and stops it on a given one.
class SlotMachinesLogic {
public:
    static constexpr int kCellCount = 12;
    using StopHandler = std::function<void(int cell)>;

    /// `origin` is cell 0, at the top left.
    SlotMachinesLogic(eng::Vec2 origin, StopHandler onStop)
        : m_pSlideCurPos(origin), m_origin(origin), m_onStop(std::move(onStop)) {}
    bool init() { return true; }

    /// Runs to the cell and `laps` more at full speed, then brakes over two laps.
    void startRun(int cell, int laps, float speed, float deceleration);
    void update(float dt);
    /// Ends a run at once, on its cell.
    void finishRun();
    int getSlideCurIndex() const;
    void updateCurSlideLocation();

    eng::Vec2 getm_pSlideCurPos() const { return m_pSlideCurPos; }
    void setm_pSlideCurPos(eng::Vec2 position) { m_pSlideCurPos = position; }
    bool getm_bRunning() const { return m_bRunning; }
    void setm_bRunning(bool running) { m_bRunning = running; }

private:
    void brake(float dt);

    eng::Vec2 m_pSlideCurPos;
    bool m_bRunning = false;
    int m_nTargetCell = 0;
    eng::Vec2 m_origin;
    float m_fDeceleration = 0;
    float m_fSpeed = 0;
    // Distances along the ring, from cell 0.
    float m_fFullSpeedEnd = 0;
    float m_fStopDistance = 0;
    float m_fDistance = 0;
    StopHandler m_onStop;
};
