#pragma once

#include <functional>
#include <string_view>

#include "input/Touch.h"
#include "state/GameTypes.h"

struct CountdownClock;

namespace eng {
class Node;
class TextNode;
class Timeline;
class Widget;
}  // namespace eng

/// The habits that all scene-file screens share.
namespace menu {

// Buttons. A handler starts with `if (!menu::clicked(phase)) return;`.
void playClick();
/// Clicks when the finger comes down; true when it lifts on the button.
bool clicked(eng::TouchPhase phase);
/// For the few buttons that act at once: clicks, and is true, when the finger comes down.
bool touchedDown(eng::TouchPhase phase);
/// Presses a button for the player.
template <class Screen, class Owner>
void press(Screen* screen, void (Owner::*handler)(eng::Widget*, eng::TouchPhase),
           eng::Widget* sender = nullptr) {
    (screen->*handler)(sender, eng::TouchPhase::Began);
    (screen->*handler)(sender, eng::TouchPhase::Ended);
}

/// For a list that has scrolled: sounds once for each finger.
void playScrollSound();

// Popups.
void playOpenSound();
/// Grows from half size, overshoots and settles.
void popIn(eng::Node* popup, std::function<void()> settled = {});
/// The same, slower and with a second swing.
void bounceIn(eng::Node* popup, std::function<void()> settled = {});
/// Opens vertically from a slit.
void unfold(eng::Node* popup);
/// Darkens everything behind a popup, also while that pops in, unfolds or drops.
eng::Node* addShade(eng::Node* popup, int opacity, int depth = 0);

// A screen's cover: shown by the screen before it opens a popup, hidden by the popup when it closes.
inline constexpr int kTagCover = 100;
/// The shop's own dark layer on the screen that opened it.
inline constexpr int kTagShopShade = 112;
inline constexpr int kCoverOpacity = 128;
/// Adds the cover, hidden.
eng::Node* addCover(eng::Node* screen, int opacity = kCoverOpacity);
/// Both do nothing for a null screen or one without a cover.
void showCover(eng::Node* screen);
void hideCover(eng::Node* screen);
/// Hides the cover of the popup's parent and removes the popup.
void closeCovered(eng::Node* popup);

// Timelines. The node keeps a timeline for as long as it plays.
eng::Timeline* playLooping(eng::Node* node, std::string_view sceneFile);
eng::Timeline* playOnce(eng::Node* node, std::string_view sceneFile);
/// For scene files that hold one picture every five frames.
inline constexpr int kFramesPerPicture = 5;
void showPicture(eng::Node* node, std::string_view sceneFile, int picture);

// The coins and diamonds on show.
/// Sets them to the true amounts.
void resetCurrencies();
/// Once a frame: shows them, then moves them one step toward the true amounts.
void rollCurrencies(eng::TextNode* coins, eng::TextNode* diamonds);

/// Shows the time left as two pairs of digits.
void showClock(eng::TextNode* minutes, eng::TextNode* seconds, const CountdownClock& clock);

/// Counts once toward a daily task, and shows the banner on `screen` if that completes one of today's.
void countDailyTask(DAILYTASK task, eng::Node* screen);

// The host and the save records.
void showFullAd(const char* placement);
void quit();

}  // namespace menu
