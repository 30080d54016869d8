/*
 * Decodes each baked sound in the raw folder with LAME and checks that its peak is audible but
 * short of full scale, and that exactly two of the files are long enough to be music.
 */
#include <gtest/gtest.h>
#include <lame/lame.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

/// The left channel, from -1 to 1.
std::vector<double> decode(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
    const std::unique_ptr<hip_global_flags, int (*)(hip_t)> decoder(hip_decode_init(), hip_decode_exit);
    std::vector<double> samples;
    std::vector<short> left(1 << 16), right(1 << 16);
    for (size_t at = 0; at < bytes.size(); at += 256) {
        // The count is 0 while the decoder still waits for a full frame and -1 on an error; the
        // loop below adds nothing in both cases.
        const int count = hip_decode(decoder.get(), &bytes[at], std::min<size_t>(256, bytes.size() - at),
                                     left.data(), right.data());
        for (int i = 0; i < count; ++i) samples.push_back(left[i] / 32768.0);
    }
    return samples;
}

TEST(BakedSounds, AreAudibleAndNeverClipAndTheMusicIsLong) {
    int tunes = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::getenv("QUORVATIDE_RESOURCES") + std::string("/raw"))) {
        SCOPED_TRACE(entry.path());
        const auto samples = decode(entry.path());
        double peak = 0;
        for (const double sample : samples) peak = std::max(peak, std::abs(sample));
        EXPECT_GT(peak, 0.1);
        EXPECT_LT(peak, 0.98);
        // Adds one for a file of at least 1,323,000 samples, which is 30 seconds at 44.1 kHz.
        tunes += samples.size() >= 30 * 44100;
    }
    EXPECT_EQ(tunes, 2);
}

}  // namespace
