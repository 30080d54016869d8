// The bot's turn: prompts, sticks and errands.
#include "drive/bot/Bot.h"

#include <algorithm>

#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "desktop/KeySticks.h"
#include "drive/Session.h"
#include "level/GameEventManager.h"
#include "level/LiveLevel.h"
#include "level/MissionManager.h"
#include "level/Prop.h"
#include "level/PropManager.h"
#include "stage/HudLayer.h"

namespace drive {
namespace {

// At 60 frames a second this makes five turns a second.
constexpr int kFramesPerTurn = 12;
constexpr int kReadingFrames = 60;

// Pairs the node name of a tip's picture with the point to tap for it. If several show at once,
// the earliest row wins.
constexpr struct {
    const char* picture;
    eng::Vec2 target;
} kTips[] = {
    {"teach_1.png", {249, 67}},
    {"teach_32.png", {400, 40}},
    {"teach_33.png", {400, 40}},
    {"teach_34.png", {400, 40}},
    {"teach_35.png", {57, 440}},
    {"teach_2.png", {243, 297}},
    {"teach_3.png", {501, 166}},
    {"teach_4.png", HudLayer::kMoveStickCentre},
    {"teach_5.png", HudLayer::kFireStickCentre},
    {"teach_6.png", HudLayer::kSkillButtonPositions[0]},
    {"teach_8.png", {275, 173}},
    {"teach_37.png", {249, 67}},
    {"teach_39.png", {324, 256}},
    {"teach_38.png", {490, 203}},
    {"teach_40.png", {712, 264}},
    {"teach_41.png", {734, 430}},
    {"teach_42.png", {110, 310}},
    {"teach_43.png", {727, 65}},
};

// Gathers what can be hurt now, from two separate collections: enemies, leaving out breakable
// objects, and turrets. play() builds the list anew each turn, so its pointers are not held across
// a step.
std::vector<const Enemy*> livingFoes() {
    std::vector<const Enemy*> foes;
    for (const auto& enemy : live::enemies().getm_pEnemys()) {
        if (!isBreakable(enemy->type()) && !enemy->bCanNotHurt()) foes.push_back(enemy);
    }
    for (const auto& [name, turret] : live::enemies().getm_pPTEnemys()) {
        if (!turret->bCanNotHurtPT()) foes.push_back(turret);
    }
    return foes;
}

bool isWanted(const Prop& prop) {
    const Hero& hero = live::hero();
    if (prop.getm_eCurActionState() != ActionState_Prop::Lying) return false;
    switch (prop.kind()) {
        case PropKind::HealPack:
        // Healing is left lying until health drops below 70 percent: with a maximum of 100, the
        // hero goes for it at 60 but not at 80.
        case PropKind::HealBox: return hero.getm_fHP() < 0.7f * hero.getm_fMaxHP();
        case PropKind::MissionSample: return live::missions().gettargetType() == MissionType::Collect;
        default: return true;
    }
}

}  // namespace

bool followTip(Session& game) {
    if (!game.shows("uiTeachLayer") && !game.shows("uiTeachForceTouch")) return false;
    // Waits a second of game time before looking for the picture. The result is true even if no
    // row fits, since a lesson did show and frames have passed.
    game.step(kReadingFrames);
    const auto* tip =
        std::ranges::find_if(kTips, [&](const auto& row) { return game.findShown(row.picture); });
    if (tip != std::end(kTips)) game.tap(tip->target);
    return true;
}

Bot::~Bot() {
    // The sticks are shared state outside the bot. Left alone, the last heading would keep the
    // hero walking after the bot is gone.
    desktop::keySticks::update({}, false);
}

Bot::Outcome Bot::play(int frames) {
    // Counts frames rather than turns, because answering a prompt steps the game as well. A prompt
    // near the end can carry play somewhat past its limit.
    for (const auto end = m_game.frame() + frames; m_game.frame() < end; ++m_turn) {
        if (m_game.shows("uiWinLaye")) return Outcome::Won;
        // These checks come before the first use of the live level, which needs a stage.
        if (m_game.shows("uiFuhuoLaye") || m_game.shows("uiFailLaye") || !StageScene::stageScene)
            return Outcome::Lost;
        if (answerPrompt()) continue;
        if (m_turn % 4 == 0) m_navigator.forgetWalls();
        if (live::hud().acceptsSticks())
            desktop::keySticks::update(m_heading = chooseHeading(livingFoes()), wantsToFire());
        // The last turn is cut to what remains: 30 frames are played as 12, 12 and 6.
        m_game.step(static_cast<int>(std::min<std::int64_t>(kFramesPerTurn, end - m_game.frame())));
    }
    return Outcome::OutOfFrames;
}

bool Bot::answerPrompt() {
    // A running stage that takes the sticks has nothing to answer, which spares the searches below
    // on ordinary turns.
    if (live::hud().acceptsSticks() && !live::stage().isPaused()) return false;
    // Lets go before the prompt is dealt with, so the hero does not walk on with the old heading.
    desktop::keySticks::update({}, false);
    if (followTip(m_game)) return true;
    // Sticks may be refused with no known prompt in view. The false result makes play() step on,
    // so time passes until that changes.
    if (!m_game.shows("GamingDialogLayer") && !m_game.shows("uiDialogLayer")) return false;
    m_game.step(kReadingFrames);
    // When no such button shows, a tap at a fixed point answers instead.
    if (!m_game.press("Button_gunexitExit00")) m_game.tap({400, 300});
    return true;
}

// An ordered list of wishes, where the first with an opinion decides: get clear of a blast, hold a
// position, escape in time, fight, pick up what is near, wait for the wave, follow the mission,
// pick up what is far, wander. Moving a line changes the bot's priorities.
eng::Vec2 Bot::chooseHeading(const Foes& foes) {
    constexpr float kTooClose = 130;
    constexpr float kWithinSight = 420;
    const MissionManager& missions = live::missions();
    if (const auto way = leaveBlast()) return *way;
    const auto isClose = [](const Enemy* foe) {
        return foe->position().distanceTo(live::hero().position()) < kTooClose;
    };
    // Stands still while holding, unless a foe comes within 130 units; then the steps below may
    // move him. A bot that holds its fire stays put regardless.
    if (GameEventManager::getInstance()->isHolding() && (m_holdsFire || std::ranges::none_of(foes, isClose)))
        return {};
    if (missions.gettargetType() == MissionType::TimedEscape) {
        if (const auto way = headFor({missions.getm_rEscapeRect()})) return *way;
    }
    if (const auto way = m_holdsFire ? std::nullopt : fight(foes)) return *way;
    if (const auto way = gather(kWithinSight)) return *way;
    // Waits while this list has entries. A bot that holds its fire skips the wait and goes on with
    // its route.
    if (!m_holdsFire && !live::enemies().getm_pTempWaveManager().empty()) return {};
    if (const auto way = pursueMission()) return *way;
    return gather(kAnywhere).value_or(wander());
}

// With nowhere to go the hero may be in a nook too narrow for the navigator's grid. Feeling about gets him
// out.
eng::Vec2 Bot::wander() const {
    constexpr float kGoldenAngle = 2.4f;
    // Each direction lasts two turns: 0 radians on turns 0 and 1, 2.4 on turns 2 and 3, 4.8 on the
    // next two. Steps of the golden angle spread the tries round the circle without soon repeating
    // one.
    return eng::Vec2::fromAngle(static_cast<float>(m_turn / 2) * kGoldenAngle);
}

std::optional<eng::Vec2> Bot::leaveBlast() {
    constexpr int kFuseTurns = 22;
    constexpr float kSafeDistance = 215;
    const GameEventManager& events = *GameEventManager::getInstance();
    const eng::Vec2 hero = live::hero().position();
    for (const StringRect& charge : events.getm_vBoomArea()) {
        // Inside a charge's area the countdown is only wound up and the other wishes decide. The
        // retreat starts once no listed area contains the hero, and lasts up to 22 turns, or 264
        // frames if no prompt interrupts.
        if (!charge.rect.contains(hero)) continue;
        m_lastCharge = charge.rect.center();
        m_blastTurns = kFuseTurns;
        return std::nullopt;
    }
    if (m_blastTurns == 0) return std::nullopt;
    --m_blastTurns;
    const auto isSafe = [this](eng::Vec2 point) {
        // Measures the larger of the two axis distances, so the zone to leave is a square. With
        // the charge at (500, 300), (720, 300) is outside it and (600, 400) is not.
        return std::max(std::abs(point.x - m_lastCharge.x), std::abs(point.y - m_lastCharge.y)) >
               kSafeDistance;
    };
    // Once outside he stands still until the countdown ends, which keeps later wishes from leading
    // him back.
    return isSafe(hero) ? eng::Vec2() : headFor(isSafe);
}

std::optional<eng::Vec2> Bot::gather(float range) {
    constexpr float kReach = 16;
    std::vector<eng::Rect> places;
    for (const auto& prop : live::props().getm_pProps()) {
        // The straight distance sorts out far props cheaply. The same range then limits the route
        // in headFor, as the way round a wall can be much longer.
        if (!isWanted(*prop) || prop->position().distanceTo(live::hero().position()) > range) continue;
        // A square of 32 units centred on the prop, so the hero need not hit its exact position.
        places.emplace_back(prop->position() - eng::Vec2(kReach, kReach), eng::Size(2 * kReach, 2 * kReach));
    }
    return headFor(places, range);
}

std::optional<eng::Vec2> Bot::pursueMission() {
    const GameEventManager& events = *GameEventManager::getInstance();
    const MissionManager& missions = live::missions();
    std::vector<eng::Rect> places;
    const auto add = [&](const auto& areas) {
        for (const auto& area : areas) places.push_back(area.rect);
    };
    if (live::hero().getm_bGotNpc()) {
        // With the companion in tow the goal is where to deliver him; otherwise it is where to
        // fetch him.
        places = events.getm_vNpcSaveArea();
    } else {
        add(events.getm_vNpcGotArea());
    }
    add(events.getm_vCreateEnemyArea());
    add(events.getm_vGateSwitchArea());
    // Walking into a charge's area is deliberate: being inside is what winds up leaveBlast.
    add(events.getm_vBoomArea());
    if (isEscape(missions.gettargetType())) places.push_back(missions.getm_rEscapeRect());
    return headFor(places);
}

std::optional<eng::Vec2> Bot::headFor(const std::vector<eng::Rect>& areas, float longestWay) {
    // Without areas no point could satisfy the goal, so the search is not started.
    if (areas.empty()) return std::nullopt;
    return headFor(
        [&](eng::Vec2 point) {
            return std::ranges::any_of(areas, [&](const eng::Rect& area) { return area.contains(point); });
        },
        longestWay);
}

std::optional<eng::Vec2> Bot::headFor(const Navigator::Goal& goal, float longestWay) {
    const auto step = m_navigator.nextStep(goal, longestWay);
    if (!step) return std::nullopt;
    // The navigator gives a point in the level, and the sticks need a direction from the hero.
    // When there is no route, the empty result lets chooseHeading try its next wish.
    return *step - live::hero().position();
}

}  // namespace drive
