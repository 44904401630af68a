/*
 * Plays keyframe tracks on a node tree. Starting on a target resolves each track's path into
 * bound_; play and pauseAt choose a frame and show it, or leave requested_ set so that
 * startWithTarget shows it later. While playing, advance converts the total elapsed time into
 * whole ticks counted from from_, and apply writes the sampled values to the bound nodes.
 */
#include "eng/layout/Timeline.h"

#include <cmath>

#include "eng/action/ActionManager.h"
#include "eng/core/Diagnostics.h"
#include "eng/core/Time.h"
#include "eng/layout/NodePath.h"
#include "eng/scene/Node.h"
#include "eng/ui/ImageView.h"

namespace eng {

Timeline* Timeline::create(const TimelineData& data) {
    return createAutoreleased<Timeline>(data);
}

bool Timeline::init(const TimelineData& data) {
    // A negative end would also break the clamps in play and pauseAt, which need 0 <= end.
    if (data.fps <= 0 || data.end < 0) return false;
    data_ = data;
    return true;
}

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Clearing first keeps a restart from binding each track twice.
    bound_.clear();
    if (!target) return;
    for (const TimelineTrack& track : data_.tracks) {
        Node* node = findNodeByPath(target, track.node);
        if (!node) {
            report("eng: timeline track \"%s\" has no node under \"%s\" (%s)", track.node.c_str(),
                   target->getName().c_str(), target->layoutSource().c_str());
            continue;
        }
        // The track pointer refers into data_.tracks, so that vector must not change while bound_
        // is filled.
        bound_.push_back({&track, RefPtr<Node>(node)});
    }
    if (requested_) {
        requested_ = false;
        apply(frame_);
    }
}

void Timeline::stop() {
    bound_.clear();
    Action::stop();
}

// Returns false when the action manager knows no target for this action; the callers then defer
// the frame through requested_.
bool Timeline::bind() {
    if (isStarted()) return true;
    Node* target = ActionManager::instance().targetOf(this);
    if (!target) return false;
    startWithTarget(target);
    return true;
}

void Timeline::play(int fromFrame, bool loop) {
    from_ = std::clamp(fromFrame, 0, data_.end);
    // Set before bind(), because startWithTarget may already show frame_ if an earlier request is
    // pending.
    frame_ = from_;
    loop_ = loop;
    playing_ = true;
    // Elapsed time and ticks restart together, since both are measured from from_ and not from
    // frame 0.
    elapsed_ = 0.0;
    ticks_ = 0;
    if (bind())
        apply(frame_);
    else
        requested_ = true;
}

void Timeline::pauseAt(int frame) {
    playing_ = false;
    frame_ = std::clamp(frame, 0, data_.end);
    if (bind())
        apply(frame_);
    else
        requested_ = true;
}

double Timeline::advance(double dt) {
    if (!playing_) return 0.0;
    elapsed_ += dt;
    // Ticks come from the total time, so rounding does not build up from step to step. The epsilon
    // lets a product a hair under 3 still count as tick 3.
    const long long ticks = static_cast<long long>(std::floor(elapsed_ * data_.fps + kTimeEpsilon));
    if (ticks == ticks_) return 0.0;
    const long long span = data_.end - from_;  // steps from the first frame to the last
    if (!loop_) {
        ticks_ = ticks;
        // With from_ 10 and end 14, span is 4: ticks 1 to 3 show frames 11 to 13, and tick 4 or a
        // longer jump lands on 14.
        if (ticks < span) {
            frame_ = from_ + static_cast<int>(ticks);
            apply(frame_);
            return 0.0;
        }
        frame_ = data_.end;
        // Cleared before the callback runs, so that a play() made inside it stays in effect.
        playing_ = false;
        apply(frame_);
        if (lastFrame_ && *lastFrame_) {
            // The callback may drop the last other reference to this timeline or replace
            // lastFrame_; these two locals keep both the object and the running function alive
            // until the call returns.
            RefPtr<Timeline> keep(this);
            std::shared_ptr<std::function<void()>> call = lastFrame_;
            (*call)();
        }
        return 0.0;
    }
    // Looping: a pass shows from..end, then from again.
    const long long period = span + 1;
    // Counts the end frames crossed, even those a long step jumps over. With span 4 and period 5,
    // going from tick 3 to 10 passes ticks 4 and 9, so two passes ended, and the frame shown is
    // from_ + 0.
    long long passesEnded = 0;
    for (long long t = ticks_ + 1; t <= ticks; ++t)
        if (t % period == span) ++passesEnded;
    // All playback state is written before the callbacks, which may call play or pauseAt.
    ticks_ = ticks;
    frame_ = from_ + static_cast<int>(ticks % period);
    apply(frame_);
    if (passesEnded > 0 && lastFrame_ && *lastFrame_) {
        RefPtr<Timeline> keep(this);
        std::shared_ptr<std::function<void()>> call = lastFrame_;
        for (long long i = 0; i < passesEnded; ++i)
            (*call)();
    }
    return 0.0;
}

void Timeline::apply(int frame) {
    for (const Bound& b : bound_) {
        Node* n = b.node.get();
        const KeyValue v = b.track->sample(frame);
        switch (b.track->prop) {
            case TimelineProp::Pos:
                n->setPosition(v.vec);
                break;
            case TimelineProp::Scale:
                n->setScale(v.vec.x, v.vec.y);
                break;
            case TimelineProp::Rotation:
                n->setRotation(v.number);
                break;
            case TimelineProp::Opacity:
                // Clamping comes before the narrowing cast, which would otherwise wrap: 300
                // becomes 255, not 44.
                n->setOpacity(
                    static_cast<std::uint8_t>(std::lround(std::clamp(v.number, 0.f, 255.f))));
                break;
            case TimelineProp::Color:
                n->setColor(v.color);
                break;
            case TimelineProp::Visible:
                n->setVisible(v.flag);
                break;
            case TimelineProp::Image:
                // An image track bound to another kind of node has no effect.
                if (auto* image = dynamic_cast<ImageView*>(n)) image->loadTexture(v.text);
                break;
        }
    }
}

}  // namespace eng
