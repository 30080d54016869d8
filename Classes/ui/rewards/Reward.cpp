/*
 * Hands a reward's amount to the game state that keeps its kind, and animates its icon.
 */
#include "ui/rewards/Reward.h"

#include "actions/Actions.h"
#include "scene/Node.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"

void Reward::pay() const {
    switch (kind) {
        case Kind::Nothing: break;
        case Kind::Coins: GameWorld::shared()->alterCoinsNum(amount, true); break;
        case Kind::Diamonds: GameWorld::shared()->alterZuanShiNum(amount); break;
        case Kind::Tickets: uiTools::getInstance()->setsaodangquanNum(amount); break;
    }
}

void flyRewardIcon(eng::Node* icon, eng::Vec2 from, eng::Vec2 to, std::function<void()> onArrival) {
    namespace act = eng::act;
    // Ends a flight still under way, whose onArrival then does not run.
    icon->stopAllActions();
    icon->setVisible(true);
    icon->setPosition(from);
    icon->setScale(0);
    // Runs alongside the flight: the icon is full size after 0.2 of the 0.5 seconds.
    icon->runAction(act::scaleTo(0.2f, 1));
    icon->runAction(act::sequence(act::moveTo(0.5f, to), act::hide(), act::call(std::move(onArrival))));
}
