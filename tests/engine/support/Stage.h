/*
 * Drives a tree of scene nodes through fixed time steps by calling the shared scheduler, action
 * manager and autorelease pool directly. A test hangs its nodes under the root and calls step,
 * which moves time on by 1/30 per frame. These services are process-wide singletons, so the
 * destructor clears them.
 */
#pragma once

#include "eng/action/ActionManager.h"
#include "eng/core/Ref.h"
#include "eng/core/Scheduler.h"
#include "eng/input/Keys.h"
#include "eng/scene/Node.h"

namespace enginetest {

// A running root without an application: steps the time phases of a frame
// (actions, updates, timers) and drains the pool, as the frame loop does.
class Stage {
public:
    static constexpr double kDt = 1.0 / 30.0;

    Stage() {
        eng::AutoreleasePool::instance().drain();
        root_ = eng::Node::create();
        root_->setName("StageRoot");
        root_->onEnter();
        root_->onEnterTransitionDidFinish();
    }
    ~Stage() {
        root_->onExit();
        root_->cleanup();
        root_.reset();
        // The root has gone through its exit and been let go first, so whatever that left in the
        // shared services is cleared here.
        eng::ActionManager::instance().clear();
        eng::Scheduler::instance().clear();
        eng::KeyDispatcher::instance().clear();
        eng::AutoreleasePool::instance().drain();
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    eng::Node* root() const { return root_.get(); }
    int frame() const { return frame_; }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the phases run, so code called during the first step reads frame() as
            // 1.
            ++frame_;
            eng::Scheduler& scheduler = eng::Scheduler::instance();
            scheduler.beginFrame();
            eng::ActionManager::instance().update(kDt);
            scheduler.runUpdates(static_cast<float>(kDt));
            scheduler.runTimers(kDt);
            scheduler.endFrame();
            eng::AutoreleasePool::instance().drain();
        }
    }

private:
    eng::RefPtr<eng::Node> root_;
    int frame_ = 0;
};

}  // namespace enginetest
