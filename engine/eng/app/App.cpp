/*
 * Drives the program: launches the handler, turns SDL events into queued input and advances
 * everything by a fixed time step per frame. Within a frame, actions, updates and timers run
 * first, then a requested scene change is applied, the picture is drawn and the queued input is
 * delivered. Scene requests only record what is pending, so callbacks can ask for a change without
 * the scene being swapped beneath them. shutdown takes things down in a set order and resets the
 * loop flags.
 */
#include "eng/app/App.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "eng/action/ActionManager.h"
#include "eng/core/Diagnostics.h"
#include "eng/core/Scheduler.h"
#include "eng/input/Keys.h"
#include "eng/render/Renderer.h"
#include "eng/scene/FadeTransition.h"
#include "eng/scene/Scene.h"

namespace eng {

App::App() = default;

App::~App() = default;

App& App::instance() {
    // Never destroyed: tearing down happens in shutdown(), in order.
    static App* app = new App();
    return *app;
}

bool App::initHeadless(int width, int height) {
    windowed_ = false;
    renderer_ = Renderer::createHeadless(width, height);
    if (!renderer_) {
        report("eng: no headless renderer; frames step without drawing");
        return false;
    }
    return true;
}

bool App::initWindowed(const std::string& title) {
    renderer_ = Renderer::createWindowed(title);
    windowed_ = renderer_ != nullptr;
    if (!renderer_) {
        report("eng: cannot open the window \"%s\"", title.c_str());
        return false;
    }
    return true;
}

bool App::launch(AppHandler& handler) {
    // Kept as a plain pointer and used by the background callbacks until shutdown clears it, so
    // the handler must live that long.
    handler_ = &handler;
    handler.initSurfaceAttributes();
    if (!handler.applicationDidFinishLaunching()) {
        report("eng: the application failed to launch");
        ended_ = true;
        return false;
    }
    return true;
}

int App::run(AppHandler& handler) {
    if (!windowed_) {
        report("eng: run needs a window (initWindowed)");
        return 1;
    }
    if (!launch(handler)) {
        // Launching may already have created scenes, actions or timers before it failed, so the
        // full teardown runs here too.
        shutdown();
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    auto next = Clock::now();
    while (!ended_) {
        pollEvents();
        // An event just polled may have ended the loop; leaving here avoids stepping one more
        // frame.
        if (ended_) break;
        stepFrame();
        // Pace to the wall clock; a late frame resets the pace rather than
        // running frames back to back to catch up (each frame is 1/30 s anyway).
        next += period;
        const auto now = Clock::now();
        // With a period of about 33 ms, a frame that took 20 ms sleeps for roughly 13. One that
        // took 50 ms does not sleep, and the next deadline is counted from now.
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else {
            next = now;
        }
    }
    shutdown();
    return 0;
}

void App::stepFrame() {
    if (!animating_) {
        // Input arriving while animation is off is dropped, so old touches are not replayed when
        // it resumes. The pool is still drained, so autoreleased objects do not pile up.
        input_.clear();
        AutoreleasePool::instance().drain();
        return;
    }
    ++frame_;
    Scheduler& scheduler = Scheduler::instance();
    scheduler.beginFrame();
    ActionManager::instance().update(kFrameSeconds);
    scheduler.runUpdates(static_cast<float>(kFrameSeconds));
    scheduler.runTimers(kFrameSeconds);
    scheduler.endFrame();
    // Comes after actions, updates and timers, so a change they request takes effect in this same
    // frame, before drawing.
    applySceneChange();
    if (windowed_) drawFrame();
    // Comes after the scene change, so a scene requested by an input handler appears in the next
    // frame at the earliest.
    dispatchInput();
    // Last, so that objects autoreleased during the frame stay valid until all its callbacks have
    // returned.
    AutoreleasePool::instance().drain();
}

// --- scenes ------------------------------------------------------------------

void App::runScene(Scene* scene) {
    if (running_ || transition_) {
        // With a scene already present this acts as a replacement without a fade; the null check
        // is then made there.
        replaceScene(scene, false);
        return;
    }
    if (!scene) {
        report("eng: runScene called with a null scene");
        return;
    }
    pending_ = scene;
    pendingFade_ = false;
}

void App::replaceScene(Scene* scene, bool fade) {
    if (!scene) {
        report("eng: replaceScene called with a null scene");
        return;
    }
    // A second request before the change is applied overwrites the first, together with its fade
    // choice.
    pending_ = scene;
    pendingFade_ = fade;
}

Scene* App::runningScene() const {
    // During a fade running_ is empty and the transition stands in for it, so drawing goes through
    // the transition.
    if (transition_) return transition_.get();
    return running_.get();
}

void App::applySceneChange() {
    // A request made during a fade stays in pending_ and is picked up in the frame after the fade
    // completes.
    if (transition_) {
        transition_->step(kFrameSeconds);
        if (!transition_->isDone()) return;
        // Taken out of transition_ first, so that runningScene gives the new scene when
        // onEnterTransitionDidFinish is called.
        RefPtr<FadeTransition> done = std::move(transition_);
        running_ = done->finish();
        if (running_) running_->onEnterTransitionDidFinish();
        return;
    }
    if (!pending_) return;
    // Emptied before any scene callback runs, so a replaceScene call made from onEnter is kept for
    // the next frame.
    RefPtr<Scene> next = std::move(pending_);
    if (next.get() == running_.get()) return;  // already on screen
    if (pendingFade_) {
        RefPtr<FadeTransition> fade(
            FadeTransition::create(FadeTransition::kDefaultSeconds, next.get()));
        if (fade) {
            RefPtr<Scene> old = std::move(running_);
            transition_ = fade;
            // The old scene may be null here, when a fade was requested before any scene was
            // running. The local reference keeps it alive during the call.
            fade->start(old.get());
            return;
        }
        // Without a transition, change at once.
    }
    // The old scene exits and is cleaned up before the new one enters. running_ is empty
    // meanwhile, so runningScene returns null in the exit callbacks.
    if (RefPtr<Scene> old = std::move(running_)) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    // Set before onEnter, so the entering scene already finds itself as the running one.
    running_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

// --- drawing -----------------------------------------------------------------

void App::drawFrame() {
    if (!renderer_) return;
    renderer_->beginFrame();
    if (Scene* scene = runningScene()) scene->visit(*renderer_, Affine::identity());
    renderer_->endFrame();
}

bool App::screenshot(const std::string& pngPath) {
    if (!renderer_) {
        report("eng: screenshot %s: no renderer", pngPath.c_str());
        return false;
    }
    // Saved before the frame is presented: a window's pixels are not
    // readable after that.
    renderer_->beginFrame();
    // Draws the scene again without stepping it, so taking a screenshot does not advance time.
    if (Scene* scene = runningScene()) scene->visit(*renderer_, Affine::identity());
    const bool saved = renderer_->savePng(pngPath);
    renderer_->endFrame();
    if (!saved) {
        report("eng: screenshot %s could not be written", pngPath.c_str());
        return false;
    }
    return true;
}

// --- input -------------------------------------------------------------------

void App::postInput(const InputEvent& event) {
    input_.push_back(event);
}

void App::setTouchHandler(std::function<void(const InputEvent&)> handler) {
    touchHandler_ = std::move(handler);
}

void App::dispatchInput() {
    std::vector<InputEvent> events;
    // The queue is swapped out before delivery, so events posted by a handler go to the next frame
    // and cannot disturb the loop below.
    events.swap(input_);
    // Returning after the swap discards the events of a fade instead of delivering them late to
    // the new scene.
    if (transition_) return;  // no input while a fade runs
    for (const InputEvent& event : events) {
        if (!event.isKey()) {
            if (touchHandler_) {
                // A copy, so that the handler may replace or clear touchHandler_ while it runs.
                auto handler = touchHandler_;
                handler(event);
            }
        } else {
            KeyDispatcher::instance().dispatch(static_cast<KeyCode>(event.key),
                                               event.kind == InputEvent::Kind::KeyPressed);
        }
    }
}

void App::enterBackground() {
    // Both window and application events can report the same switch; the flag lets the handler
    // hear of it once.
    if (background_) return;
    background_ = true;
    if (handler_) handler_->applicationDidEnterBackground();
}

void App::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (handler_) handler_->applicationWillEnterForeground();
}

void App::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event);
}

void App::handleEvent(const SDL_Event& event) {
    // With a logical size set on the renderer, SDL has already scaled mouse
    // coordinates into the design area (y down, bars outside 0..1920 and
    // 0..1080); only y needs turning up.
    auto touch = [this](InputEvent::Kind kind, float x, float y) {
        InputEvent e;
        e.kind = kind;
        e.touchId = 0;
        // With a design height of 1080, an SDL y of 100 becomes 980.
        e.position = {x, kDesignHeight - y};
        pointer_ = e.position;
        pointerKnown_ = true;
        postInput(e);
    };
    auto key = [this](InputEvent::Kind kind) {
        InputEvent e;
        e.kind = kind;
        // Escape and the platform's back key both arrive here and are delivered as the same key
        // code.
        e.key = static_cast<int>(KeyCode::Back);
        postInput(e);
    };
    switch (event.type) {
        case SDL_QUIT:
            end();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                end();
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                enterBackground();
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                enterForeground();
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // mouseDown_ pairs each TouchBegan with one TouchEnded: a second press while held, or
            // a release without a press, posts nothing.
            if (event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                touch(InputEvent::Kind::TouchBegan, static_cast<float>(event.button.x),
                      static_cast<float>(event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Tracked even with no button held, because wheel events take their position from
            // pointer_.
            pointer_ = {static_cast<float>(event.motion.x),
                        kDesignHeight - static_cast<float>(event.motion.y)};
            pointerKnown_ = true;
            if (mouseDown_) {
                touch(InputEvent::Kind::TouchMoved, static_cast<float>(event.motion.x),
                      static_cast<float>(event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                touch(InputEvent::Kind::TouchEnded, static_cast<float>(event.button.x),
                      static_cast<float>(event.button.y));
            }
            break;
        case SDL_MOUSEWHEEL: {
            // Touchpads report fractions (precise); a flipped wheel reports
            // the opposite of the finger's movement.
            float amount = event.wheel.preciseY != 0.f ? event.wheel.preciseY
                                                       : static_cast<float>(event.wheel.y);
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
            const int steps = wheelSteps_.add(amount);
            // Movement that does not yet yield a step posts no event.
            if (steps == 0) break;
            if (!pointerKnown_ && renderer_) {
                // No motion seen yet: the wheel's own place is in window units.
                pointer_ = renderer_->windowToDesign(static_cast<float>(event.wheel.mouseX),
                                                     static_cast<float>(event.wheel.mouseY));
                pointerKnown_ = true;
            }
            InputEvent e;
            e.kind = InputEvent::Kind::Wheel;
            e.position = pointer_;
            e.steps = steps;
            postInput(e);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                // Auto-repeated presses are skipped, so holding the key gives one press followed
                // by one release.
                if (event.type == SDL_KEYUP) {
                    key(InputEvent::Kind::KeyReleased);
                } else if (event.key.repeat == 0) {
                    key(InputEvent::Kind::KeyPressed);
                }
            }
            break;
        default:
            break;
    }
}

// --- teardown ----------------------------------------------------------------

void App::shutdown() {
    // While a fade runs, running_ is empty, so the fade is aborted instead of exiting a running
    // scene.
    if (RefPtr<FadeTransition> fade = std::move(transition_)) {
        fade->abort();
    } else if (RefPtr<Scene> scene = running_) {
        // The exit callbacks go only to a scene that is running, while cleanup is called either
        // way.
        if (scene->isRunning()) {
            scene->onExitTransitionDidStart();
            scene->onExit();
        }
        scene->cleanup();
    }
    running_.reset();
    pending_.reset();
    pendingFade_ = false;
    input_.clear();
    touchHandler_ = nullptr;
    handler_ = nullptr;
    // Cleared after the scene callbacks, so actions or timers those callbacks add are dropped as
    // well.
    ActionManager::instance().clear();
    Scheduler::instance().clear();
    KeyDispatcher::instance().clear();
    AutoreleasePool::instance().drain();
    // Released after the scenes, actions and pool, so objects freed by those steps are destroyed
    // while the renderer still exists.
    renderer_.reset();
    frame_ = 0;
    animating_ = true;
    // Needed for another run: a leftover true would end its loop before the first frame.
    ended_ = false;
    windowed_ = false;
    background_ = false;
    mouseDown_ = false;
}

}  // namespace eng
