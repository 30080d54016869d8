/*
 * Plays effects and music through eng::audio, behind one shared object that is made on first use.
 * The two are muted differently: an effect is not started at all, while a track is started at
 * volume 0, so that it can be made audible later without a restart. Effects are preloaded and
 * unloaded in groups, separately from playing them.
 */
#include "extension/utils/MusicHelper.h"

#include <algorithm>
#include <utility>

#include "audio/Audio.h"
#include "extension/utils/GameResetStep.h"

namespace {

constexpr const char* kCommonEffects[] = {
    "click",      "roll_page", "openwindows", "equip",     "levelup",      "reload",      "gun_ak",
    "gun_sandan", "gun_juji",  "gun_daodan",  "gun_laser", "gun_jiatelin", "zombie_hit",  "jiaobu",
    "alert",      "boom",      "c4_boom",     "coin_drop", "coin_pickup",  "debuff_drop", "debuff_get",
    "zuanshi",    "heart",     "jiangshi1",   "jiangshi2", "jiangshi3",    "mbox",        "taskaccept",
    "taskdone",   "trap_fire", "zombie_dead", "victor",    "failure",      "buff_get",    "hurt",
    "skillboom",  "levelwin",  "gun_liudan",  "boss_out",  "boss_dead"};

MusicHelper* instance = nullptr;
const GameResetStep forget([] { MusicHelper::purgeShared(); });

void preload(const std::vector<std::string>& files) {
    std::ranges::for_each(files, eng::audio::preloadEffect);
}

void unload(const std::vector<std::string>& files) {
    std::ranges::for_each(files, eng::audio::unloadEffect);
}

}  // namespace

MusicHelper* MusicHelper::shared() {
    if (!instance) instance = new MusicHelper;
    return instance;
}

// Audio is closed even when no helper was ever made. The pointer is null before the delete runs,
// so the next shared() builds a new helper; pointers obtained earlier dangle.
void MusicHelper::purgeShared() {
    eng::audio::close();
    delete std::exchange(instance, nullptr);
}

// Only builds the paths, "click" becoming "raw/click.mp3"; loadCOMMONEffect does the preloading.
MusicHelper::MusicHelper() {
    for (const char* name : kCommonEffects) m_vCommonEffects.push_back(std::string("raw/") + name + ".mp3");
}

// With effects off the caller gets kNoEffect, and a loop refused here is not started later by
// turning them on.
int MusicHelper::playEffect(const std::string& file, bool loop) {
    return m_bPlayEffect ? eng::audio::playEffect(file, loop) : kNoEffect;
}

void MusicHelper::stopEffect(int id) {
    eng::audio::stopEffect(id);
}

void MusicHelper::playMusic(const std::string& file, bool loop) {
    // The old track goes first, its data released, even when the same file is asked for again.
    unLoadMusic();
    loadMusic(file);
    // The volume comes first, so that not even the first instant of a muted track is heard.
    if (m_bPlayMusic) {
        resumeMusic();
    } else {
        pauseMusic();
    }
    eng::audio::playMusic(file, loop);
}

void MusicHelper::loadMusic(const std::string& file) {
    eng::audio::preloadMusic(file);
}

void MusicHelper::unLoadMusic() {
    stopMusic(true);
}

void MusicHelper::stopMusic(bool releaseData) {
    eng::audio::stopMusic(releaseData);
}

// Changes the volume alone: neither the track nor m_bPlayMusic is touched, so the next playMusic
// still follows the flag.
void MusicHelper::pauseMusic() {
    eng::audio::setMusicVolume(0);
}

void MusicHelper::resumeMusic() {
    eng::audio::setMusicVolume(1);
}

void MusicHelper::loadUIEffect() {
    preload(m_vUIEffects);
}

void MusicHelper::loadGAMEEffect() {
    preload(m_vGameEffects);
}

void MusicHelper::loadCOMMONEffect() {
    preload(m_vCommonEffects);
}

void MusicHelper::unLoadUIEffect() {
    unload(m_vUIEffects);
}

void MusicHelper::unLoadGAMEEffect() {
    unload(m_vGameEffects);
}

void MusicHelper::unLoadCOMMONEffect() {
    unload(m_vCommonEffects);
}
