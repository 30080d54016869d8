#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "extension/utils/GunType.h"
#include "state/GameTypes.h"
#include "state/tables/EnemyStats.h"

// The four property-list tables of the game state. Each is checked in full when it is read, so that a
// look-up in play cannot fail.

class WeaponSystemTable {
public:
    static constexpr int kGradeCount = 3;

    struct Grade {
        float stars = 0;
        float value = 0;
    };
    // An attribute that has no grades, such as a price, holds its one number in every place.
    struct Attribute {
        float gradeNum = 0;
        std::array<Grade, kGradeCount> grades;

        float get(GunValueMode mode, int grade) const;
    };

    explicit WeaponSystemTable(const std::string& file);

    // Anything that is not a gun reads the first pistol.
    const Attribute& attribute(GunType gun, GunAttribute attribute) const;

private:
    std::array<std::array<Attribute, toInt(GunAttribute::BulletMoney) + 1>, kGunCount> m_guns;
};

class SkillUpdateTable {
public:
    struct Grade {
        float coins = 0;
        float diamonds = 0;
        float value = 0;
        std::string description;
    };

    explicit SkillUpdateTable(const std::string& file);

    int gradeCount(int skill) const { return static_cast<int>(gradesOf(skill).size()); }
    // Grades count from 1; one outside the table reads the nearest.
    const Grade& grade(int skill, int grade) const;

private:
    const std::vector<Grade>& gradesOf(int skill) const;

    std::array<std::vector<Grade>, kSkillIdCount> m_skills;
};

class EnemyInfoTable {
public:
    struct Row {
        EnemyStats stats;
        int attackDistance = 0;  // turrets only
    };

    explicit EnemyInfoTable(const std::string& file);

    // Null for an unknown spawn name.
    const Row* find(const std::string& name) const;

private:
    std::map<std::string, Row> m_rows;
};

class TextTable {
public:
    explicit TextTable(const std::string& file);

    // Null for an unknown id.
    const std::string* find(const std::string& id) const;

private:
    std::map<std::string, std::string> m_texts;
};
