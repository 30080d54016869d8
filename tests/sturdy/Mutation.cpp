/*
 * Damages a string of bytes at random but repeatably: every choice comes from one generator, so
 * adding or reordering draws changes what each seed yields. One kind of edit is picked for the
 * whole run and repeated, and each edit searches the bytes afresh because the one before may have
 * moved them.
 */
#include "tests/sturdy/Mutation.h"

#include <algorithm>
#include <climits>
#include <map>
#include <random>

#include "tests/support/ScratchTest.h"

namespace {

constexpr const char* kExtremeNumbers[] = {"0",          "0",           "-1",   "1",     "99",   "100000",
                                           "2147483647", "-2147483648", "1e30", "-1e30", "1e-30"};
constexpr int kExtremeInts[] = {
    0, -1, 1, 2, 7, 19, 255, 100'000, INT_MAX, INT_MIN, /* a float NaN */ 0x7fc00000};
constexpr std::string_view kBeforeANumber = "\">:[{, ";
constexpr std::string_view kNumberLetters = "0123456789.-";
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";

class Mutator {
public:
    Mutator(std::string& bytes, unsigned seed) : m_bytes(bytes), m_dice(seed) {}

    void run() {
        // spoilField stands twice to get half of the draws.
        static constexpr void (Mutator::*kTextEdits[])() = {&Mutator::spoilField, &Mutator::spoilField,
                                                            &Mutator::swapName, &Mutator::dropLine};
        // A single zero byte makes the input binary.
        const bool isText = m_bytes.find('\0') == std::string::npos;
        const auto edit = isText ? kTextEdits[below(std::size(kTextEdits))] : &Mutator::spoilInt;
        // Makes 1, 2, 4, 8 or 16 edits.
        for (std::size_t edits = 1 << below(5); edits > 0; --edits) (this->*edit)();
        if (below(10) == 0) m_bytes[anywhere()] = static_cast<char>(below(256));
        // The cut comes last because it may leave nothing, and anywhere() needs at least one byte.
        if (below(12) == 0) m_bytes.resize(anywhere());
    }

private:
    struct Span {
        std::size_t start = 0;
        std::size_t length = 0;
    };

    std::size_t below(std::size_t range) { return m_dice() % range; }
    std::size_t anywhere() { return below(m_bytes.size()); }

    // The length is 0 if the byte at start is not among the letters; a run that reaches the end of
    // the bytes stops there.
    Span runAt(std::size_t start, std::string_view letters) const {
        return {start, std::min(m_bytes.find_first_not_of(letters, start), m_bytes.size()) - start};
    }
    Span anyName() {
        const std::size_t opener = m_bytes.find_first_of("\">", anywhere());
        return opener == std::string::npos ? Span() : runAt(opener + 1, kNameLetters);
    }
    void replace(Span span, const std::string& text) {
        // An empty span means that nothing was found, and the edit is skipped.
        if (span.length > 0) m_bytes.replace(span.start, span.length, text);
    }

    void swapName() {
        const Span other = anyName();
        // Only the second name changes; if the first came out empty, the second is erased.
        replace(anyName(), m_bytes.substr(other.start, other.length));
    }

    void dropLine() {
        const std::size_t start = m_bytes.find('\n', anywhere());
        const std::size_t end = start == std::string::npos ? start : m_bytes.find('\n', start + 1);
        // The newline before the line goes and the one after stays: "a\nb\nc" becomes "a\nc". The
        // first line is never dropped.
        if (end != std::string::npos) replace({start, end - start}, "");
    }

    /// Numbers that follow the same words are one field. A rare field is as likely as a common one, and it
    /// changes in every row, so that the row in play is hit.
    void spoilField() {
        constexpr std::size_t kLettersOfContext = 24;
        std::map<std::string, std::vector<Span>> fields;
        std::string letters;
        for (std::size_t at = 1; at < m_bytes.size(); ++at) {
            if (std::isalpha(static_cast<unsigned char>(m_bytes[at]))) letters += m_bytes[at];
            const Span number = runAt(at, kNumberLetters);
            // The byte before must open a value, so 1234 counts once, not again from its 2, and
            // the digit in a name like hp2 is passed over.
            if (number.length == 0 || kBeforeANumber.find(m_bytes[at - 1]) == std::string::npos) continue;
            // In rows of {"hp":5,"mp":9} the key is full only after 24 letters, so the hp numbers
            // share one field from the seventh row on.
            fields[letters.substr(letters.size() - std::min(letters.size(), kLettersOfContext))].push_back(
                number);
        }
        if (fields.empty()) return;
        const std::vector<Span>& field = std::next(fields.begin(), below(fields.size()))->second;
        const char* extreme = kExtremeNumbers[below(std::size(kExtremeNumbers))];
        // Going from the back keeps the earlier spans valid when a replacement has another length.
        for (auto span = field.rbegin(); span != field.rend(); ++span) replace(*span, extreme);
    }

    /// Fields are not aligned, so an int is taken to begin where a byte is followed by three zeros.
    void spoilInt() {
        const std::size_t zeros = m_bytes.find(std::string(3, '\0'), anywhere());
        // Zeros at the very start have no byte before them to begin the int. One time in four a
        // stray byte is written even where an int was found.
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
