#pragma once

#include <optional>
#include <span>
#include <string_view>

/// The forty kinds of Enemy; the value is the actor's class id.
enum class EnemyType : int {
    Chef,
    Dama,  ///< "Auntie".
    Boy,
    Girl,
    Dog,
    BoyMax,
    Police,
    PoliceMax,
    Worker,
    Zombie,
    ZombieMax,
    WorkerMax,
    Guard,
    Teacher,
    Spider,
    SpTeacher,
    Unused,
    Box,
    Barrel,
    Door,
    HighSpeedBoom,
    FireZombie,
    Commander,
    Normal,
    Splitter,
    DogZombie,
    BulletZombie,
    HighSpeed,
    Shield,
    SlowSpeed,
    SideDoor,
    StoryBoss,
    Boss1,
    Boss2,
    Boss3,
    Boss4,
    Boss5,
    Boss6,
    Biochemistry,
    GirlZombie,
};

inline constexpr int kEnemyTypeCount = 40;

constexpr bool isBoss(EnemyType type) {
    return type >= EnemyType::Boss1 && type <= EnemyType::Boss6;
}

/// Things that stand on the map and break instead of dying.
constexpr bool isBreakable(EnemyType type) {
    return type == EnemyType::Box || type == EnemyType::Barrel || type == EnemyType::Door ||
           type == EnemyType::SideDoor || type == EnemyType::Biochemistry;
}

/// A spawn name that contains `text` selects `type`.
struct EnemyName {
    std::string_view text;
    EnemyType type;
};

/// The kind of the first matching row of `names`, if any.
std::optional<EnemyType> enemyTypeOfName(std::string_view spawnName, std::span<const EnemyName> names);
/// The kind that a spawn name selects; none for a command or an unknown name.
std::optional<EnemyType> enemyTypeOfName(std::string_view spawnName);
