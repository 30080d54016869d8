#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The SHA-1 digest of a message given in pieces.
// Nothing in the game uses this class.
class SHA1 {
public:
    using Digest = std::array<unsigned char, 20>;

    void addBytes(std::string_view bytes);
    // Finishes the message: nothing may be added afterwards.
    Digest getDigest();

    static void hexPrinter(std::span<const unsigned char> bytes);

private:
    static constexpr size_t kBlockBytes = 64;

    void addByte(unsigned char byte);
    void mixBlock();

    std::array<std::uint32_t, 5> m_chain = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    std::array<unsigned char, kBlockBytes> m_block = {};
    std::uint64_t m_byteCount = 0;
};
