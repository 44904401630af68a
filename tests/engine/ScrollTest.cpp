/*
 * Sends made-up touches and timed scrolls to scroll, list and page views and checks where their
 * content ends up. Touches go through the shared dispatcher without any frame passing, while
 * animated scrolls advance as the stage steps at 30 frames a second. Most positions are those of
 * the inner container, which holds the content and moves inside the view: its y is at its lowest
 * when the top shows and 0 at the bottom. The last tests check how a list places its items and
 * sizes that container.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eng/action/IntervalActions.h"
#include "eng/input/TouchDispatcher.h"
#include "eng/ui/ListView.h"
#include "eng/ui/PageView.h"
#include "eng/ui/ScrollView.h"
#include "support/Stage.h"

namespace {

using eng::TouchEventType;
using eng::TouchPhase;
using eng::Vec2;
using eng::Widget;

// Plays one whole gesture with finger 0: a press, evenly spaced moves that end at the full
// distance, and a release at the same point. A drag of 40 in the usual four steps thus moves by 10
// at a time. No stage step is made, so timers and animations stand still meanwhile.
void drag(eng::Node* root, Vec2 from, Vec2 delta, int steps = 4) {
    auto& d = eng::TouchDispatcher::instance();
    d.inject(0, TouchPhase::Began, from, root);
    for (int i = 1; i <= steps; ++i)
        d.inject(0, TouchPhase::Moved, from + delta * (static_cast<float>(i) / steps), root);
    d.inject(0, TouchPhase::Ended, from + delta, root);
}

// Adds a touchable widget to the parent and returns it; the parent keeps it alive. With a log it
// also notes one letter per touch event. The listener stores the log's pointer, so the log must
// exist for as long as touches are sent.
Widget* row(eng::Node* parent, const std::string& name, eng::Size size,
            std::vector<std::string>* log) {
    Widget* w = Widget::create();
    w->setName(name);
    w->setContentSize(size);
    w->setTouchEnabled(true);
    if (log)
        w->addTouchEventListener([log](eng::Ref*, TouchEventType t) {
            // The event's number picks the letter, so this list must keep the order of
            // TouchEventType's values.
            static const char* kCode[] = {"B", "M", "E", "C"};
            log->push_back(kCode[static_cast<int>(t)]);
        });
    parent->addChild(w);
    return w;
}

// A list of five 100-high rows in a 200-high view, and a gesture on row 0.
TEST(ScrollAndPage, ChildTapsAgainstContainerDrags) {
    struct Case {
        const char* what;
        Vec2 delta;
        bool rowSwallows, rowPropagates;
        const char* rowEvents;
        float contentMoved;
    };
    // The moves come 10 apart. One of 10 is still the row's, but at 20 the list takes over, hence
    // "B M C" for a drag of 40. The content still moves the full 40, so the distance before the
    // take-over is not lost. A sideways drag gives a vertical list no reason to take over.
    const Case cases[] = {
        {"tap", {0, 3}, true, true, "B M M M M E", 0.f},
        {"drag within the slop", {0, 10}, true, true, "B M M M M E", 0.f},
        {"drag 40 up", {0, 40}, true, true, "B M C", 40.f},
        {"sideways drag on a vertical list", {40, 0}, true, true, "B M M M M E", 0.f},
        // Rows that neither swallow nor pass on: the list gets the touch as a
        // candidate of its own, and its take-over still cancels the row.
        {"drag 40, row neither swallows nor passes on", {0, 40}, false, false, "B M C", 40.f},
        {"drag 40, row swallows and does not pass on", {0, 40}, true, false, "B M M M M E", 0.f},
    };
    for (const Case& c : cases) {
        enginetest::Stage stage;
        eng::ListView* list = eng::ListView::create();
        list->setContentSize({300, 200});
        stage.root()->addChild(list);
        std::vector<std::string> log;
        Widget* first = row(list, "r0", {300, 100}, &log);
        // These two flags decide whether the list hears of a touch on the row. With swallowing on
        // and propagation off it does not, so the row gets its events to the end and the content
        // stays put.
        first->setSwallowTouches(c.rowSwallows);
        first->setPropagateTouchEvents(c.rowPropagates);
        for (int i = 1; i < 5; ++i)
            row(list, "r" + std::to_string(i), {300, 100}, nullptr);
        // The start position depends on the content's height, so movement is measured as a
        // difference.
        const float before = list->getInnerContainerPosition().y;
        // The touch starts at y 150, inside row 0, which fills the upper 100 of the view.
        drag(stage.root(), {150, 150}, c.delta);
        std::string joined;
        for (const auto& e : log)
            joined += (joined.empty() ? "" : " ") + e;
        EXPECT_EQ(joined, c.rowEvents) << c.what;
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y - before, c.contentMoved) << c.what;
    }
}

TEST(ScrollAndPage, PageTurnsFromTheThreshold) {
    struct Case {
        float dx;
        int page;
    };
    // The threshold itself counts: -29 stays and -30 turns. A drag to the left shows the next
    // page, and one of 31 to the right has no page before the first to go to.
    const Case cases[] = {{-29, 0}, {-30, 1}, {-31, 1}, {31, 0}, {-5, 0}};
    for (const Case& c : cases) {
        enginetest::Stage stage;
        eng::PageView* pages = eng::PageView::create();
        pages->setContentSize({400, 300});
        pages->setCustomScrollThreshold(30);
        for (int i = 0; i < 3; ++i)
            pages->addPage(Widget::create());
        stage.root()->addChild(pages);
        drag(stage.root(), {200, 150}, {c.dx, 0});
        // The index changes at the release, before the page has slid into place.
        EXPECT_EQ(pages->getCurrentPageIndex(), c.page) << c.dx;
        stage.step(15);  // the turn (0.3 s) has run out
        // Pages stand side by side, 400 apart, so page 1 shows when the container is at x -400.
        EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, -400.f * c.page) << c.dx;
    }
}

TEST(ScrollAndPage, VerticalDragOnAListInsideAPageScrollsTheList) {
    enginetest::Stage stage;
    eng::PageView* pages = eng::PageView::create();
    pages->setContentSize({400, 300});
    stage.root()->addChild(pages);
    Widget* page = Widget::create();
    page->setAnchorPoint({0, 0});
    pages->addPage(page);
    pages->addPage(Widget::create());
    eng::ListView* list = eng::ListView::create();
    list->setContentSize({400, 300});
    page->addChild(list);
    for (int i = 0; i < 6; ++i)
        row(list, "r", {400, 100}, nullptr);
    const float before = list->getInnerContainerPosition().y;
    // The drag goes mainly upwards, so the inner list must win it. The 20 sideways must not shift
    // the pages at all, not even part of the way.
    drag(stage.root(), {200, 150}, {-20, 60});
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y - before, 60.f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, 0.f);
}

TEST(ScrollAndPage, JumpCancelsARunningScroll) {
    enginetest::Stage stage;
    eng::ScrollView* view = eng::ScrollView::create();
    view->setDirection(eng::ScrollDirection::Both);
    view->setContentSize({1920, 1080});
    view->setInnerContainerSize({4000, 3000});
    stage.root()->addChild(view);
    view->scrollToPercentBothDirection({55, 70}, 1.0f, true);
    // 21 frames are 0.7 s of a 1 s scroll, so it is still under way when the jump comes.
    stage.step(21);
    EXPECT_TRUE(view->isAutoScrolling());
    view->jumpToPercentBothDirection({10, 20});
    // The container can move by 1920 - 4000 = -2080 and 1080 - 3000 = -1920. Ten per cent across
    // is x -208; 20 per cent down from the top is y -1920 * 0.8 = -1536.
    const Vec2 target = view->positionForPercent({10, 20});
    // Longer than the old scroll had left, so if it were still running it would have pulled the
    // content away from the target.
    stage.step(30);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_EQ(view->getInnerContainerPosition(), target);

    // An animated scroll arrives exactly at its end frame, decelerating.
    view->scrollToPercentHorizontal(100, 1.0f, true);
    stage.step(15);
    const float half = view->getScrolledPercentHorizontal();
    // The scroll starts at 10 per cent, where the jump left it, so an even speed would be at 55 by
    // now.
    EXPECT_GT(half, 55.f);  // more than half the way at half the time
    stage.step(14);
    // After 29 of 30 frames it has not arrived yet; the next one must land on 100.
    EXPECT_LT(view->getScrolledPercentHorizontal(), 100.f);
    stage.step(1);
    EXPECT_FLOAT_EQ(view->getScrolledPercentHorizontal(), 100.f);
    EXPECT_FALSE(view->isAutoScrolling());
}

// No inertia and no bounce: a drag moves the content with the finger, stops
// at the edges and stays where it was let go.
TEST(ScrollAndPage, DragStopsAtTheEdgesAndWhereItIsLetGo) {
    struct Case {
        const char* what;
        float startPercent;  // vertical, 0 = top
        float dy;
        float moved;
    };
    // Five 100-high rows in a 200-high view: 300 to scroll.
    const Case cases[] = {
        {"up from the top", 0, 40, 40},
        {"down past the top edge", 0, -40, 0},
        {"up past the bottom edge", 0, 1000, 300},
        {"down from the bottom", 100, -70, -70},
        {"up past the bottom edge from the bottom", 100, 40, 0},
    };
    for (const Case& c : cases) {
        enginetest::Stage stage;
        eng::ListView* list = eng::ListView::create();
        list->setContentSize({300, 200});
        stage.root()->addChild(list);
        for (int i = 0; i < 5; ++i)
            row(list, "r" + std::to_string(i), {300, 100}, nullptr);
        list->jumpToPercentVertical(c.startPercent);
        const float before = list->getInnerContainerPosition().y;
        drag(stage.root(), {150, 100}, {0, c.dy});
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y - before, c.moved) << c.what;
        // Two more seconds must change nothing, which shows that no movement is left over from the
        // release.
        stage.step(60);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y - before, c.moved) << c.what;
        EXPECT_FALSE(list->isAutoScrolling()) << c.what;
    }
}

// An animated scroll reaches its target on the frame its length gives.
TEST(ScrollAndPage, AnimatedScrollEndsOnItsFrame) {
    struct Case {
        float seconds;
        bool attenuated;
        int frames;
    };
    // The frames are the seconds times 30: 0.8 s gives 24. Slowing down towards the end changes
    // the speed on the way, not the length.
    const Case cases[] = {{1.0f, true, 30}, {0.8f, true, 24}, {0.8f, false, 24}, {0.3f, true, 9}};
    for (const Case& c : cases) {
        enginetest::Stage stage;
        eng::ScrollView* view = eng::ScrollView::create();
        view->setDirection(eng::ScrollDirection::Both);
        view->setContentSize({1920, 1080});
        view->setInnerContainerSize({4000, 3000});
        stage.root()->addChild(view);
        view->scrollToPercentBothDirection({55, 70}, c.seconds, c.attenuated);
        const Vec2 target = view->positionForPercent({55, 70});
        // One frame short of the end the scroll must still be running and not yet at its target,
        // so an early arrival fails as well as a late one.
        stage.step(c.frames - 1);
        EXPECT_TRUE(view->isAutoScrolling()) << c.seconds;
        EXPECT_NE(view->getInnerContainerPosition(), target) << c.seconds;
        stage.step(1);
        EXPECT_FALSE(view->isAutoScrolling()) << c.seconds;
        EXPECT_EQ(view->getInnerContainerPosition(), target) << c.seconds;
    }
}

TEST(ScrollAndPage, PercentAndPositionTable) {
    // The view is on no stage, so this reference keeps it alive, and the jumps must take effect
    // without a frame being stepped.
    eng::RefPtr<eng::ScrollView> view = eng::ScrollView::create();
    view->setDirection(eng::ScrollDirection::Both);
    view->setContentSize({1920, 1080});
    view->setInnerContainerSize({4000, 3000});
    struct Case {
        Vec2 percent;
        Vec2 position;
        Vec2 readBack;
    };
    // The view is 1920 by 1080 and the content 4000 by 3000, which leaves 2080 and 1920 to scroll.
    // Vertical percent counts down from the top, so 0 is y -1920 and 100 is y 0. Percent outside 0
    // to 100 is clamped, and the clamped value is what reads back.
    const Case cases[] = {
        {{0, 0}, {0, -1920}, {0, 0}},            // left, top of the content
        {{100, 100}, {-2080, 0}, {100, 100}},    // right, bottom
        {{50, 50}, {-1040, -960}, {50, 50}},     //
        {{150, -20}, {-2080, -1920}, {100, 0}},  // clamped
    };
    for (const Case& c : cases) {
        view->jumpToPercentBothDirection(c.percent);
        EXPECT_EQ(view->getInnerContainerPosition(), c.position) << c.percent.x;
        EXPECT_FLOAT_EQ(view->getScrolledPercentHorizontal(), c.readBack.x);
        EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), c.readBack.y);
    }
}

TEST(ScrollAndPage, ZoomAndBackRestoresSizeAndScale) {
    eng::RefPtr<eng::ScrollView> view = eng::ScrollView::create();
    view->setDirection(eng::ScrollDirection::Both);
    view->setContentSize({1920, 1080});
    view->setInnerContainerSize({4000, 3000});
    view->jumpToPercentBothDirection({100, 100});
    eng::Node* inner = view->getInnerContainer();
    // Zoom in: the scale and a size of unzoomed x scale; the limits follow.
    inner->setScale(1.2f);
    view->setInnerContainerSize({4000 * 1.2f, 3000 * 1.2f});
    view->jumpToPercentHorizontal(100);
    // 4000 * 1.2 is 4800, so the right edge now shows at 1920 - 4800 = -2880.
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, 1920 - 4800.f);
    // Back to 1.0: the old size and scale, the position back within the limits.
    inner->setScale(1.f);
    // At -2880 the smaller content would leave a gap at its right, so setting the size must also
    // pull the position back to -2080.
    view->setInnerContainerSize({4000, 3000});
    EXPECT_EQ(view->getInnerContainerSize(), eng::Size(4000, 3000));
    EXPECT_FLOAT_EQ(inner->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, 1920 - 4000.f);
    EXPECT_FLOAT_EQ(view->getScrolledPercentHorizontal(), 100.f);
    // The inner container never gets smaller than the view.
    view->setInnerContainerSize({100, 100});
    EXPECT_EQ(view->getInnerContainerSize(), eng::Size(1920, 1080));
}

// Emptying a view by the plain node calls takes its content away and leaves
// the view working: its inner container stays, with or without cleanup.
TEST(ScrollAndPage, EmptyingAViewKeepsItsInnerContainer) {
    struct Case {
        const char* what;
        std::function<eng::ScrollView*()> make;
        // Counted through the view's own interface where it has one, so a list or page view that
        // kept stale entries would be noticed.
        std::function<std::size_t(eng::ScrollView*)> count;  // items, pages or content
        std::function<void(eng::ScrollView*)> empty;
        bool actionsKept;
    };
    auto scroll = [] { return eng::ScrollView::create(); };
    auto list = []() -> eng::ScrollView* { return eng::ListView::create(); };
    auto pages = []() -> eng::ScrollView* { return eng::PageView::create(); };
    auto content = [](eng::ScrollView* v) { return v->getInnerContainer()->getChildrenCount(); };
    // The cast holds because the table pairs this counter with list views alone; the page counter
    // below relies on the same.
    auto items = [](eng::ScrollView* v) { return static_cast<eng::ListView*>(v)->getItemCount(); };
    auto pageCount = [](eng::ScrollView* v) {
        return static_cast<eng::PageView*>(v)->getPageCount();
    };
    auto all = [](eng::ScrollView* v) { v->removeAllChildren(); };
    auto keep = [](eng::ScrollView* v) { v->removeAllChildrenWithCleanup(false); };
    auto drop = [](eng::ScrollView* v) { v->removeAllChildrenWithCleanup(true); };
    // The plain call counts as one with cleanup: it too must end the actions of what it removes.
    const Case cases[] = {
        {"scroll view, all children", scroll, content, all, false},
        {"scroll view, without cleanup", scroll, content, keep, true},
        {"scroll view, with cleanup", scroll, content, drop, false},
        {"list view, all children", list, items, all, false},
        {"list view, without cleanup", list, items, keep, true},
        {"list view, with cleanup", list, items, drop, false},
        {"page view, all children", pages, pageCount, all, false},
        {"page view, without cleanup", pages, pageCount, keep, true},
        {"page view, with cleanup", pages, pageCount, drop, false},
    };
    for (const Case& c : cases) {
        enginetest::Stage stage;
        eng::ScrollView* view = c.make();
        view->setContentSize({100, 100});
        stage.root()->addChild(view);
        eng::Node* inner = view->getInnerContainer();
        // Kept by a reference, so its parent and its actions can still be looked at after the view
        // has let it go.
        eng::RefPtr<Widget> old = row(view, "old", {100, 60}, nullptr);
        row(view, "other", {100, 60}, nullptr);
        // The delay serves as a mark: it survives a removal without cleanup and is gone after one
        // with it.
        old->runAction(eng::Delay::create(1.f));

        c.empty(view);
        EXPECT_EQ(old->getParent(), nullptr) << c.what;
        EXPECT_EQ(c.count(view), 0u) << c.what;
        EXPECT_EQ(old->getNumberOfRunningActions(), c.actionsKept ? 1u : 0u) << c.what;
        // It must be the same object as before and not a new one, since other code may hold its
        // pointer.
        ASSERT_EQ(view->getInnerContainer(), inner) << c.what;
        ASSERT_EQ(inner->getParent(), view) << c.what;

        // Added through the view, a child still goes into the inner container, and a search by
        // name on the view finds it there.
        Widget* fresh = row(view, "fresh", {100, 60}, nullptr);
        EXPECT_EQ(fresh->getParent(), inner) << c.what;
        EXPECT_EQ(view->getChildByName("fresh"), fresh) << c.what;
        EXPECT_EQ(c.count(view), 1u) << c.what;
    }
}

// Item heights, margin and view height give each item's y and the inner
// height; rows are centre-anchored widgets, so y is the row's centre.
TEST(ListViewLayout, StacksItemsTopDown) {
    struct Case {
        std::vector<float> heights;
        float margin, view;
        std::vector<float> centres;
        float inner;
    };
    // Margins lie between items, not around them: 3 * 32 + 2 * 4 = 104. The first centre is then
    // 104 - 16 = 88 and the next 32 + 4 lower, at 52. A list shorter than its view gets the view's
    // height, so a single 20-high item is centred at 64 - 10 = 54, and an empty list is 64 high
    // with no margin counted.
    const Case cases[] = {
        {{32, 32, 32}, 0, 64, {80, 48, 16}, 96},
        {{32, 32, 32}, 4, 64, {88, 52, 16}, 104},
        {{20}, 0, 64, {54}, 64},          // a short list stands at the top
        {{10, 30}, 2, 40, {37, 15}, 42},  //
        {{}, 5, 64, {}, 64},
    };
    for (const Case& c : cases) {
        eng::RefPtr<eng::ListView> list = eng::ListView::create();
        list->setContentSize({100, c.view});
        list->setItemsMargin(c.margin);
        for (float h : c.heights)
            row(list.get(), "r", {100, h}, nullptr);
        ASSERT_EQ(list->getItemCount(), c.heights.size());
        for (std::size_t i = 0; i < c.centres.size(); ++i)
            EXPECT_FLOAT_EQ(list->getItem(i)->getPositionY(), c.centres[i]) << i;
        EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, c.inner);
        // The first row shows at the top of the view.
        EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), 0.f);
    }
}

// Horizontal lists run left to right; gravity places items across.
TEST(ListViewLayout, HorizontalListsAndGravity) {
    struct Case {
        eng::ListGravity gravity;
        float y;  // centre of a 20-high item in a 100-high view
    };
    // Top puts the item's centre half its height below the upper edge, 100 - 10 = 90; Bottom puts
    // it at 10.
    const Case cases[] = {{eng::ListGravity::Top, 90},
                          {eng::ListGravity::Center, 50},
                          {eng::ListGravity::Bottom, 10}};
    for (const Case& c : cases) {
        eng::RefPtr<eng::ListView> list = eng::ListView::create();
        list->setDirection(eng::ScrollDirection::Horizontal);
        list->setContentSize({100, 100});
        list->setItemsMargin(10);
        list->setGravity(c.gravity);
        Widget* a = row(list.get(), "a", {50, 20}, nullptr);
        Widget* b = row(list.get(), "b", {80, 20}, nullptr);
        EXPECT_FLOAT_EQ(a->getPositionX(), 25.f);
        // The second item starts after the first and the margin, at 60, and half its 80 puts the
        // centre at 100. The inner width is 50 + 10 + 80 = 140.
        EXPECT_FLOAT_EQ(b->getPositionX(), 100.f);
        EXPECT_FLOAT_EQ(a->getPositionY(), c.y);
        EXPECT_FLOAT_EQ(list->getInnerContainerSize().width, 140.f);
    }
}

TEST(ListViewLayout, InsertAppendWhileScrolledAndRemoveAll) {
    eng::RefPtr<eng::ListView> list = eng::ListView::create();
    list->setContentSize({100, 64});
    Widget* a = row(list.get(), "a", {100, 32}, nullptr);
    Widget* b = row(list.get(), "b", {100, 32}, nullptr);
    Widget* c = Widget::create();
    c->setContentSize({100, 32});
    list->insertCustomItem(c, 0);
    ASSERT_EQ(list->getItems(), (std::vector<eng::Node*>{c, a, b}));
    // Put in front, the new row takes the top place: three rows make 96, and 96 - 16 = 80.
    EXPECT_FLOAT_EQ(c->getPositionY(), 80.f);
    EXPECT_FLOAT_EQ(b->getPositionY(), 16.f);

    // Scrolled 20 from the top: a row appended below keeps what is in view.
    list->setInnerContainerPosition({0, -32 + 20});
    auto worldY = [](eng::Node* n) { return n->convertToWorldSpace({0, 0}).y; };
    const float cBefore = worldY(c);
    row(list.get(), "d", {100, 32}, nullptr);
    row(list.get(), "e", {100, 32}, nullptr);
    // Rows appended below push the earlier ones up inside the container, by 32 for each, so the
    // container must move down by the same amount for c to stay where it was on screen.
    EXPECT_FLOAT_EQ(worldY(c), cBefore);
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 160.f);

    // An item taken out by itself closes the gap.
    a->removeFromParent();
    EXPECT_EQ(list->getItemCount(), 4u);
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 128.f);
    // The order is now c, b, d, e, so b is second: one row down from 128, less half its own
    // height, is 80.
    EXPECT_FLOAT_EQ(b->getPositionY(), 128.f - 32 - 16);

    list->removeAllItems();
    EXPECT_EQ(list->getItemCount(), 0u);
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 64.f);
    // With nothing to scroll the percent must read 0 and not come from a division by zero.
    EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), 0.f);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0.f);
}

}  // namespace
