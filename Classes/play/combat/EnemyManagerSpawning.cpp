// Filling the enemy pools while a level loads, and moving enemies between them and the map.
#include <algorithm>

#include "combat/Battle.h"
#include "combat/EndlessEnemyCreater.h"
#include "combat/EnemyManager.h"
#include "core/Log.h"
#include "extension/utils/Depth.h"
#include "extension/utils/Tools.h"
#include "level/LevelFile.h"
#include "level/QTMXTiledMap.h"
#include "level/RayAlgorithm.h"
#include "state/GameWorld.h"

namespace {

constexpr int kTurretDepthBehind = 10000;  // walkers always pass in front of a turret
// One teacher becomes 2, then 4, then 8, so eight objects cover a whole brood.
constexpr int kSpTeacherBrood = 8;         // it doubles three times

// What a spawn name that selects no enemy can ask for instead.
enum class MonsterCommand { Unknown, DropGoods, WakeTurret, ShowDialog };

// Looks for the text anywhere in the name and takes the first match in table order: "pt_3" wakes a
// turret, "drop_12" drops goods.
MonsterCommand commandOf(const std::string& name) {
    constexpr std::pair<const char*, MonsterCommand> kCommands[] = {
        {"drop", MonsterCommand::DropGoods},
        {"pt_", MonsterCommand::WakeTurret},
        {"showdialog_", MonsterCommand::ShowDialog}};
    for (const auto& [text, command] : kCommands) {
        if (name.find(text) != std::string::npos) return command;
    }
    return MonsterCommand::Unknown;
}

// A name can belong to a known type and still lack a stats row, so this is checked apart from the
// type.
bool hasStats(const std::string& name) {
    const bool known = GameWorld::shared()->hasEnemyInfo(name);
    if (!known) eng::logError("plist/enemyInfo.plist has no row \"%s\": nothing is spawned", name.c_str());
    return known;
}

// A map without that entry point lets the enemy in where the hero started.
eng::Vec2 entryPoint(int number) {
    // Entry numbers start at 1: number 3 reads points[2], while 0 or a number past the end falls
    // back to the hero's start.
    const auto& points = live::map().getEntrys();
    return number >= 1 && number <= std::ssize(points) ? points[number - 1] : live::map().getm_pHeroPos();
}

}  // namespace

// Prepares a level in a fixed order. The pools must exist before they are filled, and the map must
// be in place because the ray algorithm, the area waves and the turrets all read it.
void EnemyManager::initEnemys() {
    setm_pRayAlgorithm(std::make_unique<RayAlgorithm>(&live::map()));
    // Every type gets a pool, even one that this level never uses, because poolOf dereferences the
    // entry without a check.
    std::ranges::generate(m_mEnemyPools, EnemyPool::create);
    setm_pEnemyWaveManager(EnemyWaveManager::create());
    m_pEnemyWaveManager->init();
    if (GameWorld::shared()->getEndlessMode()) {
        initEndlessEnemysPool();
    } else {
        initEnemysPool();
    }
    initPTEnemys();
}

// Endless mode has no wave list to count from, so each kind in the cast gets a fixed stock. Every
// object is also reported to the creater, by the same call that remvoeAEnemy makes when an enemy
// leaves play.
void EnemyManager::initEndlessEnemysPool() {
    constexpr int kOfEachKind = 10;
    for (const auto& member : EndlessEnemyCreater::kCast) {
        for (int i = 0; i < kOfEachKind; ++i) {
            addAEnemyToPool(member.kind);
            EndlessEnemyCreater::getInstance()->recycle(member.kind);
        }
    }
}

// One object for every enemy that any area wave of the map will spawn.
void EnemyManager::initEnemysPool() {
    // Walks three levels: each numbered event area names a group of waves, each wave has entries,
    // and each entry gives a monster and its count.
    const LevelFile file(*live::map().getm_pTileMap());
    for (const MapObject& area : file.numbered("event_enemy")) {
        for (const std::string& wave : file.numberedGroups(area.text("entryname"))) {
            for (const MapObject& entry : file.wave(wave))
                putEnemyToPool(entry.text("monster"), entry.integer("num"));
        }
    }
}

// Names that are no enemy, such as spawn commands, need no object and are skipped. Enemies that
// call up others bring them along: two Splitters add 2 objects plus twice kSplitterChildren, so
// the later spawns find something in the pool.
void EnemyManager::putEnemyToPool(const std::string& name, int num) {
    const auto kind = enemyTypeOfName(name);
    if (!kind) return;
    for (int i = 0; i < num; ++i) {
        addAEnemyToPool(*kind);
        if (kind == EnemyType::Splitter) build(EnemyType::Splitter, Enemy::kSplitterChildren);
        if (kind == EnemyType::Commander) build(EnemyType::Shield, Enemy::kCommanderTroops);
    }
}

// One SpTeacher stands for a brood of eight, so an entry asking for two builds 16 objects.
void EnemyManager::addAEnemyToPool(EnemyType kind) {
    build(kind, kind == EnemyType::SpTeacher ? kSpTeacherBrood : 1);
    if (kind == EnemyType::Teacher) build(EnemyType::Spider, Enemy::kTeacherSpiders);
}

void EnemyManager::build(EnemyType kind, int count) {
    for (int i = 0; i < count; ++i) poolOf(kind).putAEnemy(Enemy::create(kind, 0));
}

// Turrets are placed once and have no pool. One without a stats row is logged and left out.
void EnemyManager::initPTEnemys() {
    QTMXTiledMap& map = live::map();
    for (const MapObject& place : LevelFile(*map.getm_pTileMap()).all("paota_point")) {
        if (!hasStats(place.text("plist"))) continue;
        auto turret = Turret::create(place.text("plist"));
        turret->setPosition(place.corner());
        map.addChild(turret, depth::at(place.corner().y, kTurretDepthBehind));
        // The place's name is the key that a wake command must match exactly. Names must be
        // unique, since a later turret would replace an earlier one here, and only turrets in this
        // map are updated.
        m_pPTEnemys[place.name()] = turret;
    }
}

Enemy* EnemyManager::createAEnemy(float delayFrames, const std::string& name, int entryIndex,
                                  eng::Vec2 position, float tag, float hpScale) {
    const auto kind = enemyTypeOfName(name);
    if (!kind) {
        runCommand(name, delayFrames);
        return nullptr;
    }
    if (!hasStats(name)) return nullptr;

    // The pool is not searched: when the object whose turn it is still fights, the spawn is dropped.
    Enemy* enemy = poolOf(*kind).getAEnemy();
    // Having a parent means the object is still on the map, and reusing it would pull a fighting
    // enemy out of its own life.
    if (!enemy || enemy->parent()) return nullptr;

    // The old life is reset before the enemy joins the map and the live list.
    enemy->rebirth(delayFrames, name, hpScale);
    enemy->setm_fFloatTag(tag);
    putIntoPlay(enemy, position == eng::Vec2{} ? entryPoint(entryIndex) : position);
    return enemy;
}

// The delay means something different to each command: goods get it as a whole number, a turret as
// it is, and a dialog ignores it. A turret name without a match does nothing.
void EnemyManager::runCommand(const std::string& name, float delayFrames) {
    int number = 0;
    switch (commandOf(name)) {
        case MonsterCommand::DropGoods:
            if (Tools::getCharLastNum(name, "drop_", number))
                live::stage().initDropPoint(number, static_cast<int>(delayFrames));
            break;
        case MonsterCommand::WakeTurret:
            if (const auto turret = m_pPTEnemys.find(name); turret != m_pPTEnemys.end())
                turret->second->activeThisTurret(delayFrames);
            break;
        case MonsterCommand::ShowDialog:
            if (Tools::getCharLastNum(name, "showdialog_", number))
                live::stage().showTextDialog(number, true);
            break;
        case MonsterCommand::Unknown:
            eng::logError("the spawn name \"%s\" is neither an enemy nor a command", name.c_str());
            break;
    }
}

// Spawns one half of a split at the given place, with normal health and no tag. If the pool has no
// free object the child is simply missing, so a split can yield fewer than asked.
void EnemyManager::createAEnemy_SPTeacherChild(float delayFrames, const std::string& name, eng::Vec2 position,
                                               int variationCount) {
    Enemy* child = createAEnemy(delayFrames, name, 0, position, 0, 1);
    if (!child) return;
    child->setm_nVariationCount(variationCount);
    child->setVisible(true);
    resumeAEnemy(child);
    child->findHero(false);
    child->changeAction(ActionState_Enemy::Split, child->getm_eDirection(), true);
}

// Growing the list can move its storage, so a loop during which enemies may spawn must go by
// index, as updateEnemies does.
void EnemyManager::putIntoPlay(Enemy* enemy, eng::Vec2 position) {
    enemy->setPosition(position);
    live::map().addChild(enemy, depth::at(position.y));
    m_pEnemys.emplace_back(enemy);
}

// Takes an enemy out of play but keeps the object for reuse. The list entry goes last, because the
// steps before still use the enemy and the list holds a reference to it.
void EnemyManager::remvoeAEnemy(Enemy* enemy) {
    enemy->clearPrompts();
    enemy->removeFromParent(false);  // its animations are needed for its next life
    if (GameWorld::shared()->getEndlessMode()) EndlessEnemyCreater::getInstance()->recycle(enemy->type());
    std::erase_if(m_pEnemys, [enemy](const auto& live) { return live.get() == enemy; });
}

// Clears the field through remvoeAEnemy, so prompts are cleared and the endless stock is told as
// usual. Turrets are not touched. The list is emptied before the wave manager starts over.
void EnemyManager::rebirth() {
    while (!m_pEnemys.empty()) remvoeAEnemy(m_pEnemys.back().get());
    m_pEnemyWaveManager->rebirth();
}
