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
    DropGood(DropGoodsType type, int probability, int number)
        : m_eType(type), m_nProbability(probability), m_nNum(number) {}

    DropGoodsType getm_eType() const { return m_eType; }
    int getm_nProbability() const { return m_nProbability; }
    int getm_nNum() const { return m_nNum; }

private:
    DropGoodsType m_eType;
    int m_nProbability;  // carried along; every yield places the goods
    int m_nNum;          // the coins in a coin box
};

// A rect of the map in which a box appears whenever a wave's entry names it.
class DropPointInfo {
public:
    // number counts from 1.
    DropPointInfo(const eng::ValueMap& object, int number);

    // Null when the object names no goods.
    const DropGood* getm_pDropGood() const { return m_pDropGood ? &*m_pDropGood : nullptr; }
    const eng::Rect& getm_rBoundingBox() const { return m_rBoundingBox; }
    int getm_nIndex() const { return m_nIndex; }

private:
    std::optional<DropGood> m_pDropGood;
    eng::Rect m_rBoundingBox;
    int m_nIndex;
};
