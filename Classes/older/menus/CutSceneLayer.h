#pragma once

#include <initializer_list>
#include <string_view>

#include "actions/Actions.h"
#include "extension/advance/TouchLayer.h"

/// One page of the opening comic. On the first play a tap hurries it and a second tap turns the page; later,
/// any tap turns it, and there is a skip button. Durations are in seconds at the normal pace.
class CutSceneLayer : public TouchLayer {
public:
    bool init();

    bool onTouchBegan(const eng::Touch&) override { return true; }
    void onTouchEnded(const eng::Touch& touch) override;
    /// The skip button. Unless a page says otherwise it leaves the comic for the store.
    virtual void onContinuePressed(eng::Node* sender);

protected:
    struct Move {
        eng::Vec2 to;
        float seconds;
    };

    virtual void initUI() = 0;
    virtual void showNextPage() = 0;
    /// Only the first call counts: the page plays on while it fades, and may reach its end meanwhile.
    void turnPage();
    void clearPage();

    eng::Node* picture(std::string_view frame, eng::Vec2 position, int depth);

    // Actions at the pace of the moment that they are built.
    float paced(float seconds) const { return seconds * m_fTimeFactor; }
    eng::ActionPtr wait(float seconds) const { return eng::act::delay(paced(seconds)); }
    eng::ActionPtr fadeIn(float seconds) const { return eng::act::fadeIn(paced(seconds)); }
    eng::ActionPtr fadeOut(float seconds) const { return eng::act::fadeOut(paced(seconds)); }
    eng::ActionPtr move(eng::Vec2 to, float seconds, eng::Ease ease = eng::Ease::Linear) const;
    eng::ActionPtr moves(std::initializer_list<Move> steps) const;
    eng::ActionPtr scale(float to, float seconds, eng::Ease ease = eng::Ease::Linear) const;
    eng::ActionPtr scales(std::initializer_list<float> steps, float secondsEach) const;
    eng::ActionPtr rotate(float degrees, float seconds) const;
    /// A short, hard shake that ends on the point.
    eng::ActionPtr jitter(eng::Vec2 about) const;
    /// The time to read a finished page, which is longer when it was hurried.
    eng::ActionPtr hold(float seconds, float whenHurried) const;

    template <class Page>
    eng::ActionPtr then(void (Page::*step)()) {
        return eng::act::call(std::bind_front(step, static_cast<Page*>(this)));
    }

private:
    bool isHurried() const { return m_fTimeFactor < 1; }

    float m_fTimeFactor = 1;
    bool m_bLeaving = false;
};
