#pragma once

class QelSpriteNode;

// The four numbers packed into a key frame's flag.
struct KeyFrameEventParameter {
    int m_nParam1 = 0;
    int m_nParam2 = 0;
    int m_nParam3 = 0;
    int m_nParam4 = 0;

    static constexpr KeyFrameEventParameter fromFlag(int flag) {
        return {flag & 15, (flag >> 4) & 15, (flag >> 8) & 15, flag >> 12};
    }
};

// How an actor hears from its animation player. Within one update the key frame comes first.
class KeyFrameEventProtocol {
public:
    // A frame with a flag of 1 or more has just been shown.
    virtual void KeyFrameEvent(const QelSpriteNode* node, const KeyFrameEventParameter& param) = 0;
    // The last loop of a finite animation has ended.
    virtual void animationDone(const QelSpriteNode* node) = 0;

protected:
    ~KeyFrameEventProtocol() = default;
};
