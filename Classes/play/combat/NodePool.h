#pragma once

#include "core/Log.h"
#include "extension/advance/BasePool.h"

/// A pool of nodes that are busy exactly while they have a parent. `Item` remembers its pool index and
/// can strip itself with destroy().
template <class Item>
class NodePool : public BasePool {
public:
    /// Strips every node and takes it off its parent.
    void clear() {
        for (const auto& object : getArray()) {
            item(object)->destroy();
            item(object)->removeFromParent();
        }
    }

protected:
    Item* take() {
        Item* node = item(get());
        ENG_EXPECT(!node->parent(), "error!");
        return node;
    }

    void giveBack(Item* node, const char* ifNull, const char* ifBusy) {
        if (!ENG_EXPECT(node, ifNull)) return;
        ENG_EXPECT(!node->parent(), ifBusy);
        free(node);
    }

    eng::RefPtr<eng::Ref> createNewObject(int index) override {
        auto node = eng::make<Item>();
        node->setIndex(index);
        return node;
    }
    bool isObjectFree(eng::Ref* object) override { return !item(object)->parent(); }
    int indexOfObject(eng::Ref* object) override { return item(object)->getIndex(); }

private:
    static Item* item(eng::Ref* object) { return static_cast<Item*>(object); }
};
