// Where the bot stands in a fight, and when it fires. The game does the aiming.
#include <algorithm>
#include <cmath>

#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "combat/bullet_boss.h"
#include "drive/bot/Bot.h"
#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"

namespace drive {
namespace {

// Within this distance fight() is ready to hold its ground, and wantsToFire() fires at turrets
// even without an aim.
constexpr float kGunRange = 220;
constexpr float kComfortableRange = 160;
// The length of one trial step in keepDistance(), and a margin on the ranges in wantsToFire().
constexpr float kStride = 45;

float distanceToHero(const Enemy* enemy) {
    return enemy->position().distanceTo(live::hero().position());
}

/// Those that are best circled.
bool shoots(const Enemy& enemy) {
    return isBoss(enemy.type()) || dynamic_cast<const Turret*>(&enemy);
}

/// What the hero's gun is turned on.
std::optional<eng::Vec2> aimedAt() {
    eng::Vec2 target;
    bool isTurret = false;
    if (!live::enemies().getNearestEnemyOfPoint(live::hero().position(), target, Hero::kAutoAimRange,
                                                isTurret))
        return std::nullopt;
    return target;
}

/// From 0 in the open to 8 in a hole.
float crampAt(eng::Vec2 point) {
    float walls = 0;
    for (int i = 0; i < 8; ++i) {
        // Eight probes, 45 degrees apart and 70 away from the point. Each one that is off the map
        // or in a wall adds 1.
        const eng::Vec2 probe = point + eng::Vec2::fromAngle(static_cast<float>(i) * eng::kPi / 4) * 70;
        walls += !live::map().isPointInMap(probe) || live::map().isPointInCollides_People(probe, true);
    }
    return walls;
}

}  // namespace

// Shots that look clear can graze a corner for ever. After ten fruitless seconds the bot closes in for three.
bool Bot::isStalemate(const Foes& foes) {
    constexpr int kPatience = 50, kCharge = 15;
    int health = 0;
    for (const Enemy* foe : foes) health += foe->getm_nHP();
    // The total is compared, so a foe that arrives, dies or is hurt sets the count back to 0. With
    // an unchanged total the count runs from 0 to 64. Turns 50 to 64 are the charge, after which
    // 65 % 65 starts the wait again.
    m_stalemateTurns =
        std::exchange(m_foeHealth, health) == health ? (m_stalemateTurns + 1) % (kPatience + kCharge) : 0;
    return m_stalemateTurns >= kPatience;
}

std::optional<eng::Vec2> Bot::fight(const Foes& foes) {
    if (foes.empty()) return std::nullopt;
    const eng::Vec2 hero = live::hero().position();
    // Dereferencing the result needs at least one foe, which the check for an empty list ensures.
    const Enemy& target = **std::ranges::min_element(foes, {}, distanceToHero);
    const float distance = distanceToHero(&target);
    if (isStalemate(foes)) {
        constexpr float kPointBlank = 50;
        return headFor([&](eng::Vec2 point) { return point.distanceTo(target.position()) < kPointBlank; })
            .value_or(wander());
    }
    if (distance > kComfortableRange) {
        if (const auto way = gather(kComfortableRange / 2)) return way;
    }

    // A crate that stands nearer draws the aim, and with only turrets left the gun points where the hero
    // walks.
    const auto aim = aimedAt();
    // An empty aim never equals a position, so isAimed also implies that there is an aim.
    const bool isAimed = aim == target.position();
    const bool isClear = Navigator::canShoot(hero, target.position());
    // With no aim, walking straight at the target is what turns the gun on it.
    if (isClear && !aim && distance < kGunRange) return target.position() - hero;
    const bool breaksWhatDistracts =
        aim && aim->distanceTo(hero) < kGunRange && Navigator::canShoot(hero, *aim);
    if (isClear && distance < kGunRange && (isAimed || breaksWhatDistracts))
        return keepDistance(foes, target);

    // Asks for a place about 30 nearer than now, but within 60 to 160: from 300 away the limit is
    // 160, from 150 it is 120, and from 70 it is 60.
    const float range = std::min(kComfortableRange, std::max(60.0f, distance - 30));
    return headFor([&](eng::Vec2 point) {
        return point.distanceTo(target.position()) < range && Navigator::canShoot(point, target.position());
    });
}

// Scores standing still and sixteen headings by how bad the place one stride away would be, and
// returns the heading with the lowest score.
eng::Vec2 Bot::keepDistance(const Foes& foes, const Enemy& target) const {
    std::vector<eng::Vec2> marks;
    for (const auto& child : live::map().children()) {
        if (dynamic_cast<const bullet_boss*>(child.get())) marks.push_back(child->position());
    }
    const auto closeness = [](eng::Vec2 a, eng::Vec2 b, float radius) {
        // Falls from 1 at no distance to 0 at the radius and beyond. The square keeps it mild far
        // out: 0.25 at half the radius.
        return std::pow(std::max(0.0f, 1 - a.distanceTo(b) / radius), 2.0f);
    };
    const eng::Vec2 hero = live::hero().position();
    const auto dislike = [&](eng::Vec2 heading) {
        const eng::Vec2 place = hero + heading * kStride;
        // Each 25 units beyond the comfortable range cost 1, and a fully walled-in place costs
        // 2.8. Keeping to the last heading earns up to 0.5, which damps dithering between places
        // of similar score.
        float sum = std::max(0.0f, place.distanceTo(target.position()) - kComfortableRange) / 25 +
                    0.35f * crampAt(place) - 0.5f * heading.dot(m_heading.normalized());
        // The cross product is 1 for a step at right angles to the line to the target and 0 for
        // one along it, so circling earns up to 2.
        if (shoots(target)) sum -= 2 * std::abs(heading.cross((target.position() - hero).normalized()));
        for (const Enemy* foe : foes)
            sum += 12 * closeness(place, foe->position(), isBoss(foe->type()) ? 200 : kComfortableRange);
        // Marks outweigh foes: one 55 away costs 5, while an ordinary foe at half its radius costs
        // 3.
        for (const eng::Vec2 mark : marks) sum += 20 * closeness(place, mark, 110);
        return sum + (m_navigator.isOnTrap(place) ? 5.0f : 0.0f) +
               (Navigator::canShoot(place, target.position()) ? 0.0f : 2.0f);
    };

    eng::Vec2 best;
    float least = dislike(best);
    for (int i = 0; i < 16; ++i) {
        const eng::Vec2 heading = eng::Vec2::fromAngle(static_cast<float>(i) * eng::kPi / 8);
        // The whole stride must be free of walls, not just its end.
        if (!Navigator::canWalk(hero, hero + heading * kStride)) continue;
        if (const float score = dislike(heading); score < least) {
            least = score;
            best = heading;
        }
    }
    return best;
}

bool Bot::wantsToFire() const {
    const eng::Vec2 hero = live::hero().position();
    const auto aim = aimedAt();
    if (m_holdsFire) {
        // Only at a door in the way.
        return std::ranges::any_of(live::enemies().getm_pEnemys(), [&](const auto& enemy) {
            // The aim has to be on the breakable thing itself, no more than 90 away, so that other
            // targets do not draw fire.
            return isBreakable(enemy->type()) && aim == enemy->position() &&
                   aim->distanceTo(hero) < 2 * kStride;
        });
    }
    // One stride beyond gun range, so 265 in all.
    if (aim) return aim->distanceTo(hero) < kGunRange + kStride;
    return std::ranges::any_of(live::enemies().getm_pPTEnemys(), [](const auto& entry) {
        // Reached only when there is no aim: any entry that can be hurt and is in range is reason
        // enough.
        return !entry.second->bCanNotHurtPT() && distanceToHero(entry.second) < kGunRange;
    });
}

}  // namespace drive
