/*
 * Makes icons, coin amounts and damage numbers rise from an actor. Each prompt is a child of the
 * actor, so its positions are relative to the actor and it moves along with it. Icons and spent
 * coins go through runPrompt, whose last action hands the prompt back to promptDoneCallBack for
 * removal. Gained coins remove themselves, and damage numbers come from a shared pool.
 */
#include "combat/ActionSprite.h"

#include "actions/Actions.h"
#include "combat/EnemyHurtFSPool.h"
#include "core/Random.h"
#include "extension/advance/NumberLabel.h"
#include "extension/advance/RemoveSelfAndClean.h"
#include "scene/KeepInView.h"
#include "scene/Sprite.h"

namespace {

namespace act = eng::act;

constexpr eng::Vec2 kOverHead{0, 60};
constexpr int kDamageRise = 100;
constexpr int kCoinPromptDepth = 1;
// Marks the one prompt whose end must also clear m_bCoinPromptShown.
constexpr int kTagCoinsSpent = static_cast<int>(PromptKind::CoinsSpent);

eng::Sprite* addIcon(eng::Node& parent, const char* picture, eng::Vec2 position) {
    eng::Sprite* icon = parent.add(eng::Sprite::create(picture));
    icon->setPosition(position);
    return icon;
}

// The motion, then the owner's call-back. An actor at the view's edge shows the whole prompt.
void runPrompt(ActionSprite* owner, eng::Node* prompt, eng::ActionPtr motion) {
    // The call-back must stay last in the sequence, because it removes the prompt that the
    // sequence runs on.
    eng::keepInView(*prompt);
    prompt->runAction(act::sequence(
        std::move(motion), act::callWithNode([owner](eng::Node* node) { owner->promptDoneCallBack(node); })));
}

}  // namespace

void ActionSprite::showPromptOnBody(PromptKind kind, int value) {
    const auto floatIcon = [this](const char* picture, eng::Vec2 start, eng::ActionPtr motion) {
        runPrompt(this, addIcon(*this, picture, start), std::move(motion));
    };
    // The value counts for coins and damage; the icon prompts ignore it.
    switch (kind) {
        case PromptKind::Ammo:
            // The rise takes 0.5 s, while the fade starts at 0.35 s and ends at 0.65 s, so the
            // icon is still climbing when it begins to fade.
            return floatIcon(
                "icon_zidan.png", {0, 30},
                act::spawn(act::moveTo(0.5f, {0, 85}), act::sequence(act::delay(0.35f), act::fadeOut(0.3f))));
        case PromptKind::Dodge:
            return floatIcon("icon_shanbi.png", kOverHead,
                             act::sequence(act::moveTo(0.3f, {0, 85}), act::delay(0.1f), act::fadeOut(0.6f)));
        case PromptKind::CriticalHit:
            return floatIcon("icon_baoji.png", kOverHead,
                             act::spawn(act::moveTo(0.3f, {0, 90}), act::fadeOut(0.7f)));
        case PromptKind::UnlimitedAmmo:
            return floatIcon("icon_sjwx.png", {0, 110},
                             act::sequence(act::moveTo(0.3f, {0, 160}), act::fadeOut(0.1f)));
        case PromptKind::CoinsSpent: return showCoinsSpent(value);
        case PromptKind::CoinsGained: return showCoinsGained(value);
        case PromptKind::EnemyDamage: return showDamage(value, true);
        case PromptKind::HeroDamage: return showDamage(value, false);
    }
}

void ActionSprite::promptDoneCallBack(eng::Node* prompt) {
    if (prompt->tag() == kTagCoinsSpent) m_bCoinPromptShown = false;
    prompt->removeFromParent();
}

void ActionSprite::showCoinsSpent(int amount) {
    // One such prompt at a time: an amount spent while another is showing is dropped, not added to
    // it.
    if (m_bCoinPromptShown || amount == 0) return;
    m_bCoinPromptShown = true;

    eng::Node* prompt = add(eng::Node::create(), kCoinPromptDepth);
    prompt->setTag(kTagCoinsSpent);
    prompt->setPosition(-30, 30);
    prompt->setScale(0.8f);
    // The fade runs on the empty parent node; without the cascade the coin, the minus and the
    // digits would stay opaque.
    prompt->setCascadeOpacity(true);
    const eng::Sprite* coin = addIcon(*prompt, "icon_jinbi.png", {-20, 30});
    const eng::Sprite* minus = addIcon(*prompt, "icon_shuzi_jian.png", {13, 30});
    NumberLabel* digits = prompt->add(NumberLabel::create("09", "pic/icon_shuzi_28x33(2).png", 28, 33));
    digits->setValue(amount, true);
    digits->setAnchor({0, 1});
    // The digits start to the right of both icons: with a coin 40 wide and a minus 20 wide, x
    // would be 20.
    digits->setPosition(minus->size().width + coin->size().width - 40, 45);
    runPrompt(this, prompt,
              act::sequence(act::moveTo(0.3f, {-30, 85}), act::delay(0.1f), act::fadeOut(0.4f)));
}

// Gains have no guard, so several can be in the air at once; the random drift below helps to keep
// them apart.
void ActionSprite::showCoinsGained(int amount) {
    eng::Node* prompt = add(eng::Node::create(), kCoinPromptDepth);
    prompt->setPosition(0, 40);
    addIcon(*prompt, "icon_jinbi.png", {-11, 0})->setScale(0.3f);
    NumberLabel* digits = prompt->add(NumberLabel::create("09", "extension/shuzi_jinqian_11x19.png", 11, 19));
    digits->setText(":" + std::to_string(amount));  // this picture's ":" glyph is a plus sign
    // Anchored at the left edge, the number grows away from the coin as it gets longer.
    digits->setAnchor({0, 0.5f});
    digits->setPosition(2, 0);

    const int side = eng::random::below(2) == 1 ? 1 : -1;
    // The drift is 0 to 9 points to either side, so x ends between -9 and 9.
    const eng::Vec2 end(side * eng::random::below(10), 90);
    // No flag has to be cleared here, so the prompt can do without promptDoneCallBack.
    prompt->runAction(act::sequence(act::moveTo(0.6f, end), RemoveSelfAndClean::create()));
}

void ActionSprite::showDamage(int damage, bool toEnemy) {
    EnemyHurtFS* number = EnemyHurtFSPool::shared()->getEnemyHurtFS();
    number->setPosition(kOverHead);
    number->run(damage, kDamageRise, toEnemy);
    addChild(number);
}
