#pragma once

#include <string_view>

#include "scene/Sprite.h"

class NumberLabel;

/// A picture of the digits "0" to "9" and ":", in cells of one size.
struct DigitAtlas {
    const char* picture;
    int cellWidth;
    int cellHeight;
};

inline constexpr DigitAtlas kTaskDigits{"pic/tasknumber.png", 14, 22};

/// One-line ways to put a picture, a number or an animation on a node. Each gives back the new child.
namespace place {

eng::Sprite* sprite(eng::Node* parent, std::string_view picture, eng::Vec2 position, int depth = 0,
                    eng::Vec2 anchor = eng::kAnchorCenter);

/// A sprite that other code finds again by its tag.
eng::Sprite* tagged(eng::Node* parent, std::string_view picture, eng::Vec2 position, int depth, int tag);

/// A digit label that shows 0, or ":0" in the colon form.
eng::RefPtr<NumberLabel> makeNumber(const DigitAtlas& atlas, eng::Vec2 position, eng::Vec2 anchor,
                                    bool colonForm = false);
NumberLabel* number(eng::Node* parent, const DigitAtlas& atlas, eng::Vec2 position,
                    eng::Vec2 anchor = eng::kAnchorCenter, int depth = 0, bool colonForm = false);

/// The node of a scene file, with its whole timeline looping.
eng::Node* loop(eng::Node* parent, const char* sceneFile, eng::Vec2 position, int depth);

/// Moves a lesson's arrow back and forth between two points, for ever.
void bob(eng::Node* arrow, eng::Vec2 first, eng::Vec2 second);

}  // namespace place
