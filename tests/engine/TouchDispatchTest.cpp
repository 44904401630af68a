/*
 * Feeds touches and wheel steps straight into the dispatcher and checks which widgets hear of
 * them, in what order and with what events. Most touch tests build widgets with box, attach a Log
 * or a listener of their own, and send phases through touch. The widgets picked when a touch
 * begins keep it until it ends, is cancelled or they are removed. The dispatcher is one shared
 * object, so a touch left open by one test would reach into the next. The last test covers
 * WheelSteps, which turns fractional wheel amounts into whole steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eng/input/InputEvent.h"
#include "eng/input/TouchDispatcher.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Widget.h"
#include "support/Stage.h"

namespace {

using eng::TouchDispatcher;
using eng::TouchEventType;
using eng::TouchPhase;
using eng::Vec2;
using eng::Widget;

// Records "name:B", "name:M", "name:E", "name:C" for every event.
struct Log {
    std::vector<std::string> events;
    // The letter is found by the numeric value of the event type, so the table has to follow the
    // order of the enum. The listener keeps this, so the log must stay in place while touches are
    // sent.
    void watch(Widget* w) {
        w->addTouchEventListener([this](eng::Ref* sender, TouchEventType type) {
            static const char* kCode[] = {"B", "M", "E", "C"};
            events.push_back(static_cast<Widget*>(sender)->getName() + ":" +
                             kCode[static_cast<int>(type)]);
        });
    }
    std::string joined() const {
        std::string s;
        for (const auto& e : events)
            s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

// The anchor at 0,0 makes r.origin the corner from which the size extends, so r reads as a
// rectangle in the parent's coordinates. The tree keeps the widget alive; the returned pointer is
// good while it stays there.
Widget* box(eng::Node* parent, const std::string& name, eng::Rect r) {
    Widget* w = Widget::create();
    w->setName(name);
    w->setAnchorPoint({0.f, 0.f});
    w->setPosition(r.origin);
    w->setContentSize(r.size);
    parent->addChild(w);
    return w;
}

// Uses id 0 for each call, so it can play one finger at a time, and isTracking(0) tells whether
// that touch is still open.
void touch(TouchPhase phase, Vec2 p, eng::Node* root) {
    TouchDispatcher::instance().inject(0, phase, p, root);
}

// A panel beneath, a widget above it; each case changes one thing and lists
// the events both see for a touch that begins at the first point, moves
// through the middle ones and is lifted at the last.
TEST(TouchDispatch, RecipientsAndPhases) {
    struct Case {
        const char* what;
        std::function<void(Widget* panel, Widget* top)> setup;
        std::vector<Vec2> path;
        const char* expected;
    };
    // Points at 50 lie on both boxes, points at 150 on the panel alone. Only middle points send a
    // move, so the tap has no M. In "release outside" the panel hears nothing although the lift is
    // on it, because the touch belongs to top. A disabled top still blocks the panel, whereas one
    // that is not touch enabled lets the touch through. Scaled by 2, top covers 0..200 and so
    // takes 150 and 190.
    const Case cases[] = {
        {"tap inside", nullptr, {{50, 50}, {52, 50}}, "top:B top:E"},
        {"release outside", nullptr, {{50, 50}, {150, 150}}, "top:B top:C"},
        {"drag out and back in", nullptr, {{50, 50}, {150, 150}, {60, 60}}, "top:B top:M top:E"},
        {"outside the top, on the panel", nullptr, {{150, 150}, {150, 150}}, "panel:B panel:E"},
        {"hidden top",
         [](Widget*, Widget* t) { t->setVisible(false); },
         {{50, 50}, {50, 50}},
         "panel:B panel:E"},
        {"hidden parent",
         [](Widget* p, Widget*) { p->getParent()->setVisible(false); },
         {{50, 50}, {50, 50}},
         ""},
        {"disabled top over a touchable panel",
         [](Widget*, Widget* t) { t->setEnabled(false); },
         {{50, 50}, {50, 50}},
         ""},
        {"non-swallowing top",
         [](Widget*, Widget* t) { t->setSwallowTouches(false); },
         {{50, 50}, {50, 50}},
         "top:B panel:B top:E panel:E"},
        {"top not touch enabled",
         [](Widget*, Widget* t) { t->setTouchEnabled(false); },
         {{50, 50}, {50, 50}},
         "panel:B panel:E"},
        {"z puts the panel above",
         [](Widget* p, Widget*) { p->setLocalZOrder(5); },
         {{50, 50}, {50, 50}},
         "panel:B panel:E"},
        {"top scaled to nothing covers nothing",
         [](Widget*, Widget* t) { t->setScale(0.f); },
         {{0, 0}, {0, 0}},
         "panel:B panel:E"},
        {"scaled top hit under its transform",
         [](Widget*, Widget* t) { t->setScale(2.f); },
         {{150, 150}, {190, 190}},
         "top:B top:E"},
    };
    for (const Case& c : cases) {
        enginetest::Stage stage;
        eng::Node* layer = eng::Node::create();
        stage.root()->addChild(layer);
        Widget* panel = box(layer, "panel", {0, 0, 200, 200});
        Widget* top = box(layer, "top", {0, 0, 100, 100});
        Log log;
        log.watch(panel);
        log.watch(top);
        if (c.setup) c.setup(panel, top);
        touch(TouchPhase::Began, c.path.front(), stage.root());
        // The first and last points are Began and Ended. With two points, i + 1 < size is 2 < 2
        // and no move is sent.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i)
            touch(TouchPhase::Moved, c.path[i], stage.root());
        touch(TouchPhase::Ended, c.path.back(), stage.root());
        EXPECT_EQ(log.joined(), c.expected) << c.what;
        // A touch still tracked here would be in progress when the next case begins with the same
        // id.
        EXPECT_FALSE(TouchDispatcher::instance().isTracking(0)) << c.what;
    }
}

// A child lies above its parent, except a child with a negative z, which is
// drawn before the parent and so lies beneath it for touches too.
TEST(TouchDispatch, ChildrenAboveTheirParentUnlessBehindIt) {
    struct Case {
        int childZ;
        const char* expected;
    };
    const Case cases[] = {
        {0, "child:B child:E"}, {3, "child:B child:E"}, {-1, "parent:B parent:E"}};
    for (const Case& c : cases) {
        enginetest::Stage stage;
        Widget* parent = box(stage.root(), "parent", {0, 0, 200, 200});
        Widget* child = Widget::create();
        child->setName("child");
        child->setAnchorPoint({0.f, 0.f});
        child->setContentSize({100, 100});
        parent->addChild(child, c.childZ);
        Log log;
        log.watch(parent);
        log.watch(child);
        EXPECT_EQ(TouchDispatcher::instance().receiverAt(stage.root(), {50, 50}),
                  c.childZ < 0 ? parent : child)
            << c.childZ;
        touch(TouchPhase::Began, {50, 50}, stage.root());
        touch(TouchPhase::Ended, {50, 50}, stage.root());
        EXPECT_EQ(log.joined(), c.expected) << c.childZ;
    }
}

TEST(TouchDispatch, ClippedChildOutsideTheViewTakesNothing) {
    enginetest::Stage stage;
    // The content is 400 high in a view of 100, so its y runs from -300 at the top to 0 at the
    // bottom. The widget below covers 100..400 of the stage, beneath the view, and plays no part
    // in the first touch at 25.
    eng::ScrollView* view = eng::ScrollView::create();
    view->setContentSize({100, 100});
    view->setInnerContainerSize({100, 400});
    stage.root()->addChild(view);
    // A row of the content that lies above the view's rectangle.
    Widget* row = box(view, "row", {0, 300, 100, 50});
    Widget* below = box(stage.root(), "below", {0, 100, 100, 300});
    below->setLocalZOrder(-1);
    Log log;
    log.watch(row);
    log.watch(below);
    view->jumpToTop();  // content y -300: the row sits at 0..50 in the view
    touch(TouchPhase::Began, {50, 25}, stage.root());
    touch(TouchPhase::Ended, {50, 25}, stage.root());
    EXPECT_EQ(log.joined(), "row:B row:E");
    log.events.clear();
    view->jumpToBottom();  // the row is now at 300..350, outside the view
    // The point is inside the row's rectangle, 300..350, but outside the view's, 0..100. Clipping
    // rules the row out, and below, at 100..400, takes the touch.
    EXPECT_EQ(TouchDispatcher::instance().receiverAt(stage.root(), {50, 325}), below);
    touch(TouchPhase::Began, {50, 325}, stage.root());
    touch(TouchPhase::Ended, {50, 325}, stage.root());
    EXPECT_EQ(log.joined(), "below:B below:E");

    // Lifted on the part of a row that the view cuts off: not a tap.
    log.events.clear();
    view->setInnerContainerPosition({0, -260});  // the row starts at 40 in a 0..100 view
    row->setContentSize({100, 150});             // 40..190: its upper part is cut off
    // The lift at 150 is within the row's own 40..190 but beyond the view's edge at 100, so it
    // counts as a release outside and gives C instead of E.
    touch(TouchPhase::Began, {50, 60}, stage.root());
    touch(TouchPhase::Ended, {50, 150}, stage.root());
    EXPECT_EQ(log.joined(), "row:B row:C");
}

TEST(TouchDispatch, HandlerMayRemoveItsWidgetOrItsDialog) {
    struct Case {
        const char* what;
        TouchEventType removeOn;
        bool removeParent;
        const char* expected;
    };
    const Case cases[] = {
        {"self in ended", TouchEventType::Ended, false, "B M E"},
        {"dialog in began", TouchEventType::Began, true, "B"},
        {"self in moved", TouchEventType::Moved, false, "B M"},
    };
    for (const Case& c : cases) {
        enginetest::Stage stage;
        const long live = eng::Ref::liveCount();
        {
            eng::Node* dialog = eng::Node::create();
            stage.root()->addChild(dialog);
            Widget* button = box(dialog, "b", {0, 0, 100, 100});
            std::string seen;
            // The letter is noted before the removal, so the event that triggers it is in seen.
            // Later phases are still sent below and must add nothing: removal in Began leaves just
            // "B".
            button->addTouchEventListener([&](eng::Ref* sender, TouchEventType type) {
                static const char* kCode[] = {"B", "M", "E", "C"};
                seen += (seen.empty() ? "" : " ") + std::string(kCode[static_cast<int>(type)]);
                if (type != c.removeOn) return;
                auto* w = static_cast<Widget*>(sender);
                if (c.removeParent)
                    w->getParent()->removeFromParent();
                else
                    w->removeFromParent();
            });
            touch(TouchPhase::Began, {50, 50}, stage.root());
            touch(TouchPhase::Moved, {51, 50}, stage.root());
            touch(TouchPhase::Ended, {51, 50}, stage.root());
            EXPECT_EQ(seen, c.expected) << c.what;
            // Where the button removed only itself, the dialog is still on the stage. No frame is
            // stepped here, so the pool has to be drained by hand before counting.
            stage.root()->removeAllChildren();
            eng::AutoreleasePool::instance().drain();
        }
        // Nothing of the removed tree is kept alive by the dispatcher.
        EXPECT_EQ(eng::Ref::liveCount(), live) << c.what;
    }
}

// A handler that ends every touch (a scene change) while a touch moves.
TEST(TouchDispatch, HandlerMayEndEveryTouch) {
    enginetest::Stage stage;
    Widget* button = box(stage.root(), "b", {0, 0, 100, 100});
    std::string seen;
    // The letter is added before cancelAll, which calls this same listener again for the cancel.
    // That gives M and then C, and the Ended sent afterwards finds no touch to end.
    button->addTouchEventListener([&seen](eng::Ref*, TouchEventType t) {
        static const char* kCode[] = {"B", "M", "E", "C"};
        seen += kCode[static_cast<int>(t)];
        if (t == TouchEventType::Moved) TouchDispatcher::instance().cancelAll();
    });
    touch(TouchPhase::Began, {50, 50}, stage.root());
    touch(TouchPhase::Moved, {60, 50}, stage.root());
    touch(TouchPhase::Ended, {60, 50}, stage.root());
    EXPECT_EQ(seen, "BMC");
    EXPECT_FALSE(TouchDispatcher::instance().isTracking(0));
}

// Listeners keep their own state from call to call, and one may replace
// itself while it runs.
TEST(TouchDispatch, ListenerKeepsItsStateAndMayReplaceItself) {
    enginetest::Stage stage;
    Widget* button = box(stage.root(), "b", {0, 0, 100, 100});
    std::vector<int> counts;
    // The counter n lives inside the closure. If the listener were copied afresh for each call,
    // the counts would be 1, 1, 1.
    button->addTouchEventListener([&counts, n = 0](eng::Ref*, TouchEventType t) mutable {
        if (t == TouchEventType::Ended) counts.push_back(++n);
    });
    for (int i = 0; i < 3; ++i) {
        touch(TouchPhase::Began, {50, 50}, stage.root());
        touch(TouchPhase::Ended, {50, 50}, stage.root());
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));

    std::string seen;
    button->addTouchEventListener([&seen, button](eng::Ref*, TouchEventType t) {
        if (t != TouchEventType::Began) return;
        const std::string tag = "first";
        // Replaces the listener that is running. The old closure has to stay alive until it
        // returns, because seen is still reached through it below. The new one is installed during
        // Began and hears the Ended of the same touch.
        button->addTouchEventListener([&seen](eng::Ref*, TouchEventType u) {
            if (u == TouchEventType::Ended) seen += " second";
        });
        seen += tag;  // the replaced listener still runs to its end
    });
    touch(TouchPhase::Began, {50, 50}, stage.root());
    touch(TouchPhase::Ended, {50, 50}, stage.root());
    EXPECT_EQ(seen, "first second");
}

}  // namespace

// The wheel goes to the widget a touch would begin on, or to its nearest
// ancestor that listens to the wheel; whatever covers that point first
// (another widget, a disabled one) keeps it away. It sends no touch.
TEST(WheelDispatch, TheReceiverOrItsNearestListeningAncestorGetsTheSteps) {
    struct Case {
        const char* what;
        std::function<void(Widget* cover)> setup;
        bool innerListens;
        Vec2 at;
        const char* expected;  // "" when nothing gets the wheel
    };
    // The cover spans 400..600 and the view 0..500, so 450,450 lies on both. The cover has no
    // wheel listener and is not a child of the view, so the steps stop there. The inner box is a
    // child and passes its steps up to the view unless innerListens is set.
    const Case cases[] = {
        {"on the view itself", nullptr, false, {300, 300}, "view 3 at 300,300"},
        {"on a touchable child of the view", nullptr, false, {50, 50}, "view 3 at 50,50"},
        {"on a child with a listener of its own", nullptr, true, {50, 50}, "inner 3 at 50,50"},
        {"on a widget lying over the view", nullptr, false, {450, 450}, ""},
        {"on a hidden widget over the view",
         [](Widget* cover) { cover->setVisible(false); },
         false,
         {450, 450},
         "view 3 at 450,450"},
        {"on a disabled widget over the view",
         [](Widget* cover) { cover->setEnabled(false); },
         false,
         {450, 450},
         ""},
        {"outside everything", nullptr, false, {900, 900}, ""},
    };
    for (const Case& c : cases) {
        enginetest::Stage stage;
        Widget* view = box(stage.root(), "view", {0, 0, 500, 500});
        Widget* inner = box(view, "inner", {0, 0, 100, 100});
        Widget* cover = box(stage.root(), "cover", {400, 400, 200, 200});
        Log log;
        log.watch(view);
        log.watch(inner);
        log.watch(cover);
        std::string got;
        const auto record = [&got](Widget* w, Vec2 p, int steps) {
            got += w->getName() + " " + std::to_string(steps) + " at " +
                   std::to_string(static_cast<int>(p.x)) + "," +
                   std::to_string(static_cast<int>(p.y));
        };
        view->setWheelListener(record);
        if (c.innerListens) inner->setWheelListener(record);
        if (c.setup) c.setup(cover);
        TouchDispatcher::instance().wheel(c.at, 3, stage.root());
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_EQ(log.joined(), "") << c.what;
    }
}

TEST(WheelSteps, WholeNotchesAtOnceFractionsOnceTheyAddUp) {
    struct Case {
        const char* what;
        std::vector<float> amounts;
        std::vector<int> steps;
    };
    // A fraction is kept until the sum reaches a whole step: 0.4 three times is 1.2, which gives 1
    // and keeps 0.2, and two more make 1 again. A change of direction drops the rest: -0.5 after
    // 0.7 starts from 0, so the next -0.5 makes -1; with the 0.7 kept, the sum would be -0.3 and
    // no step. NAN has to be ignored, as adding it would turn the sum into NAN for good.
    const Case cases[] = {
        {"mouse notches", {1.f, 1.f, -1.f}, {1, 1, -1}},
        {"a fast spin", {3.f}, {3}},
        {"touchpad fractions", {0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, {0, 0, 1, 0, 1}},
        {"ten tenths make a step",
         {.1f, .1f, .1f, .1f, .1f, .1f, .1f, .1f, .1f, .1f},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"turning back drops the rest", {0.7f, -0.5f, -0.5f}, {0, 0, -1}},
        {"nothing and nonsense", {0.f, NAN, 1.5f, 0.5f}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        // Each case needs its own object, since the rest of one case would count towards the next.
        eng::WheelSteps wheel;
        std::vector<int> got;
        for (float a : c.amounts)
            got.push_back(wheel.add(a));
        EXPECT_EQ(got, c.steps) << c.what;
    }
}
