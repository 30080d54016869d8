#include "desktop/MessageWindow.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "core/Files.h"
#include "desktop/Folders.h"
#include "desktop/MessageText.h"
#include "render/Renderer.h"
#include "render/Surface.h"
#include "render/Typesetter.h"
#include "scene/Label.h"

namespace desktop {
namespace {

// The interface kit's dark steel and hazard yellow, in points of the window's own design space.
constexpr eng::Color kSteel{40, 44, 51};
constexpr eng::Color kSteelEdge{22, 24, 28};
constexpr eng::Color kHeader{57, 63, 72};
constexpr eng::Color kHazard{242, 186, 28};
constexpr eng::Color kHazardShade{168, 118, 8};
constexpr eng::Color kHazardLight{255, 224, 120};
constexpr eng::Color kHazardPressed{214, 160, 16};
constexpr eng::Color kPaleText{232, 234, 238};
constexpr eng::Color kDarkText{30, 28, 24};
constexpr float kMargin = 24;
constexpr float kHeaderHeight = 48;
constexpr float kStripe = 3;
constexpr float kTextSize = 16;
constexpr eng::Size kButton{128, 38};
constexpr float kNarrowest = 400, kWidest = 640;
/// Text is painted at twice the points, so the window stays sharp up to that.
constexpr float kLargestZoom = 1.5f;
constexpr const char* kButtonText = "OK";

/// A flat rectangle of the node's size and colour.
class Fill : public eng::Node {
protected:
    void draw(eng::Renderer& renderer, const eng::DrawState& state) override {
        renderer.fill(state.transform, eng::Rect({}, size()), state.color);
    }
};

eng::Node* addFill(eng::Node& parent, eng::Color color, const eng::Rect& area) {
    auto* fill = parent.add(eng::make<Fill>());
    fill->setColor(color);
    fill->setPosition(area.origin());
    fill->setSize(area.size());
    return fill;
}

eng::TextStyle messageStyle(float width) {
    return {.font = eng::kTextFont, .fontSize = kTextSize, .color = kPaleText, .box = {width, 0}};
}

/// Wide enough for the longest word, such as a folder, and for a sentence of some length on one line.
float windowWidth(const std::string& text) {
    float widest = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = std::min(rest.find_first_of(" \n"), rest.size());
        const eng::Size word = eng::typesetter::measure({std::string(rest.substr(0, end))}, messageStyle(0));
        widest = std::max(widest, word.width);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return std::clamp(widest + 2 * kMargin, kNarrowest, kWidest);
}

/// As many lines as a window on the first display holds with its text at 12 points or more, as
/// `eng::windowZoom` shrinks a window too tall for the display.
int mostLines() {
    constexpr float kSmallestZoom = 12 / kTextSize;
    SDL_Rect area{};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &area) != 0 || area.h <= 0)
        return 0;
    const eng::TextStyle style = messageStyle(0);
    const float firstLine = eng::typesetter::measure({"x"}, style).height;
    const float lineSkip = eng::typesetter::measure({"x", "x"}, style).height - firstLine;
    const float rest = kHeaderHeight + 3 * kMargin + kButton.height;
    const float tallest = 0.9f * static_cast<float>(area.h) / kSmallestZoom - rest;
    if (lineSkip <= 0) return 0;
    return std::max(3, 1 + static_cast<int>((tallest - firstLine) / lineSkip));
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\n") + lines[i];
    return text;
}

/// The picture of the window, y up, and where its button lies.
struct Layout {
    eng::RefPtr<eng::Node> root = eng::Node::create();
    eng::Rect button;
    eng::Node* buttonFace = nullptr;
    eng::Node* buttonLight = nullptr;
    eng::Node* buttonLabel = nullptr;

    Layout(const std::string& title, const std::string& text) {
        const float width = windowWidth(text);
        // Every line fits the window, and the window fits the display.
        const eng::TextStyle style = messageStyle(width - 2 * kMargin);
        auto message =
            eng::Label::create(joined(messageLines(text, style, style.box.width, mostLines())), style);
        const float height =
            kHeaderHeight + kMargin + message->size().height + kMargin + kButton.height + kMargin;
        root->setSize({width, height});

        addFill(*root, kSteelEdge, {0, 0, width, height});
        addFill(*root, kSteel, {1, 1, width - 2, height - 2});
        addFill(*root, kHeader, {1, height - kHeaderHeight, width - 2, kHeaderHeight - 1});
        addFill(*root, kHazard, {1, height - kHeaderHeight - kStripe, width - 2, kStripe});
        auto heading = eng::Label::create(title, {.font = eng::kDisplayFont,
                                                  .fontSize = 22,
                                                  .color = kHazard,
                                                  .shadow = 1.5f,
                                                  .box = {width - 2 * kMargin, 0}});
        heading->setPosition(width / 2, height - kHeaderHeight / 2);
        root->addChild(heading);

        message->setPosition(width / 2, height - kHeaderHeight - kMargin - message->size().height / 2);
        root->addChild(message);

        button = {(width - kButton.width) / 2, kMargin, kButton.width, kButton.height};
        addFill(*root, kHazardShade, button);
        buttonFace = addFill(*root, kHazard, {0, 0, 0, 0});
        buttonLight = addFill(*root, kHazardLight, {0, 0, 0, 0});
        auto label =
            eng::Label::create(kButtonText, {.font = eng::kDisplayFont, .fontSize = 18, .color = kDarkText});
        buttonLabel = root->add(label);
        press(false);
    }

    /// A pressed button sinks onto its shade and loses its highlight.
    void press(bool pressed) {
        constexpr float kShade = 4;
        const float sink = pressed ? kShade - 1 : 0;
        const eng::Rect face(button.x, button.y + kShade - sink, button.width, button.height - kShade);
        buttonFace->setPosition(face.origin());
        buttonFace->setSize(face.size());
        buttonFace->setColor(pressed ? kHazardPressed : kHazard);
        buttonLight->setVisible(!pressed);
        buttonLight->setPosition(face.x, face.y + face.height - 2);
        buttonLight->setSize({face.width, 2});
        buttonLabel->setPosition(face.center());
    }
};

/// The faces are among the resources, which a refusal may have found unusable: the program's own serve then.
void findFaces() {
    if (eng::files::resolve(eng::kTextFont).empty()) eng::files::addSearchPath(ownResourceFolder());
}

}  // namespace

bool showOwnMessage(const std::string& title, const std::string& text) {
    // Nobody would see a window there, and nobody could close it.
    if (const char* driver = SDL_getenv("SDL_VIDEODRIVER");
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy"))
        return false;
    findFaces();
    Layout layout(title, text);
    const eng::Size design = layout.root->size();
    std::string error;
    const auto surface = eng::Surface::openWindow(title.c_str(), design, {}, error, kLargestZoom);
    if (!surface) return false;
    SDL_Window* window = surface->window();
    SDL_SetWindowResizable(window, SDL_FALSE);
    SDL_SetWindowMinimumSize(window, 1, 1);
    SDL_RaiseWindow(window);

    const auto viewport = [&] {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        return eng::letterbox(eng::Size(static_cast<float>(width), static_cast<float>(height)), design);
    };
    const auto overButton = [&](int x, int y) {
        int width = 1, height = 1, pixelsWide = 1, pixelsHigh = 1;
        SDL_GetWindowSize(window, &width, &height);
        SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
        const eng::Rect view = viewport();
        const eng::Vec2 pixel(static_cast<float>(x * pixelsWide) / static_cast<float>(width),
                              static_cast<float>((height - y) * pixelsHigh) / static_cast<float>(height));
        return layout.button.contains((pixel - view.origin()) * (design.width / view.width));
    };
    const auto draw = [&] {
        eng::Renderer& renderer = surface->renderer();
        renderer.beginFrame(design, viewport());
        layout.root->render(renderer, {{}, eng::kWhite});
        renderer.endFrame();
        surface->present();
    };

    // SDL drops a press that it reads within a few milliseconds of the focus coming to the window, taking it
    // for the click that brought the focus. It counts from when it reads them, not from when they happened:
    // a window that shows while the machine is busy, or before its first frame is drawn, reads the focus that
    // it got as it showed together with the player's click on the button, however long after it came.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    bool pressed = false;
    draw();
    for (SDL_Event event; SDL_WaitEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return true;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) return true;
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER ||
                    event.key.keysym.sym == SDLK_ESCAPE)
                    return true;
                continue;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT || !overButton(event.button.x, event.button.y))
                    continue;
                pressed = true;
                layout.press(true);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT || !pressed) continue;
                if (overButton(event.button.x, event.button.y)) return true;
                pressed = false;
                layout.press(false);
                break;
            case SDL_MOUSEMOTION:
                // A press that slides off the button lets it up, and sliding back presses it again.
                if (pressed) layout.press(overButton(event.motion.x, event.motion.y));
                break;
            default: continue;
        }
        draw();
    }
    return true;
}

}  // namespace desktop
