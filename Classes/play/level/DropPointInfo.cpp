/*
 * Reads a drop point from a map object, trying each known property name in turn. A point holds a
 * single kind of goods, so if several are named, the last in the table's order stays.
 */
#include "level/DropPointInfo.h"

#include "level/LevelFile.h"

namespace {

struct GoodsKey {
    const char* property;
    DropGoodsType type;
};

constexpr GoodsKey kGoodsKeys[] = {
    {"add_hurt", PropKind::AttackBox},     {"add_fangyu", PropKind::DefenceBox},
    {"add_movespeed", PropKind::SpeedBox}, {"add_hp", PropKind::HealBox},
    {"drop_huo", PropKind::RocketAmmoBox}, {"drop_jl", PropKind::GatlingAmmoBox},
    {"drop_coins", PropKind::CoinBox},
};

constexpr int kCertain = 100;

}  // namespace

bool DropGood::init(DropGoodsType type, int probability, int number) {
    m_eType = type;
    m_nProbability = probability;
    m_nNum = number;
    return true;
}

bool DropPointInfo::init(const eng::ValueMap& object, int number) {
    const MapObject point(object);
    m_nIndex = number - 1;
    setm_rBoundingBox(point.rect());
    for (const auto& [property, type] : kGoodsKeys) {
        if (!point.has(property)) continue;
        const int value = point.integer(property);
        const bool isCoins = type == PropKind::CoinBox;
        DropGood goods;
        // The value is a number of coins for a coin box and a probability otherwise: drop_coins 50
        // gives 100 and 50, add_hp 30 gives 30 and 0.
        goods.init(type, isCoins ? kCertain : value, isCoins ? value : 0);
        setm_pDropGood(goods);
    }
    return true;
}
