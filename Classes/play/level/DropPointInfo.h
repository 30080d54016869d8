#pragma once

#include <optional>

#include "core/Geometry.h"
#include "core/Value.h"
#include "level/PropKind.h"

// Goods are named by the kind of the box that shows them.
using DropGoodsType = PropKind;

// What a drop point yields.
class DropGood {
public:
    bool init(DropGoodsType type, int probability, int number);

    DropGoodsType getm_eType() const { return m_eType; }
    void setm_eType(DropGoodsType type) { m_eType = type; }
    int getm_nProbability() const { return m_nProbability; }
    void setm_nProbability(int probability) { m_nProbability = probability; }
    int getm_nNum() const { return m_nNum; }
    void setm_nNum(int number) { m_nNum = number; }

private:
    DropGoodsType m_eType = PropKind::AttackBox;
    int m_nProbability = 0;  // carried along; every yield places the goods
    int m_nNum = 0;          // the coins in a coin box
};

// A rect of the map in which a box appears whenever a wave's entry names it.
class DropPointInfo {
public:
    // number counts from 1.
    DropPointInfo(const eng::ValueMap& object, int number) { init(object, number); }
    bool init(const eng::ValueMap& object, int number);

    // Null when the object names no goods.
    const DropGood* getm_pDropGood() const { return m_pDropGood ? &*m_pDropGood : nullptr; }
    void setm_pDropGood(std::optional<DropGood> goods) { m_pDropGood = goods; }
    const eng::Rect& getm_rBoundingBox() const { return m_rBoundingBox; }
    void setm_rBoundingBox(const eng::Rect& box) { m_rBoundingBox = box; }
    int getm_nIndex() const { return m_nIndex; }

private:
    std::optional<DropGood> m_pDropGood;
    eng::Rect m_rBoundingBox;
    int m_nIndex = 0;
};
