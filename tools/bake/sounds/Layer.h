#pragma once

#include <vector>

#include "core/Line.h"

namespace bake {

/// What an instrument's layers are played at. In a sound effect pitches are hertz as they stand.
struct Note {
    double hertz = 1;
    double seconds = 0;  ///< for which the note is held, on top of the layer's own length
};

/// One line such as `saw 0.4 pitch=220,110 lowpass=2000,300`: an oscillator, its filters and its envelope.
std::vector<float> renderLayer(const Line& line, const Note& note, unsigned seed);

/// Of "A4", "F#2" or "Bb3".
double noteHertz(const std::string& name, const Line& line);

}  // namespace bake
