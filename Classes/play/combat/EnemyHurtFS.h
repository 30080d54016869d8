#pragma once

#include "scene/Sprite.h"

class NumberLabel;

/// A damage number that floats up from its victim, fades and goes back to its pool.
/// Nothing in the game calls destroy.
class EnemyHurtFS : public eng::Sprite {
public:
    static eng::RefPtr<EnemyHurtFS> create() { return eng::make<EnemyHurtFS>(); }
    bool init();

    /// Shows `value` and starts the rise. The caller places the number before and adds it afterwards.
    void run(int value, int rise, bool enemyStyle);
    void runOverCallBack();
    void destroy();

    int getIndex() const { return m_nIndex; }
    void setIndex(int index) { m_nIndex = index; }

private:
    NumberLabel* addDigits(const char* atlas, int tag);

    int m_nIndex = 0;
    NumberLabel* m_pEnemyDigits = nullptr;
    NumberLabel* m_pHeroDigits = nullptr;
};
