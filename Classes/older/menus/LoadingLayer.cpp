/*
 * Builds a level one step per frame and shows the progress as rising, rippling water. init lays
 * out the tank and schedules update, which raises m_nStep, redraws the water and runs the matching
 * build step on the current level's map. The updates end when runBuildStep returns false. From
 * kShowLevel on, update switches to the game unless the game state is already in the level.
 */
#include "older/menus/LoadingLayer.h"

#include "core/Log.h"
#include "core/Random.h"
#include "extension/utils/MusicHelper.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "stage/Placement.h"
#include "state/GameWorld.h"

namespace {

/// The steps around those of every level's build.
enum OldLevelBuildStep { kUnloadMusic = 0, kShowLevel = 101 };

constexpr int kTipCount = 13;
constexpr int kTagWater = 99;
constexpr eng::Size kWaterWindow{153, 146};
constexpr int kRipple = 10;

}  // namespace

bool LoadingLayer::init() {
    place::sprite(this, "pic/xlording.png", {400, 278});
    m_pWater = place::sprite(this, "pic/xshui.png", {328, 209}, -1, {0, 0});
    m_pWater->setTag(kTagWater);
    // The full picture is kept apart, because showWater replaces the sprite's frame with a narrow
    // window cut from it.
    m_pWaves = m_pWater->frame();
    // The sprite is anchored at its lower left corner, so growing this scale from 0 raises the
    // surface and leaves the bottom in place.
    m_pWater->setScaleY(0);
    showWater();
    place::sprite(this, eng::format("pic/jiazai_%d.png", eng::random::below(kTipCount) + 1), {400, 90});
    scheduleUpdate();
    return true;
}

void LoadingLayer::showWater() {
    if (!m_pWaves) return;
    const float width = m_pWaves->size().width;
    // The window is given in fractions of the picture, hence the divisions by its width.
    const eng::Rect window{m_nWaterOffset / width, 0, kWaterWindow.width / width, 1};
    m_pWater->setFrame(
        eng::make<eng::SpriteFrame>(m_pWaves->texture(), window, eng::Rect({}, kWaterWindow), kWaterWindow));
}

void LoadingLayer::update(float) {
    // A level that is still fading out owns the singletons that the build makes anew.
    if (eng::Director::get().isChangingScene()) return;

    // m_nStep starts at -1, so the first step run is 0, the unloading of the music.
    if (++m_nStep < kFinish) {
        m_pWater->setScaleY(static_cast<float>(m_nStep) / static_cast<int>(kFinish));
        m_nWaterOffset += kRipple;
        // The offset runs 0, 10, up to 150 and then back to 0, since 160 is past the 153 of the
        // window. The window's right edge thus reaches 303, within a picture two windows wide.
        if (m_nWaterOffset >= kWaterWindow.width) m_nWaterOffset = 0;
        showWater();
    }

    const GameWorld& world = *GameWorld::shared();
    if (m_nStep == kUnloadMusic) MusicHelper::shared()->unLoadMusic();
    // Levels are counted from 0 but the map files from 1: big 2 and small 3 load map/3_4f.tmx.
    const std::string map =
        eng::format("map/%d_%df.tmx", world.m_nCurBigLevel + 1, world.m_nCurSmallLevel + 1);
    if (!runBuildStep(m_nStep, map)) return unscheduleUpdate();
    if (m_nStep >= kShowLevel && world.m_nCurSceneId != CurSceneId::InLevel) changeToGaming();
}
