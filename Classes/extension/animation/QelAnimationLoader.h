#pragma once

#include <string>
#include <string_view>

#include "extension/animation/QelAnimationCache.h"
#include "extension/xml/XmlResolver.h"

// Reads a QelAnimationFile, binary or XML, into the cache, unless it is there already, and gives a player its
// animations.
class QelAnimationLoader : private XmlResolverListener {
public:
    explicit QelAnimationLoader(std::string_view folder) : m_sFolder(folder) {}

    // The XML and the binary form. Without a node the file is only cached. False for a missing file.
    bool load(QelSpriteNode* node, std::string_view xmlFile, std::string_view plistFile, bool useBatchSprite);
    bool loadBin(QelSpriteNode* node, std::string_view datFile, std::string_view plistFile,
                 bool useBatchSprite);

    static std::string getTextureNameFromPlist(const std::string& plistPath);

private:
    enum class Element { None, Animation, Sprite, Frame, Module, RedRect, GreenRect };
    using Reader = void (QelAnimationLoader::*)(const std::string& path);

    static Element elementNamed(std::string_view name);
    bool loadWith(Reader read, QelSpriteNode* node, std::string_view file, std::string_view plistFile,
                  bool useBatchSprite);
    void readBinary(const std::string& path);
    void readXml(const std::string& path);
    // A damaged number would leave an actor invisible, unhittable or frozen: it stops the start.
    void requireSoundFrames() const;

    void onResolveElement(std::string_view name) override;
    void onResolveElementEnd(std::string_view name) override;
    void onResolveAttribute(std::string_view name, std::string_view value) override;
    void onResolveAnimationAttribute(std::string_view name, std::string_view value);
    void onResolveSpriteAttribute(std::string_view name, std::string_view value);
    void onResolveFrameAttribute(std::string_view name, std::string_view value);
    void onResolveModuleAttribute(std::string_view name, std::string_view value);
    void onResolveRectRedAttribute(std::string_view name, std::string_view value);
    void onResolveRectGreenAttribute(std::string_view name, std::string_view value);
    void onResolveRectAttribute(std::string_view name, std::string_view value);
    SpriteCache& currentSprite();
    FrameCache& currentFrame();

    std::string m_sFolder;
    AnimationCache2 m_record;
    Element m_eElement = Element::None;
    eng::Rect m_box;  // the box being read, y downward
};
