#pragma once

#include <array>

#include "extension/advance/TouchLayer.h"
#include "older/menus/GeneralDialog.h"
#include "scene/Sprite.h"

class NumberLabel;
class SkillUpdateView;
class UIChoosePlayer;
class WuQiLayer;

/// The older store: weapons, skills and heroes behind three tabs, under the player's coins and diamonds. It
/// gives its pages the level-up animation, their dialogs and the spotlights of its tutorial.
/// Nothing in the game calls getm_pChoosePlayer and getm_pJiNengLayer.
class UIStoreLayer : public TouchLayer {
public:
    static eng::RefPtr<eng::Scene> scene() { return eng::Scene::create(create()); }
    static eng::RefPtr<UIStoreLayer> create() { return eng::make<UIStoreLayer>(); }
    UIStoreLayer();
    ~UIStoreLayer() override;
    bool init();

    void onEnterFinished() override { onEnterTransitionDidFinish(); }
    void onEnterTransitionDidFinish() { setTouchEnabled(true); }
    void onExit() override { setTouchEnabled(false); }
    bool onTouchBegan(const eng::Touch& touch) override;
    void update(float) override { updateCurrencyValue(); }
    void updateCurrencyValue();

    // The tabs. JiNeng is "skills".
    void onBuyGunPressed();
    void onJiNengPressed();
    void onPlayerChoosePressed();

    /// Takes a price from the player, or shows the notice of what is short and gives false.
    [[nodiscard]] bool charge(int coins, int diamonds);
    void createUpdateAnimation();

    // Dialogs. Each takes the spotlight down, which would otherwise cover its buttons.
    void showDialog(eng::RefPtr<eng::Node> dialog, int tag = eng::kNoTag);
    void showCoinsZuanShiXunZhangNotEnough(NotEnoughKind kind);
    void onBuZuDialogNoPressed(eng::Node* dialog);  // buzu: "not enough"

    // The tutorial. Steps are StoreLesson values; one spotlight shows at a time.
    void showTeaching(int step, eng::Node* node = nullptr);
    /// Does nothing: whoever finishes a step removes its spotlight by its tag.
    void removeTeaching(int /*step*/) {}
    /// Lifts the step's darkness and holds every touch back until the level-up animation has ended.
    void holdTeaching(int step);

    WuQiLayer* getm_pWuqiLayer() const;
    void setm_pWuqiLayer(eng::RefPtr<WuQiLayer> page);
    SkillUpdateView* getm_pJiNengLayer() const;
    void setm_pJiNengLayer(eng::RefPtr<SkillUpdateView> page);
    UIChoosePlayer* getm_pChoosePlayer() const;
    void setm_pChoosePlayer(eng::RefPtr<UIChoosePlayer> page);
    eng::Sprite* getm_pTiShengSprite() const { return m_pTiShengSprite; }
    void setm_pTiShengSprite(eng::RefPtr<eng::Sprite> sprite) { m_pTiShengSprite = std::move(sprite); }
    eng::Sprite* getm_pDengJiSprite() const { return m_pDengJiSprite; }
    void setm_pDengJiSprite(eng::RefPtr<eng::Sprite> sprite) { m_pDengJiSprite = std::move(sprite); }
    eng::Sprite* getm_pGuangQuanSprite() const { return m_pGuangQuanSprite; }
    void setm_pGuangQuanSprite(eng::RefPtr<eng::Sprite> sprite) { m_pGuangQuanSprite = std::move(sprite); }

private:
    enum Tab { kWeapons, kSkills, kHeroes, kTabCount };

    void showTab(Tab chosen);
    std::array<eng::Sprite*, 3> levelUpSprites() const;
    void dengjiCallBack();
    void guangquanCallBack();
    void guangquanFadeoutCallBack();

    void enterTutorial();
    void teachEquipping();
    void advanceTutorialByTab(int finished, int next);
    void advanceTutorialByUpgrade();
    eng::Node* teachingTarget(int step, eng::Node* given) const;
    void dismissSpotlight();
    bool isDialogOpen() const;

    eng::RefPtr<WuQiLayer> m_pWuqiLayer;
    eng::RefPtr<SkillUpdateView> m_pJiNengLayer;
    eng::RefPtr<UIChoosePlayer> m_pChoosePlayer;
    eng::RefPtr<eng::Sprite> m_pTiShengSprite;    // "UP", from the right
    eng::RefPtr<eng::Sprite> m_pDengJiSprite;     // "LEVEL", from the left
    eng::RefPtr<eng::Sprite> m_pGuangQuanSprite;  // the halo
    std::array<eng::Sprite*, kTabCount> m_tabBackgrounds{};
    std::array<eng::Sprite*, kTabCount> m_tabTitles{};
    NumberLabel* m_pCoinLabel = nullptr;
    NumberLabel* m_pDiamondLabel = nullptr;
};
