#pragma once

#include <optional>

#include "core/Animation.h"
#include "core/Line.h"
#include "rig/Staging.h"

namespace bake::rig {

/// Turns the animation lines of a .rig source into frames: their pictures, flags and boxes.
class Animator {
public:
    /// The figure may still gain poses between lines.
    Animator(const Figure& figure, AnimationSet& set) : m_figure(figure), m_set(set) {}

    /// Fails on a line that is neither an animation nor a setting for those that follow it.
    void read(const Line& line);

private:
    void addAnimations(const Line& line);
    float facingOf(const Line& line, float fallback) const;
    Frame frameOf(const Line& line, float facing);
    Box redBox(const Line& line, const Staging& staging, float facing, Vec3 origin) const;
    std::vector<Piece> piecesOf(const Line& frame, const Staging& staging, float facing, Vec3 origin);
    std::optional<Piece> stamp(const Line& line, float facing);
    std::optional<Piece> draw(const Staging& staging, int layer, Vec3 origin);
    int layerOf(const Line& line, const std::string& joint) const;

    const Figure& m_figure;
    AnimationSet& m_set;
    std::vector<std::pair<std::string, float>> m_facings;
    Box m_body;
    int m_reach = 0;
    std::optional<Piece> m_shadow;
    std::optional<int> m_onlyLayer;
    /// What has been drawn, by a digest of the solids that went into it.
    std::map<std::string, std::optional<Piece>> m_drawn;
};

}  // namespace bake::rig
