#pragma once

#include <span>
#include <vector>

#include "render/Blend.h"
#include "render/Quad.h"
#include "render/Texture.h"

namespace eng {

/// Sorts quads into few batches of one texture and blend. A quad joins an earlier batch only when it overlaps
/// nothing that was added in between, so the picture is the same as if all were drawn in the order given.
class Batcher {
public:
    struct Batch {
        RefPtr<Texture> texture;
        Blend blend;
        bool translucent = false;
        std::vector<Quad> quads;
        std::vector<Rect> boxes;  ///< one for each quad
    };

    /// `box` is the upright box around the quad.
    void add(Texture* texture, Blend blend, const Quad& quad, const Rect& box);
    void clear();

    /// In the order to draw them.
    std::span<const Batch> batches() const { return {m_batches.data(), m_used}; }
    std::size_t quadCount() const { return m_quadCount; }

private:
    Batch& batchFor(Texture* texture, Blend blend, const Rect& box);

    /// Those beyond m_used are kept for their memory.
    std::vector<Batch> m_batches;
    std::size_t m_used = 0;
    std::size_t m_quadCount = 0;
};

}  // namespace eng
