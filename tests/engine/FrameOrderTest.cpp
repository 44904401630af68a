/*
 * Pins down the order of work inside one frame of the app: actions, updates, timers, scene change,
 * then input. Tests build a small scene, step it with frames(), and compare log entries or frame
 * numbers with the expected ones. The NextFrame table applies that order to things created in the
 * middle of a frame, asking in which frame they first take effect. Further tests cover the
 * draining of temporary objects, drawing in headless mode and stopping the animation. The app is a
 * shared instance, so callbacks read the frame number from it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "eng/action/CallFunc.h"
#include "eng/action/Composite.h"
#include "eng/action/IntervalActions.h"
#include "eng/render/Renderer.h"
#include "eng/scene/Layer.h"
#include "engine/support/AppFixture.h"
#include "support/TempDir.h"

namespace {

using Zandrel::TestSupport::TempDir;
using namespace eng;
using enginetest::AppTest;
using enginetest::LoggingScene;

// A node that calls a function from its update and records its draws.
class Probe : public Node {
public:
    // The callback is optional: update() tests it before calling, so a Probe made without one can
    // still count draws or carry a timer. The node is autoreleased, so it must be added to a
    // parent to outlive the pool's next drain.
    static Probe* create(std::function<void()> onUpdate = nullptr) {
        Probe* p = createAutoreleased<Probe>();
        p->onUpdate_ = std::move(onUpdate);
        return p;
    }
    void update(float) override {
        if (onUpdate_) onUpdate_();
    }
    void draw(Renderer&, const Affine&) override { ++draws; }
    // Raised once per draw() call, which lets a test tell whether a frame was really drawn.
    int draws = 0;

private:
    std::function<void()> onUpdate_;
};

// Prefixes the current frame number, so "update" logged in frame 2 becomes "2:update" and one
// comparison checks both order and frame.
std::string at(const std::string& what) {
    return std::to_string(App::instance().frameIndex()) + ":" + what;
}

using FrameOrder = AppTest;

TEST_F(FrameOrder, PhasesRunInTheDocumentedOrder) {
    Scene* first = LoggingScene::create("A", &log);
    Probe* probe = Probe::create([this] { log.push_back(at("update")); });
    first->addChild(probe);
    probe->scheduleUpdate();
    // With an interval of 0 the timer fires in each ticking frame, so it must show up in frame 2.
    probe->schedule([this](float) { log.push_back(at("timer")); }, 0.f, "each");
    probe->runAction(
        RepeatForever::create(CallFunc::create([this] { log.push_back(at("action")); })));
    app().setTouchHandler([this](const InputEvent&) { log.push_back(at("input")); });
    app().runScene(first);

    // Frame 1 is spent on entering, although the update, timer and action were all set up
    // beforehand.
    frames(1);  // nothing ticks before the scene has entered
    EXPECT_EQ(log, (std::vector<std::string>{"1:A.enter", "1:A.enterDone"}));

    log.clear();
    post(InputEvent::Kind::TouchBegan);
    // The change is requested before frame 2 starts, yet A still gets its action, update and timer
    // in that frame. The swap comes after them, and the touch posted earlier is handled last, when
    // B has already entered.
    app().replaceScene(LoggingScene::create("B", &log), false);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"2:action", "2:update", "2:timer", "2:A.exitStart",
                                             "2:A.exit", "2:B.enter", "2:B.enterDone", "2:input"}));
}

enum class Trigger { Action, Update, Input };

struct NextFrameCase {
    // Also used as the gtest parameter name, so it must be unique in the table and made of letters
    // and digits.
    std::string name;
    Trigger trigger;
    // Does something in the trigger's phase; `first` receives the frame in
    // which it first takes effect.
    std::function<void(Node* layer, std::int64_t& first)> act;
    // Distance from the trigger frame: 1 means first seen in frame 4 when the trigger is in frame
    // 3.
    int framesLater;
};

// Test names in listings show the case name instead of raw bytes.
void PrintTo(const NextFrameCase& c, std::ostream* os) {
    *os << c.name;
}

class NextFrame : public AppTest, public ::testing::WithParamInterface<NextFrameCase> {};

// Keeps the first frame only. A negative value means "not yet", so later calls from a repeating
// update or timer change nothing.
void record(std::int64_t& first) {
    if (first < 0) first = App::instance().frameIndex();
}

// Fires the case's act once, in frame 3, from the chosen phase, then compares the frame in which
// its effect was first recorded.
TEST_P(NextFrame, TakesEffectOnTheFrameItShould) {
    const NextFrameCase& c = GetParam();
    constexpr std::int64_t kTriggerFrame = 3;
    std::int64_t first = -1;
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    // The action and update triggers run in each ticking frame, so the frame check is what limits
    // act to one call. The lambda is captured by reference or copied below and refers to locals of
    // this test, which live until the last frame has run.
    auto fire = [&] {
        if (app().frameIndex() == kTriggerFrame) c.act(layer, first);
    };
    switch (c.trigger) {
        case Trigger::Action:
            layer->runAction(RepeatForever::create(CallFunc::create(fire)));
            break;
        case Trigger::Update: {
            Probe* p = Probe::create(fire);
            layer->addChild(p);
            p->scheduleUpdate();
            break;
        }
        case Trigger::Input:
            app().setTouchHandler([&](const InputEvent&) { fire(); });
            break;
    }
    app().runScene(scene);
    // Runs frames 1 and 2, so the touch posted next is handled in frame 3. The three frames after
    // it are 3, 4 and 5, which is just enough for a case that expects 2 frames later.
    frames(static_cast<int>(kTriggerFrame) - 1);
    post(InputEvent::Kind::TouchEnded);
    frames(3);
    EXPECT_EQ(first, kTriggerFrame + c.framesLater);
}

// If the new node were updated in the frame that made it, first would be 3 instead of the expected
// 4.
void addUpdatingNode(Node* layer, std::int64_t& first) {
    Probe* p = Probe::create([&first] { record(first); });
    layer->addChild(p);
    p->scheduleUpdate();
}

void scheduleTimer(Node* layer, std::int64_t& first) {
    layer->schedule([&first](float) { record(first); }, 0.f, "soon");
}

void runAction(Node* layer, std::int64_t& first) {
    layer->runAction(CallFunc::create([&first] { record(first); }));
}

// The layer is unused because the request goes to the app. The timer sits on a node of the new
// scene, so it records the first frame in which that scene ticks, not the one in which it enters.
void changeScene(Node*, std::int64_t& first) {
    Scene* next = Scene::create();
    Probe* p = Probe::create();
    next->addChild(p);
    // The new scene's time starts in the frame after the one it entered in.
    p->schedule([&first](float) { record(first); }, 0.f, "entered");
    App::instance().replaceScene(next, false);
}

// With the trigger in frame 3, a scene asked for in an update enters in frame 3 and ticks in 4.
// Asked for in input, it has missed frame 3's scene phase, so it enters in 4 and ticks in 5.
INSTANTIATE_TEST_SUITE_P(
    Table, NextFrame,
    ::testing::Values(
        NextFrameCase{"NodeMadeInInputUpdatesNextFrame", Trigger::Input, addUpdatingNode, 1},
        NextFrameCase{"NodeMadeInUpdateUpdatesNextFrame", Trigger::Update, addUpdatingNode, 1},
        NextFrameCase{"NodeMadeInActionUpdatesNextFrame", Trigger::Action, addUpdatingNode, 1},
        NextFrameCase{"TimerMadeInInputFiresNextFrame", Trigger::Input, scheduleTimer, 1},
        NextFrameCase{"TimerMadeInUpdateFiresNextFrame", Trigger::Update, scheduleTimer, 1},
        NextFrameCase{"TimerMadeInActionFiresNextFrame", Trigger::Action, scheduleTimer, 1},
        NextFrameCase{"ActionRunInInputStepsNextFrame", Trigger::Input, runAction, 1},
        NextFrameCase{"ActionRunInActionStepsNextFrame", Trigger::Action, runAction, 1},
        // Asked for in input: enters in the next frame's scene phase and
        // ticks from the frame after; asked for in an update: enters in the
        // same frame's scene phase.
        NextFrameCase{"SceneAskedForInInputTicksTwoFramesLater", Trigger::Input, changeScene, 2},
        NextFrameCase{"SceneAskedForInUpdateTicksNextFrame", Trigger::Update, changeScene, 1}),
    [](const ::testing::TestParamInfo<NextFrameCase>& param) { return param.param.name; });

TEST_F(FrameOrder, SceneAskedForInInputEntersNextFrame) {
    app().runScene(Scene::create());
    app().setTouchHandler([this](const InputEvent&) {
        App::instance().replaceScene(LoggingScene::create("B", &log), false);
    });
    frames(1);
    post(InputEvent::Kind::TouchBegan);
    frames(1);
    // Frame 2 handled the touch after its scene phase, so B has not entered yet.
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"3:B.enter", "3:B.enterDone"}));
}

TEST_F(FrameOrder, ObjectsMadeInInputAreDrainedAtTheEndOfThatFrame) {
    app().runScene(Scene::create());
    frames(1);
    // Taken after the scene has entered, so that the scene's own objects are part of the baseline.
    const long before = Ref::liveCount();
    long during = 0;
    app().setTouchHandler([&during](const InputEvent&) {
        // The results are dropped on purpose: nothing retains these nodes, so only the pool keeps
        // them alive until the frame ends.
        Node::create();
        Node::create();
        during = Ref::liveCount();
    });
    post(InputEvent::Kind::TouchBegan);
    frames(1);
    EXPECT_EQ(during, before + 2);
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST_F(FrameOrder, HeadlessFramesDrawOnlyForScreenshots) {
    if (!app().initHeadless()) GTEST_SKIP() << "no software renderer";
    Scene* scene = Scene::create();
    Probe* probe = Probe::create();
    scene->addChild(probe);
    app().runScene(scene);
    frames(5);
    // Five stepped frames leave the count at 0; the screenshot below then draws the scene exactly
    // once.
    EXPECT_EQ(probe->draws, 0);
    TempDir dir;
    const std::string path = dir.file("frame_order_shot.png");
    EXPECT_TRUE(app().screenshot(path));
    EXPECT_EQ(probe->draws, 1);
}

TEST_F(FrameOrder, StoppedAnimationFreezesTimeAndDropsInput) {
    Scene* scene = Scene::create();
    Node* node = Node::create();
    scene->addChild(node);
    int updates = 0;
    node->schedule([&updates](float) { ++updates; }, 0.f, "count");
    // The move lasts a second, so it must still be under way after the few frames run here;
    // otherwise the final check for a larger x could not hold.
    node->runAction(MoveBy::create(1.f, {30.f, 0.f}));
    int touches = 0;
    app().setTouchHandler([&touches](const InputEvent&) { ++touches; });
    app().runScene(scene);
    frames(3);
    const float x = node->getPositionX();
    const int counted = updates;
    const auto frame = app().frameIndex();

    app().stopAnimation();
    // Posted while stopped. The last check, after the restart, shows that the touch was dropped
    // and not merely held back.
    post(InputEvent::Kind::TouchBegan);
    frames(10);
    EXPECT_EQ(node->getPositionX(), x);
    EXPECT_EQ(updates, counted);
    EXPECT_EQ(app().frameIndex(), frame);
    EXPECT_EQ(touches, 0);

    app().startAnimation();
    frames(1);
    EXPECT_GT(node->getPositionX(), x);
    // One more update, not eleven: the ten frames asked for while stopped are not made up later.
    EXPECT_EQ(updates, counted + 1);
    EXPECT_EQ(touches, 0);
}

}  // namespace
