/*
 * Feeds hand-made SDL events to an application with a real window and checks what its handler
 * receives. Events are pushed before run(), wait in SDL's queue and are read once the loop starts;
 * the handler records them and ends the application after a few updates. The window's id and size
 * are read once it is open, since events must name the window and its actual size decides how
 * points map to the 1920 by 1080 design area.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "eng/input/Keys.h"
#include "eng/render/Renderer.h"
#include "eng/scene/Layer.h"
#include "engine/support/AppFixture.h"
#include "support/TempDir.h"

namespace {

using Zandrel::TestSupport::TempDir;
using namespace eng;
using enginetest::AppTest;

// Runs a scene with a back-key listener and a touch recorder, and ends the
// application after a few frames.
class Handler : public AppHandler {
public:
    // Builds the whole scene at launch. The callbacks capture this, so the handler must outlive
    // every frame and event the application delivers.
    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        KeyListener* listener = KeyListener::create();
        listener->onKeyPressed = [this](KeyCode code, Node*) {
            keys.push_back("down" + std::to_string(static_cast<int>(code)));
        };
        listener->onKeyReleased = [this](KeyCode code, Node*) {
            keys.push_back("up" + std::to_string(static_cast<int>(code)));
        };
        KeyDispatcher::instance().addListener(listener, layer);
        layer->schedule(
            [this](float) {
                // Counts the layer's updates and asks for the end from endAfter on. Without it
                // run() would not return in the tests that send no close event.
                if (++frames >= endAfter) App::instance().end();
            },
            0.f, "end");
        App::instance().setTouchHandler([this](const InputEvent& e) { touches.push_back(e); });
        App::instance().runScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { hooks.push_back("background"); }
    void applicationWillEnterForeground() override { hooks.push_back("foreground"); }

    int endAfter = 2;
    int frames = 0;
    std::vector<std::string> keys;
    std::vector<std::string> hooks;
    std::vector<InputEvent> touches;
};

class Windowed : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A skip in SetUp also keeps the test body from running, so the tests can rely on a
        // renderer and a window being there.
        if (!app().initWindowed("engine test")) GTEST_SKIP() << "no window can be opened here";
        window_ = SDL_GetWindowID(app().renderer()->window());
        SDL_GetWindowSize(app().renderer()->window(), &width_, &height_);
        // Opening a window raises events of its own. They are discarded so that only the pushed
        // ones reach the handler.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // Takes a copy because SDL_PushEvent wants a pointer to a non-const event. It returns 1 when
    // the event was queued, 0 when a filter dropped it and a negative value on error. A failed
    // assertion leaves only this helper; the test itself goes on.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so only the member that belongs to the type may be filled in.
        // Motion and button events keep their coordinates in different structures.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window_;
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = window_;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    SDL_Event key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = window_;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = code;
        return e;
    }
    SDL_Event windowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window_;
        e.window.event = static_cast<Uint8>(id);
        return e;
    }

    Uint32 window_ = 0;
    int width_ = 0;
    int height_ = 0;
};

TEST_F(Windowed, MouseIsTouchZeroInDesignCoordinates) {
    Handler handler;
    // This motion carries the left button mask like the later one, yet gives no touch: a press
    // must have come first.
    push(mouse(SDL_MOUSEMOTION, 5, 5));  // not held: nothing
    push(mouse(SDL_MOUSEBUTTONDOWN, width_ / 2, height_ / 2));
    push(mouse(SDL_MOUSEMOTION, width_ / 2, height_ / 4));
    push(mouse(SDL_MOUSEBUTTONUP, width_ / 2, height_ / 4));
    EXPECT_EQ(app().run(handler), 0);

    ASSERT_EQ(handler.touches.size(), 3u);
    EXPECT_EQ(handler.touches[0].kind, InputEvent::Kind::TouchBegan);
    EXPECT_EQ(handler.touches[1].kind, InputEvent::Kind::TouchMoved);
    EXPECT_EQ(handler.touches[2].kind, InputEvent::Kind::TouchEnded);
    for (const InputEvent& e : handler.touches)
        EXPECT_EQ(e.touchId, 0);
    // The window's centre is the design area's centre; a quarter down from
    // the top is three quarters up in design space (y up).
    const float unit = 1920.f / static_cast<float>(width_) + 1.f;
    EXPECT_NEAR(handler.touches[0].position.x, 960.f, unit);
    EXPECT_NEAR(handler.touches[0].position.y, 540.f, unit);
    // A quarter of the height down from the top is 1080 * 3 / 4 = 810 with y up.
    EXPECT_NEAR(handler.touches[2].position.y, 810.f, unit);
}

TEST_F(Windowed, TheWheelComesAtThePointerInWholeSteps) {
    Handler handler;
    const auto wheel = [this](float precise, bool flipped) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = window_;
        // The cast cuts 0.5 to 0, so the half steps can only be noticed through preciseY.
        e.wheel.y = static_cast<Sint32>(precise);
        e.wheel.preciseY = precise;
        e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        return e;
    };
    push(mouse(SDL_MOUSEMOTION, width_ / 2, height_ / 4));  // not held: only the pointer
    push(wheel(1.f, false));
    push(wheel(1.f, true));  // a flipped wheel turned the same way goes the other way
    push(wheel(0.5f, false));
    push(wheel(0.5f, false));  // two halves of a touchpad make one step
    EXPECT_EQ(app().run(handler), 0);

    ASSERT_EQ(handler.touches.size(), 3u);
    // Four wheel events give three steps: 1, then -1 for the flipped one, then a single 1 once the
    // halves add up. The first half sends nothing on its own. The steps arrive through the touch
    // handler at the last pointer position, with no button held.
    const std::vector<int> expected = {1, -1, 1};
    const float unit = 1920.f / static_cast<float>(width_) + 1.f;
    for (std::size_t i = 0; i < handler.touches.size(); ++i) {
        EXPECT_EQ(handler.touches[i].kind, InputEvent::Kind::Wheel);
        EXPECT_EQ(handler.touches[i].steps, expected[i]);
        EXPECT_NEAR(handler.touches[i].position.x, 960.f, unit);
        EXPECT_NEAR(handler.touches[i].position.y, 810.f, unit);
    }
}

TEST_F(Windowed, EscapeAndTheBackKeyAreKeySix) {
    Handler handler;
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
    SDL_Event held = key(SDL_KEYDOWN, SDLK_ESCAPE);
    held.key.repeat = 1;  // auto-repeat is not a new press
    push(held);
    push(key(SDL_KEYUP, SDLK_ESCAPE));
    push(key(SDL_KEYUP, SDLK_AC_BACK));
    push(key(SDL_KEYUP, SDLK_a));
    EXPECT_EQ(app().run(handler), 0);
    // The repeated press leaves no second "down6". The last "up6" comes from the back key, which
    // is released here without a press, and the letter key leaves no trace.
    EXPECT_EQ(handler.keys, (std::vector<std::string>{"down6", "up6", "up6"}));
}

// Each window event is sent twice, but the hooks report changes of state, so the repeats are
// silent.
TEST_F(Windowed, MinimiseAndRestoreAreBackgroundAndForeground) {
    Handler handler;
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(app().run(handler), 0);
    EXPECT_EQ(handler.hooks, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(Windowed, ClosingTheWindowEndsTheApplication) {
    Handler handler;
    handler.endAfter = 1000000;  // only the close may end it
    push(windowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_EQ(app().run(handler), 0);
    // No update has run, so the close is acted on before the first tick of the layer.
    EXPECT_EQ(handler.frames, 0);
    EXPECT_EQ(app().renderer(), nullptr);  // torn down on the way out
}

TEST_F(Windowed, ScreenshotOfAWindowIsWritten) {
    Handler handler;
    handler.endAfter = 1000000;
    // Launches and steps by hand instead of calling run(), which would tear down the renderer
    // before a picture could be taken.
    ASSERT_TRUE(app().launch(handler));
    app().stepFrame();
    TempDir dir;
    const std::string path = dir.file("windowed_shot.png");
    ASSERT_TRUE(app().screenshot(path));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Zeroed so that a short read fails the comparisons below instead of testing undefined bytes.
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the checks from
    // index 1.
    unsigned char magic[4] = {};
    EXPECT_EQ(std::fread(magic, 1, 4, f), 4u);
    std::fclose(f);
    EXPECT_EQ(magic[1], 'P');
    EXPECT_EQ(magic[2], 'N');
    EXPECT_EQ(magic[3], 'G');
}

}  // namespace
