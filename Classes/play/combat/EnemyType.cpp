/*
 * Turns a spawn name into an enemy kind by looking for known pieces of text inside it. The
 * overload that takes only the name passes this table to the other one, which searches row by row.
 * Callers with names of their own pass their own rows, as the wave manager does.
 */
#include "combat/EnemyType.h"

namespace {

// The first row whose text the spawn name contains wins, so longer names come before their beginnings.
constexpr EnemyName EnemyNameTable[] = {
    {"boy_max", EnemyType::BoyMax},
    {"normal_girl", EnemyType::Girl},
    {"chef", EnemyType::Chef},
    {"dama", EnemyType::Dama},
    {"boy", EnemyType::Boy},
    {"police_max", EnemyType::PoliceMax},
    {"police", EnemyType::Police},
    {"worker_max", EnemyType::WorkerMax},
    {"zombie_max", EnemyType::ZombieMax},
    {"worker", EnemyType::Worker},
    {"boss01", EnemyType::Guard},
    {"boss03", EnemyType::SpTeacher},
    {"boss2", EnemyType::Teacher},
    {"zhizhu", EnemyType::Spider},
    {"biochemistry", EnemyType::Biochemistry},
    {"mbox", EnemyType::Box},
    {"tong", EnemyType::Barrel},
    {"door_canbroken", EnemyType::Door},
    {"door_ce", EnemyType::SideDoor},
    {"normal", EnemyType::Normal},
    {"dog_zombie", EnemyType::DogZombie},
    {"bullet_zombie", EnemyType::BulletZombie},
    {"commander_zombie", EnemyType::Commander},
    {"fenlie_zombie", EnemyType::Splitter},
    {"fire_zombie", EnemyType::FireZombie},
    {"highspeed_boom", EnemyType::HighSpeedBoom},
    {"highspeed_zombie", EnemyType::HighSpeed},
    {"shield_zombie", EnemyType::Shield},
    {"slowspeed_zombie", EnemyType::SlowSpeed},
    {"boss6_2", EnemyType::StoryBoss},
    {"boss_1", EnemyType::Boss1},
    {"boss_2", EnemyType::Boss2},
    {"boss_3", EnemyType::Boss3},
    {"boss_4", EnemyType::Boss4},
    {"boss_5", EnemyType::Boss5},
    {"boss_6", EnemyType::Boss6},
};

}  // namespace

std::optional<EnemyType> enemyTypeOfName(std::string_view spawnName) {
    return enemyTypeOfName(spawnName, EnemyNameTable);
}

// The text may stand anywhere in the name and must match in case. "police_max_3" gives PoliceMax,
// because that row comes before "police"; "normal_girl" has to precede "normal" for the same
// reason. A row with empty text would match any name.
std::optional<EnemyType> enemyTypeOfName(std::string_view spawnName, std::span<const EnemyName> names) {
    for (const auto& [text, type] : names) {
        if (spawnName.find(text) != std::string_view::npos) return type;
    }
    // Reached, for instance, by "dog" with the default table, which has a row for "dog_zombie" but
    // none for the plain word.
    return std::nullopt;
}
