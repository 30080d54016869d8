/*
 * Keeps the pick-ups in play both in m_pProps and as children of the live map; putInPlay and
 * takeOutOfPlay change the two together. The update pass runs each pick-up and takes out those
 * that have set m_bRemove. Boxes are also held in m_pDropGoods after they leave the map, and a box
 * without a parent there is free for the next drop.
 */
#include "level/PropManager.h"

#include <algorithm>

#include "extension/utils/Depth.h"
#include "level/DropPointInfo.h"
#include "level/LiveLevel.h"
#include "level/Prop.h"
#include "level/QTMXTiledMap.h"
#include "state/GameWorld.h"

namespace {

struct DropWord {
    const char* word;
    PropKind kind;
};

// The first word that a "dropname" holds decides.
constexpr DropWord kDropWords[] = {
    {"godmode", PropKind::GodMode},           {"bleachmode", PropKind::UnlimitedAmmo},
    {"maxspeed", PropKind::MaxSpeed},         {"jiahp", PropKind::HealPack},
    {"doubleattack", PropKind::DoubleAttack}, {"c4", PropKind::GoldCup},
    {"collect", PropKind::MissionSample},     {"jiqiang", PropKind::MachineGunTrial},
    {"juji", PropKind::SniperTrial},          {"sandanqiang", PropKind::ShotgunTrial},
    {"jiatelin", PropKind::GatlingTrial},     {"huojiantong", PropKind::RocketTrial},
};

// Only a story level has a gold cup, and only until it has been found.
bool isGoldCupLeft() {
    const GameWorld& world = *GameWorld::shared();
    const int level = world.curStoryLevelIndex();
    // The level is negative outside the story, so it is tested before it serves as an index.
    return level >= 0 && !world.m_bJinBeiGot[level];
}

}  // namespace

PropManager::PropManager() = default;
PropManager::~PropManager() = default;

void PropManager::update(float dt) {
    // Collecting one pick-up can make or finish others, so the pass runs over a copy.
    m_vPass = m_pProps;
    for (const auto& prop : m_vPass) {
        prop->update(dt);
        // A SkillBomb keeps the overlay depth it was added with; the others are sorted again as
        // they move.
        if (prop->kind() != PropKind::SkillBomb) live::stage().resetZOrder(&live::map(), prop.get());
        if (prop->getm_bRemove()) takeOutOfPlay(prop);
    }
    // Lets go of the extra references, which kept finished pick-ups alive until the pass was over.
    m_vPass.clear();
}

void PropManager::rebirth() {
    while (!m_pProps.empty()) {
        // A copy, not a reference: takeOutOfPlay erases the element from m_pProps while it still
        // uses its argument.
        const eng::RefPtr<Prop> prop = m_pProps.back();
        prop->setm_bRemove(true);
        takeOutOfPlay(prop);
    }
}

void PropManager::createDropPointGoods(const DropGood* goods, eng::Vec2 from, eng::Vec2 to, int delay) {
    if (!goods) return;
    const auto spare = std::ranges::find_if(m_pDropGoods, [](const auto& box) { return !box->parent(); });
    // Settled before the next statement, since emplace_back can invalidate spare.
    const bool reused = spare != m_pDropGoods.end();
    const auto box =
        reused ? *spare : m_pDropGoods.emplace_back(Prop::create(goods->getm_eType(), from, to, delay));
    if (reused) box->rebirth(goods->getm_eType(), from, to, delay);
    // Set for new and reused boxes alike, because rebirth leaves the value of the previous goods
    // in place.
    box->setm_nValue(goods->getm_nNum());
    putInPlay(box);
}

void PropManager::initDropsInMap(const std::string& name, eng::Vec2 at) {
    // The word may stand anywhere in the name, so "drop_c4_1" gives a gold cup. A name with none
    // of the words places nothing.
    const auto drop = std::ranges::find_if(kDropWords, [&](const DropWord& candidate) {
        return name.find(candidate.word) != std::string::npos;
    });
    if (drop == std::end(kDropWords)) return;
    if (drop->kind == PropKind::GoldCup && !isGoldCupLeft()) return;
    spawn(drop->kind, at, at);
}

void PropManager::spawn(PropKind kind, eng::Vec2 from, eng::Vec2 to) {
    putInPlay(Prop::create(kind, from, to, 0));
}

void PropManager::putInPlay(const eng::RefPtr<Prop>& prop) {
    m_pProps.push_back(prop);
    live::map().addChild(
        prop, prop->kind() == PropKind::SkillBomb ? depth::kOverlay : depth::at(prop->position().y));
}

// A box keeps its player running for its next use.
void PropManager::takeOutOfPlay(const eng::RefPtr<Prop>& prop) {
    prop->removeFromParent(/*cleanUp=*/!isBox(prop->kind()));
    std::erase(m_pProps, prop);
}
