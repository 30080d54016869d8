/*
 * Renders one layer of a sound as samples and turns note names into frequencies. renderLayer()
 * makes the raw wave with source(), then applies drive, filters, vowel and loudness in that order.
 * Randomness comes only from the seed, so the same line, note and seed repeat the same samples.
 */
#include "sounds/Layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "sounds/Track.h"

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// Glides and filters move once in this many samples.
constexpr size_t kControlBlock = 16;

// The order must match kNames in waveOf(), which casts an index to this type.
enum class Wave { Sine, Triangle, Saw, Square, Noise };

Wave waveOf(const Line& line) {
    constexpr std::string_view kNames[] = {"sine", "triangle", "saw", "square", "noise"};
    const auto found = std::ranges::find(kNames, line.keyword);
    if (found == std::end(kNames)) line.fail("\"" + line.keyword + "\" is not a wave");
    return static_cast<Wave>(found - kNames);
}

/// Through the frequencies, evenly in pitch, as `progress` goes from 0 to 1.
double glide(const std::vector<double>& stops, double progress) {
    // Stops of 200, 400 and 100 at progress 0.25 give position 0.5, halfway to the second stop:
    // 200 * 2^0.5, about 283. A single stop is returned as it is, but the list must not be empty.
    const double at = progress * static_cast<double>(stops.size() - 1);
    const auto index = static_cast<size_t>(at);
    return index + 1 >= stops.size()
               ? stops.back()
               : stops[index] * std::pow(stops[index + 1] / stops[index], at - std::floor(at));
}

/// A saw whose jump is rounded over one sample, which keeps high notes free of aliasing.
double saw(double phase, double stride) {
    // `phase` lies within 0 and 1, and `stride` is how far it moves per sample. Both corrections
    // bring the value to 0 at the jump, so the two sides meet there.
    double value = 2 * phase - 1;
    if (phase < stride) value += std::pow(1 - phase / stride, 2);
    if (phase > 1 - stride) value -= std::pow(1 + (phase - 1) / stride, 2);
    return value;
}

double oscillate(Wave wave, double phase, double stride) {
    phase -= std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
        case Wave::Saw: return saw(phase, stride);
        // Two saws half a turn apart make a square: at phase 0.25 it is -0.5 - 0.5 = -1, at 0.75
        // it is 1.
        default: return saw(phase, stride) - saw(std::fmod(phase + 0.5, 1), stride);
    }
}

enum class Pass { Low, Band, High };

/// A two-pole state-variable filter that stays stable while its frequency glides.
std::vector<float> filtered(std::vector<float> samples, Pass pass, const std::vector<double>& hertz,
                            double resonance) {
    // `first` and `second` are the filter's memory and carry over from sample to sample. Only `g`
    // follows the cutoff, so a glide does not disturb them.
    double g = 0, first = 0, second = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlBlock == 0) {
            const double cutoff = glide(hertz, static_cast<double>(i) / static_cast<double>(samples.size()));
            // The tangent grows without limit towards half the sample rate, hence the upper bound.
            g = std::tan(kTurn / 2 * std::clamp(cutoff, 10.0, 18000.0) / kSampleRate);
        }
        const double band = (first + g * (samples[i] - second)) / (1 + g * (g + 1 / resonance));
        const double low = second + g * band;
        first = 2 * band - first;
        second = 2 * low - second;
        samples[i] = static_cast<float>(pass == Pass::Low    ? low
                                        : pass == Pass::Band ? band
                                                             : samples[i] - band / resonance - low);
    }
    return samples;
}

std::vector<float> source(const Line& line, const Note& note, size_t length, unsigned seed) {
    const Wave wave = waveOf(line);
    const auto pitches = line.numbers("pitch", {});
    const auto vibrato = line.numbers("vibrato", {0, 0});
    const auto fm = line.numbers("fm", {0, 0});
    // From cents to a factor: 12 gives about 1.007. Zero gives exactly 1, which the comparison
    // below relies on.
    const double detune = std::exp2(line.number("detune", 0) / 1200);
    const double rough = line.number("rough", 0);
    // minstd_rand starts in the same state for 0 and 1, so seeds from 0 up are moved by one.
    std::minstd_rand generator(seed + 1);
    const auto noise = [&] { return 2.0 * static_cast<double>(generator()) / std::minstd_rand::max() - 1; };

    std::vector<float> samples(length);
    double phase = 0, stride = 0, wander = 0;
    for (size_t i = 0; i < length; ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(length);
        if (i % kControlBlock == 0) {
            // Goes a tenth of the way to a random target between -4 and 4, so the pitch drifts and
            // does not jump. The number is drawn even if `rough` is 0.
            wander += 0.1 * (noise() * 4 - wander);
            // In semitones: 12 doubles the frequency. `vibrato` holds its rate in hertz and its
            // depth.
            const double bend =
                vibrato[1] * std::sin(kTurn * vibrato[0] * static_cast<double>(i) / kSampleRate) +
                rough * wander;
            stride = note.hertz * (pitches.empty() ? 1 : glide(pitches, progress)) * std::exp2(bend / 12) /
                     kSampleRate;
        }
        // Adding up strides keeps the wave continuous when the pitch changes.
        phase += stride;
        // `fm` holds the modulator's frequency ratio and its depth, which fades to nothing by the
        // end of the layer.
        const double bent =
            fm[1] == 0 ? phase : phase + fm[1] * (1 - progress) * std::sin(kTurn * phase * fm[0]) / kTurn;
        double value = wave == Wave::Noise ? noise() : oscillate(wave, bent, stride);
        if (detune != 1)
            value = (value + oscillate(wave, bent * detune + 0.3, stride) +
                     oscillate(wave, bent / detune + 0.7, stride)) /
                    2;
        samples[i] = static_cast<float>(value);
    }
    return samples;
}

}  // namespace

std::vector<float> renderLayer(const Line& line, const Note& note, unsigned seed) {
    line.allowOnly({"at", "gain", "pan", "pitch", "vibrato", "rough", "fm", "detune", "lowpass", "bandpass",
                    "highpass", "q", "vowel", "drive", "attack", "hold", "fall", "tremolo"});
    // `hold` is a multiple of the note's length: 2 on a note of half a second holds for one second
    // before the release begins.
    const double held = note.seconds * line.number("hold", 0);
    const double release = line.number(0);
    if (!(release > 0 && release + held < 30)) line.fail("a layer lasts between 0 and 30 seconds");
    auto samples = source(line, note, static_cast<size_t>((held + release) * kSampleRate), seed);

    const double drive = line.number("drive", 0);
    for (float& sample : samples) sample = drive > 0 ? static_cast<float>(std::tanh(sample * drive)) : sample;
    // The order of this list counts, not that of the line. Filters named together run one after
    // another with the same `q`.
    for (const auto& [key, pass] :
         {std::pair{"lowpass", Pass::Low}, {"bandpass", Pass::Band}, {"highpass", Pass::High}}) {
        if (line.has(key))
            samples = filtered(std::move(samples), pass, line.numbers(key), line.number("q", 0.8));
    }
    if (line.has("vowel")) {
        // A throat's two resonances, gliding from the first pair to the second.
        const auto formants = line.numbers("vowel", {0, 0, 0, 0});
        // Needs the samples before the next line moves them away.
        const auto upper = filtered(samples, Pass::Band, {formants[1], formants[3]}, 7);
        samples = filtered(std::move(samples), Pass::Band, {formants[0], formants[2]}, 5);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = (samples[i] + 0.7f * upper[i]) / 3;
    }

    const double attack = line.number("attack", 0.001);
    const double fall = line.number("fall", 3);
    const auto tremolo = line.numbers("tremolo", {0, 0});
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // With a release of 1 and a fall of 3, loudness is 0.5^3 = 0.125 halfway through. The
        // lower bound keeps rounding from giving pow a negative base.
        const double dying = time <= held ? 1 : std::pow(std::max(0.0, 1 - (time - held) / release), fall);
        const double flutter = 1 - tremolo[1] * (1 - std::cos(kTurn * tremolo[0] * time)) / 2;
        // The rise starts from silence at time 0. With an attack of 0 the first quotient is NaN,
        // and std::min then returns its first argument, 1.
        samples[i] *= static_cast<float>(std::min(1.0, time / attack) * dying * flutter);
    }
    return samples;
}

double noteHertz(const std::string& name, const Line& line) {
    // The place of a letter in this string is its number of semitones above C: D is 2, F is 5, B
    // is 11.
    const size_t semitone = std::string_view("C D EF G A B").find(name.empty() ? '?' : name.front());
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (semitone == std::string_view::npos || (name.size() != 2 && !altered) || !std::isdigit(name.back())) {
        line.fail("\"" + name + "\" is not a note");
    }
    // A4 gives 9 + 0 - 9 = 0 and so 440 hertz. Bb3 gives 11 - 1 - 12 - 9 = -11, about 233 hertz.
    const int fromA4 =
        static_cast<int>(semitone) + (altered ? (name[1] == '#' ? 1 : -1) : 0) + 12 * (name.back() - '4') - 9;
    return 440 * std::exp2(fromA4 / 12.0);
}

}  // namespace bake
