#pragma once

#include <functional>
#include <string_view>

#include "extension/advance/TouchDisableLayer.h"

class SpriteButton;

/// What the shortage notice says is short.
enum class NotEnoughKind { Coins = 10, Diamonds = 11 };

/// The older screens' message box. It is made empty and filled by exactly one of its variants. A button
/// clicks and hands the dialog to its handler; closing it (older::dismiss) is the handler's business.
/// Nothing in the game calls action_fadeOut and isAllGunUnClock; only they call onDialogFadeOutFinished.
class GeneralDialog : public TouchDisableLayer {
public:
    using Handler = std::function<void(eng::Node* dialog)>;
    enum class Prompt { NoGun = 0, Leave = 1 };

    static eng::RefPtr<GeneralDialog> create() { return eng::make<GeneralDialog>(); }
    /// An empty dialog over a screen, for the caller to fill.
    static GeneralDialog* open(eng::Node* screen);
    bool init();

    // Messages: `first` answers OK and `second` cancel.
    void initWhetherBuyGunDialog(Handler first, Handler second, int diamonds, int coins);
    void initCannotGamingWithoutGunDialog(Handler first, Handler second, Prompt kind);
    void initCoinsZuanShiXunZhangNotEnough(Handler first, Handler second, NotEnoughKind kind);
    /// Names the level that unlocks the gun; `big` and `small` are shown as they are.
    void initGunHasNotUnClock(Handler first, Handler second, int difficulty, int big, int small);
    void initUnClockPlayerDialog(Handler first, Handler second);

    // The end of a level.
    void initGameFailedDialog(Handler retry, Handler back, Handler revive);
    /// Pays the current level's rewards and unlocks its gun, there and then.
    void initGameWinDialog(Handler retry, Handler nextLevel, int hurtCount);

    void onFirstPressed(eng::Node* sender);
    void onSecondPressed(eng::Node* sender);
    void onRebirthPressed(eng::Node* sender);
    void action_fadeOut();

    /// Every gun of the older store but the gatling.
    static bool isAllGunUnClock();

private:
    void answer(const Handler& handler);
    void onDialogFadeOutFinished();
    /// The frame and the two buttons of a message. Gives the OK button.
    SpriteButton* buildMessage(Handler first, Handler second, std::string_view okFrame = {});
    void buildLevelEnd(Handler first, Handler second, std::string_view title, std::string_view secondLabel);
    void addRewards();
    void addRating(int hurtCount);

    Handler m_onFirst;
    Handler m_onSecond;
    Handler m_onRebirth;
};
