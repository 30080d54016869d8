#pragma once

#include "scene/Layer.h"

class uiEquip;
class uiHome;
class uimDayRenwuLaye;
class uiWeapon;

/// The scene of all menus between two levels. The loading screen builds its four layers, which live until
/// the scene goes. Exactly one of the first three is visible; the home map adds the tasks screen to itself
/// whenever that is opened.
class uiHomeScene : public eng::Scene {
public:
    static eng::RefPtr<uiHomeScene> create() { return eng::make<uiHomeScene>(); }
    ~uiHomeScene() override;

    /// Adds the three full-screen layers, with the map showing.
    void addLayers();
    static void releaseLayers();

    // Each shows one layer, hides the other two and plays its entrance.
    static void showMap();
    static void showEquipment();
    static void showWeapons(int weapon);

    static eng::RefPtr<uiHome> layerhome;
    static eng::RefPtr<uiWeapon> layerWuqi;             // wuqi: weapons
    static eng::RefPtr<uiEquip> layerZhangbei;          // zhuangbei: equipment
    static eng::RefPtr<uimDayRenwuLaye> layerDayRenwu;  // renwu: tasks

private:
    static void showOnly(const eng::Node* shown);
};
