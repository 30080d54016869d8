#include "sturdy/Mutation.h"

#include <algorithm>
#include <climits>
#include <random>

#include "support/ScratchTest.h"

namespace {

constexpr const char* kExtremeNumbers[] = {"0",          "0",           "-1",   "1",     "99",   "100000",
                                           "2147483647", "-2147483648", "1e30", "-1e30", "1e-30"};
constexpr int kExtremeInts[] = {
    0, -1, 1, 2, 7, 19, 255, 100'000, INT_MAX, INT_MIN, /* a float NaN */ 0x7fc00000};
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kNumberLetters = "0123456789.-";
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";

class Mutator {
public:
    Mutator(std::string& bytes, unsigned seed) : m_bytes(bytes), m_dice(seed) {}

    void run() {
        const bool isText = m_bytes.find('\0') == std::string::npos;
        for (std::size_t edits = 1 << below(6); edits > 0 && !m_bytes.empty(); --edits) {
            isText ? editText() : editBinary();
        }
        if (m_bytes.empty()) return;
        if (below(10) == 0) m_bytes[anywhere()] = static_cast<char>(below(256));
        if (below(12) == 0) m_bytes.resize(anywhere());
    }

private:
    struct Span {
        std::size_t start = 0;
        std::size_t length = 0;
    };

    std::size_t below(std::size_t range) { return m_dice() % range; }
    std::size_t anywhere() { return below(m_bytes.size()); }

    /// The run of `letters` that begins at the next of `openers` from a random place on.
    Span anyRun(std::string_view openers, std::string_view letters, std::size_t skip) {
        const std::size_t opener = m_bytes.find_first_of(openers, anywhere());
        if (opener == std::string::npos) return {};
        const std::size_t start = opener + skip;
        return {start, std::min(m_bytes.find_first_not_of(letters, start), m_bytes.size()) - start};
    }
    Span anyName() { return anyRun("\">", kNameLetters, 1); }

    Span anyLine() {
        const std::size_t start = m_bytes.find('\n', anywhere());
        const std::size_t end = start == std::string::npos ? start : m_bytes.find('\n', start + 1);
        return end == std::string::npos ? Span() : Span{start, end - start};
    }

    void replace(Span span, const std::string& text) {
        if (span.length > 0) m_bytes.replace(span.start, span.length, text);
    }

    void editText() {
        const std::size_t kind = below(16);
        if (kind == 0) return replace(anyLine(), "");
        if (kind < 6) {
            const Span other = anyName();
            return replace(anyName(), m_bytes.substr(other.start, other.length));
        }
        Span number = anyRun(kDigits, kNumberLetters, 0);
        for (; number.start > 0 && kNumberLetters.find(m_bytes[number.start - 1]) != std::string::npos;
             ++number.length) {
            --number.start;
        }
        replace(number, kExtremeNumbers[below(std::size(kExtremeNumbers))]);
    }

    /// Fields are not aligned, so an int is taken to begin where a byte is followed by three zeros.
    void editBinary() {
        const std::size_t zeros = m_bytes.find(std::string(3, '\0'), anywhere());
        if (zeros == 0 || zeros == std::string::npos || below(4) == 0) {
            m_bytes[anywhere()] = static_cast<char>(below(256));
        } else {
            replace({zeros - 1, sizeof(int)}, intBytes({kExtremeInts[below(std::size(kExtremeInts))]}));
        }
    }

    std::string& m_bytes;
    std::mt19937 m_dice;
};

}  // namespace

std::string mutated(std::string bytes, unsigned seed) {
    Mutator(bytes, seed).run();
    return bytes;
}
