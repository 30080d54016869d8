// Level progress, win grades and tutorials.
#include <algorithm>
#include <string>

#include "scene/Sprite.h"
#include "state/GameWorld.h"
#include "state/SaveRecords.h"
#include "state/uiTools.h"

namespace {

// The most hits a hero may take for each win grade; more than the last gives grade 5.
constexpr int kMostHitsOfGrade[] = {12, 17, 22, 26};

// One letter for every two hits: 0 or 1 is S, 2 or 3 is A, and so on to E from 10 hits up.
constexpr std::string_view kRatingLetters = "SABCDE";
constexpr int kHitsPerRatingLetter = 2;

// A win moves the selection on to the next level, but never past this one.
constexpr int kLastAutoSelectedLevel = 15;

// In chapter order, because doGameWin picks the entry by level / kLevelsPerChapter.
constexpr CHENGJIUTASK kChapterAchievements[kChapterCount] = {
    CHENGJIUTASK::ClearChapter1, CHENGJIUTASK::ClearChapter2, CHENGJIUTASK::ClearChapter3};

// All three level numbers count from 0.
struct GunReward {
    int difficulty, big, small;
    GunType gun;
};

// No level and no gun appears twice, so the table can be searched either way:
// getUnClockGunFromLevel goes from level to gun, unClockGunNeedLevelM from gun to level. A
// repeated entry would be hidden by the first one.
constexpr GunReward kGunRewards[] = {
    {0, 0, 0, GunType::MachineGun1}, {0, 0, 4, GunType::Shotgun1},    {0, 0, 7, GunType::Sniper1},
    {0, 1, 1, GunType::Pistol2},     {0, 1, 3, GunType::MachineGun2}, {0, 1, 6, GunType::Shotgun2},
    {0, 2, 1, GunType::Sniper2},     {0, 2, 7, GunType::Pistol3},     {0, 3, 2, GunType::MachineGun3},
    {0, 3, 7, GunType::Shotgun3},    {0, 4, 4, GunType::Sniper3},     {0, 5, 7, GunType::RocketLauncher1},
    {1, 0, 0, GunType::Pistol4},     {1, 0, 4, GunType::MachineGun4}, {1, 1, 0, GunType::Shotgun4},
    {1, 1, 4, GunType::Sniper4},
};

// The gun list names this level for the gatling, although clearing it gives nothing.
constexpr GunReward kGatlingHint = {0, 5, 6, GunType::Gatling};

// Walks down from the top and stops at the first unlocked index, so gaps below it go unnoticed:
// with 0 and 2 open out of 4 the result is 2. Index 0 is returned without being tested, so a 0
// does not prove that it is unlocked.
template <class Predicate>
int highestOrZero(int count, Predicate isUnlocked) {
    int index = count - 1;
    while (index > 0 && !isUnlocked(index)) --index;
    return index;
}

}  // namespace

// The big level counts from 0 and the small one from 1, so big 0 with small 1 is index 0. Anything
// outside the story levels, such as big 0 with small 0, gives -1, which must not be used as an
// index.
int GameWorld::curStoryLevelIndex() const {
    const int index = m_nCurBigLevel * kLevelsPerChapter + m_nCurSmallLevel - 1;
    return index >= 0 && index < kStoryLevelCount ? index : -1;
}

void GameWorld::setEndlessModeRecord(int score) {
    m_nEndlessRecord = std::max(m_nEndlessRecord, score);
}

// The grade is one more than the number of limits exceeded, so a low grade is the better one: 12
// hits give 1, 20 hits pass 12 and 17 and give 3, and 27 give 5. A negative count is handed back
// unchanged.
int GameWorld::getWinIndex(int hurtCount) {
    if (hurtCount < 0) return hurtCount;
    return 1 + std::ranges::count_if(kMostHitsOfGrade, [&](int mostHits) { return hurtCount > mostHits; });
}

void GameWorld::setWinSpriteFromHeroHurt(eng::Sprite* sprite, int hurtCount) {
    if (hurtCount < 0) return;
    // Five hits give 5 / 2 = 2, the letter B, and so pingjia_B.png. The cap keeps a high count on
    // the last letter instead of reading past the end.
    const char letter =
        kRatingLetters[std::min<size_t>(hurtCount / kHitsPerRatingLetter, kRatingLetters.size() - 1)];
    sprite->setPicture(std::string("pingjia_") + letter + ".png");
}

void GameWorld::doGameWin() {
    uiTools* menus = uiTools::getInstance();
    // Kept in a local because m_nCurLevelIndex may move on before the end of the method.
    const int level = menus->m_nCurLevelIndex;
    menus->m_bWonLevel = true;
    // Only a level still marked kNotCleared gets grade 1; a grade already there survives a replay.
    if (menus->m_bDoufuMode && menus->m_nDoufuGrade[level] == uiTools::kNotCleared)
        menus->m_nDoufuGrade[level] = 1;

    // Winning an older level again unlocks nothing, earns no achievement and leaves the selection
    // alone.
    const bool isNewestLevel = level >= menus->unlockedLevelCount() - 1;
    if (isNewestLevel) {
        const int next = level + 1;
        menus->m_nDoufuUnlock[level] = 1;
        // After the last story level there is no entry to open.
        if (next < kStoryLevelCount) menus->m_nLevelUnlock[next] = 1;
        // True when the level just won closes its chapter. The achievement is looked up with
        // level, since next already belongs to the following chapter.
        if (next % kLevelsPerChapter == 0)
            menus->setChengjiuTaskNum(kChapterAchievements[level / kLevelsPerChapter], 1);
        // Winning level 14 selects 15, and winning 15 leaves 15 selected.
        menus->m_nCurLevelIndex = std::min(next, kLastAutoSelectedLevel);
    }
    // Comes last so that the save sees all the changes above; a replayed level is saved too.
    records::save();
}

// The indices here and in the level methods below are not checked, so callers must keep them in
// range.
bool GameWorld::isDifficultLevelUnClock(int difficulty) const {
    return m_nDifficultyUnlock[difficulty] == 1;
}

void GameWorld::unClockDifficultLevel(int difficulty) {
    m_nDifficultyUnlock[difficulty] = 1;
}

bool GameWorld::isBigLevelUnClock(int difficulty, int big) const {
    return m_nBigLevelFlags[difficulty][big][0] == 1;
}

void GameWorld::unClockBigLevel(int difficulty, int big) {
    m_nBigLevelFlags[difficulty][big][0] = 1;
}

bool GameWorld::isLittleLevelUnClock(int difficulty, int big, int small) const {
    return m_littleLevels[difficulty][big][small].m_nUnlock == 1;
}

void GameWorld::unClockLittleLevel(int difficulty, int big, int small) {
    m_littleLevels[difficulty][big][small].m_nUnlock = 1;
}

// Keeps the fewest hits taken. A negative stored value means no result yet, so the first one is
// always taken; after that, 4 replaces 9, but a later 7 does not replace 4. The level is unlocked
// in any case.
void GameWorld::setLettleLevelHeroHurtNum(int difficulty, int big, int small, int hurt) {
    LittleLevelRecord& level = m_littleLevels[difficulty][big][small];
    level.m_nUnlock = 1;
    if (level.m_nHeroHurt < 0 || hurt < level.m_nHeroHurt) level.m_nHeroHurt = hurt;
}

int GameWorld::getHeroHurtNumOfLittleLevel(int difficulty, int big, int small) const {
    return m_littleLevels[difficulty][big][small].m_nHeroHurt;
}

bool GameWorld::isLittleLevelHasGiveJiangli(int difficulty, int big, int small) const {
    return m_littleLevels[difficulty][big][small].m_nJiangli == 1;
}

void GameWorld::setLittleLevelHasGiveJiangli(int difficulty, int big, int small) {
    m_littleLevels[difficulty][big][small].m_nJiangli = 1;
}

int GameWorld::getNearestDiffLevel() const {
    return highestOrZero(kDifficultyCount,
                         [&](int difficulty) { return isDifficultLevelUnClock(difficulty); });
}

int GameWorld::getNearestBigLevelID(int difficulty) const {
    return highestOrZero(kBigLevelCount, [&](int big) { return isBigLevelUnClock(difficulty, big); });
}

int GameWorld::getNearestSmallLevelID(int difficulty, int big) const {
    return highestOrZero(kSmallLevelCount,
                         [&](int small) { return isLittleLevelUnClock(difficulty, big, small); });
}

void GameWorld::unClockAllLevel() {
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        unClockDifficultLevel(difficulty);
        for (int big = 0; big < kBigLevelCount; ++big) {
            unClockBigLevel(difficulty, big);
            // Replaces whole records, so hit counts and reward marks go back to their defaults
            // too, unlike with unClockLittleLevel.
            std::ranges::fill(m_littleLevels[difficulty][big], LittleLevelRecord{.m_nUnlock = 1});
        }
    }
}

GunType GameWorld::getUnClockGunFromLevel(int difficulty, int big, int small) {
    for (const GunReward& reward : kGunRewards) {
        if (reward.difficulty == difficulty && reward.big == big && reward.small == small) return reward.gun;
    }
    return GunType::None;
}

// Gives big and small counted from 1, but difficulty still from 0: Sniper3 gives 0, 5, 5 and the
// gatling 0, 6, 7. For a gun in neither place nothing is written, so the caller must set the three
// values beforehand.
void GameWorld::unClockGunNeedLevelM(GunType gun, int* difficulty, int* big, int* small) {
    const auto found = std::ranges::find(kGunRewards, gun, &GunReward::gun);
    const GunReward& reward = found != std::end(kGunRewards) ? *found : kGatlingHint;
    if (reward.gun != gun) return;
    *difficulty = reward.difficulty;
    *big = reward.big + 1;
    *small = reward.small + 1;
}

bool GameWorld::isThisTeachingComplete(int id) const {
    return std::ranges::count(m_vTeachingDone, id) > 0;
}

// The test keeps each id in the list once, however often a tutorial ends.
void GameWorld::doCompleteTeachingType(int id) {
    if (!isThisTeachingComplete(id)) m_vTeachingDone.push_back(id);
}

// Sends any step from kFire to kResults back to kMove. Steps outside that range are kept, so
// progress made elsewhere is not lost.
void GameWorld::abandonLevelTutorial() {
    if (m_nTeachingStep >= TeachStep::kFire && m_nTeachingStep <= TeachStep::kResults)
        m_nTeachingStep = TeachStep::kMove;
}
