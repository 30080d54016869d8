/*
 * Replaces the {…} parts of a text by evaluating each one while it is parsed; no syntax tree is
 * built. Evaluator eats its text from the front through m_rest, and each grammar method returns a
 * finished value as text. Since parsing and evaluating are one pass, operands and branches that
 * are not chosen are evaluated too, and an error in them still ends the job. Numbers are parsed
 * where an operator or function needs them and written back through text().
 */
#include "core/Expression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <vector>

#include "core/Text.h"

namespace bake {
namespace {

using Numbers = std::vector<double>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// A repeatable number from 0 up to 1 for each list of seeds.
double scatter(const Numbers& seeds) {
    // Seeds count in thousandths, so 0.5 enters as 500 and differences well below a thousandth can
    // vanish. The state carries over from seed to seed, which makes their order matter.
    uint64_t state = 0;
    for (const double seed : seeds) {
        state += static_cast<uint64_t>(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15;
        state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
        state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // The top 53 bits fit a double exactly; scaled by 2^-53 they stay below 1.
    return std::ldexp(static_cast<double>(state >> 11), -53);
}

/// Passes through the evenly spaced values after the first as that goes from 0 to 1.
double tween(const Numbers& n) {
    // With n values after the first there are n - 1 spans. For tween(0.75, 0, 10, 30) the position
    // is 0.75 * 2 = 1.5, the span is 1, and halfway from 10 to 30 gives 20. The min keeps an end
    // position of 2 in span 1, where the fraction becomes 1 and the result 30.
    const double position = std::clamp(n[0], 0.0, 1.0) * static_cast<double>(n.size() - 2);
    const size_t span = std::min(static_cast<size_t>(position), n.size() - 3);
    return std::lerp(n[span + 1], n[span + 2], position - static_cast<double>(span));
}

// The least count is what keeps apply from indexing past its arguments. Surplus arguments are
// accepted.
struct Function {
    size_t leastArguments;
    double (*apply)(const Numbers&);
};

const std::map<std::string, Function, std::less<>> kFunctions = {
    {"sin", {1, [](const Numbers& n) { return std::sin(n[0] * kRadiansPerDegree); }}},
    {"cos", {1, [](const Numbers& n) { return std::cos(n[0] * kRadiansPerDegree); }}},
    {"atan2", {2, [](const Numbers& n) { return std::atan2(n[0], n[1]) / kRadiansPerDegree; }}},
    {"sqrt", {1, [](const Numbers& n) { return std::sqrt(n[0]); }}},
    {"pow", {2, [](const Numbers& n) { return std::pow(n[0], n[1]); }}},
    {"abs", {1, [](const Numbers& n) { return std::abs(n[0]); }}},
    {"floor", {1, [](const Numbers& n) { return std::floor(n[0]); }}},
    {"round", {1, [](const Numbers& n) { return std::round(n[0]); }}},
    {"min", {1, [](const Numbers& n) { return std::ranges::min(n); }}},
    {"max", {1, [](const Numbers& n) { return std::ranges::max(n); }}},
    {"clamp", {3, [](const Numbers& n) { return std::min(std::max(n[0], n[1]), n[2]); }}},
    {"rand", {1, scatter}},
    {"tween", {3, tween}},
};

/// Binary operators from the loosest binding to the tightest.
const std::vector<std::vector<std::string_view>> kOperators = {
    {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

/// A recursive-descent evaluator. Every value is text, read as a number where one is needed.
class Evaluator {
public:
    // The variables and the location are held by reference and must outlive the evaluator.
    Evaluator(std::string_view text, const Variables& variables, const Location& where)
        : m_whole(text), m_rest(text), m_variables(variables), m_where(where) {}

    std::string evaluate() {
        std::string value = conditional();
        skipSpaces();
        if (!m_rest.empty()) fail("unexpected \"" + std::string(m_rest) + "\"");
        return value;
    }

private:
    // Both branches must be parsed to get past them, so both are evaluated. The recursion lets a
    // further conditional stand in either branch without parentheses.
    std::string conditional() {
        std::string value = binary(0);
        if (!accept("?")) return value;
        std::string whenTrue = conditional();
        expect(":");
        std::string whenFalse = conditional();
        return isTrue(value) ? whenTrue : whenFalse;
    }

    // Operands come from the next tighter level, and the loop feeds each result back in as the
    // left side, so 7 - 2 - 1 is 5 - 1 = 4.
    std::string binary(size_t level) {
        if (level == kOperators.size()) return unary();
        std::string left = binary(level + 1);
        for (;;) {
            // The first sign that fits wins, so within a level "<=" has to be listed before "<";
            // otherwise the "=" would be left over as the start of the operand.
            const auto op =
                std::ranges::find_if(kOperators[level], [this](auto sign) { return accept(sign); });
            if (op == kOperators[level].end()) return left;
            left = apply(*op, left, binary(level + 1));
        }
    }

    std::string apply(std::string_view op, const std::string& left, const std::string& right) const {
        // These two give back one of their operands, not a truth value: 0 || 5 is 5, and 3 && 5 is
        // 5.
        if (op == "||") return isTrue(left) ? left : right;
        if (op == "&&") return isTrue(left) ? right : left;
        if (op == "==" || op == "!=") {
            // Texts that differ can still be equal as numbers. The test that the left side parses
            // is needed because two texts that are not numbers both parse to null, and those would
            // compare equal.
            const bool equal =
                left == right || (parseNumber(left) && parseNumber(left) == parseNumber(right));
            return text(equal == (op == "=="));
        }
        const double a = number(left), b = number(right);
        switch (op.front()) {
            case '<': return text(op == "<" ? a < b : a <= b);
            case '>': return text(op == ">" ? a > b : a >= b);
            case '+': return text(a + b);
            case '-': return text(a - b);
            case '*': return text(a * b);
            case '/': return text(a / b);
            // The remainder is taken with floor, so it follows the sign of the divisor: -1 % 4 is
            // -1 - 4 * -1 = 3. Division by zero gives a value that is not finite, which text()
            // rejects.
            default: return text(a - b * std::floor(a / b));
        }
    }

    std::string unary() {
        if (accept("-")) return text(-number(unary()));
        if (accept("!")) return text(!isTrue(unary()));
        if (accept("(")) {
            std::string value = conditional();
            expect(")");
            return value;
        }
        if (accept("'")) {
            std::string value(take([](char c) { return c != '\''; }));
            expect("'");
            return value;
        }
        // Numbers, variables and function names share one character set, so the number test comes
        // first. A literal number is returned as written, not reformatted.
        const std::string name(take([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; }));
        if (name.empty()) fail("a value is missing");
        if (parseNumber(name)) return name;
        if (accept("(")) return call(name);
        const std::string* value = m_variables(name);
        if (!value) fail("there is no variable \"" + name + "\"");
        return *value;
    }

    std::string call(const std::string& name) {
        // One argument is always parsed, so a call with empty parentheses fails for want of a
        // value.
        std::vector<std::string> values = {conditional()};
        while (accept(",")) values.push_back(conditional());
        expect(")");
        // Handled before the table because its choices may be any text. The index counts from 0
        // and loses its fraction: pick(1, 'a', 'b') gives b.
        if (name == "pick" && values.size() > 1) {
            const double index = number(values[0]);
            if (index < 0 || index >= static_cast<double>(values.size() - 1)) fail("pick has no such choice");
            return values[static_cast<size_t>(index) + 1];
        }
        if (name == "pad" && values.size() == 2) {
            // The second argument is the least width, filled with zeros: pad(7, 3) gives 007.
            return format("%0*.0f", static_cast<int>(number(values[1])), number(values[0]));
        }
        const auto function = kFunctions.find(name);
        if (function == kFunctions.end() || values.size() < function->second.leastArguments) {
            fail(format("there is no function %s of %zu arguments", name.c_str(), values.size()));
        }
        Numbers numbers;
        for (const std::string& value : values) numbers.push_back(number(value));
        return text(function->second.apply(numbers));
    }

    template <typename Predicate>
    std::string_view take(Predicate belongs) {
        // The view points into the text given to the constructor, so it stays valid when m_rest
        // moves on.
        const std::string_view taken =
            m_rest.substr(0, std::ranges::find_if_not(m_rest, belongs) - m_rest.begin());
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    void skipSpaces() {
        take([](char c) { return c == ' '; });
    }

    bool accept(std::string_view token) {
        // Spaces are dropped even if the token does not follow. Inside quotes take() reads
        // directly, which is why spaces there survive.
        skipSpaces();
        if (!m_rest.starts_with(token)) return false;
        m_rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) fail("\"" + std::string(token) + "\" is missing");
    }

    double number(const std::string& value) const {
        const auto parsed = parseNumber(value);
        if (!parsed) fail("\"" + value + "\" is not a number");
        return *parsed;
    }

    std::string text(double value) const {
        if (!std::isfinite(value)) fail("the result is not a number");
        return numberText(value);
    }

    [[noreturn]] void fail(const std::string& message) const {
        throw Error(m_where, "in {" + std::string(m_whole) + "}: " + message);
    }

    std::string_view m_whole;
    std::string_view m_rest;
    const Variables& m_variables;
    const Location& m_where;
};

}  // namespace

std::string substitute(std::string_view text, const Variables& variables, const Location& where) {
    std::string result;
    for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
        // The first closing brace ends the expression, even one inside quotes. Inserted values are
        // not searched for braces again, because the search goes on behind the closing one.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw Error(where, "a brace is not closed");
        result += text.substr(0, open);
        result += Evaluator(text.substr(open + 1, close - open - 1), variables, where).evaluate();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

bool isTrue(std::string_view value) {
    // A text that is not a number parses to null, which differs from 0.0 and so counts as true.
    return !value.empty() && parseNumber(value) != 0.0;
}

}  // namespace bake
