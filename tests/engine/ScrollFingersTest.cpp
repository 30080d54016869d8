// A scrolling widget follows one finger, whatever the others do on the widgets inside it.
#include "tests/engine/EngineTest.h"
#include "widgets/Button.h"
#include "widgets/PageView.h"
#include "widgets/ScrollView.h"

using namespace eng;

namespace {

// Serves as the fixture for two fingers at once: its buttons write to the shared `diary`, so one
// string shows the order in which they heard their touches.
struct Fingers : EngineTest {
    /// A button that writes its phases in the diary, after its letter.
    Button* addButton(Node& parent, Vec2 centre, char letter) {
        Button* button = parent.add(Button::create());
        button->stretchTo({40, 40});
        button->setPosition(centre);
        button->setTouchHandler([this, letter](Widget*, TouchPhase phase) {
            // The phase's number picks the letter, so this rests on the order begun, moved, ended,
            // cancelled. A cancelled touch on button a adds "ac ".
            diary += std::string{letter, "bmec"[static_cast<int>(phase)]} + ' ';
        });
        return button;
    }
};

TEST_F(Fingers, AnotherFingerOnTheContentDoesNotRestartTheDrag) {
    struct Case {
        const char* what;
        Vec2 drag;    ///< the way finger 1 goes, in three steps; finger 2 taps after the first
        Vec2 origin;  ///< of the content that shows
        std::function<Node*(Node& scene)> make;
        std::function<float()> travelled;
        float expected;
    };
    // `make` fills these and `travelled` reads them through the captured references, so a case
    // must be made before it is measured.
    ScrollView* list = nullptr;
    PageView* pages = nullptr;
    const Case cases[] = {
        {"a list",
         {0, 30},
         {0, 200},
         [&](Node& scene) -> Node* {
             list = scene.add(ScrollView::create({100, 100}, {100, 300}, ScrollView::Direction::Vertical));
             // The content is 300 high in a view of 100 and starts at y = -200, its top showing.
             // Dragged up by 30 it stands at -170, which gives 30.
             return list;
         },
         [&] { return list->contentPosition().y + 200; },
         30},
        {"pages",
         {-90, 0},
         {},
         [&](Node& scene) -> Node* {
             pages = scene.add(PageView::create({100, 100}));
             for (int i = 0; i < 2; ++i) pages->addPage(Layer::create());
             return pages->page(0);
         },
         [&] { return pages->page(0)->x(); },
         -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* content = c.make(scene());
        addButton(*content, c.origin + Vec2(50, 20), 'a');
        const Button* second = addButton(*content, c.origin + Vec2(50, 80), 'b');
        step();
        const Vec2 start{50, 20};
        input.touchDown(1, start);
        input.touchMove(1, start + c.drag / 3);
        // The first step has already moved the content, so the button is found where it is now: at
        // y = 90 in the list, not 80.
        input.touchDown(2, second->toWorld(second->size().center()));
        input.touchUp(2);
        input.touchMove(1, start + c.drag * 2 / 3);
        input.touchMove(1, start + c.drag);
        // Measured while finger 1 is still down, so that nothing a release sets off enters the
        // distance.
        EXPECT_FLOAT_EQ(c.travelled(), c.expected);
        EXPECT_EQ(takeDiary(), "ab ac bb be ");
        input.touchUp(1);
        scene().removeAllChildren();
    }
}

}  // namespace
