#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Sound effects and one music track. Until open() succeeds everything works, but silently.
namespace eng::audio {

/// False when there is no sound device.
bool open();
/// Stops everything and lets go of the device.
void close();

/// Gives an id that is never used again, or 0 when the file is missing.
int playEffect(std::string_view file, bool loop = false, float gain = 1);
void stopEffect(int id);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();
void preloadEffect(std::string_view file);
void unloadEffect(std::string_view file);
/// Files of the looped effects that have not been stopped.
std::vector<std::string> loopingEffects();

void preloadMusic(std::string_view file);
void playMusic(std::string_view file, bool loop);
void stopMusic(bool releaseData = false);
void pauseMusic();
void resumeMusic();
/// 0 to 1. The track runs on at volume 0.
void setMusicVolume(float volume);
float musicVolume();
/// The file of the running track, or empty.
const std::string& currentMusic();

}  // namespace eng::audio
