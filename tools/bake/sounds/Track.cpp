/*
 * Gathers mono samples into two channels, then shapes them and encodes them as MP3. Samples are
 * added first, as the later steps work on the whole track in place. Room echoes lengthen it,
 * folding cuts it to the loop, and mastering sets the level that the encoder gets. Both channels
 * keep the same length throughout, which mastering and encoding rely on when they read it from the
 * first.
 */
#include "sounds/Track.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <stdexcept>

namespace bake {
namespace {

/// Leaves room for the encoder's overshoot.
constexpr double kCeiling = 0.8;

size_t toSamples(double seconds) {
    return static_cast<size_t>(std::max(0.0, std::round(seconds * kSampleRate)));
}

/// Parallel damped echoes, smeared by two all-pass filters.
std::vector<float> reflections(const std::vector<float>& dry, double size, size_t stagger) {
    std::vector<float> wet(dry.size());
    for (const size_t spacing : {1031, 1213, 1409, 1601, 1789}) {
        const size_t delay = spacing + stagger;
        // An echo fades to a thousandth after `size` seconds, whatever its delay. For 1031 samples
        // and a size of 1, each pass keeps about 0.85.
        const auto feedback =
            static_cast<float>(std::pow(0.001, static_cast<double>(delay) / kSampleRate / size));
        std::vector<float> line = dry;
        float dulled = 0;
        for (size_t i = delay; i < dry.size(); ++i) {
            // Moves only partway to each delayed sample, so high frequencies die away sooner than
            // low ones.
            dulled += 0.45f * (line[i - delay] - dulled);
            line[i] += feedback * dulled;
            wet[i] += dulled / 5;
        }
    }
    for (const size_t delay : {431, 157}) {
        // The filter needs its untouched input as well as its own earlier output, which overwrites
        // `wet`.
        const std::vector<float> in = wet;
        for (size_t i = delay; i < wet.size(); ++i) wet[i] = in[i - delay] + 0.6f * (wet[i - delay] - in[i]);
    }
    return wet;
}

}  // namespace

void Track::lengthenTo(size_t samples) {
    for (auto& channel : m_channels) channel.resize(std::max(channel.size(), samples));
}

void Track::add(const std::vector<float>& samples, double startSeconds, double gain, double pan) {
    const size_t start = toSamples(startSeconds);
    lengthenTo(start + samples.size());
    // Keeps the power even across the pan: in the middle both sides get 0.707 of the gain, at -1
    // the left gets all of it.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const double gains[] = {gain * std::cos(angle), gain * std::sin(angle)};
    for (int side = 0; side < 2; ++side) {
        for (size_t i = 0; i < samples.size(); ++i)
            m_channels[side][start + i] += static_cast<float>(samples[i] * gains[side]);
    }
}

void Track::addRoom(double wet, double size) {
    // The reflections are only as long as their input, so the silence for them to ring into must
    // be there first.
    lengthenTo(m_channels[0].size() + toSamples(size * 0.7));
    for (size_t side = 0; side < 2; ++side) {
        const std::vector<float> room = reflections(m_channels[side], size, 29 * side);
        for (size_t i = 0; i < room.size(); ++i) m_channels[side][i] += static_cast<float>(room[i] * wet);
    }
}

void Track::foldIntoLoop(double seconds) {
    const size_t length = std::max<size_t>(1, toSamples(seconds));
    for (auto& channel : m_channels) {
        // The remainder wraps a tail longer than the loop as often as needed: in a loop of 2
        // seconds, what sounds at 5 lands at 1.
        for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

void Track::master(double decibels) {
    const size_t length = m_channels[0].size();
    const size_t window = toSamples(0.1);
    const auto power = [&](size_t i) {
        return (std::pow(m_channels[0][i], 2) + std::pow(m_channels[1][i], 2)) / 2;
    };
    double energy = 0, loudest = 0;
    for (size_t i = 0; i < length; ++i) {
        // A running sum over the last 0.1 seconds: each sample enters once and leaves 4410 samples
        // later.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, energy);
    }
    if (!(loudest > 0) || !std::isfinite(loudest))
        throw std::runtime_error("the sound is silent or runs away");
    const double gain = std::pow(10, decibels / 20) / std::sqrt(loudest / static_cast<double>(window));
    for (auto& channel : m_channels) {
        for (size_t i = 0; i < length; ++i) {
            const double edge =
                std::min({1.0, static_cast<double>(i) / 16, static_cast<double>(length - 1 - i) / 96});
            // Quiet samples pass almost unchanged, while loud ones bend towards the ceiling: 0.8
            // after the gain comes out as about 0.61.
            channel[i] = static_cast<float>(edge * kCeiling * std::tanh(channel[i] * gain / kCeiling));
        }
    }
}

std::string Track::mp3() const {
    // The encoder fills tables that all its instances share.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_brate(encoder.get(), 160);
    lame_set_quality(encoder.get(), 5);
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("the MP3 encoder did not start");

    const int samples = static_cast<int>(m_channels[0].size());
    const int room = samples + samples / 4 + 16384;
    std::vector<unsigned char> bytes(room);
    const int body = lame_encode_buffer_ieee_float(encoder.get(), m_channels[0].data(), m_channels[1].data(),
                                                   samples, bytes.data(), room);
    const int tail = body < 0 ? -1 : lame_encode_flush(encoder.get(), bytes.data() + body, room - body);
    if (tail < 0) throw std::runtime_error("the MP3 encoder failed");
    // Overwrites the frame held free at the start, so it must follow the flush, when the totals
    // are known.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace bake
