/*
 * Turns the words and attributes of a parsed line into vectors, joint numbers and summed poses.
 * poseOf() drives the rest: bare words go through addNamedPose(), attributes through jointsNamed()
 * and changeOf(). Nothing is kept between calls, and bad input ends in line.fail(), which the code
 * after it counts on not to return.
 */
#include "rig/Words.h"

#include <algorithm>

#include "core/Text.h"

namespace bake::rig {
namespace {

std::vector<float> upToThreeNumbers(const Line& line, const std::string& text) {
    std::vector<float> numbers;
    for (const std::string& part : split(text, ','))
        numbers.push_back(static_cast<float>(line.toNumber(part)));
    if (numbers.empty() || numbers.size() > 3) line.fail("\"" + text + "\" is not one to three numbers");
    return numbers;
}

void addNamedPose(Pose& sum, const Figure& figure, const Line& line, const std::string& word) {
    // In "~walk*0.5" the star is at 5, so the name is cut to "~walk" and then, as `mirrored`
    // counts as 1, to "walk", with weight 0.5. Without a star, npos keeps the whole word.
    const bool mirrored = word.starts_with('~');
    const std::size_t star = word.find('*');
    const std::string name = word.substr(0, star).substr(mirrored);
    const auto pose = figure.poses.find(name);
    if (pose == figure.poses.end()) line.fail("there is no pose \"" + name + "\"");
    const double weight = star == std::string::npos ? 1 : line.toNumber(word.substr(star + 1));
    sum.add(mirrored ? figure.mirrored(pose->second) : pose->second, static_cast<float>(weight));
}

Pose::Change changeOf(const Line& line, const std::string& property, const std::string& value) {
    Pose::Change change;
    if (property.empty()) {
        change.angles = anglesOf(line, value);
    } else if (property == ".move") {
        change.shift = vectorOf(line, value);
    } else if (property == ".grow") {
        change.growth = vectorOf(line, value);
    } else {
        line.fail("a joint has no property \"" + property + "\"");
    }
    return change;
}

}  // namespace

bool hasWord(const Line& line, std::string_view word) {
    return std::ranges::count(line.args, word) > 0;
}

Vec3 vectorOf(const Line& line, const std::string& text) {
    std::vector<float> numbers = upToThreeNumbers(line, text);
    // The braces copy the last number, so the fill value is no reference into the vector that is
    // growing.
    numbers.resize(3, float{numbers.back()});
    return {numbers[0], numbers[1], numbers[2]};
}

Vec3 anglesOf(const Line& line, const std::string& text) {
    std::vector<float> numbers = upToThreeNumbers(line, text);
    numbers.resize(3, 0);
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<int> jointsNamed(const Figure& figure, const Line& line, const std::string& name) {
    std::vector<int> joints = figure.find(name);
    if (joints.empty()) line.fail("there is no joint \"" + name + "\"");
    return joints;
}

Pose poseOf(const Figure& figure, const Line& line, std::size_t firstArgument,
            std::span<const std::string_view> others) {
    Pose sum;
    for (std::size_t i = firstArgument; i < line.args.size(); ++i) {
        const std::string& word = line.args[i];
        if (word.starts_with('+')) {
            sum.tags.insert(word.substr(1));
        } else if (std::ranges::count(others, word) == 0) {
            addNamedPose(sum, figure, line, word);
        }
    }
    for (const auto& [key, value] : line.attributes) {
        if (std::ranges::count(others, key) > 0) continue;
        // "arm.move" splits into "arm" and ".move". A key without a dot takes its own size as
        // `dot`, which leaves an empty property, and changeOf() reads that as angles.
        const std::size_t dot = std::min(key.find('.'), key.size());
        // A fresh pose for each attribute lets add() combine several for one joint, where writing
        // into `sum.changes` would replace the earlier change.
        Pose one;
        for (const int joint : jointsNamed(figure, line, key.substr(0, dot))) {
            one.changes[joint] = changeOf(line, key.substr(dot), value);
        }
        sum.add(one);
    }
    return sum;
}

}  // namespace bake::rig
