/*
 * Builds and animates a floating number. Both digit styles are made once in init, and each run
 * shows one of them, so a pooled number can serve either side. When the animation ends, the number
 * leaves its parent and returns to the pool.
 */
#include "combat/EnemyHurtFS.h"

#include "actions/Actions.h"
#include "combat/Battle.h"
#include "combat/EnemyHurtFSPool.h"
#include "extension/advance/NumberLabel.h"

namespace {

constexpr int kTagEnemyDigits = 100;
constexpr int kTagHeroDigits = 101;

}  // namespace

bool EnemyHurtFS::init() {
    // The fade runs on this node, and cascading passes it on to the digit labels.
    setCascadeOpacity(true);
    m_pEnemyDigits = addDigits("extension/num_hurt.png", kTagEnemyDigits);
    m_pHeroDigits = addDigits("extension/num_herohurt.png", kTagHeroDigits);
    return true;
}

NumberLabel* EnemyHurtFS::addDigits(const char* atlas, int tag) {
    NumberLabel* digits = add(NumberLabel::create("09", atlas, 36, 43, '0', false), 1);
    digits->setTag(tag);
    digits->setAnchor(eng::kAnchorCenter);
    digits->setScale(0.66F);
    digits->setVisible(false);
    return digits;
}

void EnemyHurtFS::run(int value, int rise, bool enemyStyle) {
    using namespace eng::act;
    // A number whose victim went with its level comes back half faded and half way up.
    stopAllActions();
    setOpacity(255);
    m_pEnemyDigits->setVisible(enemyStyle);
    m_pHeroDigits->setVisible(!enemyStyle);
    // The glyph after '9' is the minus sign.
    for (NumberLabel* digits : {m_pEnemyDigits, m_pHeroDigits}) digits->setText(":" + std::to_string(value));

    const int side = battle::coinFlip() ? 1 : -1;
    // The end x lies between -9 and 9 in the parent's coordinates, while y is relative: from y 70
    // with a rise of 50 it ends at 120.
    const eng::Vec2 end{side * eng::random::below(10), y() + static_cast<float>(rise)};
    runAction(sequence(ease(eng::Ease::BackOut, spawn(moveTo(1, end), sequence(delay(0.5F), fadeOut(0.5F)))),
                       call([this] { runOverCallBack(); })));
}

// The order matters, as the pool does not accept a number that still has a parent.
void EnemyHurtFS::runOverCallBack() {
    removeFromParent();
    EnemyHurtFSPool::shared()->freeEnemyHurtFS(this);
}

void EnemyHurtFS::destroy() {
    m_pEnemyDigits = m_pHeroDigits = nullptr;
    removeAllChildren();
    stopAllActions();
}
