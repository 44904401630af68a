#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/app/AppHandler.h"
#include "eng/core/Math.h"
#include "eng/core/Ref.h"
#include "eng/input/InputEvent.h"

union SDL_Event;

namespace eng {

class Renderer;
class Scene;
class FadeTransition;

// The application and director: owns the renderer and the running scene and
// runs the frame loop at a fixed 30 frames per second.
//
// Every frame, in this order:
//   1. actions step by exactly 1/30 s
//   2. per-frame updates, in registration order
//   3. interval timers
//   4. a pending scene change is applied, or the running transition steps
//   5. draw (always in a window; headless only for screenshots)
//   6. input: queued touches and keys are dispatched (dropped during a fade)
//   7. the autorelease pool is drained
// While animation is stopped a frame runs none of these except the drain,
// and queued input is dropped.
class App {
public:
    static constexpr double kFrameSeconds = 1.0 / 30.0;
    static constexpr float kDesignWidth = 1920.f;
    static constexpr float kDesignHeight = 1080.f;

    static App& instance();

    // A software renderer over an RGBA surface; needs no display. Frames are
    // stepped by the caller (launch, then stepFrame). Stepping works even
    // when this fails (no screenshots then).
    bool initHeadless(int width = 1920, int height = 1080);
    // A resizable window showing the design area with show-all scaling.
    bool initWindowed(const std::string& title);

    // Windowed: launches the handler and runs frames until end(); returns the
    // process exit code. Tears everything down before returning.
    int run(AppHandler& handler);
    // Calls the handler's surface and launch hooks; false when launching
    // failed (the application is then ended).
    bool launch(AppHandler& handler);
    // One frame (see the order above).
    void stepFrame();

    // --- scenes --------------------------------------------------------------
    // The first scene; entered in the next frame's scene phase. With a scene
    // already running it is a replace without fade.
    void runScene(Scene* scene);
    // Replaces the running scene in the next frame's scene phase, directly or
    // through a 0.7 s fade through black. Asked for during a fade, the change
    // waits until the fade has ended; the last request wins.
    void replaceScene(Scene* scene, bool fade = true);
    // The transition named "Fade" while one runs.
    Scene* runningScene() const;
    bool isInTransition() const { return static_cast<bool>(transition_); }

    // Stopped: no action, update or timer runs and time does not pass.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }

    // Frames run so far; during frame k it is k.
    std::int64_t frameIndex() const { return frame_; }

    // --- screen --------------------------------------------------------------
    Renderer* renderer() const { return renderer_.get(); }
    bool isWindowed() const { return windowed_; }
    // Draws the current state now and writes it as PNG.
    bool screenshot(const std::string& pngPath);
    static Size designSize() { return {kDesignWidth, kDesignHeight}; }
    // The whole design area is always visible.
    static Size visibleSize() { return designSize(); }
    static Vec2 visibleOrigin() { return {0.f, 0.f}; }

    // --- input ---------------------------------------------------------------
    // Queued for the next input phase. Fed by SDL in a window and by tests.
    void postInput(const InputEvent& event);
    std::size_t pendingInputCount() const { return input_.size(); }
    // Receives every touch and wheel event in the input phase.
    void setTouchHandler(std::function<void(const InputEvent&)> handler);
    // Call the handler's background and foreground hooks (window events and
    // the test driver); each is sent once until the other comes.
    void enterBackground();
    void enterForeground();

    // Leaves the scenes, drops every action, timer, listener, queued event and
    // the renderer, and drains the pool: the next user starts clean.
    void shutdown();

private:
    App();
    ~App();

    void applySceneChange();
    void drawFrame();
    void dispatchInput();
    void pollEvents();
    void handleEvent(const SDL_Event& event);

    std::unique_ptr<Renderer> renderer_;
    AppHandler* handler_ = nullptr;
    RefPtr<Scene> running_;
    RefPtr<Scene> pending_;
    bool pendingFade_ = false;
    RefPtr<FadeTransition> transition_;
    std::vector<InputEvent> input_;
    std::function<void(const InputEvent&)> touchHandler_;
    std::int64_t frame_ = 0;
    bool animating_ = true;
    bool ended_ = false;
    bool windowed_ = false;
    bool background_ = false;
    bool mouseDown_ = false;
    // Where the mouse was last seen (design units), for the wheel.
    Vec2 pointer_;
    bool pointerKnown_ = false;
    WheelSteps wheelSteps_;
};

}  // namespace eng
