/*
 * Converts bytes to Base64 text and back through a small bit buffer that takes in eight bits and
 * gives out six, or the reverse.
 */
#include "extension/utils/base64.h"

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string base64_encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kAlphabet[bits >> (bitCount - 6) & 63];
    }
    // The 2 or 4 bits left over are filled up with zeros: the single byte "M" gives "TQ==".
    if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string base64_decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos) break;
        bits = bits << 6 | digit;
        bitCount += 6;
        // Fewer than eight bits left at the end are filling and yield no byte.
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount & 0xff);
        }
    }
    return bytes;
}
