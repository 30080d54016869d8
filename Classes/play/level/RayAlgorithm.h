#pragma once

#include "core/Geometry.h"
#include "core/Ref.h"

class QTMXTiledMap;

// A level's steering: tells a mover where to head next. The answer is always the target itself; a mover that
// wants to pass a wall asks getNextPoint for a corner to go round.
// Nothing in the game calls getm_pMap, getNextPoint and setm_pMap; only they call getNextPointByRect.
class RayAlgorithm {
public:
    // Which walls stand in the mover's way.
    static constexpr int kWalker = 0;
    static constexpr int kShot = 1;

    explicit RayAlgorithm(QTMXTiledMap* map);
    ~RayAlgorithm();

    // step is how far outside a wall's corner a detour passes. Always gives 0.
    int findPath(eng::Vec2 start, eng::Vec2 end, eng::Vec2& next, int kind, int step);
    // The detour round the first wall between the last request's start and point; false if there is none.
    bool getNextPoint(eng::Vec2 point, eng::Vec2& next, int kind);
    bool getNextPointByRect(eng::Vec2 point, const eng::Rect& rect, eng::Vec2& next);

    float getm_fAngle() const { return m_fAngle; }
    float getm_fCos() const { return m_fCos; }
    float getm_fSin() const { return m_fSin; }
    eng::Vec2 getm_pCurPos() const { return m_pCurPos; }
    void setm_pCurPos(eng::Vec2 point) { m_pCurPos = point; }
    eng::Vec2 getm_pAnimPos() const { return m_pAnimPos; }
    void setm_pAnimPos(eng::Vec2 point) { m_pAnimPos = point; }
    eng::Vec2 getm_pTempPos() const { return m_pTempPos; }
    void setm_pTempPos(eng::Vec2 point) { m_pTempPos = point; }
    QTMXTiledMap* getm_pMap() const;
    void setm_pMap(QTMXTiledMap* map);

private:
    // The last request: its heading in radians, its start, its target and its start again.
    float m_fAngle = 0;
    float m_fCos = 1;
    float m_fSin = 0;
    eng::Vec2 m_pCurPos;
    eng::Vec2 m_pAnimPos;
    eng::Vec2 m_pTempPos;
    int m_nStep = 20;
    eng::RefPtr<QTMXTiledMap> m_pMap;

    // The wall last tested: its corners, the edges found crossed, and those edges' corners' distances from
    // the target.
    eng::Rect m_rCurRect;
    eng::Vec2 m_pLeftTop, m_pLeftBottom, m_pRightTop, m_pRightBottom;
    bool m_bCrossTop = false, m_bCrossBottom = false, m_bCrossLeft = false, m_bCrossRight = false;
    float m_fDistLeftTop = 0, m_fDistLeftBottom = 0, m_fDistRightTop = 0, m_fDistRightBottom = 0;
};
