/*
 * Compares samples of a finished raster with their right and lower neighbours and, where two
 * solids meet, lays a line of ink marks along the edge. Pen decides which of the two is in front,
 * then stamps a disc of marks around the front sample, onto the one behind. The marks form a grid
 * parallel to the raster's samples, and the raster itself is not changed.
 */
#include "rig/Ink.h"

#include <algorithm>

namespace bake::rig {
namespace {

/// Solids whose depths differ by less than this, in points, touch rather than overlap.
constexpr float kTouching = 1.6f;

class Pen {
public:
    Pen(const Raster& raster, const std::vector<StagedSolid>& solids, InkWidths widths)
        : m_raster(raster),
          m_solids(solids),
          m_silhouette(discOf(widths.silhouette)),
          m_inner(discOf(widths.inner)),
          m_marks(static_cast<std::size_t>(raster.width()) * raster.height()) {}

    /// Draws the line, if there is one, between two neighbouring samples of different solids.
    void separate(int ax, int ay, int bx, int by) {
        const Raster::Sample& a = m_raster.at(ax, ay);
        const Raster::Sample& b = m_raster.at(bx, by);
        // The background's depth of -1e9 does not count as touching, so sameTint() is not called
        // with the index -1 and the front sample belongs to a real solid.
        const bool touching = std::abs(a.depth - b.depth) < kTouching;
        if (touching && sameTint(a, b)) return;
        // Of two that touch, the one written later is the detail on the other.
        const bool aInFront = touching ? a.solid > b.solid : a.depth > b.depth;
        const Raster::Sample& front = aInFront ? a : b;
        const Raster::Sample& behind = aInFront ? b : a;
        // A plain solid gets no line against other solids, yet keeps its silhouette against the
        // background.
        if (behind.solid != Raster::kNoSolid && m_solids[front.solid].solid->plain) return;
        dab(aInFront ? ax : bx, aInFront ? ay : by, behind.solid);
    }

    std::vector<InkMark> finish() { return std::move(m_marks); }

private:
    struct Offset {
        int x, y;
    };

    std::vector<Offset> discOf(float width) const {
        // At 6 samples a point, a width of 1.25 points gives a radius of 7.5 samples and offsets
        // from -7 to 7.
        const float radius = width * m_raster.samplesPerPoint();
        const int reach = static_cast<int>(radius);
        std::vector<Offset> disc;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                if (x * x + y * y <= radius * radius) disc.push_back({x, y});
            }
        }
        return disc;
    }

    bool sameTint(const Raster::Sample& a, const Raster::Sample& b) const {
        const Vec3 difference = m_solids[a.solid].solid->tint - m_solids[b.solid].solid->tint;
        return difference.dot(difference) == 0;
    }

    /// Inks the samples of the solid `behind` (or of the background) around an edge.
    void dab(int x, int y, int behind) {
        const Raster::Sample& edge = m_raster.at(x, y);
        for (const Offset offset : behind == Raster::kNoSolid ? m_silhouette : m_inner) {
            const int px = x + offset.x, py = y + offset.y;
            // Marks stay on what is behind, so a line does not eat into the shape it outlines.
            if (!m_raster.contains(px, py) || m_raster.at(px, py).solid != behind) continue;
            InkMark& mark = m_marks[py * m_raster.width() + px];
            // Where the lines of several edges cross, the nearest edge wins, whichever was traced
            // first.
            if (mark.solid == Raster::kNoSolid || edge.depth > mark.depth) mark = {edge.solid, edge.depth};
        }
    }

    // Declared before the discs, because discOf() reads it while they are initialised.
    const Raster& m_raster;
    const std::vector<StagedSolid>& m_solids;
    std::vector<Offset> m_silhouette, m_inner;
    std::vector<InkMark> m_marks;
};

}  // namespace

std::vector<InkMark> traceOutlines(const Raster& raster, const std::vector<StagedSolid>& solids,
                                   InkWidths widths) {
    Pen pen(raster, solids, widths);
    for (int y = 0; y + 1 < raster.height(); ++y) {
        for (int x = 0; x + 1 < raster.width(); ++x) {
            const int solid = raster.at(x, y).solid;
            if (raster.at(x + 1, y).solid != solid) pen.separate(x, y, x + 1, y);
            if (raster.at(x, y + 1).solid != solid) pen.separate(x, y, x, y + 1);
        }
    }
    return pen.finish();
}

}  // namespace bake::rig
