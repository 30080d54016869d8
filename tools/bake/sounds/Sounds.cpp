// Bakes the ".sound" sources into MP3 files.
#include <cmath>
#include <map>

#include "core/Module.h"
#include "core/Text.h"
#include "sounds/Layer.h"
#include "sounds/Track.h"

namespace bake {
namespace {

/// Mixes the layers and the played instruments of one sound.
class Mixer {
public:
    // The map is only borrowed, as are the lines that it points to, so both must outlive the
    // mixer.
    explicit Mixer(const std::map<std::string, const Line*>& instruments) : m_instruments(instruments) {}

    // Serves one sound only, since the track keeps what was added. The room comes before the loop,
    // so that its ringing is folded back to the start too, and mastering comes last because it
    // measures the loudness of all the rest.
    std::string mp3(const Line& sound) {
        sound.allowOnly({"level", "room", "loop"});
        for (const Line& line : sound.children)
            line.keyword == "play" ? play(line) : addLayer(line, {}, 0, 1, 0);
        if (m_track.isEmpty()) sound.fail("the sound has no layers");
        const auto room = sound.numbers("room", {0, 0});
        if (room[0] > 0) m_track.addRoom(room[0], room[1]);
        if (sound.has("loop")) m_track.foldIntoLoop(sound.number("loop", 0));
        m_track.master(sound.number("level", -15));
        return m_track.mp3();
    }

private:
    // Gains multiply and pans and start times add up. The running count gives each layer of a
    // sound its own seed, and the same seeds on every bake.
    void addLayer(const Line& layer, const Note& note, double start, double gain, double pan) {
        m_track.add(renderLayer(layer, note, m_layers++), start + layer.number("at", 0),
                    gain * layer.number("gain", 1), pan + layer.number("pan", 0));
    }

    /// Each word lasts one step: a note, a chord joined by "+", "x" or a softer "o" for a drum, "-" to hold
    /// the word before, or "." to rest.
    void play(const Line& line) {
        line.allowOnly({"at", "step", "gain", "pan", "transpose"});
        const auto instrument = m_instruments.find(line.arg(0));
        if (instrument == m_instruments.end()) line.fail("there is no instrument \"" + line.arg(0) + "\"");
        auto words = split(line.arg(1), ' ');
        // An empty word would count as a step and delay every note after it.
        std::erase(words, "");
        const double step = line.number("step", 0.125);
        // Twelve semitones double the pitch: 12 gives 2, -12 gives 0.5.
        const double shift = std::exp2(line.number("transpose", 0) / 12);
        // With a step of 0.125, "A4 - . x" holds A4 from 0 for 0.25 seconds and strikes the drum
        // at 0.375. The holds stay in the list, so that a word's index still tells its time.
        for (size_t first = 0; first < words.size(); ++first) {
            if (words[first] == "." || words[first] == "-") continue;
            size_t steps = 1;
            while (first + steps < words.size() && words[first + steps] == "-") ++steps;
            for (const std::string& name : split(words[first], '+')) {
                const bool isDrum = name == "x" || name == "o";
                const Note note{isDrum ? 1 : noteHertz(name, line) * shift,
                                step * static_cast<double>(steps)};
                const double start = line.number("at", 0) + step * static_cast<double>(first);
                for (const Line& layer : instrument->second->children) {
                    addLayer(layer, note, start, line.number("gain", 1) * (name == "o" ? 0.45 : 1),
                             line.number("pan", 0));
                }
            }
        }
    }

    const std::map<std::string, const Line*>& m_instruments;
    Track m_track;
    unsigned m_layers = 0;
};

void bakeSounds(Job& job, const std::string& source) {
    // Filled while the lines are read, so an instrument must stand above the sounds that play it,
    // and a second one of the same name replaces it for the sounds below.
    std::map<std::string, const Line*> instruments;
    const Lines lines = job.source(source);
    for (const Line& line : lines) {
        if (line.keyword == "instrument") {
            instruments[line.arg(0)] = &line;
        } else if (line.keyword == "sound") {
            blaming(line, [&] { job.write(line.arg(0), Mixer(instruments).mp3(line)); });
        } else {
            line.fail("\"" + line.keyword + "\" is neither a sound nor an instrument");
        }
    }
}

}  // namespace

void planSounds(Plan& plan) {
    plan.addForEach(".sound", bakeSounds);
}

}  // namespace bake
