/*
 * Groups quads by texture and blend so that each group costs one draw call. Adding a quad searches
 * the used batches from the newest back and opens a new one when none can take it. The slots stay
 * allocated between rounds, with m_used telling how many are live.
 */
#include "render/Batcher.h"

#include <algorithm>

namespace eng {
namespace {

/// How many quads a new one may be moved in front of; beyond that a draw call is cheaper than the tests.
constexpr std::size_t kMostQuadsPassed = 200;

}  // namespace

void Batcher::add(Texture* texture, Blend blend, const Quad& quad, const Rect& box) {
    Batch& batch = batchFor(texture, blend, box);
    batch.translucent |= quad[0].color.a < 255;
    batch.quads.push_back(quad);
    batch.boxes.push_back(box);
    ++m_quadCount;
}

Batcher::Batch& Batcher::batchFor(Texture* texture, Blend blend, const Rect& box) {
    const auto overlaps = [&box](const Rect& other) { return box.intersects(other); };
    std::size_t passed = 0;
    for (std::size_t index = m_used; index-- > 0;) {
        Batch& batch = m_batches[index];
        if (batch.texture == texture && batch.blend == blend) return batch;
        // The batch just passed counts in full before the test: after batches of 150 and 60 quads
        // the sum is 210, so the search ends there.
        passed += batch.boxes.size();
        if (passed > kMostQuadsPassed || std::ranges::any_of(batch.boxes, overlaps)) break;
    }

    if (m_used == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_used++];
    batch.texture = texture;
    batch.blend = blend;
    return batch;
}

void Batcher::clear() {
    for (Batch& batch : std::span(m_batches).first(m_used)) {
        batch.texture = nullptr;
        batch.translucent = false;
        batch.quads.clear();
        batch.boxes.clear();
    }
    m_used = 0;
    m_quadCount = 0;
}

}  // namespace eng
