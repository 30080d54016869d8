/*
 * Plays effects on a fixed set of mixer channels, and one piece of music beside them, through
 * SDL_mixer. playEffect() gets the samples from soundOf(), lets channelFor() choose a channel and
 * records a voice there, whose id later leads back to the channel. The records are kept even while
 * no device is open, so ids, looping effects and the current music can still be asked for. All of
 * it lives in the one State.
 */
#include "audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "core/Files.h"
#include "core/Log.h"
#include "core/NameMap.h"
#include "core/TestReset.h"

namespace eng::audio {
namespace {

constexpr int kVoices = 32;
/// More copies of one sound than this only make it louder.
constexpr int kMostCopies = 4;
/// The mixer adds its voices without a limiter, so each leaves room for the others.
constexpr float kEffectLevel = 0.55f;
constexpr float kMusicLevel = 0.5f;

struct Sound {
    std::string path;  ///< empty when the file is missing
    // Also null when the sound was looked up without a device or could not be loaded; playEffect()
    // then still gives out an id.
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples{nullptr, Mix_FreeChunk};
};

/// Voice n plays on the mixer's channel n.
struct Voice {
    // 0 for a channel that is unused or was silenced. A sound that simply ran out keeps its id
    // here until the channel is taken again.
    int id = 0;
    std::string file;
    bool loops = false;
};

struct State {
    bool open = false;
    int lastId = 0;
    NameMap<Sound> sounds;
    std::array<Voice, kVoices> voices;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
    // Stays set after stopMusic() without release, so the same file can start again without
    // loading, while playingMusic is cleared by each stop.
    std::string loadedMusic;
    std::string playingMusic;
    float musicVolume = 1;
};

/// Never destroyed: the mixer's thread may still be reading it when the process ends.
State& g = *new State;

// Levels are cut off at 1 after scaling: an effect with gain 1 gets 0.55 of the mixer's maximum,
// and one with gain 2 gets the maximum, not 1.1 of it.
int toVolume(float level) {
    return static_cast<int>(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

std::string locate(std::string_view file) {
    std::string path = files::resolve(file);
    if (path.empty()) reportMissing("sound", file);
    return path;
}

const Sound& soundOf(std::string_view file) {
    static const ResetStep forgettable([] { g.sounds.clear(); });
    return cached(g.sounds, file, [&] {
        Sound sound{locate(file)};
        if (!g.open || sound.path.empty()) return sound;
        sound.samples.reset(Mix_LoadWAV(sound.path.c_str()));
        if (!sound.samples) logError("%s: %s", sound.path.c_str(), Mix_GetError());
        return sound;
    });
}

// A loop counts as busy even without a device, so its record survives until it is stopped. Any
// other sound is then free at once.
bool isBusy(int channel) {
    return g.voices[channel].loops || (g.open && Mix_Playing(channel));
}

/// A free channel; else that of the oldest copy of the sound, or of the oldest sound that does not loop.
int channelFor(std::string_view file) {
    int copies = 0;
    for (int channel = 0; channel < kVoices; ++channel)
        copies += isBusy(channel) && g.voices[channel].file == file;
    // The lowest rank wins: voices that do not loop come first, then wanted channels, then the
    // lowest id, which is the oldest. If one sound already plays as ids 3, 7, 8 and 9, none
    // looping, a fifth copy takes the channel of 3 even when others are free. A loop gives way
    // only when all channels loop.
    const auto rank = [&](int channel) {
        const Voice& voice = g.voices[channel];
        const bool wanted = copies >= kMostCopies ? isBusy(channel) && voice.file == file : !isBusy(channel);
        return std::tuple(voice.loops, !wanted, voice.id);
    };
    int best = 0;
    for (int channel = 1; channel < kVoices; ++channel) {
        if (rank(channel) < rank(best)) best = channel;
    }
    return best;
}

void silence(int channel) {
    g.voices[channel] = {};
    if (g.open) Mix_HaltChannel(channel);
}

template <class Apply>
void withVoice(int id, Apply apply) {
    const auto found = std::ranges::find(g.voices, id, &Voice::id);
    // Unused voices have id 0, so without this check a 0 from a failed playEffect() would match
    // one of them. The id of a voice that has since been replaced is not found, and nothing
    // happens.
    if (id > 0 && found != g.voices.end()) apply(static_cast<int>(found - g.voices.begin()));
}

}  // namespace

bool open() {
    if (g.open) return true;
    g.open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (!g.open) return false;
    // SDL_mixer starts with fewer channels than there are voices.
    Mix_AllocateChannels(kVoices);
    // Sounds looked up before the device was open are cached without samples and have to be loaded
    // again.
    g.sounds.clear();
    return true;
}

// Samples and music are released while the mixer is still open, and only after nothing plays them.
void close() {
    stopAllEffects();
    stopMusic(true);
    g.sounds.clear();
    if (std::exchange(g.open, false)) Mix_CloseAudio();
}

int playEffect(std::string_view file, bool loop, float gain) {
    const Sound& sound = soundOf(file);
    if (sound.path.empty()) return 0;
    const int channel = channelFor(file);
    g.voices[channel] = {++g.lastId, std::string(file), loop};
    if (sound.samples) {
        // Set before the start, as the channel still has the volume of its previous sound.
        Mix_Volume(channel, toVolume(gain * kEffectLevel));
        // The mixer counts extra rounds here, so 0 plays once; Mix_PlayMusic() counts whole plays
        // and takes 1 for that.
        Mix_PlayChannel(channel, sound.samples.get(), loop ? -1 : 0);
    }
    return g.lastId;
}

void stopEffect(int id) {
    withVoice(id, silence);
}

void stopAllEffects() {
    for (int channel = 0; channel < kVoices; ++channel) silence(channel);
}

void pauseAllEffects() {
    if (g.open) Mix_Pause(-1);
}

void resumeAllEffects() {
    if (g.open) Mix_Resume(-1);
}

void preloadEffect(std::string_view file) {
    soundOf(file);
}

void unloadEffect(std::string_view file) {
    // Channels must be silenced before the samples they play from are freed.
    for (int channel = 0; channel < kVoices; ++channel) {
        if (g.voices[channel].file == file) silence(channel);
    }
    g.sounds.erase(std::string(file));
}

std::vector<std::string> loopingEffects() {
    std::vector<std::string> files;
    for (const Voice& voice : g.voices) {
        if (voice.loops) files.push_back(voice.file);
    }
    return files;
}

void preloadMusic(std::string_view file) {
    // Returning early lets a running track go on when its own file is asked for again. Any other
    // file stops the music first, even if that file then turns out to be missing.
    if (g.loadedMusic == file) return;
    stopMusic(true);
    const std::string path = locate(file);
    if (path.empty()) return;
    g.loadedMusic = file;
    if (!g.open) return;
    g.music.reset(Mix_LoadMUS(path.c_str()));
    if (!g.music) logError("%s: %s", path.c_str(), Mix_GetError());
}

void playMusic(std::string_view file, bool loop) {
    preloadMusic(file);
    // Empty when the file is missing, because preloadMusic() has then cleared the loaded name.
    g.playingMusic = g.loadedMusic;
    // A volume set while no device was open was only remembered, so the mixer is told now.
    setMusicVolume(g.musicVolume);
    if (g.music) Mix_PlayMusic(g.music.get(), loop ? -1 : 1);
}

void stopMusic(bool releaseData) {
    if (g.open) Mix_HaltMusic();
    g.playingMusic.clear();
    if (!releaseData) return;
    g.music.reset();
    g.loadedMusic.clear();
}

void pauseMusic() {
    if (g.open) Mix_PauseMusic();
}

void resumeMusic() {
    if (g.open) Mix_ResumeMusic();
}

void setMusicVolume(float volume) {
    g.musicVolume = std::clamp(volume, 0.0f, 1.0f);
    // Only the mixer gets the scaled level; musicVolume() gives back the value that was set,
    // within 0 to 1.
    if (g.open) Mix_VolumeMusic(toVolume(g.musicVolume * kMusicLevel));
}

float musicVolume() {
    return g.musicVolume;
}

const std::string& currentMusic() {
    return g.playingMusic;
}

}  // namespace eng::audio
