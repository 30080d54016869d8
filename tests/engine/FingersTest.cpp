// Several fingers on the engine's listeners: a scrolling widget follows one finger, whatever the others do on
// the widgets inside it, and every listener hears each of its touches whole, whatever the handlers change.
#include <map>
#include <random>

#include "tests/engine/EngineTest.h"
#include "widgets/Button.h"
#include "widgets/PageView.h"
#include "widgets/ScrollView.h"

using namespace eng;

namespace {

struct Fingers : EngineTest {
    /// A button that writes its phases in the diary, after its letter.
    Button* addButton(Node& parent, Vec2 centre, char letter) {
        Button* button = parent.add(Button::create());
        button->stretchTo({40, 40});
        button->setPosition(centre);
        // The phase's number picks the letter for begin, move, end or cancel, so a press on button
        // a writes "ab ". The braces make a string of two characters; parentheses would mean a
        // count and a character.
        button->setTouchHandler([this, letter](Widget*, TouchPhase phase) {
            diary += std::string{letter, "bmec"[static_cast<int>(phase)]} + ' ';
        });
        return button;
    }
};

TEST_F(Fingers, AnotherFingerOnTheContentDoesNotRestartTheDrag) {
    // One widget to drag. make() must run before travelled(), which reads the pointer that make()
    // sets.
    struct Case {
        const char* what;
        Vec2 drag;    ///< the way finger 1 goes, in three steps; finger 2 taps after the first
        Vec2 origin;  ///< of the content that shows
        std::function<Node*(Node& scene)> make;
        std::function<float()> travelled;
        float expected;
    };
    ScrollView* list = nullptr;
    PageView* pages = nullptr;
    const Case cases[] = {
        {"a list",
         {0, 30},
         {0, 200},
         [&](Node& scene) -> Node* {
             // The content starts at y = -200 and shows its points from 200 to 300, which is why
             // the origin is 200 and travelled() adds 200.
             list = scene.add(ScrollView::create({100, 100}, {100, 300}, ScrollView::Direction::Vertical));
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
             // The buttons go on the page, which moves with the drag, and not on the view.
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
        // The first move has already shifted the content, so the second button's place is worked
        // out now: in the list it is at y = 90, no longer 80.
        input.touchDown(2, second->toWorld(second->size().center()));
        input.touchUp(2);
        input.touchMove(1, start + c.drag * 2 / 3);
        input.touchMove(1, start + c.drag);
        // Had finger 2 restarted the drag, this would no longer be the full way from finger 1's
        // press.
        EXPECT_FLOAT_EQ(c.travelled(), c.expected);
        EXPECT_EQ(takeDiary(), "ab ac bb be ");
        input.touchUp(1);
        scene().removeAllChildren();
    }
}

// Fingers that go down, move and come up in any order, while the handlers hide, remove, switch off and cover
// the others and change a dialog's openings: each listener hears each of its fingers begin, move and then end
// or be cancelled, and nothing of it while it is hidden, gone, switched off or under a popup.
TEST_F(Fingers, EachListenerHearsAWholeTouchWhateverTheHandlersChange) {
    struct Subject {
        const char* name;
        // Keeps the node alive while it is out of the tree, so that a later change can put it
        // back.
        RefPtr<Node> node;
        Node* parent = nullptr;
        TouchListener* listener = nullptr;
        std::map<int, int> held;  ///< finger to the number of its claims not yet over
    };
    int violations = 0;
    std::string first;
    for (unsigned seed = 1; seed <= 500; ++seed) {
        // The seeds are fixed and mt19937 gives the same numbers everywhere, so a reported seed
        // can be run again. Remainders keep it so; the standard distributions may differ between
        // libraries.
        std::mt19937 random(seed);
        const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
        Layer* popup = nullptr;
        std::vector<Subject> subjects;
        const auto add = [&](const char* name, Node& parent, int depth) {
            Node* node = parent.add(Layer::create(), depth);
            // Pointers into subjects are taken only once all have been added, as push_back() may
            // move them.
            subjects.push_back({name, node, &parent, node->listenToTouches(chance(50)), {}});
            return node;
        };
        Node* dialog = add("dialog", scene(), 0);
        subjects[0].listener->modal = true;
        add("lower", *dialog, 0);
        add("upper", *dialog, 1);
        add("unnamed", *dialog, 2);
        add("bottom", scene(), -1);
        add("one", scene(), 3);
        subjects.back().listener->oneFinger = true;
        const auto openings = [&](bool both) {
            // By the order of the add() calls, 0 is the dialog, 1 is lower and 2 is upper. The
            // dialog's third child, unnamed, is not among its openings in either case.
            subjects[0].listener->openings = {subjects[1].node.get()};
            if (both) subjects[0].listener->openings.emplace_back(subjects[2].node.get());
            input.noteCoverChanged();
        };
        openings(true);
        std::string trace;  ///< what happened, for the first fault
        const auto fail = [&](const Subject& subject, const std::string& what) {
            // Counts all faults but describes the first alone, as later ones may only follow from
            // it.
            if (violations++ == 0)
                first =
                    eng::format("seed %u: %s %s after\n%s", seed, subject.name, what.c_str(), trace.c_str());
        };
        const auto change = [&] {
            // The pick may be the very subject whose handler is running.
            Subject& other = subjects[random() % subjects.size()];
            const auto kind = random() % 5;
            trace += eng::format("  change %d on %s\n", static_cast<int>(kind), other.name);
            switch (kind) {
                case 0: other.node->setVisible(!other.node->isVisible()); break;
                case 1: other.listener->enabled = !other.listener->enabled; break;
                case 2:
                    if (other.node->parent()) {
                        other.node->removeFromParent();
                    } else {
                        other.parent->addChild(other.node);
                    }
                    break;
                case 3:
                    if (popup) {
                        // The pointer is null whenever the popup is out of the scene; the check in
                        // hears relies on that to know whether the subjects are covered.
                        popup->removeFromParent();
                        popup = nullptr;
                    } else {
                        popup = scene().add(Layer::create(), 10);
                        TouchListener* cover = popup->listenToTouches(true);
                        cover->modal = true;
                        cover->onBegan = [](const Touch&) { return true; };
                        input.noteCoverChanged();
                    }
                    break;
                default: openings(chance(50));
            }
        };
        for (Subject& subject : subjects) {
            // Makes a handler for one phase. The handler outlives this call, so it copies the
            // arguments and refers only to variables that last for the whole round.
            const auto hears = [&, at = &subject](const char* phase, bool ends) {
                return [&, at, phase, ends](const Touch& touch) {
                    Subject& self = *at;
                    trace += eng::format(" %s hears %s of %d\n", self.name, phase, touch.id);
                    if (self.held[touch.id] == 0)
                        return fail(self, eng::format("heard %s of %d unclaimed", phase, touch.id));
                    const bool away =
                        !self.node->isRunning() || !self.node->isShown() || !self.listener->enabled;
                    // A cancel may reach a listener that is gone, hidden, switched off or covered,
                    // since that is how it learns of the loss; a move or an end may not.
                    if (std::string_view(phase) != "cancel" && (away || popup))
                        fail(self, eng::format("heard %s of %d while taken away", phase, touch.id));
                    // The claim is counted off before change() runs, so that whatever the change
                    // sets off meets the right count.
                    if (ends) --self.held[touch.id];
                    if (chance(20)) change();
                };
            };
            subject.listener->onBegan = [&, at = &subject](const Touch& touch) {
                if (at->held[touch.id] != 0) fail(*at, eng::format("began %d again", touch.id));
                // As a button does, none takes a touch while hidden.
                const bool claims = chance(80) && at->node->isShown();
                trace += eng::format(" %s %s %d\n", at->name, claims ? "claims" : "declines", touch.id);
                // Only a claim is counted: a listener that declined must hear nothing more of this
                // finger.
                return claims && (++at->held[touch.id], true);
            };
            subject.listener->onMoved = hears("move", false);
            subject.listener->onEnded = hears("end", true);
            subject.listener->onCancelled = hears("cancel", true);
        }
        for (int event = 0; event < 120; ++event) {
            // Five fingers picked blindly also go down twice or come up without having gone down.
            // Downs and moves are each about a third of the events, ups a sixth, cancels and
            // frames a twelfth each.
            const int finger = static_cast<int>(random() % 5);
            const Vec2 point(static_cast<float>(random() % 800), static_cast<float>(random() % 480));
            const auto kind = random() % 6;
            trace += eng::format("event %d, finger %d\n", static_cast<int>(kind), finger);
            switch (kind) {
                case 0:
                case 1: input.touchDown(finger, point); break;
                case 2:
                case 3: input.touchMove(finger, point); break;
                case 4: input.touchUp(finger); break;
                default: chance(50) ? input.touchCancel(finger) : step();
            }
        }
        // With all touches cancelled, a claim still held means that its listener was not told.
        input.cancelAllTouches();
        step();
        for (const Subject& subject : subjects) {
            for (const auto& [finger, claims] : subject.held) {
                if (claims != 0) fail(subject, eng::format("never heard %d end", finger));
            }
        }
        // The handlers refer to this round's variables, so the nodes leave the scene before those
        // go.
        scene().removeAllChildren();
    }
    EXPECT_EQ(violations, 0) << first;
}

}  // namespace
