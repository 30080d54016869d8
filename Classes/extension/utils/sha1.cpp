/*
 * Computes a SHA-1 digest without holding the whole message. Bytes pass through addByte into a
 * 64-byte block, and mixBlock folds each full block into the five chain words. getDigest sends its
 * padding down the same path, so it changes the state and can be called only once per object.
 */
#include "extension/utils/sha1.h"

#include <bit>
#include <cstdio>

namespace {

constexpr int kRounds = 80;
constexpr size_t kLengthBytes = 8;

// The round's mixing function plus its constant.
std::uint32_t roundTerm(int round, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (round / 20) {
        case 0: return ((b & c) | (~b & d)) + 0x5a827999;
        case 1: return (b ^ c ^ d) + 0x6ed9eba1;
        case 2: return ((b & c) | (b & d) | (c & d)) + 0x8f1bbcdc;
        default: return (b ^ c ^ d) + 0xca62c1d6;
    }
}

}  // namespace

void SHA1::addBytes(std::string_view bytes) {
    for (const char byte : bytes) addByte(byte);
}

void SHA1::addByte(unsigned char byte) {
    // The running count gives both the place in the block and, later, the message length.
    m_block[m_byteCount++ % kBlockBytes] = byte;
    if (m_byteCount % kBlockBytes == 0) mixBlock();
}

void SHA1::mixBlock() {
    std::uint32_t words[kRounds] = {};
    // Four bytes make a word, the first one highest.
    for (size_t i = 0; i < kBlockBytes; ++i) words[i / 4] = words[i / 4] << 8 | m_block[i];
    for (int i = 16; i < kRounds; ++i)
        words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);

    auto state = m_chain;
    for (int round = 0; round < kRounds; ++round) {
        const auto [a, b, c, d, e] = state;
        state = {std::rotl(a, 5) + roundTerm(round, b, c, d) + e + words[round], a, std::rotl(b, 30), c, d};
    }
    for (size_t i = 0; i < m_chain.size(); ++i) m_chain[i] += state[i];
}

SHA1::Digest SHA1::getDigest() {
    // Taken before the padding, which raises m_byteCount too.
    const std::uint64_t bitCount = m_byteCount * 8;
    // A message of 3 bytes gets 0x80, 52 zeros and the 8 length bytes, exactly one block.
    addByte(0x80);
    while (m_byteCount % kBlockBytes != kBlockBytes - kLengthBytes) addByte(0);
    for (int shift = 56; shift >= 0; shift -= 8) addByte(bitCount >> shift & 0xff);

    Digest digest;
    for (size_t i = 0; i < digest.size(); ++i) digest[i] = m_chain[i / 4] >> (24 - 8 * (i % 4)) & 0xff;
    return digest;
}

void SHA1::hexPrinter(std::span<const unsigned char> bytes) {
    for (const unsigned char byte : bytes) std::printf(" %02x", byte);
}
