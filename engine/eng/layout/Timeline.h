#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "eng/action/Action.h"
#include "eng/layout/TimelineData.h"

namespace eng {

// A layout file's timeline, run as an action on the tree it animates. Its
// tracks name nodes by path relative to the node it runs on, so a timeline
// loaded on its own binds to any copy of the layout; a track whose node is
// missing is skipped with a warning.
//
// Frames: `play(f, loop)` shows frame f at once; each later step shows
// f + floor(elapsed x fps). Reaching the end frame shows it and runs the
// last-frame callback, once per pass; a looping play then starts again at f
// (a pass is f..end, one step per frame at 30 fps), otherwise the timeline
// stops and stays, paused, on its node. `pauseAt(f)` shows frame f at once
// and stops. A timeline never finishes by itself; it goes with its node.
class Timeline : public Action {
public:
    static Timeline* create(const TimelineData& data);
    bool init(const TimelineData& data);

    void play(int fromFrame, bool loop);
    void pauseAt(int frame);
    // The callback may remove the node the timeline runs on.
    void setLastFrameCallback(std::function<void()> callback) {
        lastFrame_ = std::make_shared<std::function<void()>>(std::move(callback));
    }

    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }
    int getCurrentFrame() const { return frame_; }
    int getEndFrame() const { return data_.end; }
    int getFramesPerSecond() const { return data_.fps; }

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    double duration() const override { return -1.0; }

    Timeline() = default;

protected:
    double advance(double dt) override;

private:
    struct Bound {
        const TimelineTrack* track;
        RefPtr<Node> node;
    };
    // Binds to the node this timeline was run on, when that has not happened
    // yet, so that play and pause act at once.
    bool bind();
    void apply(int frame);

    TimelineData data_;
    std::vector<Bound> bound_;
    std::shared_ptr<std::function<void()>> lastFrame_;
    bool requested_ = false;  // play or pause asked for before the node was known
    bool playing_ = false;
    bool loop_ = false;
    int from_ = 0;
    int frame_ = 0;
    double elapsed_ = 0.0;
    long long ticks_ = 0;
};

}  // namespace eng
