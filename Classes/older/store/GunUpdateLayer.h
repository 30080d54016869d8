#pragma once

#include <array>

#include "extension/utils/GunType.h"
#include "scene/Layer.h"

namespace eng {
class BitmapLabel;
class Sprite;
}  // namespace eng

class NumberLabel;
class SpriteButton;

/// The older store's upgrade panel: four attributes of the selected gun, each raised a grade for diamonds.
class GunUpdateLayer : public eng::Layer {
public:
    static eng::RefPtr<GunUpdateLayer> create() { return eng::make<GunUpdateLayer>(); }
    bool init();

    void updateFourLinePointUI();
    void updateGunNameSprite();
    /// Makes sure that the damage button can be pressed, with another bought gun if need be; false when no
    /// gun will do.
    bool selectUpgradableGun();

    void onHurtUpdatePressed();
    void onShootSpeedUpdatePressed() { upgrade(kShootSpeed); }
    void onGunCapacityPressed() { upgrade(kCapacity); }
    void onLoadSpeedPressed() { upgrade(kLoadSpeed); }

    SpriteButton* getm_pBtnHurtUpdate() const { return m_pBtnHurtUpdate; }
    void setm_pBtnHurtUpdate(SpriteButton* button) { m_pBtnHurtUpdate = button; }

private:
    enum { kHurt, kShootSpeed, kCapacity, kLoadSpeed, kRowCount };
    static constexpr int kPointCount = 7;

    struct Row {
        std::array<eng::Sprite*, kPointCount> points{};
        eng::BitmapLabel* value = nullptr;
        NumberLabel* price = nullptr;
        SpriteButton* button = nullptr;
        eng::Sprite* diamond = nullptr;
    };

    void initFourLinePointUI();
    void showRow(const Row& row, GunAttribute attribute);
    void upgrade(int row);

    std::array<Row, kRowCount> m_rows;
    SpriteButton* m_pBtnHurtUpdate = nullptr;  // where the tutorial points
    eng::Sprite* m_pGunName = nullptr;
};
