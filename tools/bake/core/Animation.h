#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Image.h"

namespace bake {

class Job;

/// One picture of a frame. All measures here are whole points from the animation's origin, y downward.
struct Piece {
    enum Flip { None, LeftRight, TopBottom };

    std::string name;
    /// The top-left corner as drawn.
    int x = 0, y = 0;
    Flip flip = None;
    /// Clockwise: 0, 90, 180 or 270.
    int rotate = 0;
};

struct Frame {
    int duration = 1;
    int flag = 0;
    /// The later is drawn on top.
    std::vector<Piece> pieces = {};
    Box red = {};
    Box green = {};
};

struct Animation {
    std::string name;
    std::vector<Frame> frames = {};
};

/// One frame-animation file and its sheet.
class AnimationSet {
public:
    /// The path ends in ".dat" or ".xml". The sheet lies beside it under the same name unless one is given
    /// (without extension).
    explicit AnimationSet(std::string path, std::string sheet = {});

    /// Puts a drawing on the sheet, trimmed and once however often it recurs, and gives the piece that
    /// shows it. The drawing's top-left corner lies at (left, top) points from the origin.
    Piece piece(const Image& drawing, int left, int top);
    void add(Animation animation);

    /// Writes the file and its sheet, and a contact sheet if the job wants one.
    void write(Job& job) const;

    const std::vector<Animation>& animations() const { return m_animations; }
    const Image& picture(const std::string& pieceName) const { return m_pictures.at(pieceName); }

private:
    std::string binary() const;
    std::string xml() const;

    std::string m_path;
    std::string m_sheet;
    std::vector<Animation> m_animations;
    std::map<std::string, Image> m_pictures;
    std::map<std::string, std::string> m_nameOfFingerprint;
};

}  // namespace bake
