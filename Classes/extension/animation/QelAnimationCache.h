#pragma once

#include <map>

#include "extension/animation/QelAnimation.h"

// The parsed form of an animation file.

struct ModuleCache {
    enum Flip : int { kMirrorX = 1, kMirrorY = 2 };

    std::string name;  // a frame of the sheet
    int x = 0;         // the top-left corner of the piece as drawn; y grows downward
    int y = 0;
    int flip = 0;
    int rotate = 0;  // clockwise: 0, 90, 180 or 270
};

struct FrameCache {
    int flag = 0;
    int duration = 1;
    eng::Rect red;
    eng::Rect green;
    std::vector<ModuleCache> modules;
};

struct SpriteCache {
    std::string name;
    std::vector<FrameCache> frames;
};

struct AnimationCache2 {
    std::string name;
    std::string xmlName;  // the file's path, and its key in the cache
    std::string plistName;
    std::string textureName;
    std::vector<SpriteCache> sprites;
};

// Keeps every animation file parsed once, and the playable animations built from it once for all players.
// Nothing in the game calls removeAnimationCache.
class QelAnimationCache {
public:
    static QelAnimationCache* getShared();
    static void purgeAll();

    const AnimationCache2* getAnimationCache(std::string_view xmlName) const;
    void addAnimationCache(AnimationCache2 record);
    void removeAnimationCache(std::string_view xmlName);
    void removeAllCache();
    // Lets go of the pictures of files that no player uses, so that their sheets can be dropped.
    void releaseUnusedPictures();

    // The renderer batches by itself, so the last argument changes nothing.
    void createAnimationFromCache(QelSpriteNode* node, std::string_view xmlName, bool useBatchSprite);

private:
    struct Entry {
        AnimationCache2 record;
        std::shared_ptr<const QelSpriteList> built;
    };

    // The file is named when one of its pictures is missing from its sheet.
    static eng::RefPtr<QelSprite> createSpriteFromCache(const AnimationCache2& file,
                                                        const SpriteCache& record);
    static eng::RefPtr<QelFrame> createFrameFromCache(const AnimationCache2& file, const SpriteCache& sprite,
                                                      const FrameCache& record);

    std::map<std::string, Entry, std::less<>> m_entries;
};
