#pragma once

#include <functional>
#include <string>

#include "ingame/LevelPayout.h"
#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayer.h"

namespace eng {
class Timeline;
}

/// The results of a level or of a sweep. It pays the reward as it is built, stamps the grade, counts the
/// amounts up and offers the five-fold ("wubei") reward. Its closing is what marks a story level as won.
/// Nothing in the game calls getAnimationNameByIndex and uiEefect.
class uiWinLaye : public uiBaseLayer {
public:
    /// `coins` and `diamonds` take the place of the award in the endless and reward modes.
    static eng::RefPtr<uiWinLaye> create(const eng::ValueMap& award, int grade, bool isSweep, int coins,
                                         int diamonds) {
        return eng::make<uiWinLaye>(grade, award, isSweep, coins, diamonds);
    }
    bool init(int grade, const eng::ValueMap& award, bool isSweep, int coins, int diamonds);
    void onEnter() override;
    void onExit() override;

    /// Run by the next button, in place of leaving for the menus.
    void bindCloseCallBack(std::function<void()> callback) { m_onClose = std::move(callback); }

    /// Starts the count-up and brings the grade's stamp down.
    void nextUI();
    /// The stamp has landed.
    void nextA();
    void update(float dt) override;
    /// Finishes the count-up.
    bool onTouchBegan(const eng::Touch& touch) override;
    /// A livelier opening effect than the one it enters with.
    void uiEefect();
    std::string getAnimationNameByIndex() const;

    /// Stores the level's best grade and unlocks the weapon that goes with the level.
    void unlockweapon();
    void wubeiSuccess();
    /// Presses the five-fold button.
    void onWubeiPressed();

    void menuWubeijiangliCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuNextCallback(eng::Widget* sender, eng::TouchPhase phase);
    /// Sweeps the level again.
    void menuSaodangCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuExitCallback(eng::Widget* sender, eng::TouchPhase phase);

private:
    /// What has ended. Also the number of the screen's title.
    enum class Occasion { Level, Sweep, EndlessRun, AwardRun, Count };

    /// True of story and doufu levels, played or swept.
    bool isProgress() const { return m_eOccasion == Occasion::Level || m_eOccasion == Occasion::Sweep; }
    void settle(const eng::ValueMap& award, int coins, int diamonds);
    void countDailyTasks() const;
    void buildView();
    void showMaterials();
    void showFigures();
    void disableFiveFold();
    eng::Timeline* playGrade();

    SceneView m_view;
    Occasion m_eOccasion = Occasion::Level;
    int m_nGrade = kBestGrade;
    LevelPayout m_payout;
    std::array<int, LevelPayout::kLineCount> m_shown{};
    eng::Button* m_pFiveFold = nullptr;
    eng::Timeline* m_pFiveFoldTimeline = nullptr;  ///< Held by the root while it plays, which is for ever.
    std::function<void()> m_onClose;
};
