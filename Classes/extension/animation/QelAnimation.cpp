/*
 * Plays animations whose frames are shared between players. Each update adds its time to a clock,
 * turns the clock into a number of loops run, and uses the fraction of the current loop to look up
 * the frame that draw then paints. Starting an animation resets the clock and the loop counter;
 * when a finite run ends, the player either returns to its default animation or holds the last
 * frame. The listener is told from within the update, after the new frame is in place. The plain
 * pointers to animations and frames rely on the list in m_pSprites to keep them alive.
 */
#include "extension/animation/QelAnimation.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "extension/animation/QelAnimationLoader.h"
#include "scene/SpriteFrame.h"

namespace {

// The share of an animation that shows its last frame.
constexpr float kAlmostOver = 0.999999f;

}  // namespace

void QelFrame::setDuration(int units) {
    ENG_REQUIRE(units >= 1, "a frame lasts at least one unit");
    m_nDuration = units;
}

void QelFrame::addModuleSprite(QelModule module) {
    ENG_REQUIRE(module.picture.get(), "a module needs a picture");
    m_vModules.push_back(std::move(module));
}

void QelSprite::refreshFrameInfo() {
    // Durations of 2, 3 and 1 give {0, 2, 5, 6}. The extra last entry is the total, which is why
    // getFrameCount subtracts one.
    m_vStarts = {0};
    for (const auto& frame : m_vFrames) m_vStarts.push_back(m_vStarts.back() + frame->getDuration());
}

const QelFrame* QelSprite::frameAt(float units) const {
    // Finds the last start that is not after the given unit. With starts {0, 2, 5, 6}, unit 2
    // gives the second frame and 5.9 the third, while 6 is past the end and gives null.
    const auto index = std::ranges::upper_bound(m_vStarts, units) - m_vStarts.begin() - 1;
    return index >= 0 && index < getFrameCount() ? m_vFrames[index].get() : nullptr;
}

eng::RefPtr<QelSpriteNode> QelSpriteNode::create(std::string_view animFile, std::string_view plistFile,
                                                 std::string_view folder, bool useBatchSprite,
                                                 std::string_view defaultAnimation, float delayPerUnit) {
    auto node = create();
    node->initWithFile(animFile, plistFile, folder, useBatchSprite, defaultAnimation, delayPerUnit);
    return node;
}

eng::RefPtr<QelSpriteNode> QelSpriteNode::create(std::string_view name, std::string_view defaultAnimation,
                                                 float delayPerUnit) {
    const std::string stem(name);
    return create(stem + ".dat", stem + ".plist", "anim/", true, defaultAnimation, delayPerUnit);
}

bool QelSpriteNode::init() {
    setCascadeColor(true);
    scheduleUpdate();
    return true;
}

void QelSpriteNode::initWithFile(std::string_view animFile, std::string_view plistFile,
                                 std::string_view folder, bool useBatchSprite,
                                 std::string_view defaultAnimation, float delayPerUnit) {
    const bool isBinary = animFile.ends_with(".dat");
    ENG_REQUIRE(isBinary || animFile.ends_with(".xml"), "an animation file is .dat or .xml");
    QelAnimationLoader loader(folder);
    const bool loaded = isBinary ? loader.loadBin(this, animFile, plistFile, useBatchSprite)
                                 : loader.load(this, animFile, plistFile, useBatchSprite);
    // An actor without its pictures and boxes cannot be played: the start stops and names the file.
    if (!loaded)
        eng::fatal("%s%s: the animation file is missing", std::string(folder).c_str(),
                   std::string(animFile).c_str());

    const QelSprite* first = getSpriteCount() > 0 ? getSpriteChildByIndex(0) : nullptr;
    m_pDefaultSprite = defaultAnimation.empty() ? first : getSpriteChildByName(defaultAnimation);
    if (!m_pDefaultSprite) {
        eng::fatal("%s: has no default animation \"%s\"", m_sXmlName.c_str(),
                   std::string(defaultAnimation).c_str());
    }
    // This also shows the first frame, so a new player has a frame to draw before its first
    // update. The loop count is still kForever, so the default animation repeats.
    setCurrentSprite(m_pDefaultSprite);
    setDelayPerUnit(delayPerUnit);
}

bool QelSpriteNode::runAnimation(std::string_view name, unsigned loops, bool backToDefault) {
    const QelSprite* sprite = getSpriteChildByName(name);
    if (!sprite) {
        const std::string wanted(name);
        eng::log("QelAnimation-runAnimation:cannot find animation by name=%s.", wanted.c_str());
        eng::reportMissing("animation", m_sXmlName + ": " + wanted);
        return false;
    }
    runAnimation(sprite, loops, backToDefault);
    return true;
}

bool QelSpriteNode::runAnimation(int index, unsigned loops, bool backToDefault) {
    runAnimation(getSpriteChildByIndex(index), loops, backToDefault);
    return true;
}

void QelSpriteNode::runAnimation(const QelSprite* sprite, unsigned loops, bool backToDefault) {
    setCurrentSprite(sprite);
    m_nLoopCount = loops;
    m_bBackToDefault = backToDefault;
}

void QelSpriteNode::setDefaultSprite(const QelSprite* sprite) {
    ENG_REQUIRE(sprite, "no animation given");
    m_pDefaultSprite = sprite;
}

void QelSpriteNode::setDelayPerUnit(float seconds) {
    ENG_REQUIRE(seconds > 0, "a unit takes time");
    m_fDelayPerUnit = seconds;
}

void QelSpriteNode::setFlipX(bool flip) {
    m_bFlipX = flip;
    // Only the sign changes, so the size of the scale is kept and repeating a call does not mirror
    // back.
    setScaleX(std::copysign(scaleX(), flip ? -1.0f : 1.0f));
}

void QelSpriteNode::setFlipY(bool flip) {
    m_bFlipY = flip;
    setScaleY(std::copysign(scaleY(), flip ? -1.0f : 1.0f));
}

void QelSpriteNode::addSprite(eng::RefPtr<QelSprite> sprite) {
    // The list may be shared with other players of the file, so a copy is extended and replaces it
    // here. The copy refers to the same animations, so pointers to them stay valid.
    QelSpriteList sprites = m_pSprites ? *m_pSprites : QelSpriteList();
    sprites.push_back(std::move(sprite));
    m_pSprites = std::make_shared<const QelSpriteList>(std::move(sprites));
}

const QelSprite* QelSpriteNode::getSpriteChildByName(std::string_view name) const {
    if (!m_pSprites) return nullptr;
    const auto found =
        std::ranges::find_if(*m_pSprites, [&](const auto& sprite) { return sprite->getName() == name; });
    return found != m_pSprites->end() ? found->get() : nullptr;
}

const QelSprite* QelSpriteNode::getSpriteChildByIndex(int index) const {
    ENG_REQUIRE(index >= 0 && index < getSpriteCount(), "index >= 0 && index < m_pSprites->count()");
    return (*m_pSprites)[index].get();
}

int QelSpriteNode::indexOfSprite(const QelSprite* sprite) const {
    for (int index = 0; index < getSpriteCount(); ++index) {
        if (getSpriteChildByIndex(index) == sprite) return index;
    }
    return -1;
}

void QelSpriteNode::setCurrentSprite(const QelSprite* sprite) {
    ENG_REQUIRE(sprite, "no animation given");
    // Reset before the comparison below, so that running the animation already on show starts it
    // over; its frame then changes with the next update.
    m_fElapsed = 0;
    m_nExecutedLoops = 0;
    m_bAnimationDone = false;
    if (sprite == m_pCurrentSprite) return;
    m_pCurrentSprite = sprite;
    m_bSpriteChanged = true;
    updateSprite(0);
}

void QelSpriteNode::updateAnimation(float dt) {
    // An animation without frames has a total of 0 units, which the division below could not take.
    if (!m_pCurrentSprite || m_pCurrentSprite->getFrameCount() == 0) return;
    const QelFrame* frameBefore = m_pCurrentFrame;
    m_fElapsed += dt;
    // The clock is not wrapped after a loop, so an endless animation lets it grow; double keeps
    // the fraction exact enough for longer than float would.
    double loopsRun =
        m_fElapsed / (static_cast<double>(m_pCurrentSprite->getTotalDelayUnits()) * m_fDelayPerUnit);

    // One loop is counted at most, however long the step was.
    bool done = false;
    // With 6 units of 0.1 s a loop takes 0.6 s, so a clock at 1.5 s has run 2.5 loops. If none was
    // counted yet, this update counts the first and the next update the second.
    if (!hasRunAllLoops() && loopsRun >= m_nExecutedLoops + 1.0) {
        ++m_nExecutedLoops;
        done = hasRunAllLoops();
        if (done && m_bBackToDefault) {
            // This clears the counters, and the endless loop count makes hasRunAllLoops false
            // again. Zeroing loopsRun makes the default start at its first frame, even when it is
            // the animation that has just ended.
            setCurrentSprite(m_pDefaultSprite);
            m_nLoopCount = kForever;
            loopsRun = 0;
        }
    }
    // A finished animation stays just below a share of 1, because at exactly 1 frameAt returns
    // null. Otherwise the whole loops are cut off: 2.5 loops show the frame at half the animation.
    updateSprite(hasRunAllLoops() ? kAlmostOver : static_cast<float>(loopsRun - std::floor(loopsRun)));

    // setCurrentSprite has already shown a new animation's first frame, so comparing frames alone
    // would miss its event; m_bSpriteChanged covers that. Only the frame on show after the step
    // counts: key frames that a long step jumps over send nothing.
    if ((m_bSpriteChanged || m_pCurrentFrame != frameBefore) && m_pCurrentFrame->getFlag() >= 1) {
        onKeyFrame();
        m_bSpriteChanged = false;
    }
    // The local flag outlasts a return to the default animation, so the end is still reported, and
    // isAnimationDone then stays true until setCurrentSprite is next called.
    if (done) onAnimationDone();
}

void QelSpriteNode::updateSprite(float share) {
    ENG_REQUIRE(share >= 0 && share <= 1, "d >= 0 && d <= 1");
    const QelFrame* frame = m_pCurrentSprite->frameAt(m_pCurrentSprite->getTotalDelayUnits() * share);
    if (frame) displayFrame(frame);
}

void QelSpriteNode::displayFrame(const QelFrame* frame) {
    ENG_REQUIRE(frame, "no frame given");
    m_pCurrentFrame = frame;
}

void QelSpriteNode::draw(eng::Renderer& renderer, const eng::DrawState& state) {
    if (!m_pCurrentFrame) return;
    for (const QelModule& module : m_pCurrentFrame->getAllModuleSprite()) {
        // Pieces are painted in the order they were added, later ones on top. The placement acts
        // first, then the node's own transform.
        module.picture->draw(renderer, {state.transform * module.placement, state.color}, m_blend);
    }
}

void QelSpriteNode::onKeyFrame() {
    // A flag of 801, which is 0x321, reaches the listener as 1, 2, 3 and 0.
    if (m_pListener)
        m_pListener->KeyFrameEvent(this, KeyFrameEventParameter::fromFlag(m_pCurrentFrame->getFlag()));
}

void QelSpriteNode::onAnimationDone() {
    m_bAnimationDone = true;
    if (m_pListener) m_pListener->animationDone(this);
}
