#pragma once

#include <string>

/// The values that the enemy table gives an enemy or a turret under its spawn name.
struct EnemyStats {
    int m_nHPMAX = 0;
    float m_fMoveSpeed = 0;  ///< Points per frame in the table, points per second once readied.
    float m_fHurtHPToHero = 0;
    int m_nBaLight = 0;  ///< 1 keeps the enemy tinted red.

    // Loot. Chances are percentages; "sunshine" is diamonds.
    int m_nCoinsProbability = 0;
    int m_nCoinsMax = 0;
    int m_nCoinsMin = 0;
    int m_nSunshineProbability = 0;
    int m_nSunshineMax = 0;
    int m_nSunshineMin = 0;
    int m_nHuoJianTong = 0;  ///< Chance of a rocket launcher.
    int m_nJiaTeLin = 0;     ///< Chance of a gatling.
    float m_fDropProbability = 0;
    std::string m_sDropType;
};
