/*
 * Turns the weapon, skill, enemy and text property lists into typed rows in memory. Each
 * constructor loads its file as a TableNode and walks it by key; a missing key or a value that
 * breaks a rule ends in TableNode::fail, which does not return, so a table that finishes
 * construction is complete. Look-ups then work on the stored rows alone: a grade out of range is
 * moved to the nearest one, and an unknown name gives null.
 */
#include "state/tables/GameTables.h"

#include <algorithm>

#include "core/Log.h"
#include "extension/utils/Tools.h"
#include "state/tables/TableNode.h"

namespace {

// By GunType.
constexpr const char* kGunKeys[kGunCount] = {
    "jiateling",     "jiqiang_1",   "sandan_1",    "jiqiang_2",   "sandan_2",    "huojiantong", "juji_1",
    "huojiantong_1", "juji_2",      "shouqiang_1", "shouqiang_2", "shouqiang_3", "jiqiang_3",   "sandan_3",
    "juji_3",        "shouqiang_4", "jiqiang_4",   "sandan_4",    "juji_4"};

struct AttributeKey {
    GunAttribute attribute;
    const char* key;
};

// Each of these keys holds a gradeNum and the children grade_0 to grade_2, which readGraded needs
// in full. The prices below are single numbers without such children.
constexpr AttributeKey kGradedAttributes[] = {
    {GunAttribute::Hurt, "hurt"},
    {GunAttribute::Capacity, "capacity"},
    {GunAttribute::LoadSpeed, "loadSpeed"},
    {GunAttribute::ShootSpeed, "shootSpeed"},
    {GunAttribute::BulletInterval, "bulletInterval"},
    {GunAttribute::ShuttleInterval, "shuttleInterval"},
};

constexpr AttributeKey kPrices[] = {{GunAttribute::Money, "money"},
                                    {GunAttribute::Zuanshi, "zuanshi"},
                                    {GunAttribute::BulletMoney, "bulletmoney"}};

// Stars may not be negative for any attribute, but a value may be, unless `mustBePositive` is set;
// then 0 is refused too.
WeaponSystemTable::Attribute readGraded(const TableNode& node, bool mustBePositive) {
    WeaponSystemTable::Attribute attribute;
    attribute.gradeNum = node["gradeNum"].number();
    for (int index = 0; index < WeaponSystemTable::kGradeCount; ++index) {
        const TableNode grade = node[eng::format("grade_%d", index)];
        attribute.grades[index] = {grade["xingxing"].amount(), grade["value"].number()};
        if (mustBePositive && attribute.grades[index].value <= 0) grade["value"].fail("must be above 0");
    }
    return attribute;
}

// Fills the count, the stars and the value of every grade with the one number, so that
// Attribute::get gives it back whatever mode and grade are asked for.
WeaponSystemTable::Attribute ungraded(float number) {
    WeaponSystemTable::Attribute attribute;
    attribute.gradeNum = number;
    attribute.grades.fill({number, number});
    return attribute;
}

// The results go out as chance, most, fewest, so a caller passes its Max field before its Min
// field. Equal limits are accepted: 3 and 3 pass, while a max of 2 with a min of 3 stops the
// start.
void readLoot(const TableNode& loot, int& chance, int& most, int& fewest) {
    chance = loot["probability"].integer();
    most = loot["max"].integer();
    fewest = loot["min"].integer();
    if (most < fewest) loot["max"].fail("is below the minimum");
}

EnemyInfoTable::Row readEnemy(const TableNode& entry) {
    EnemyInfoTable::Row row;
    EnemyStats& stats = row.stats;
    stats.m_nHPMAX = entry["hp"].integer();
    if (stats.m_nHPMAX < 1) entry["hp"].fail("must be above 0");
    stats.m_fMoveSpeed = entry["moveSpeed"].number();
    stats.m_fHurtHPToHero = entry["hurtHPToHero"].number();
    readLoot(entry["coins"], stats.m_nCoinsProbability, stats.m_nCoinsMax, stats.m_nCoinsMin);
    readLoot(entry["sunshine"], stats.m_nSunshineProbability, stats.m_nSunshineMax, stats.m_nSunshineMin);
    stats.m_nHuoJianTong = entry["huojiantong"].integer();
    stats.m_nJiaTeLin = entry["jiatelin"].integer();
    // Optional: without the key the field keeps its default of 0.
    if (entry.has("balight")) stats.m_nBaLight = entry["balight"].integer();

    // A turret needs its range and anything else its special drop.
    const bool mayBeTurret = entry.has("attackdis");
    if (mayBeTurret) row.attackDistance = entry["attackdis"].integer();
    // An entry with "attackdis" may leave out "droptype" and then keeps a drop chance of 0 and an
    // empty type. One without "attackdis" always gets here, and a missing "droptype" stops the
    // start.
    if (!mayBeTurret || entry.has("droptype")) {
        stats.m_fDropProbability = entry["droptype"]["probability"].number();
        stats.m_sDropType = entry["droptype"]["name"].text();
    }
    return row;
}

// The pointer leads into the map itself, so it is good only while the table lives.
template <class T>
const T* findIn(const std::map<std::string, T>& map, const std::string& key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

}  // namespace

// The grade counts from 0 here, unlike in SkillUpdateTable: -1 reads place 0 and 5 reads place 2.
// For GradeNum it is ignored.
float WeaponSystemTable::Attribute::get(GunValueMode mode, int grade) const {
    if (mode == GunValueMode::GradeNum) return gradeNum;
    const Grade& entry = grades[std::clamp(grade, 0, kGradeCount - 1)];
    return mode == GunValueMode::Stars ? entry.stars : entry.value;
}

WeaponSystemTable::WeaponSystemTable(const std::string& file) {
    const TableNode root = TableNode::load(file);
    for (int gun = 0; gun < kGunCount; ++gun) {
        const TableNode entry = root[kGunKeys[gun]];
        auto& attributes = m_guns[gun];
        for (const auto& [attribute, key] : kGradedAttributes) {
            attributes[toInt(attribute)] = readGraded(entry[key], attribute == GunAttribute::LoadSpeed);
        }
        attributes[toInt(GunAttribute::ShootNum)] = ungraded(entry["shootNum"]["value"].number());
        // Prices go through an int, so they are stored as whole numbers although the field is a
        // float.
        for (const auto& [attribute, key] : kPrices)
            attributes[toInt(attribute)] = ungraded(eng::Value(entry[key].amount()).asInt());
    }
}

const WeaponSystemTable::Attribute& WeaponSystemTable::attribute(GunType gun, GunAttribute attribute) const {
    return m_guns[toInt(isGun(gun) ? gun : GunType::Pistol1)][toInt(attribute)];
}

SkillUpdateTable::SkillUpdateTable(const std::string& file) {
    const TableNode root = TableNode::load(file);
    for (int skill = 0; skill < kSkillIdCount; ++skill) {
        const TableNode entry = root[eng::format("skill_%d", skill)];
        const auto coins = entry["coins"].elements();
        const auto diamonds = entry["zuanshi"].elements();
        const auto effects = entry["curvalue"].elements();
        const int count = entry["gradeNum"].integer();
        // The shortest list sets the limit: with 5 coins, 5 diamonds and 4 effects, a gradeNum of
        // 5 stops the start and 4 passes. Elements beyond gradeNum are not stored. The lower limit
        // of 1 is what lets grade() clamp without an empty range.
        if (count < 1 || count > std::min({std::ssize(coins), std::ssize(diamonds), std::ssize(effects)})) {
            entry["gradeNum"].fail("must be at least 1 and no more than the lists hold");
        }
        for (int grade = 0; grade < count; ++grade) {
            // One text carries both the effect's number, taken from its first part, and the
            // description, taken from its second.
            const std::string effect = effects[grade].text();
            m_skills[skill].push_back({coins[grade].amount(), diamonds[grade].amount(),
                                       eng::Value(Tools::getFirstSplit_OfChar(effect)).asFloat(),
                                       Tools::getSecondSplit_OfChar(effect)});
        }
    }
}

const std::vector<SkillUpdateTable::Grade>& SkillUpdateTable::gradesOf(int skill) const {
    // A skill is required to exist, while a grade is moved to the nearest one.
    ENG_REQUIRE(skill >= 0 && skill < kSkillIdCount, "no such skill");
    return m_skills[skill];
}

const SkillUpdateTable::Grade& SkillUpdateTable::grade(int skill, int grade) const {
    // Grade 1 lies at index 0. With 5 grades, grade 0 reads the first and grade 9 the fifth.
    return gradesOf(skill)[std::clamp(grade, 1, gradeCount(skill)) - 1];
}

EnemyInfoTable::EnemyInfoTable(const std::string& file) {
    const TableNode root = TableNode::load(file);
    for (const std::string& name : root.keys()) m_rows[name] = readEnemy(root[name]);
}

const EnemyInfoTable::Row* EnemyInfoTable::find(const std::string& name) const {
    return findIn(m_rows, name);
}

TextTable::TextTable(const std::string& file) {
    const TableNode root = TableNode::load(file);
    for (const std::string& id : root.keys()) m_texts[id] = root[id].text();
}

const std::string* TextTable::find(const std::string& id) const {
    return findIn(m_texts, id);
}
