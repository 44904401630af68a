/*
 * Drives scene changes through the application frame by frame and compares the hooks the scenes
 * log, each stamped with its frame number, with an exact expected order. Frame 1 is spent settling
 * the first scene, so a change requested afterwards starts in frame 2. A fade then holds the
 * running-scene slot for frames 2 to 22, and frame 23 hands over to the new scene. Most expected
 * numbers below follow from that count, so a different fade length would shift the log stamps, the
 * tick counts and the arguments to frames() together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/input/Keys.h"
#include "eng/render/Renderer.h"
#include "eng/scene/FadeTransition.h"
#include "eng/scene/Layer.h"
#include "engine/support/AppFixture.h"
#include "support/TempDir.h"

namespace {

using Zandrel::TestSupport::TempDir;
using namespace eng;
using enginetest::AppTest;
using enginetest::LoggingScene;

// A node of a scene's tree that logs its hooks like LoggingScene.
class LoggingNode : public Node {
public:
    // The log is borrowed, not owned, so it must outlive the node. Each hook writes through it
    // without a null check, which is why nodes are made here and not by a bare constructor call.
    static LoggingNode* create(std::string tag, std::vector<std::string>* log) {
        LoggingNode* n = createAutoreleased<LoggingNode>();
        if (n) {
            n->tag_ = std::move(tag);
            n->log_ = log;
        }
        return n;
    }
    void onEnter() override {
        // The base call comes first because it passes the hook on to the children. A child
        // therefore logs before its parent, as in "map", "bLayer", "B".
        Node::onEnter();
        write("enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        write("enterDone");
    }
    void onExitTransitionDidStart() override {
        Node::onExitTransitionDidStart();
        write("exitStart");
    }
    void onExit() override {
        Node::onExit();
        write("exit");
    }

private:
    void write(const std::string& hook) {
        // The stamp is the frame index at the time of the call. A node added between frames gets
        // the number of the frame that ran last, so "late", added after frame 11, logs
        // "11:late.enter".
        log_->push_back(std::to_string(App::instance().frameIndex()) + ":" + tag_ + "." + hook);
    }
    std::string tag_;
    std::vector<std::string>* log_ = nullptr;
};

class Transition : public AppTest {
protected:
    // Runs scene "A" and lets it settle.
    LoggingScene* startWithA() {
        LoggingScene* a = LoggingScene::create("A", &log);
        app().runScene(a);
        frames(1);
        // Drops what A logged on entering, so that expected logs begin with the change under test.
        log.clear();
        return a;
    }
    // Counts through a child node's schedule, so the ticks follow the scene: they run only while
    // it is entered. An interval of 0 means once a frame. The callback keeps the bare pointer, so
    // no frame may run once the counter is gone.
    static int countUpdates(Scene* scene, int* counter) {
        Node* ticker = Node::create();
        scene->addChild(ticker);
        ticker->schedule([counter](float) { ++*counter; }, 0.f, "count");
        return 0;
    }
};

TEST_F(Transition, FadeIsTheRunningSceneFor21FramesWithHooksAtStartAndEnd) {
    LoggingScene* a = startWithA();
    LoggingScene* b = LoggingScene::create("B", &log);
    b->addChild(Layer::create());
    int aTicks = 0;
    int bTicks = 0;
    countUpdates(a, &aTicks);
    countUpdates(b, &bTicks);
    app().replaceScene(b, true);

    int fadeFrames = 0;
    // The limit of 40 makes a fade that never ends fail the count below instead of hanging the
    // test. The pass for frame 23 finds b running and is not counted, which leaves frames 2 to 22,
    // or 21.
    for (int i = 0; i < 40 && app().runningScene() != b; ++i) {
        frames(1);
        Scene* running = app().runningScene();
        if (running != b) {
            ++fadeFrames;
            EXPECT_EQ(running->getName(), "Fade");
            EXPECT_EQ(running->getChildAt(0)->getName(), "Camera");
            // The current-layer lookup finds the fade's colour layer, never
            // a layer of either scene.
            EXPECT_NE(dynamic_cast<ColorLayer*>(running->getChildAt(1)), nullptr);
            EXPECT_TRUE(app().isInTransition());
        }
    }
    EXPECT_EQ(fadeFrames, 21);
    EXPECT_FALSE(app().isInTransition());
    // B enters while A is still alive, and A leaves before B hears that the transition finished.
    EXPECT_EQ(log, (std::vector<std::string>{"2:A.exitStart", "2:B.enter", "23:A.exit",
                                             "23:B.enterDone"}));
    // Both scenes tick through the fade: the old one up to its exit, the new
    // one from the frame after it entered.
    EXPECT_EQ(aTicks, 22);
    // A ticks in frames 2 to 23, its last tick coming before its exit in that same frame. B enters
    // in frame 2 after that frame's ticks, so it counts frames 3 to 23.
    EXPECT_EQ(bTicks, 21);
}

// The hooks reach the layers and deeper nodes of both scenes. A node added to
// the incoming scene during the fade enters at once but hears that the
// transition finished only when it has; one added after it hears both at once.
TEST_F(Transition, HooksReachTheTreesAndNodesAddedDuringTheFade) {
    LoggingScene* a = LoggingScene::create("A", &log);
    a->addChild(LoggingNode::create("aLayer", &log));
    app().runScene(a);
    frames(1);
    log.clear();
    LoggingScene* b = LoggingScene::create("B", &log);
    LoggingNode* layer = LoggingNode::create("bLayer", &log);
    layer->addChild(LoggingNode::create("map", &log));
    b->addChild(layer);
    app().replaceScene(b, true);
    frames(10);  // frames 2 to 11: the fade runs
    // The layer has already entered, so the new child enters within addChild. Its enterDone comes
    // in frame 23 between "map" and "bLayer", since children hear it in the order they were added
    // and before their parent.
    layer->addChild(LoggingNode::create("late", &log));
    frames(12);  // frame 23 ends it
    ASSERT_EQ(app().runningScene(), b);
    layer->addChild(LoggingNode::create("after", &log));
    EXPECT_EQ(log, (std::vector<std::string>{
                       "2:aLayer.exitStart", "2:A.exitStart", "2:map.enter", "2:bLayer.enter",
                       "2:B.enter", "11:late.enter", "23:aLayer.exit", "23:A.exit",
                       "23:map.enterDone", "23:late.enterDone", "23:bLayer.enterDone",
                       "23:B.enterDone", "23:after.enter", "23:after.enterDone"}));
}

// Unlike in a fade, the two scenes never overlap here: A has exited completely before B enters.
TEST_F(Transition, WithoutFadeBothHooksRunInOneFrame) {
    startWithA();
    app().replaceScene(LoggingScene::create("B", &log), false);
    frames(1);
    EXPECT_EQ(
        log, (std::vector<std::string>{"2:A.exitStart", "2:A.exit", "2:B.enter", "2:B.enterDone"}));
}

TEST_F(Transition, InputIsDroppedWhileTheFadeRuns) {
    startWithA();
    int touches = 0;
    int keys = 0;
    app().setTouchHandler([&touches](const InputEvent&) { ++touches; });
    LoggingScene* b = LoggingScene::create("B", &log);
    KeyListener* listener = KeyListener::create();
    listener->onKeyReleased = [&keys](KeyCode, Node*) { ++keys; };
    // The listener is tied to b, which has entered from frame 2 on. Its silence during the fade is
    // thus due to the transition and not to a scene that is not there yet.
    KeyDispatcher::instance().addListener(listener, b);
    app().replaceScene(b, true);
    // Frame 2 starts the fade, frame 23 ends it in its scene phase; input of
    // frames 2 to 22 is dropped, that of frame 23 reaches the new scene.
    for (int frame = 2; frame <= 22; ++frame) {
        post(InputEvent::Kind::TouchBegan);
        post(InputEvent::Kind::KeyReleased, static_cast<int>(KeyCode::Back));
        frames(1);
        ASSERT_TRUE(app().isInTransition());
    }
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(keys, 0);
    // An empty queue shows that the input was thrown away, not held back to arrive in a burst once
    // the fade is over.
    EXPECT_EQ(app().pendingInputCount(), 0u);
    post(InputEvent::Kind::TouchBegan);
    post(InputEvent::Kind::KeyReleased, static_cast<int>(KeyCode::Back));
    frames(1);
    EXPECT_FALSE(app().isInTransition());
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(keys, 1);
}

// The fade to B is not cut short. C is asked for and then displaced by D before either can start,
// so C never appears in the log.
TEST_F(Transition, ChangeAskedForDuringAFadeWaitsAndTheLastRequestWins) {
    startWithA();
    app().replaceScene(LoggingScene::create("B", &log), true);
    frames(5);
    ASSERT_TRUE(app().isInTransition());
    app().replaceScene(LoggingScene::create("C", &log), true);
    LoggingScene* d = LoggingScene::create("D", &log);
    app().replaceScene(d, false);
    frames(17);  // frame 23: the fade ends
    EXPECT_FALSE(app().isInTransition());
    EXPECT_EQ(app().runningScene()->getName(), "");
    // The waiting request is not served in the frame that ends the fade. B runs alone until frame
    // 24, where the plain change to D does all four hooks at once.
    EXPECT_NE(app().runningScene(), d);
    frames(1);
    EXPECT_EQ(app().runningScene(), d);
    EXPECT_EQ(log, (std::vector<std::string>{"2:A.exitStart", "2:B.enter", "23:A.exit",
                                             "23:B.enterDone", "24:B.exitStart", "24:B.exit",
                                             "24:D.enter", "24:D.enterDone"}));
}

// Both kinds of request are tried, since a restart of the scene would show up as exit and enter
// hooks in the log.
TEST_F(Transition, AskingForTheSceneAlreadyShownChangesNothing) {
    LoggingScene* a = startWithA();
    app().replaceScene(a, false);
    frames(1);
    app().replaceScene(a, true);
    frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(app().runningScene(), a);
    EXPECT_TRUE(a->isRunning());
}

TEST_F(Transition, TheOldSceneIsReleasedWhenTheFadeEnds) {
    int destroyed = 0;
    struct Counted : Scene {
        int* counter = nullptr;
        ~Counted() override { ++*counter; }
    };
    // The test keeps only a raw pointer, so it does not prolong the scene's life. After frame 23
    // the pointer dangles and must not be used.
    Counted* a = createAutoreleased<Counted>();
    a->counter = &destroyed;
    app().runScene(a);
    frames(1);
    app().replaceScene(Scene::create(), true);
    // Runs frames 2 to 22, the whole fade, during which the old scene must stay alive to be drawn
    // and to tick. The next single frame ends the fade and destroys it.
    frames(21);
    EXPECT_EQ(destroyed, 0);
    frames(1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Transition, ShutdownDuringAFadeLeavesNothingBehind) {
    startWithA();
    app().replaceScene(LoggingScene::create("B", &log), true);
    frames(5);
    app().shutdown();
    EXPECT_EQ(app().runningScene(), nullptr);
    // Both scenes are entered at this point, so both must exit, the incoming one first. B gets no
    // enterDone because its transition never finished.
    EXPECT_EQ(log,
              (std::vector<std::string>{"2:A.exitStart", "2:B.enter", "6:B.exit", "6:A.exit"}));
}

TEST_F(Transition, TheFadeGoesThroughBlack) {
    if (!app().initHeadless()) GTEST_SKIP() << "no software renderer";
    Scene* a = Scene::create();
    a->addChild(ColorLayer::create({255, 0, 0, 255}));
    app().runScene(a);
    frames(1);
    TempDir dir;
    const std::string shot = dir.file("transition.png");
    ASSERT_TRUE(app().screenshot(shot));
    EXPECT_EQ(app().renderer()->pixelAt(960.f, 540.f), Color4B(255, 0, 0, 255));
    Scene* b = Scene::create();
    b->addChild(ColorLayer::create({0, 0, 255, 255}));
    app().replaceScene(b, true);
    // Reaches frame 12, the 11th of the 21 fade frames.
    frames(1 + 10);  // the veil is almost opaque halfway
    ASSERT_TRUE(app().screenshot(shot));
    const Color4B middle = app().renderer()->pixelAt(960.f, 540.f);
    // Red below 30 of 255 means the veil covers more than 88 percent. No blue at all means the new
    // scene does not show yet.
    EXPECT_LT(middle.r, 30);
    EXPECT_EQ(middle.b, 0);
    frames(11);
    ASSERT_TRUE(app().screenshot(shot));
    EXPECT_EQ(app().renderer()->pixelAt(960.f, 540.f), Color4B(0, 0, 255, 255));
}

}  // namespace
