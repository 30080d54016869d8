#pragma once

#include "core/Line.h"
#include "rig/Figure.h"

namespace bake {
class Job;
}

namespace bake::rig {

std::string memberPath(const std::string& member);
/// The lines of a member's source, after those that every member shares.
Lines memberSource(Job& job, const std::string& member);

/// Builds a figure from the lines of a .rig source, one at a time. See docs/content.md.
class FigureReader {
public:
    /// Takes the colours from all of the lines first, so that a member can recolour what it has included.
    explicit FigureReader(const Lines& source);

    /// False if the line says nothing about the figure.
    bool read(const Line& line);
    const Figure& figure() const { return m_figure; }

private:
    /// What the solids of a block have in common.
    struct Group {
        int joint;
        Transform placement;
        Condition condition;
    };

    void addJoint(const Line& line);
    void adjustJoint(const Line& line);
    void addGroup(const Line& line, const Group& outer);
    void addSolid(const Line& line, const Group& group);
    void addPaints(const Lines& lines, Solid& solid) const;
    Tint tint(const Line& line, const std::string& name) const;

    Figure m_figure;
    std::map<std::string, Tint> m_colours;
    std::multimap<std::string, std::size_t> m_namedSolids;
};

}  // namespace bake::rig
