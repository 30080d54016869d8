/*
 * Lists the reward screens with the functions that open them. All but uidenglu cover the home map
 * and are added to it, so uiHomeScene::layerhome must exist by then; uidenglu goes straight onto
 * the scene it is given.
 */
#include "ui/common/MenuKit.h"
#include "ui/common/ScreenEntry.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"
#include "ui/rewards/uiDayJIangli.h"
#include "ui/rewards/uichengjiu.h"
#include "ui/rewards/uidenglu.h"
#include "ui/rewards/uimDayRenwuLaye.h"
#include "ui/rewards/uizhanpan.h"

namespace {

using enum ScreenEntry::Over;

template <class Popup>
Popup* coverMapWith(const eng::RefPtr<Popup>& popup) {
    menu::showCover(uiHomeScene::layerhome);
    return uiHomeScene::layerhome->add(popup);
}

template <class Popup>
void openOverMap(eng::Node&) {
    coverMapWith(Popup::create())->uiEefect();
}

// Shows the existing tasks layer instead of creating one, so updateView is needed to refresh it.
void openTasks(eng::Node&) {
    uimDayRenwuLaye* tasks = coverMapWith(uiHomeScene::layerDayRenwu);
    tasks->uiEefect(uimDayRenwuLaye::kDailyTab);
    tasks->updateView();
}

constexpr ScreenEntry kScreens[] = {
    {"uimDayRenwuLaye", Home, openTasks},
    {"uizhanpan", Home, openOverMap<uizhanpan>},
    {"uidenglu", Home, [](eng::Node& scene) { scene.add(uidenglu::create())->uiEefect(); }},
    {"uiDayJIangli", Home, openOverMap<uiDayJIangli>},
    {"uichengjiu", Home, openOverMap<uichengjiu>},
};

}  // namespace

std::span<const ScreenEntry> rewardScreens() {
    // The table is static, so the span stays valid.
    return kScreens;
}
