/*
 * Turns a map object into a drop point with its rect, an index from 0 and the goods its properties
 * name.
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

DropPointInfo::DropPointInfo(const eng::ValueMap& object, int number)
    : m_rBoundingBox(MapObject(object).rect()), m_nIndex(number - 1) {
    const MapObject point(object);
    // With several keys present, the one latest in the table wins.
    for (const auto& [property, type] : kGoodsKeys) {
        if (!point.has(property)) continue;
        const int value = point.integer(property);
        // A coin value is an amount, any other a probability: 50 coins give (100, 50), add_hp 30
        // gives (30, 0).
        m_pDropGood = type == PropKind::CoinBox ? DropGood(type, kCertain, value) : DropGood(type, value, 0);
    }
}
