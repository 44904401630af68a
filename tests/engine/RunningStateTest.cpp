/*
 * Checks that updates, timers and actions advance only while their node is attached to the running
 * tree. A stage steps frame by frame while a script attaches and removes one ticking node, and the
 * node notes the frame at which its timer and its action fire. Removal with cleanup must end the
 * timers and actions for good; removal without it must pause them until the node returns. Two
 * smaller tests cover the running flag of a subtree and the replacing of a timer by its key.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "eng/action/CallFunc.h"
#include "eng/action/Composite.h"
#include "eng/action/IntervalActions.h"
#include "engine/support/Stage.h"

namespace {

using enginetest::Stage;
using namespace eng;

// Counts every kind of tick it gets: per-frame updates, a 0.3 s timer and a
// 0.3 s delayed call.
class Ticker : public Node {
public:
    static Ticker* create(const Stage* stage) {
        Ticker* t = createAutoreleased<Ticker>();
        // The stage pointer is not a reference, so the stage must outlive the ticker's ticks.
        t->stage_ = stage;
        t->scheduleUpdate();
        // The timer and the action are set up before the node is attached, so time spent outside
        // the tree must not count towards their 0.3 s. The callbacks hold a plain pointer and do
        // not keep the ticker alive.
        t->schedule([t](float) { t->timerFrames.push_back(t->stage_->frame()); }, 0.3f, "tick");
        t->runAction(Sequence::create(
            {Delay::create(0.3f), CallFunc::create([t] { t->actionFrame = t->stage_->frame(); })}));
        return t;
    }
    void update(float) override { ++updates; }

    int updates = 0;
    std::vector<int> timerFrames;
    // Stays -1 if the delayed call does not happen.
    int actionFrame = -1;

private:
    const Stage* stage_ = nullptr;
};

enum class Op { Attach, RemoveWithCleanup, RemoveKeep };

struct Step {
    // The number of frames already stepped when the operation takes place; 0 means before the
    // first.
    int afterFrame;
    Op op;
};

struct GatingCase {
    std::string name;
    std::vector<Step> script;
    int updates;
    std::vector<int> timerFrames;
    int actionFrame;
};

// Test names in listings show the case name instead of raw bytes.
void PrintTo(const GatingCase& c, std::ostream* os) {
    *os << c.name;
}

class RunningState : public ::testing::TestWithParam<GatingCase> {};

TEST_P(RunningState, TicksOnlyWhileInTheRunningTree) {
    const GatingCase& c = GetParam();
    Stage stage;
    // Holds the ticker while it is out of the tree, where no parent keeps it. Declared after the
    // stage, it is let go before the stage ends.
    RefPtr<Ticker> ticker(Ticker::create(&stage));
    std::size_t next = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // The script must be in rising frame order, because next does not go back. Steps for the
        // same frame run together, ahead of that frame's step.
        for (; next < c.script.size() && c.script[next].afterFrame == frame; ++next) {
            switch (c.script[next].op) {
                case Op::Attach:
                    stage.root()->addChild(ticker.get());
                    break;
                case Op::RemoveWithCleanup:
                    ticker->removeFromParentAndCleanup(true);
                    break;
                case Op::RemoveKeep:
                    ticker->removeFromParentAndCleanup(false);
                    break;
            }
        }
        stage.step();
    }
    EXPECT_EQ(ticker->updates, c.updates);
    EXPECT_EQ(ticker->timerFrames, c.timerFrames);
    EXPECT_EQ(ticker->actionFrame, c.actionFrame);
}

// In this table 0.3 s is nine frames, so a node attached at 0 fires at 9, 18 and 27. Attached
// after 5, it gets 25 updates and fires at 14 and 23; the next would be 32, past the end. Removed
// after 5 without cleanup and returned after 10, it has five frames behind it and needs four more,
// which again gives 14.
INSTANTIATE_TEST_SUITE_P(
    Table, RunningState,
    ::testing::Values(
        GatingCase{"NeverAttached", {}, 0, {}, -1},
        GatingCase{"AttachedFromTheStart", {{0, Op::Attach}}, 30, {9, 18, 27}, 9},
        GatingCase{"AttachedLaterStartsCountingThen", {{5, Op::Attach}}, 25, {14, 23}, 14},
        GatingCase{"RemovedWithCleanupNeverFiresAgain",
                   {{0, Op::Attach}, {5, Op::RemoveWithCleanup}, {10, Op::Attach}},
                   5,
                   {},
                   -1},
        GatingCase{"RemovedWithoutCleanupResumesWhenReadded",
                   {{0, Op::Attach}, {5, Op::RemoveKeep}, {10, Op::Attach}},
                   25,
                   {14, 23},
                   14},
        GatingCase{
            "RemovedWithoutCleanupStaysPaused", {{0, Op::Attach}, {5, Op::RemoveKeep}}, 5, {}, -1}),
    [](const ::testing::TestParamInfo<GatingCase>& param) { return param.param.name; });

TEST(RunningStateHooks, EnterAndExitReachTheWholeSubtree) {
    Stage stage;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    // Having a parent is not enough: the parent is itself outside the running tree.
    EXPECT_FALSE(child->isRunning());
    stage.root()->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    // Keeps the parent, and through it the child, alive for the checks after the removal.
    RefPtr<Node> keep(parent);
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(parent->isRunning());
    EXPECT_FALSE(child->isRunning());
}

TEST(RunningStateSchedule, RescheduleReplacesAndUnscheduleStops) {
    Stage stage;
    Node* node = Node::create();
    stage.root()->addChild(node);
    int first = 0;
    int second = 0;
    node->schedule([&](float) { ++first; }, 0.1f, "k");
    // The same key replaces the first timer, which therefore does not fire at all.
    node->schedule([&](float) { ++second; }, 0.1f, "k");
    // Six frames are 0.2 s, enough for two ticks of 0.1 s.
    stage.step(6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(node->isScheduled("k"));
    node->unschedule("k");
    EXPECT_FALSE(node->isScheduled("k"));
    stage.step(6);
    EXPECT_EQ(second, 2);
}

}  // namespace
