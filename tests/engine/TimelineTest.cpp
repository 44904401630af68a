/*
 * Plays a small layout with a timeline and checks what its nodes look like after a given number of
 * stage frames. The tree and the timeline are loaded separately from the same text and meet when
 * the timeline is run on the root; play or pauseAt picks the frame. Tracks find their nodes by
 * path, and one names a node that the tree lacks, which is why diagnostics are captured.
 */
#include <gtest/gtest.h>

#include <string>

#include "eng/core/Diagnostics.h"
#include "eng/layout/LayoutLoader.h"
#include "eng/layout/NodePath.h"
#include "eng/layout/Timeline.h"
#include "support/Stage.h"

namespace {

using eng::Node;
using eng::Timeline;

// Opacity of "Panel" runs 0 -> 100 over frames 0..10 and the star shows from
// frame 5; the file's end is frame 10.
const char* kAnimated = R"({"lyb":1,
  "root":{"kind":"Node","children":[
    {"kind":"Panel","name":"Panel","children":[{"kind":"Image","name":"Star","visible":false}]}]},
  "timeline":{"fps":30,"end":10,"tracks":[
    {"node":"Panel","prop":"opacity","keys":[[0,0],[10,100]]},
    {"node":"Panel/Star","prop":"visible","keys":[[0,false],[5,true]]},
    {"node":"Panel/Gone","prop":"pos","keys":[[0,[0,0]]]}]}})";

struct Animated {
    // The timeline has a track for a node that is not in the tree.
    eng::DiagnosticCapture diagnostics;
    enginetest::Stage stage;
    Node* root = nullptr;
    Node* panel = nullptr;
    Node* star = nullptr;
    Timeline* timeline = nullptr;
    int calls = 0;

    // Runs the timeline before a test calls play or pauseAt, so those calls take effect on the
    // nodes at once. The callback keeps this, so the object must stay where it was built.
    Animated() {
        auto& loader = eng::LayoutLoader::instance();
        root = loader.loadUIFromText(kAnimated, "Scene/Animated.lyb");
        timeline = loader.loadTimelineFromText(kAnimated, "Scene/Animated.lyb");
        stage.root()->addChild(root);
        panel = eng::findNodeByPath(root, "Panel");
        star = eng::findNodeByPath(root, "Panel/Star");
        root->runAction(timeline);
        timeline->setLastFrameCallback([this] { ++calls; });
    }
};

TEST(Timeline, PlayOnceCallsBackOnceAtTheEnd) {
    Animated a;
    a.timeline->play(0, false);
    EXPECT_EQ(a.panel->getOpacity(), 0);  // frame 0 at once
    struct Step {
        int frames;
        int opacity;
        bool star;
        int calls;
    };
    // The counts add up to frames 1, 5, 9, 10 and 40, and opacity gains 10 a frame. The star's key
    // takes effect on frame 5 itself; the last row shows that the end values hold and the callback
    // does not repeat.
    const Step steps[] = {{1, 10, false, 0},
                          {4, 50, true, 0},
                          {4, 90, true, 0},
                          {1, 100, true, 1},
                          {30, 100, true, 1}};
    for (const Step& s : steps) {
        a.stage.step(s.frames);
        EXPECT_EQ(a.panel->getOpacity(), s.opacity) << "frame " << a.stage.frame();
        EXPECT_EQ(a.star->isVisible(), s.star) << "frame " << a.stage.frame();
        EXPECT_EQ(a.calls, s.calls) << "frame " << a.stage.frame();
    }
    EXPECT_FALSE(a.timeline->isPlaying());
    EXPECT_EQ(a.timeline->getCurrentFrame(), 10);
    // The track without a node is skipped, and said once.
    EXPECT_EQ(a.diagnostics.lines(),
              std::vector<std::string>{"eng: timeline track \"Panel/Gone\" has no node under "
                                       "\"\" (Scene/Animated.lyb)"});
}

TEST(Timeline, PauseAtAppliesAtOnceAndPlayResumes) {
    Animated a;
    // Both values differ from those of frame 0, so the checks below prove that pauseAt wrote them.
    a.panel->setOpacity(255);
    a.star->setVisible(true);
    a.timeline->pauseAt(0);
    EXPECT_EQ(a.panel->getOpacity(), 0);
    EXPECT_FALSE(a.star->isVisible());
    a.stage.step(20);  // paused: nothing moves, no callback
    EXPECT_EQ(a.panel->getOpacity(), 0);
    EXPECT_EQ(a.calls, 0);
    a.timeline->pauseAt(7);
    EXPECT_EQ(a.panel->getOpacity(), 70);
    a.timeline->play(0, false);
    a.stage.step(3);
    EXPECT_EQ(a.panel->getOpacity(), 30);
    a.stage.step(7);
    EXPECT_EQ(a.calls, 1);
    // Played again on the same timeline: another pass, another callback.
    a.timeline->play(5, false);
    EXPECT_EQ(a.panel->getOpacity(), 50);
    a.stage.step(5);
    EXPECT_EQ(a.calls, 2);
}

TEST(Timeline, PauseBeforeRunningAppliesWhenItStarts) {
    eng::DiagnosticCapture diagnostics;  // the track without a node
    enginetest::Stage stage;
    auto& loader = eng::LayoutLoader::instance();
    Node* root = loader.loadUIFromText(kAnimated, "Scene/Animated.lyb");
    Timeline* timeline = loader.loadTimelineFromText(kAnimated, "Scene/Animated.lyb");
    stage.root()->addChild(root);
    Node* panel = eng::findNodeByPath(root, "Panel");
    // With no target yet, the opacity keeps its 255. Once running, the timeline shows frame 4, 4 *
    // 10 = 40, and five more steps leave it there.
    timeline->pauseAt(4);  // not yet run on anything
    EXPECT_EQ(panel->getOpacity(), 255);
    root->runAction(timeline);
    stage.step(1);
    EXPECT_EQ(panel->getOpacity(), 40);
    stage.step(5);
    EXPECT_EQ(panel->getOpacity(), 40);
}

TEST(Timeline, LoopCallsBackEachPass) {
    Animated a;
    a.timeline->play(0, true);
    std::vector<int> callFrames;
    // Takes the place of the counting callback set in the constructor. Stage frame 10 shows
    // timeline frame 10 and stage frame 11 shows 0 again, so the next end is at 21.
    a.timeline->setLastFrameCallback([&] { callFrames.push_back(a.stage.frame()); });
    a.stage.step(40);
    // A pass shows frames 0..10, so the end comes every 11 frames.
    EXPECT_EQ(callFrames, (std::vector<int>{10, 21, 32}));
    EXPECT_TRUE(a.timeline->isPlaying());
    EXPECT_EQ(a.panel->getOpacity(), 70);  // frame 40 is frame 7 of the 4th pass
}

TEST(Timeline, CallbackMayRemoveTheNode) {
    const long live = eng::Ref::liveCount();
    {
        Animated a;
        // Called while the timeline is being stepped, it detaches the node the timeline runs on.
        // The steps left after frame 10 would expose a second call.
        a.timeline->setLastFrameCallback([&a] {
            ++a.calls;
            a.root->removeFromParent();
        });
        a.timeline->play(0, false);
        a.stage.step(15);
        EXPECT_EQ(a.calls, 1);
        EXPECT_EQ(a.stage.root()->getChildrenCount(), 0u);
    }
    EXPECT_EQ(eng::Ref::liveCount(), live);
}

}  // namespace
