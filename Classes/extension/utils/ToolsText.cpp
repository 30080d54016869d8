// Texts, numbers, dates and tables.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/Clock.h"
#include "core/Log.h"
#include "extension/utils/Tools.h"
#include "scene/Label.h"

namespace {

constexpr int kMostDecimals = 5;

int saturate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

template <class T>
Tools::Table<T> zeroTable(int rows, int columns) {
    // Negative sizes count as 0, since converted to an unsigned size they would ask for an
    // enormous table.
    return Tools::Table<T>(std::max(rows, 0), std::vector<T>(std::max(columns, 0)));
}

// Takes the first UTF-8 character off the text, or what is there of it.
std::string_view takeCharacter(std::string_view& text) {
    // The text must not be empty. At least one byte is taken even if it is a stray continuation
    // byte, so a loop that calls this until the text is empty always ends.
    size_t length = 1;
    while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
    const std::string_view character = text.substr(0, length);
    text.remove_prefix(length);
    return character;
}

}  // namespace

int Tools::dayNow() {
    const std::tm now = eng::clock::localTime();
    // tm_year counts from 1900 and tm_mon from 0. 15 March 2024 gives 24 * 365 + 3 * 30 + 15 =
    // 8865.
    return (now.tm_year + 1900 - 2000) * 365 + (now.tm_mon + 1) * 30 + now.tm_mday;
}

double Tools::millisecondNow() {
    const std::tm now = eng::clock::localTime();
    const double days = (now.tm_year + 1900) * 365.0 + (now.tm_mon + 1) * 30 + now.tm_mday;
    // The sum is about 6.4e10 for the year 2024, far beyond an int, so it is carried as a double
    // from the days on.
    return ((days * 24 + now.tm_hour) * 60 + now.tm_min) * 60 + now.tm_sec;
}

std::vector<std::string> Tools::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (;;) {
        // An empty separator would be found at position 0 again and again without using up any
        // text, so it counts as not found and the whole text becomes one part.
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        // Empty parts are kept: "a__b" split at "_" gives "a", "" and "b", and an empty text gives
        // one empty part.
        parts.emplace_back(text.substr(0, end));
        if (end == text.npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

bool Tools::getCharLastNum(std::string_view name, std::string_view prefix, int& number) {
    for (const std::string& part : split(name, prefix)) {
        // "drop_12" split at "drop_" gives "" and "12", so the empty part before the prefix is
        // passed over and number becomes 12. Without any filled part the result is false and
        // number keeps its value.
        if (part.empty()) continue;
        number = str2num(part);
        return true;
    }
    return false;
}

std::string Tools::getFirstSplit_OfChar(std::string_view name) {
    // Without an underscore find gives npos, and substr then takes the whole name.
    return std::string(name.substr(0, name.find('_')));
}

std::string Tools::getSecondSplit_OfChar(std::string_view name) {
    const size_t underscore = name.find('_');
    // Cuts at the first underscore only: "a_b_c" gives "b_c". A name without one comes back whole.
    return std::string(underscore == name.npos ? name : name.substr(underscore + 1));
}

int Tools::str2num(std::string_view text) {
    // The view is copied because strtoll needs a terminating null. It limits huge numbers to long
    // long itself, and saturate then narrows them, so "99999999999" gives INT_MAX.
    return saturate(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

std::string Tools::num2str(double value) {
    // %g keeps six significant digits and drops trailing zeros: 0.50 gives "0.5", but 1234567
    // gives "1.23457e+06".
    return eng::format("%g", value);
}

int Tools::getExponent(int base, int count) {
    int power = 1;
    // Saturating after each factor keeps the next product within long long. A count of 0 or less
    // leaves 1.
    for (int i = 0; i < count; ++i) power = saturate(static_cast<long long>(power) * base);
    return power;
}

int Tools::getLeastNumOfFloutDecimalCount(float value) {
    for (int places = kMostDecimals; places > 0; --places) {
        // Looks for the last decimal that is not 0, from the fifth place down. For 1.25, three
        // places give 1250, which ends in 0, and two give 125, so the answer is 2.
        if (std::fmod(std::trunc(getExponent(10, places) * value), 10.0f) != 0) return places;
    }
    return 0;
}

int Tools::saturatingAdd(int a, int b) {
    // Widening before the addition is what keeps the sum itself from overflowing.
    return saturate(static_cast<long long>(a) + b);
}

void Tools::my_Log(int value) {
    eng::log("my_Log::%d", value);
}

void Tools::my_Log(float value) {
    eng::log("my_Log::%f", value);
}

Tools::Table<int> Tools::declareATwoArray(int rows, int columns) {
    return zeroTable<int>(rows, columns);
}

Tools::Table<float> Tools::declareATwoArray_Float(int rows, int columns) {
    return zeroTable<float>(rows, columns);
}

std::vector<Tools::Table<int>> Tools::declareAThirdArray(int x, int y, int z) {
    // One table of y rows by x columns is copied z times, which gives the index order [z][y][x].
    return std::vector<Table<int>>(std::max(z, 0), zeroTable<int>(y, x));
}

eng::RefPtr<eng::Label> Tools::horizontalSpacingANDverticalSpacing(std::string_view text,
                                                                   const std::string& font, float fontSize,
                                                                   float horizontalSpacing,
                                                                   float verticalSpacing, float lineWidth) {
    if (text.empty()) return nullptr;
    const eng::TextStyle style{.font = font, .fontSize = fontSize, .align = eng::Align::Center};
    const auto first = eng::Label::create(takeCharacter(text), style);
    eng::Label* lineHead = first;
    eng::Label* previous = first;
    float width = first->size().width;
    while (!text.empty()) {
        const auto label = eng::Label::create(takeCharacter(text), style);
        // Anchored at the middle of its left edge, so the positions below place that edge.
        label->setAnchor({0, 0.5f});
        width += label->size().width;
        if (width < lineWidth) {
            // Each label is a child of the one before it, so its offset is measured from that
            // label and not from the start of the line.
            label->setPosition(previous->size().width + horizontalSpacing, previous->size().height / 2);
            previous->addChild(label);
        } else {
            width = first->size().width;
            // A new line's first label hangs under the first label of the line above, which keeps
            // the lines aligned on the left whatever their length.
            label->setPosition(0, -lineHead->size().height / 2 - verticalSpacing);
            lineHead = lineHead->add(label);
        }
        previous = label;
    }
    return first;
}
