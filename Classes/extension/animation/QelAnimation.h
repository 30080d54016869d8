#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "extension/animation/KeyFrameEventProtocol.h"
#include "render/Blend.h"
#include "scene/Node.h"

namespace eng {
class SpriteFrame;
}

// One piece of a frame: a picture, and where its lower-left corner lands in the animation's space.
struct QelModule {
    eng::RefPtr<eng::SpriteFrame> picture;
    eng::Affine placement;
};

// One frame of an animation. Once built it never changes, and all players of the file share it.
class QelFrame : public eng::Ref {
public:
    static eng::RefPtr<QelFrame> create() { return eng::make<QelFrame>(); }

    int getDuration() const { return m_nDuration; }  // in the player's units
    void setDuration(int units);
    int getFlag() const { return m_nFlag; }  // 1 or more marks a key frame
    void setFlag(int flag) { m_nFlag = flag; }
    const eng::Rect& getRectRed() const { return m_rRed; }  // the attack box
    void setRectRed(const eng::Rect& box) { m_rRed = box; }
    const eng::Rect& getRectGreen() const { return m_rGreen; }  // the body box
    void setRectGreen(const eng::Rect& box) { m_rGreen = box; }

    void addModuleSprite(QelModule module);
    const std::vector<QelModule>& getAllModuleSprite() const { return m_vModules; }

private:
    int m_nDuration = 1;
    int m_nFlag = 0;
    eng::Rect m_rRed;
    eng::Rect m_rGreen;
    std::vector<QelModule> m_vModules;
};

// One named animation, shared like its frames.
class QelSprite : public eng::Ref {
public:
    static eng::RefPtr<QelSprite> create() { return eng::make<QelSprite>(); }

    const std::string& getName() const { return m_sName; }
    void setName(std::string name) { m_sName = std::move(name); }

    void addFrame(eng::RefPtr<QelFrame> frame) { m_vFrames.push_back(std::move(frame)); }
    void refreshFrameInfo();  // after the last addFrame
    const std::vector<eng::RefPtr<QelFrame>>& getAllFrames() const { return m_vFrames; }
    int getFrameCount() const { return static_cast<int>(m_vStarts.size()) - 1; }
    float getTotalDelayUnits() const { return m_vStarts.back(); }
    // Null outside the animation.
    const QelFrame* frameAt(float units) const;

private:
    std::string m_sName;
    std::vector<eng::RefPtr<QelFrame>> m_vFrames;
    std::vector<float> m_vStarts = {0};  // each frame's first unit, then the total
};

using QelSpriteList = std::vector<eng::RefPtr<QelSprite>>;

// Plays the animations of one animation file. A player is only a clock and a few pointers: it draws the
// shared frames itself, so that a level can pool hundreds of actors.
// Nothing in the game calls addSprite, setDefaultSprite, setFlipY and runAnimation by index.
class QelSpriteNode : public eng::Node {
public:
    static constexpr unsigned kForever = 0;

    static eng::RefPtr<QelSpriteNode> create() { return eng::make<QelSpriteNode>(); }
    // An empty default animation means the file's first.
    static eng::RefPtr<QelSpriteNode> create(std::string_view animFile, std::string_view plistFile,
                                             std::string_view folder, bool useBatchSprite,
                                             std::string_view defaultAnimation, float delayPerUnit);
    // "anim/<name>.dat" with its sheet "anim/<name>.plist", as nearly every actor has.
    static eng::RefPtr<QelSpriteNode> create(std::string_view name, std::string_view defaultAnimation,
                                             float delayPerUnit = 0.1f);
    bool init();
    void initWithFile(std::string_view animFile, std::string_view plistFile, std::string_view folder,
                      bool useBatchSprite, std::string_view defaultAnimation, float delayPerUnit);

    // After the last loop the player goes back to its default animation or holds the last frame. An unknown
    // name gives false and changes nothing.
    bool runAnimation(std::string_view name, unsigned loops, bool backToDefault);
    bool runAnimation(int index, unsigned loops, bool backToDefault);
    void runAnimation(const QelSprite* sprite, unsigned loops, bool backToDefault);
    void setKeyFrameEventHandle(KeyFrameEventProtocol* listener) { m_pListener = listener; }

    const QelSprite* getCurrentSprite() const { return m_pCurrentSprite; }
    const QelFrame* getCurrentFrame() const { return m_pCurrentFrame; }
    bool isAnimationDone() const { return m_bAnimationDone; }
    unsigned getLoopCount() const { return m_nLoopCount; }
    unsigned getExcutedLoopCount() const { return m_nExecutedLoops; }
    const QelSprite* getDefaultSprite() const { return m_pDefaultSprite; }
    void setDefaultSprite(const QelSprite* sprite);
    float getDelayPerUnit() const { return m_fDelayPerUnit; }
    void setDelayPerUnit(float seconds);

    // Mirroring is the sign of the scale.
    bool getFlipX() const { return m_bFlipX; }
    void setFlipX(bool flip);
    bool getFlipY() const { return m_bFlipY; }
    void setFlipY(bool flip);
    eng::Blend getBlendFunc() const { return m_blend; }
    void setBlendFunc(eng::Blend blend) { m_blend = blend; }
    eng::Node* getDrawNode() { return this; }

    // The file's animations.
    void setSprites(std::shared_ptr<const QelSpriteList> sprites) { m_pSprites = std::move(sprites); }
    void addSprite(eng::RefPtr<QelSprite> sprite);  // to this player alone
    int getSpriteCount() const { return m_pSprites ? static_cast<int>(m_pSprites->size()) : 0; }
    const QelSprite* getSpriteChildByName(std::string_view name) const;
    const QelSprite* getSpriteChildByIndex(int index) const;
    int indexOfSprite(const QelSprite* sprite) const;  // -1 when it is not one of them
    int indexOfCurrentSprite() const { return indexOfSprite(m_pCurrentSprite); }

    const std::string& getName() const { return name(); }
    const std::string& getXmlName() const { return m_sXmlName; }
    void setXmlName(std::string path) { m_sXmlName = std::move(path); }
    const std::string& getPlistName() const { return m_sPlistName; }
    void setPlistName(std::string path) { m_sPlistName = std::move(path); }
    const std::string& getTextureName() const { return m_sTextureName; }
    void setTextureName(std::string path) { m_sTextureName = std::move(path); }

    // The steps of the clock.
    void update(float dt) override { updateAnimation(dt); }
    void updateAnimation(float dt);
    void setCurrentSprite(const QelSprite* sprite);
    void updateSprite(float share);
    void displayFrame(const QelFrame* frame);

protected:
    void draw(eng::Renderer& renderer, const eng::DrawState& state) override;

private:
    bool hasRunAllLoops() const { return m_nLoopCount != kForever && m_nExecutedLoops >= m_nLoopCount; }
    void onKeyFrame();
    void onAnimationDone();

    std::shared_ptr<const QelSpriteList> m_pSprites;
    const QelSprite* m_pDefaultSprite = nullptr;
    const QelSprite* m_pCurrentSprite = nullptr;
    const QelFrame* m_pCurrentFrame = nullptr;
    KeyFrameEventProtocol* m_pListener = nullptr;

    double m_fElapsed = 0;
    float m_fDelayPerUnit = 1.0f / 60;
    unsigned m_nLoopCount = kForever;
    unsigned m_nExecutedLoops = 0;
    bool m_bBackToDefault = true;
    bool m_bSpriteChanged = false;  // its first frame's event is still due
    bool m_bAnimationDone = false;
    bool m_bFlipX = false;
    bool m_bFlipY = false;
    eng::Blend m_blend;

    std::string m_sXmlName;
    std::string m_sPlistName;
    std::string m_sTextureName;
};
