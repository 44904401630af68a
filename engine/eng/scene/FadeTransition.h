#pragma once

#include "eng/core/Math.h"
#include "eng/core/Ref.h"
#include "eng/scene/Scene.h"

namespace eng {

class ColorLayer;

// A scene change through a colour (black by default). While it runs it is the
// running scene, named "Fade": child 0 is its camera, child 1 the colour
// layer. It shows the outgoing scene while the colour comes in, then the
// incoming one while it goes. Both scenes are running, so both tick.
//
// Hooks: at start the incoming scene enters and the outgoing one gets
// onExitTransitionDidStart; at the end the outgoing scene exits and is
// cleaned up, and the application then makes the incoming scene the running
// one and calls its onEnterTransitionDidFinish.
class FadeTransition : public Scene {
public:
    using Scene::init;
    static constexpr float kDefaultSeconds = 0.7f;

    static FadeTransition* create(float seconds, Scene* incoming, Color3B color = Color3B::black());
    bool init(float seconds, Scene* incoming, Color3B color);

    // Called by the application when the transition becomes the running
    // scene; `outgoing` may be null.
    void start(Scene* outgoing);
    // Advances by one step of dt seconds.
    void step(double dt);
    bool isDone() const { return done_; }
    // Ends the transition: the outgoing scene exits and is released. Returns
    // the incoming scene, which has not yet had onEnterTransitionDidFinish.
    RefPtr<Scene> finish();
    // Leaves both scenes without completing (application shutdown).
    void abort();

    Scene* incoming() const { return in_.get(); }
    Scene* outgoing() const { return out_.get(); }
    double elapsed() const { return elapsed_; }

    void visit(Renderer& renderer, const Affine& parentWorld) override;

private:
    void updateVeil();

    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    ColorLayer* veil_ = nullptr;
    double duration_ = 0.0;
    double elapsed_ = 0.0;
    bool done_ = false;
};

}  // namespace eng
