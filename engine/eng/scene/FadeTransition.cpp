/*
 * Fades between two scenes by drawing one of them under a coloured layer whose opacity rises and
 * falls. start must come first, then step advances the clock until done_ is set, and finish ends
 * the outgoing scene and hands over the incoming one. abort ends both scenes instead.
 */
#include "eng/scene/FadeTransition.h"

#include <cmath>

#include "eng/core/Diagnostics.h"
#include "eng/core/Time.h"
#include "eng/scene/Layer.h"

namespace eng {

FadeTransition* FadeTransition::create(float seconds, Scene* incoming, Color3B color) {
    return createAutoreleased<FadeTransition>(seconds, incoming, color);
}

bool FadeTransition::init(float seconds, Scene* incoming, Color3B color) {
    if (!incoming) {
        report("eng: fade transition without a scene to show");
        return false;
    }
    if (!Scene::init()) return false;
    setName("Fade");
    in_ = incoming;
    duration_ = secondsFromFloat(seconds);
    veil_ = ColorLayer::create(Color4B(color, 0));
    if (!veil_) return false;
    addChild(veil_);
    return true;
}

void FadeTransition::start(Scene* outgoing) {
    out_ = outgoing;
    elapsed_ = 0.0;
    done_ = false;
    updateVeil();
    onEnter();
    // The outgoing scene is only told that its exit begins; it keeps running until finish calls
    // its onExit, as it is still drawn in the first half.
    if (out_ && out_->isRunning()) out_->onExitTransitionDidStart();
    if (!in_->isRunning()) in_->onEnter();
}

void FadeTransition::step(double dt) {
    if (done_) return;
    elapsed_ += dt;
    if (elapsed_ >= duration_ - kTimeEpsilon) {
        elapsed_ = duration_;
        done_ = true;
    }
    updateVeil();
}

RefPtr<Scene> FadeTransition::finish() {
    done_ = true;
    if (isRunning()) {
        onExit();
        cleanup();
    }
    if (RefPtr<Scene> out = std::move(out_)) {
        if (out->isRunning()) out->onExit();
        out->cleanup();
    }
    return std::move(in_);
}

void FadeTransition::abort() {
    if (RefPtr<Scene> in = std::move(in_)) {
        if (in->isRunning()) in->onExit();
        in->cleanup();
    }
    finish();
}

void FadeTransition::updateVeil() {
    // Up to full colour in the first half, back to clear in the second.
    const double t = duration_ > 0.0 ? elapsed_ / duration_ : 1.0;
    // With a duration of 2 s, 0.5 s gives t = 0.25 and amount 0.5, an opacity of 128; 1.5 s gives
    // the same on the way down. A zero duration gives t = 1, a clear veil.
    const double amount = t < 0.5 ? 2.0 * t : 2.0 * (1.0 - t);
    veil_->setOpacity(static_cast<std::uint8_t>(std::lround(255.0 * amount)));
}

void FadeTransition::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!isVisible()) return;
    // The scenes swap at the midpoint, where the veil is fully opaque and hides the change.
    const bool firstHalf = duration_ > 0.0 && elapsed_ < duration_ / 2.0;
    Scene* shown = firstHalf ? out_.get() : in_.get();
    if (shown) shown->visit(renderer, parentWorld);
    Scene::visit(renderer, parentWorld);
}

}  // namespace eng
