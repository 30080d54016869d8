#pragma once

#include <string_view>

#include "extension/advance/SpriteButton.h"
#include "stage/Placement.h"

/// What the older, sprite-sheet screens have in common.
namespace older {

inline constexpr eng::Vec2 kCentre{400, 240};
inline constexpr int kDialogDepth = 100;
inline constexpr int kShadeAlpha = 150;

inline constexpr DigitAtlas kCoinDigits{"pic/zi_11x16.png", 11, 16};
inline constexpr DigitAtlas kDiamondDigits{"pic/zi_11x16_lan.png", 11, 16};

void click();

/// Adds a button of one frame that zooms while it is held. It is named after the frame.
SpriteButton* button(eng::Node* parent, std::string_view frame, eng::Vec2 position, int depth,
                     SpriteButton::Handler pressedUp);
/// The same, with a member function of the parent as its handler.
template <class Screen>
SpriteButton* button(Screen* screen, std::string_view frame, eng::Vec2 position, int depth,
                     void (Screen::*pressedUp)(eng::Node* sender)) {
    return button(screen, frame, position, depth, std::bind_front(pressedUp, screen));
}

/// Adds a digit label that shows `value` at once.
NumberLabel* number(eng::Node* parent, const DigitAtlas& atlas, int value, eng::Vec2 position,
                    eng::Vec2 anchor, int depth);

/// The black backdrop of a modal dialog. It is larger than the window, which it covers while popping in.
void addShade(eng::Node* dialog, int alpha = kShadeAlpha, int depth = -2, eng::Size size = {900, 600});
/// The wide panel, with its divider and title, of the settings, pause and level-end dialogs.
void addTitledPanel(eng::Node* dialog, std::string_view title);
void popIn(eng::Node* dialog);
/// Fades a dialog out, then calls back.
void fadeOut(eng::Node* dialog, std::function<void()> finished);
/// Fades a dialog out and removes it.
void dismiss(eng::Node* dialog);

/// Loads every older sheet, for a screen that is opened without the screens before it.
void loadSheets();

}  // namespace older
