#pragma once

#include <array>

#include "extension/utils/GunType.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"

class GunUpdateLayer;
class SelectGunScrollView;
class SpriteButton;

/// The older store's weapon (wuqi) page: the four gun slots, the column of gun cards, the upgrade panel and
/// the way into the level.
class WuQiLayer : public eng::Layer {
public:
    /// The page's origin in the window; its parts hang below it.
    static constexpr float kTop = 412;

    static eng::RefPtr<WuQiLayer> create() { return eng::make<WuQiLayer>(); }
    bool init();
    void update(float dt) override;

    static GunType getGunTypeByItemId(int item);

    // The slots. The bag edits slot m_nCurPressBtn.
    void updateFourButtonShow();
    void changeButtonSprite(SpriteButton* button, GunType gun);
    void equipGun(GunType gun);
    void unLoadPressedGun();
    void showEquipGunDialog();
    void updateAllSelectGunItemView();
    bool isCurEquipGunIsNone() const;

    void onOneBtnPressed() { onSlotPressed(0); }
    void onTwoBtnPressed() { onSlotPressed(1); }
    void onThreeBtnPressed() { onSlotPressed(2); }
    void onFourBtnPressed() { onSlotPressed(3); }
    void onStartGamePressed();
    void onReturnPressed();
    void onTaskPressed();

    SelectGunScrollView* getslectGunView() const { return slectGunView; }
    void setslectGunView(SelectGunScrollView* column) { slectGunView = column; }
    int getm_nCurPressBtn() const { return m_nCurPressBtn; }
    void setm_nCurPressBtn(int slot) { m_nCurPressBtn = slot; }
    eng::Sprite* getm_pEqupGunSelect() const { return m_pEqupGunSelect; }
    void setm_pEqupGunSelect(eng::RefPtr<eng::Sprite> marker) { m_pEqupGunSelect = std::move(marker); }
    GunUpdateLayer* getUpdatePanel() const { return m_pUpdatePanel; }
    SpriteButton* getStartButton() const { return m_pStartButton; }

private:
    void addTaskButton();
    void addSlot(int slot);
    void addColumn();
    void onSlotPressed(int slot);
    void onSlotsChanged();
    void equipGunDialogShowCallBack();
    void cannotGamingWithOutGunYesCallBack(eng::Node* prompt);
    void cannotGamingWithOutGunNoCallBack(eng::Node* prompt);

    std::array<SpriteButton*, GunSlot::kButtonCount> m_slotButtons{};
    SelectGunScrollView* slectGunView = nullptr;
    int m_nCurPressBtn = 0;
    eng::RefPtr<eng::Sprite> m_pEqupGunSelect;  // bobs over the slot being edited
    GunUpdateLayer* m_pUpdatePanel = nullptr;
    SpriteButton* m_pStartButton = nullptr;
};
