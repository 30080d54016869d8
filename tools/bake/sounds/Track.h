#pragma once

#include <string>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

/// Stereo sound being mixed and mastered.
class Track {
public:
    /// `pan` runs from -1 (left) to 1.
    void add(const std::vector<float>& samples, double startSeconds, double gain, double pan);
    /// Adds the reflections of a room; `size` is about the seconds that they ring for.
    void addRoom(double wet, double size);
    /// Cuts the track to a loop, with whatever rang on past its end laid over its start.
    void foldIntoLoop(double seconds);
    /// Sets the loudest tenth of a second to `decibels`, rounds off the peaks and quietens both ends.
    void master(double decibels);

    bool isEmpty() const { return m_channels[0].empty(); }
    /// With the header by which a decoder trims the encoder's padding, so that a loop has no gap.
    std::string mp3() const;

private:
    void lengthenTo(size_t samples);

    std::vector<float> m_channels[2];
};

}  // namespace bake
