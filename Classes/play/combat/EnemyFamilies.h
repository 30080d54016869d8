/*
 * Stores seven pairs of an enemy list and a whole number, each reached through plain getters and
 * setters. List and number are independent: adding to a list leaves its counter alone, so whoever
 * changes one must update the other. The lists hold counted references, which keep an enemy alive
 * for as long as it is listed here.
 */
#pragma once

#include <vector>

#include "combat/Enemy.h"

/// A list and a counter for each family of enemies. The enemy manager offers them to its callers and leaves
/// them empty itself.
class EnemyFamilies {
public:
    using EnemyList = std::vector<eng::RefPtr<Enemy>>;

    // Returns the list itself, not a copy, so callers can add and remove in place. The reference
    // is good only while this object lives. The other list getters work the same way.
    EnemyList& getm_pGirl() { return m_pGirl; }
    // Takes the list by value and moves it in: a caller that passes a temporary or moves its own
    // list pays for no copy. The old content is released.
    void setm_pGirl(EnemyList value) { m_pGirl = std::move(value); }
    int getm_pGirlCounting() const { return m_pGirlCounting; }
    void setm_pGirlCounting(int value) { m_pGirlCounting = value; }

    EnemyList& getm_pBoy() { return m_pBoy; }
    void setm_pBoy(EnemyList value) { m_pBoy = std::move(value); }
    int getm_pBoyCounting() const { return m_pBoyCounting; }
    void setm_pBoyCounting(int value) { m_pBoyCounting = value; }

    EnemyList& getm_pDog() { return m_pDog; }
    void setm_pDog(EnemyList value) { m_pDog = std::move(value); }
    int getm_pDogCounting() const { return m_pDogCounting; }
    void setm_pDogCounting(int value) { m_pDogCounting = value; }

    EnemyList& getm_pBigTeacher() { return m_pBigTeacher; }
    void setm_pBigTeacher(EnemyList value) { m_pBigTeacher = std::move(value); }
    int getm_pBigTeacherCounting() const { return m_pBigTeacherCounting; }
    void setm_pBigTeacherCounting(int value) { m_pBigTeacherCounting = value; }

    EnemyList& getm_pBigTeacherChild() { return m_pBigTeacherChild; }
    void setm_pBigTeacherChild(EnemyList value) { m_pBigTeacherChild = std::move(value); }
    int getm_pBigTeacherChildCounting() const { return m_pBigTeacherChildCounting; }
    void setm_pBigTeacherChildCounting(int value) { m_pBigTeacherChildCounting = value; }

    EnemyList& getm_pBigSPTeacher() { return m_pBigSPTeacher; }
    void setm_pBigSPTeacher(EnemyList value) { m_pBigSPTeacher = std::move(value); }
    int getm_pBigSPTeacherCounting() const { return m_pBigSPTeacherCounting; }
    void setm_pBigSPTeacherCounting(int value) { m_pBigSPTeacherCounting = value; }

    EnemyList& getm_pBigGuard() { return m_pBigGuard; }
    void setm_pBigGuard(EnemyList value) { m_pBigGuard = std::move(value); }
    int getm_pBigGuardCounting() const { return m_pBigGuardCounting; }
    void setm_pBigGuardCounting(int value) { m_pBigGuardCounting = value; }

private:
    // Separate from the manager's list of live enemies, so an enemy put here is not updated or
    // removed through it.
    EnemyList m_pGirl;
    EnemyList m_pBoy;
    EnemyList m_pDog;
    EnemyList m_pBigTeacher;
    EnemyList m_pBigTeacherChild;
    EnemyList m_pBigSPTeacher;
    EnemyList m_pBigGuard;
    // Starts at zero and changes only through its setter.
    int m_pGirlCounting = 0;
    int m_pBoyCounting = 0;
    int m_pDogCounting = 0;
    int m_pBigTeacherCounting = 0;
    int m_pBigTeacherChildCounting = 0;
    int m_pBigSPTeacherCounting = 0;
    int m_pBigGuardCounting = 0;
};
