/*
 * Keeps the data of animation files by path and turns it into the animation lists that players
 * share. A file's record has to be added before a player is created from it. The first player
 * makes the cache load the picture sheet and build every animation of the file; later players
 * receive the same list. Unused lists can be dropped while their records stay, and the next player
 * then has the list built again from the record.
 */
#include "extension/animation/QelAnimationCache.h"

#include "core/Log.h"
#include "extension/utils/GameResetStep.h"
#include "scene/SpriteFrame.h"

namespace {

// Never destroyed at exit: by then the engine that its pictures belong to may be gone.
QelAnimationCache* instance = nullptr;
const GameResetStep forget([] { QelAnimationCache::purgeAll(); });

eng::Affine clockwiseTurn(int degrees) {
    switch (degrees) {
        case 90: return {0, -1, 1, 0};
        case 180: return {-1, 0, 0, -1};
        case 270: return {0, 1, -1, 0};
        default: return {};
    }
}

// Mirrors and turns the picture about its centre, then moves the top-left corner of the result to (x, -y).
eng::Affine placementOf(const ModuleCache& module, eng::Size size) {
    // At most one of the two factors is -1, as a module has a single flip value.
    const eng::Vec2 mirror(module.flip == ModuleCache::kMirrorX ? -1 : 1,
                           module.flip == ModuleCache::kMirrorY ? -1 : 1);
    const bool onItsSide = module.rotate == 90 || module.rotate == 270;
    // A quarter turn swaps width and height. A 40 by 20 picture turned by 90 at x 10, y 5 fills a
    // box of 20 by 40 centred on (20, -25), so its top-left corner is at (10, -5).
    const eng::Size box = onItsSide ? eng::Size(size.height, size.width) : size;
    const eng::Vec2 centre(module.x + box.width / 2, -(module.y + box.height / 2));
    // Applied from right to left: the picture's centre goes to the origin, then it is mirrored,
    // turned and moved into place. Turning before mirroring would flip a picture on its side along
    // the other axis.
    return eng::Affine::translation(centre) * clockwiseTurn(module.rotate) * eng::Affine::scaling(mirror) *
           eng::Affine::translation(-size.center());
}

}  // namespace

QelAnimationCache* QelAnimationCache::getShared() {
    if (!instance) instance = new QelAnimationCache;
    return instance;
}

void QelAnimationCache::purgeAll() {
    // The shared pointer is emptied first, so a later getShared makes a new cache. Players keep
    // their animations, since they hold the lists too.
    const std::unique_ptr<QelAnimationCache> cache(std::exchange(instance, nullptr));
    if (cache) cache->removeAllCache();
}

const AnimationCache2* QelAnimationCache::getAnimationCache(std::string_view xmlName) const {
    const auto found = m_entries.find(xmlName);
    return found != m_entries.end() ? &found->second.record : nullptr;
}

void QelAnimationCache::addAnimationCache(AnimationCache2 record) {
    ENG_REQUIRE(!m_entries.contains(record.xmlName), "the file is cached already");
    // The key is copied out of the record here, before the next line moves the record away.
    Entry& entry = m_entries[record.xmlName];
    entry.record = std::move(record);
}

void QelAnimationCache::removeAnimationCache(std::string_view xmlName) {
    m_entries.erase(std::string(xmlName));
}

void QelAnimationCache::removeAllCache() {
    // The sheet names live in the entries, so this has to come before the clear.
    for (const auto& [path, entry] : m_entries) eng::frames::removeSheet(entry.record.plistName);
    m_entries.clear();
}

void QelAnimationCache::releaseUnusedPictures() {
    for (auto& [path, entry] : m_entries) {
        // A count of 1 means that only the cache holds the list, as each player created from it
        // keeps a share until its list is replaced. A list not built yet counts 0 and is left
        // alone.
        if (entry.built.use_count() == 1) entry.built.reset();
    }
}

void QelAnimationCache::createAnimationFromCache(QelSpriteNode* node, std::string_view xmlName, bool) {
    const auto found = m_entries.find(xmlName);
    ENG_REQUIRE(found != m_entries.end(), "the file is not cached");
    auto& [record, built] = found->second;
    if (!built) {
        // The sheet comes first, because building the frames looks up their pictures by name.
        eng::frames::addSheet(record.plistName);
        QelSpriteList sprites;
        for (const SpriteCache& sprite : record.sprites)
            sprites.push_back(createSpriteFromCache(record, sprite));
        built = std::make_shared<const QelSpriteList>(std::move(sprites));
    }
    node->setName(record.name);
    node->setXmlName(record.xmlName);
    node->setPlistName(record.plistName);
    node->setTextureName(record.textureName);
    node->setSprites(built);
}

eng::RefPtr<QelSprite> QelAnimationCache::createSpriteFromCache(const AnimationCache2& file,
                                                                const SpriteCache& record) {
    auto sprite = QelSprite::create();
    sprite->setName(record.name);
    for (const FrameCache& frame : record.frames) sprite->addFrame(createFrameFromCache(file, record, frame));
    // Actors read the boxes of the frame on show and wait for an animation's end, so none may be empty.
    if (record.frames.empty()) sprite->addFrame(QelFrame::create());
    // Has to follow the last addFrame, as frame count and total come from the table built here.
    // For the blank frame added above the table is {0, 1}: one unit that draws nothing but still
    // lets a finite run end.
    sprite->refreshFrameInfo();
    return sprite;
}

eng::RefPtr<QelFrame> QelAnimationCache::createFrameFromCache(const AnimationCache2& file,
                                                              const SpriteCache& sprite,
                                                              const FrameCache& record) {
    auto frame = QelFrame::create();
    frame->setRectRed(record.red);
    frame->setRectGreen(record.green);
    frame->setDuration(record.duration);
    frame->setFlag(record.flag);
    for (const ModuleCache& module : record.modules) {
        eng::SpriteFrame* picture = eng::frames::picture(module.name);
        // A piece left out would leave an actor invisible, or half drawn, without a word.
        if (!picture) {
            eng::fatal("%s: \"%s\" shows the picture \"%s\", which %s does not hold", file.xmlName.c_str(),
                       sprite.name.c_str(), module.name.c_str(), file.plistName.c_str());
        }
        // The module holds a reference to its picture, so frames already built can still draw
        // after removeAllCache has removed the sheet.
        frame->addModuleSprite({picture, placementOf(module, picture->size())});
    }
    return frame;
}
