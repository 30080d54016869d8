#include "extension/advance/BasePool.h"

#include <algorithm>

#include "core/Log.h"

namespace {
constexpr int kStartSize = 80;
constexpr int kFreeStackSize = 64;
}  // namespace

bool BasePool::init() {
    growTo(kStartSize);
    return true;
}

void BasePool::expansion() {
    growTo(std::max(2 * static_cast<int>(m_objects.size()), kStartSize));
}

void BasePool::growTo(int size) {
    for (int index = static_cast<int>(m_objects.size()); index < size; ++index) {
        m_objects.push_back(createNewObject(index));
        free(m_objects.back());
    }
}

eng::Ref* BasePool::get() {
    if (eng::Ref* object = popFree()) return object;
    const int count = static_cast<int>(m_objects.size());
    for (int step = 0; step < count; ++step) {
        const int index = (m_nLastIndex + step) % count;
        if (!isObjectFree(m_objects[index])) continue;
        m_nLastIndex = index;
        return m_objects[index];
    }
    expansion();
    return popFree();
}

// An object that was offered while still in use is passed over; the search finds it once it is free.
eng::Ref* BasePool::popFree() {
    while (!m_freeIndices.empty()) {
        eng::Ref* object = m_objects[m_freeIndices.back()];
        m_freeIndices.pop_back();
        if (isObjectFree(object)) return object;
    }
    return nullptr;
}

void BasePool::free(eng::Ref* object) {
    if (!ENG_EXPECT(object, "obj is null!")) return;
    const int index = indexOfObject(object);
    // A number still rising when its level ended may come back to the next level's smaller pool.
    if (index < 0 || index >= std::ssize(m_objects) || m_objects[index].get() != object) return;
    if (std::ssize(m_freeIndices) < kFreeStackSize && std::ranges::count(m_freeIndices, index) == 0) {
        m_freeIndices.push_back(index);
    }
}
