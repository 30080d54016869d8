// What the game's logic needs of the baked animations, read with the game's own loader.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "combat/EnemyKind.h"
#include "core/Files.h"
#include "core/Log.h"
#include "extension/animation/QelAnimationLoader.h"
#include "extension/utils/Tools.h"
#include "tests/support/GameTest.h"

namespace {

using eng::Rect;
using eng::Vec2;
using Names = std::vector<std::string>;

class AnimationRules : public GameTest {};

// One gun of each build, and the longest step that a bullet of that build makes in a frame.
constexpr std::pair<GunType, float> kGuns[] = {{GunType::Pistol1, 24},  {GunType::MachineGun1, 24},
                                               {GunType::Shotgun1, 20}, {GunType::Sniper1, 34},
                                               {GunType::Gatling, 22},  {GunType::RocketLauncher1, 14}};

// Gives the parsed animations of a file named without folder or extension. The .xml is preferred
// where it exists, otherwise the .dat is taken. The result is a reference into the shared cache,
// not a copy.
const AnimationCache2& load(const std::string& name) {
    const bool isXml = eng::files::exists("anim/" + name + ".xml");
    const std::string file = name + (isXml ? ".xml" : ".dat");
    // The node itself is dropped at once. It is created because that makes the loader parse the
    // file into the shared cache, where the next line looks it up.
    QelSpriteNode::create(file, name + ".plist", "anim/", true, "", 0.1f);
    const AnimationCache2* record = QelAnimationCache::getShared()->getAnimationCache("anim/" + file);
    if (!record) throw std::runtime_error("there is no anim/" + file);
    return *record;
}

// Throws when the name is unknown, so asking for an animation also proves that it exists; the
// tests below rely on this even where they expect no flags.
const std::vector<FrameCache>& framesOf(const std::string& file, const std::string& animation) {
    const std::vector<SpriteCache>& sprites = load(file).sprites;
    const auto found = std::ranges::find(sprites, animation, &SpriteCache::name);
    if (found == sprites.end()) throw std::runtime_error(file + " has no animation " + animation);
    return found->frames;
}

// Finds the folder through die.dat, which therefore has to exist. The names come back without
// extension, as load() picks that itself.
Names allFiles() {
    Names names;
    const auto folder = std::filesystem::path(eng::files::resolve("anim/die.dat")).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto extension = entry.path().extension();
        if (extension == ".dat" || extension == ".xml") names.push_back(entry.path().stem());
    }
    return names;
}

// A '*' stands for both views.
Names withViews(const Names& patterns) {
    Names names;
    for (const std::string& pattern : patterns) {
        // "attack_*_01" becomes "attack_up_01" and "attack_down_01", while "die" has no star and
        // is added once, thanks to the break. Only the first star of a name is replaced.
        const size_t star = pattern.find('*');
        for (const char* view : {"up", "down"}) {
            names.push_back(star == std::string::npos ? pattern
                                                      : std::string(pattern).replace(star, 1, view));
            if (star == std::string::npos) break;
        }
    }
    return names;
}

// Kinds without an animation file are left out, so callers may build a string from the file name
// without a null check.
std::vector<EnemyType> enemyTypes() {
    std::vector<EnemyType> types;
    for (int i = 0; i < kEnemyTypeCount; ++i) {
        if (EnemyKind::of(EnemyType(i)).file) types.push_back(EnemyType(i));
    }
    return types;
}

// The frames on which something happens, in playing order. The result is a copy and is empty when
// no frame has a flag.
std::vector<FrameCache> flagged(const std::vector<FrameCache>& frames) {
    std::vector<FrameCache> result;
    std::ranges::copy_if(frames, std::back_inserter(result), [](const FrameCache& f) { return f.flag > 0; });
    return result;
}

// Multiplies the corner as well as the size, so the box grows about the actor's origin and not
// about its own corner.
Rect scaled(const Rect& box, float scale) {
    return {box.origin() * scale, box.size() * scale};
}

Vec2 topLeft(const Rect& box) {
    return {box.x, box.top()};
}

// The animations that an enemy's states play, by what their flags must do.
struct Moves {
    Names silent = {};
    Names blows = {};     // one flag, whose red box covers the quadrant that the name says
    Names allRound = {};  // one flag, whose red box covers every side
    Names shooting = {};  // a flag for each shot
};

// What each kind has beyond the common moves that movesOf() adds. The names must match the
// animation files letter for letter, odd spellings such as "prapare_down" and "attak_1" included,
// or framesOf() throws.
const std::map<EnemyType, Moves> kOwnMoves = {
    {EnemyType::Guard,
     {.silent = {"die_*", "max_*", "maxback_*", "max_walk_*"},
      .blows = {"attack_*_01", "attack_*_02", "max_attack_*_01", "max_attack_*_02"}}},
    {EnemyType::Teacher, {.silent = {"bianshen_1", "men", "bianshen_2"}}},
    {EnemyType::Spider, {.silent = {"die_*"}}},
    {EnemyType::SpTeacher, {.silent = {"die_*", "paxia_*", "baochi_*", "qilai_*", "fenlie"}}},
    {EnemyType::HighSpeedBoom, {.silent = {"die"}}},
    {EnemyType::SlowSpeed, {.silent = {"die"}}},
    {EnemyType::DogZombie, {.silent = {"attention_*", "jump_*"}}},
    {EnemyType::Boss1,
     {.silent = {"prepare_up", "prapare_down"}, .allRound = {"attack2_up", "attack_2down"}}},
    {EnemyType::Boss2, {.silent = {"spaill_attack"}}},
    {EnemyType::Boss3, {.shooting = {"skill1_*", "attack2"}}},
    {EnemyType::Boss4, {.silent = {"stand", "attak_2", "attak_3"}, .allRound = {"attak_1"}}},
    {EnemyType::Boss5, {.silent = {"run_*"}, .blows = {"attack2_*"}, .allRound = {"skill"}}},
    {EnemyType::Boss6,
     {.silent = {"stand", "walk_*1", "die1", "bianshen"},
      .allRound = {"attack2_up"},
      .shooting = {"skill1_*", "skill_*1"}}},
};

// Sorts all the animations of a kind by what their flags must do. The story boss and the breakable
// things return early with short lists of their own; everything else gets its entry in kOwnMoves
// plus the moves that walking enemies share.
Moves movesOf(EnemyType type) {
    if (type == EnemyType::StoryBoss) return {.silent = {"stand"}};
    // Has to come before the isBreakable() test: these two do harm on "brock" and need a flag
    // there, while the other breakables must break without one.
    if (type == EnemyType::Barrel || type == EnemyType::Biochemistry) {
        return {.silent = {"stand", "attack"}, .allRound = {"brock"}};
    }
    if (isBreakable(type)) return {.silent = {"stand", "attack", "brock"}};

    Moves moves = kOwnMoves.contains(type) ? kOwnMoves.at(type) : Moves{};
    moves.silent.insert(moves.silent.end(), {"out", "walk_*", "hurt_*", "hurt_out_*", "disappear"});
    if (isBoss(type)) moves.silent.push_back("die");
    // A reference into moves, so the push below changes the result. The plain attack counts as
    // shooting for BulletZombie, as silent for Boss3, whose flags are on its other attacks, and as
    // a blow for the rest.
    Names& attack = type == EnemyType::BulletZombie ? moves.shooting
                    : type == EnemyType::Boss3      ? moves.silent
                                                    : moves.blows;
    attack.push_back("attack_*");
    return moves;
}

struct Facing {
    EightDirection code;
    Vec2 direction;
};

std::vector<Facing> heroFacings() {
    std::vector<Facing> facings;
    // The codes stand in the order of their angles, counted from 0 in steps of 22.5 degrees: 3 is
    // at 0 degrees, 16 at 22.5, 0 at 90, 2 at 180 and 1 at 270. The angle comes from the number of
    // facings already in the list, so moving a code here turns it.
    for (const int code : {3, 16, 15, 14, 0, 8, 9, 10, 2, 13, 12, 11, 1, 17, 18, 19}) {
        facings.push_back({EightDirection(code), Vec2::fromAngle(eng::toRadians(22.5f * facings.size()))});
    }
    return facings;
}

struct Shot {
    std::string name;
    Vec2 muzzle;  // from the hero's origin
    Vec2 direction;
    // The distance that the bullet covers in a frame.
    float step;
};

// Every hero, gun and facing, at rest and firing.
std::vector<Shot> heroShots() {
    std::vector<Shot> shots;
    // Two heroes, 16 facings, 6 guns and 2 states make 384 gun animations, and each of their
    // frames gives one shot.
    for (const auto& [hero, guns] : {std::pair("hero_1", "guns_1"), std::pair("hero0", "guns0")}) {
        for (const auto [code, direction] : heroFacings()) {
            // The gun hangs at the top left corner of the red box in the hero's first standing
            // frame. The same corner of the gun frame's red box, measured from there, is the
            // muzzle, so the two are added below. The standing anchor serves for the firing state
            // too.
            const Vec2 anchor = topLeft(
                framesOf(hero, Tools::getHeroAnimNameFromStateADir(ActionState_Hero::Stand, code))[0].red);
            for (const auto& [gun, step] : kGuns) {
                for (const ActionState_Hero state : {ActionState_Hero::Stand, ActionState_Hero::StandFire}) {
                    const std::string name = Tools::getGunAnimName(gun, state, code);
                    for (const FrameCache& frame : framesOf(guns, name)) {
                        shots.push_back({guns + (" " + name), anchor + topLeft(frame.red), direction, step});
                    }
                }
            }
        }
    }
    return shots;
}

TEST_F(AnimationRules, EveryFileLoadsAndSharesNoPictureNameWithAnother) {
    // Only what goes missing during this test counts, so the total is noted first.
    const int missingBefore = eng::missingCount();
    std::map<std::string, std::string> fileOfPicture;
    for (const std::string& file : allFiles()) {
        for (const SpriteCache& animation : load(file).sprites) {
            SCOPED_TRACE(file + " " + animation.name);
            // A flag fires when its frame comes up, which a lone frame never does again.
            EXPECT_GE(animation.frames.size(), flagged(animation.frames).empty() ? 1u : 2u);
            for (const FrameCache& frame : animation.frames) {
                for (const ModuleCache& module : frame.modules) {
                    // emplace() keeps an entry that is already there, so this compares with the
                    // first file that used the name. A picture may be used again within its own
                    // file.
                    EXPECT_EQ(fileOfPicture.emplace(module.name, file).first->second, file) << module.name;
                }
            }
        }
    }
    // Guards against a pass in which the loops found nothing to check.
    EXPECT_FALSE(fileOfPicture.empty());
    EXPECT_EQ(eng::missingCount(), missingBefore);
}

TEST_F(AnimationRules, EveryHeroFrameHoldsHisOriginAndAnchorsHisGunAtTheChest) {
    for (const char* hero : {"hero_1", "hero0"}) {
        for (const Facing facing : heroFacings()) {
            for (const ActionState_Hero state : {ActionState_Hero::Stand, ActionState_Hero::Walk}) {
                const char* name = Tools::getHeroAnimNameFromStateADir(state, facing.code);
                for (const FrameCache& frame : framesOf(hero, name)) {
                    EXPECT_TRUE(frame.green.contains({0, 0})) << hero << " " << name;
                    // The anchor must lie from -4 to 4 across and from 12 to 28 above the origin.
                    // heroShots() builds its muzzles on this same corner.
                    EXPECT_TRUE(Rect(-4, 12, 8, 16).contains(topLeft(frame.red))) << hero << " " << name;
                }
            }
        }
    }
}

// Flies each shot of heroShots() in whole frames at each body, set at a range of distances along
// the line the hero faces. It ties the art to the bullet speeds: a smaller body, a moved muzzle or
// a longer step can each open a gap.
TEST_F(AnimationRules, AShotAimedAtAnEnemysFeetCrossesItsBodyFromEveryFacing) {
    std::vector<std::pair<std::string, Rect>> bodies = {
        {"turret", framesOf("paotai_zombie", "stand")[0].green}};
    for (const EnemyType type : enemyTypes()) {
        const EnemyKind& kind = EnemyKind::of(type);
        // The body is the green box of the kind's first default frame at the size it has in the
        // game.
        bodies.emplace_back(kind.file,
                            scaled(framesOf(kind.file, kind.defaultAnimation)[0].green, kind.animationScale));
    }
    const std::vector<Shot> shots = heroShots();
    for (const auto& [name, body] : bodies) {
        for (const Shot& shot : shots) {
            // From as near as a zombie comes before it strikes. A bullet moves before it looks for a target.
            for (int distance = 43; distance < 190; distance += 7) {
                // The enemy's origin, its feet, lies exactly on the line of fire from the hero's
                // origin, at 43, 50 and so on up to 183.
                const Rect target = body.moved(shot.direction * distance);
                bool hits = false;
                // Only the points where the bullet stands at the end of a frame count, so a body
                // thinner than a step can be jumped over. The sniper's bullet, with a step of 34,
                // is tested at 34, 68, 102, 136 and 170.
                for (float flown = shot.step; flown < 200 && !hits; flown += shot.step) {
                    hits = target.contains(shot.muzzle + shot.direction * flown);
                }
                // Stops at the first miss, since one bad box would otherwise repeat through a
                // great many combinations.
                ASSERT_TRUE(hits) << shot.name << " misses " << name << " at " << distance;
            }
        }
    }
}

TEST_F(AnimationRules, EveryEnemyHasItsStatesAnimationsAndFlagsOnlyOnItsAttacks) {
    for (const EnemyType type : enemyTypes()) {
        const std::string file = EnemyKind::of(type).file;
        const Moves moves = movesOf(type);
        const auto flags = [&](const std::string& name) { return flagged(framesOf(file, name)).size(); };
        for (const auto& name : withViews(moves.silent)) EXPECT_EQ(flags(name), 0u) << file << " " << name;
        for (const auto& name : withViews(moves.allRound)) EXPECT_EQ(flags(name), 1u) << file << " " << name;
        for (const auto& name : withViews(moves.shooting)) EXPECT_GE(flags(name), 1u) << file << " " << name;
        for (const auto& name : withViews(moves.blows)) {
            EXPECT_EQ(flags(name), 1u) << file << " " << name;
            // The blow may not land on the first frame, so that the player sees it coming.
            EXPECT_EQ(framesOf(file, name)[0].flag, 0) << file << " " << name << " has no wind-up";
        }
    }
}

TEST_F(AnimationRules, ABlowReachesAHeroAnywhereInItsQuadrant) {
    for (const EnemyType type : enemyTypes()) {
        const EnemyKind& kind = EnemyKind::of(type);
        // Takes the red box of the first flagged frame and tests points every 15 degrees, both at
        // the enemy's origin and at its full reach. From 90 to 180 degrees that makes seven
        // directions. at(0) throws if the animation has no flag.
        const auto expectReach = [&](const std::string& name, int fromDegrees, int toDegrees) {
            const Rect red = scaled(flagged(framesOf(kind.file, name)).at(0).red, kind.animationScale);
            for (int degrees = fromDegrees; degrees <= toDegrees; degrees += 15) {
                for (const float distance : {0.f, kind.reach}) {
                    EXPECT_TRUE(red.contains(Vec2::fromAngle(eng::toRadians(degrees)) * distance))
                        << kind.file << " " << name << " at " << degrees << " degrees";
                }
            }
        };
        const Moves moves = movesOf(type);
        for (const std::string& name : withViews(moves.blows)) {
            // Names with "up" cover 90 to 180 degrees and the others 180 to 270, so both quadrants
            // lie on the left.
            const int from = name.find("up") != std::string::npos ? 90 : 180;
            expectReach(name, from, from + 90);
        }
        // These names go in without withViews(), so none of them may contain a star.
        for (const std::string& name : moves.allRound) expectReach(name, 0, 360);
    }
}

TEST_F(AnimationRules, ABossGunSweepsTheQuadrantThatItFaces) {
    for (const char* boss : {"boss_3", "boss6_2"}) {
        // The angles are the middles of the two quadrants, 90 to 180 and 180 to 270 degrees.
        for (const auto& [name, middle] : {std::pair("skill1_up", 135.f), std::pair("skill1_down", 225.f)}) {
            std::set<float> offsets;
            for (const FrameCache& frame : flagged(framesOf(boss, name))) {
                // The shot's direction runs from the centre of the green box to that of the red
                // one.
                const Vec2 aim = frame.red.center() - frame.green.center();
                // Turning the aim back by the middle measures it around zero, away from the jump
                // that angles make at half a turn. With a middle of 135, an aim at 173 degrees
                // gives 38.
                offsets.insert(eng::toDegrees(aim.rotated(eng::toRadians(-middle)).angle()));
            }
            // The set is sorted and drops equal angles, so at least three different directions are
            // needed, and its ends are the limits of the sweep: -46 to -30 and 30 to 46.
            ASSERT_GE(offsets.size(), 3u) << boss << " " << name;
            EXPECT_NEAR(*offsets.begin(), -38, 8) << boss << " " << name;
            EXPECT_NEAR(*offsets.rbegin(), 38, 8) << boss << " " << name;
        }
    }
}

TEST_F(AnimationRules, OtherActorsAreFlaggedOnlyWhereTheyAct) {
    struct Case {
        const char* file;
        // No flag, exactly one flag, and at least one flag.
        Names silent, once, repeatedly;
    };
    const Case cases[] = {
        {"die", {"die"}, {}, {}},
        {"mm", {"help_*", "run_*", "stand_*"}, {}, {}},
        {"paotai_zombie", {"init", "show", "stand", "die"}, {}, {"attack"}},
        {"C4", {"stand"}, {"stand2"}, {}},
        {"dici", {"unactivate"}, {}, {"activate"}},
        {"laser", {"unactivate_*", "unactivate_left"}, {}, {"activate_*", "activate_left", "activate_right"}},
        {"bullet_boss2", {"hold"}, {}, {"fire"}},
        {"bullet_boss3", {"hold"}, {}, {"fire"}},
        {"bullet_boss61", {"hold"}, {}, {"fire"}},
        {"skill", {"die", "god", "fastest", "dubleattack"}, {"lv"}, {}},
    };
    for (const Case& c : cases) {
        const auto flags = [&](const std::string& name) { return flagged(framesOf(c.file, name)).size(); };
        for (const auto& name : withViews(c.silent)) EXPECT_EQ(flags(name), 0u) << c.file << " " << name;
        for (const auto& name : withViews(c.once)) EXPECT_EQ(flags(name), 1u) << c.file << " " << name;
        for (const auto& name : withViews(c.repeatedly)) EXPECT_GE(flags(name), 1u) << c.file << " " << name;
    }
    EXPECT_EQ(framesOf("paotai_zombie", "die").back().green.width, 0) << "a dead turret would stop rockets";
}

// Adds up the time before the first flagged frame of the charge and turns it into the distance
// walked meanwhile. Ten units of duration, for example, would give 160.
TEST_F(AnimationRules, AHeroCanOutrunAPlantedCharge) {
    constexpr float kWalkPerUnit = 16;
    const std::vector<FrameCache>& frames = framesOf("C4", "stand2");
    float fuse = 0;
    for (auto frame = frames.begin(); frame != frames.end() && frame->flag == 0; ++frame)
        fuse += frame->duration;
    // Compares with the full width of the blast, so the hero gets clear even if he has to cross it
    // from one edge to the other.
    EXPECT_GT(fuse * kWalkPerUnit, flagged(frames).at(0).red.width);
}

}  // namespace
