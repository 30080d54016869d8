#pragma once

#include <string>
#include <vector>

// The game's one way to play music and sound effects, with the settings screens' two switches.
// Nothing in the game calls loadGAMEEffect, unLoadCOMMONEffect, unLoadGAMEEffect and unLoadUIEffect.
class MusicHelper {
public:
    static constexpr int kNoEffect = -1;

    static MusicHelper* shared();
    static void purgeShared();

    int playEffect(const std::string& file, bool loop = false);  // kNoEffect while effects are off
    void stopEffect(int id);

    void playMusic(const std::string& file, bool loop);
    void loadMusic(const std::string& file);
    void unLoadMusic();
    void stopMusic(bool releaseData);
    // These two only change the volume: the track runs on.
    void pauseMusic();
    void resumeMusic();

    void loadUIEffect();
    void loadGAMEEffect();
    void loadCOMMONEffect();
    void unLoadUIEffect();
    void unLoadGAMEEffect();
    void unLoadCOMMONEffect();

    bool getm_bPlayMusic() const { return m_bPlayMusic; }
    void setm_bPlayMusic(bool on) { m_bPlayMusic = on; }
    bool getm_bPlayEffect() const { return m_bPlayEffect; }
    void setm_bPlayEffect(bool on) { m_bPlayEffect = on; }

private:
    MusicHelper();

    bool m_bPlayMusic = true;
    bool m_bPlayEffect = true;
    std::vector<std::string> m_vGameEffects;
    std::vector<std::string> m_vUIEffects;
    std::vector<std::string> m_vCommonEffects;
};
