/*
 * Stacks a progress sprite on a background and lets an action drive its percentage, which update
 * passes on to the handler. The frames must be given through initWithFrame before start is called,
 * since a node from plain create() has no bar.
 */
#include "extension/advance/LoadingProgressNode.h"

#include "actions/Actions.h"
#include "core/Log.h"

eng::RefPtr<LoadingProgressNode> LoadingProgressNode::createWithFrame(eng::SpriteFrame* background,
                                                                      eng::SpriteFrame* bar, float duration) {
    auto node = create();
    node->initWithFrame(background, bar, duration);
    return node;
}

bool LoadingProgressNode::init() {
    setPlacedByAnchor(true);
    scheduleUpdate();
    return true;
}

void LoadingProgressNode::initWithFrame(eng::SpriteFrame* background, eng::SpriteFrame* bar, float duration) {
    ENG_REQUIRE(background, "background");
    ENG_REQUIRE(bar, "bar");
    m_fDuration = duration;
    m_pBackgroundFrame = background;
    m_pBarFrame = bar;
    m_pBackground = add(eng::Sprite::create(m_pBackgroundFrame));
    m_pProgress = add(eng::ProgressSprite::create(m_pBarFrame));
    setSize(m_pBackground->size());
    m_pBackground->setPosition(size().center());
    m_pProgress->setPosition(size().center());
}

void LoadingProgressNode::start() {
    ENG_REQUIRE(!m_bStarted, "!m_bStarted");
    ENG_REQUIRE(m_pProgress, "the node has no bar");
    m_bStarted = true;
    // The duration is read here, once, and later changes to it would not affect the running
    // action.
    m_pProgress->runAction(eng::act::progressFromTo(m_fDuration, 0, 100));
}

void LoadingProgressNode::update(float) {
    // m_bStarted is never cleared, so the handler goes on being called after the bar is full and
    // must cope with repeated reports of 100.
    if (m_bStarted && m_pfnHandler) m_pfnHandler(m_pProgress->percent());
}
