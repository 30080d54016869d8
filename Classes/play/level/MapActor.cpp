/*
 * Gives a map object its animation player and short ways to load and run it. The player is a child
 * of the actor and reports its key frames and endings back to it.
 */
#include "level/MapActor.h"

#include "extension/animation/QelAnimation.h"
#include "extension/utils/Tools.h"

void MapActor::setm_pAnim(QelSpriteNode* player) {
    if (player == m_pAnim) return;
    if (m_pAnim) m_pAnim->removeFromParent();
    m_pAnim = player;
    if (!player) return;
    player->setKeyFrameEventHandle(this);
    addChild(player);
}

void MapActor::loadAnimations(const std::string& file, const char* resting, float secondsPerUnit) {
    // "box.dat" pairs with "box.plist"; a name without a dot is kept whole and gets the ending
    // added.
    const std::string sheet = file.substr(0, file.rfind('.')) + ".plist";
    setm_pAnim(QelSpriteNode::create(file, sheet, "anim/", true, resting, secondsPerUnit).get());
}

void MapActor::playOnce(const char* animation) {
    m_pAnim->runAnimation(animation, 1, false);
}

void MapActor::playForever(const char* animation) {
    m_pAnim->runAnimation(animation, 0, true);
}

eng::Rect MapActor::attackBox() const {
    return Tools::getRectFromQelAnim(m_pAnim->getCurrentFrame()->getRectRed(), this, m_pAnim->scaleX(),
                                     m_pAnim->scaleY());
}
