/*
 * Runs actions on a node in a test stage and checks their effect frame by frame, at 30 frames to
 * the second. The table-driven part builds an action from each TimingCase, steps the stage to each
 * Check and compares opacity, height and the number of callbacks. The tests after it drive the
 * stage directly and cover position changes made during a motion, an action started from a
 * callback, stopping and running again, and arguments that give null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "eng/action/CallFunc.h"
#include "eng/action/Composite.h"
#include "eng/action/IntervalActions.h"
#include "eng/core/Diagnostics.h"
#include "engine/support/Stage.h"

namespace {

using enginetest::Stage;
using namespace eng;

// Opacities and call counts are never negative, so -1 cannot be mistaken for an expected value.
constexpr int kAny = -1;
// Heights can be 0 or negative, so NaN marks the skipped one. NaN is unequal even to itself, so it
// has to be tested with std::isnan, not with ==.
constexpr float kAnyY = NAN;

// State expected after a given number of frames; kAny / NaN skip a field.
struct Check {
    // Counted from the start of the test, not from the previous check, so the checks of a case
    // must be in ascending order.
    int frame;
    int opacity;
    float y;
    int calls;
};

struct TimingCase {
    // Also becomes part of the GoogleTest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    std::uint8_t startOpacity;
    // A factory and not a finished action: the action is made inside the running test, and its
    // callback is bound to that test's own counter.
    std::function<Action*(int& calls)> make;
    std::vector<Check> checks;
};

// Test names in listings show the case name instead of raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

class ActionTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(ActionTiming, ReachesEachStateOnItsFrame) {
    const TimingCase& c = GetParam();
    Stage stage;
    Node* node = Node::create();
    // Set before the action runs, because a fade starts from the opacity the node has then.
    node->setOpacity(c.startOpacity);
    stage.root()->addChild(node);
    int calls = 0;
    node->runAction(c.make(calls));

    for (const Check& check : c.checks) {
        // Turns the absolute frame into a distance: checks at 8, 9 and 20 step by 8, 1 and 11.
        stage.step(check.frame - stage.frame());
        SCOPED_TRACE("frame " + std::to_string(check.frame));
        if (check.opacity != kAny) {
            EXPECT_EQ(node->getOpacity(), check.opacity);
        }
        if (!std::isnan(check.y)) {
            EXPECT_NEAR(node->getPositionY(), check.y, 0.01f);
        }
        if (check.calls != kAny) {
            EXPECT_EQ(calls, check.calls);
        }
    }
}

// The lambda keeps a reference, so the counter must outlive the action.
Action* call(int& calls) {
    return CallFunc::create([&calls] { ++calls; });
}

// 60 * (7/15) * (8/15): the height of a 15-unit hop after 7 of its 15 frames.
constexpr float kNearPeak = 14.9333f;

// Expected opacities are interpolated and rounded: a fade-in is at 255 * 14/15 = 238 after 14 of
// 15 frames, and a 9-frame fade-out from 100 is at 88.9, checked as 89, after one.
INSTANTIATE_TEST_SUITE_P(
    Frames, ActionTiming,
    ::testing::Values(
        TimingCase{"FadeInHalfSecondIs15Frames",
                   0,
                   [](int&) { return FadeIn::create(0.5f); },
                   {{14, 238, kAnyY, kAny}, {15, 255, kAnyY, kAny}}},
        TimingCase{"FadeOutStartsFromCurrentOpacity",
                   100,
                   [](int&) { return FadeOut::create(0.3f); },
                   {{1, 89, kAnyY, kAny}, {8, 11, kAnyY, kAny}, {9, 0, kAnyY, kAny}}},
        TimingCase{"FadeInStartsFromCurrentOpacity",
                   200,
                   [](int&) { return FadeIn::create(1.0f); },
                   {{15, 228, kAnyY, kAny}, {29, 253, kAnyY, kAny}, {30, 255, kAnyY, kAny}}},
        TimingCase{"DelayThenCallFiresInFrame9",
                   255,
                   [](int& calls) {
                       // The callback fires in the frame in which the delay ends, and the check at
                       // frame 20 shows that it fires only once.
                       return Sequence::create({Delay::create(0.3f), call(calls)});
                   },
                   {{8, kAny, kAnyY, 0}, {9, kAny, kAnyY, 1}, {20, kAny, kAnyY, 1}}},
        TimingCase{
            "SequenceCarriesTimeIntoTheNextAction",
            0,
            [](int& calls) {
                // 15 + 45 frames make 60. A frame lost where one action hands over to the next
                // would delay the callback.
                return Sequence::create({FadeIn::create(0.5f), Delay::create(1.5f), call(calls)});
            },
            {{15, 255, kAnyY, 0}, {59, 255, kAnyY, 0}, {60, 255, kAnyY, 1}}},
        TimingCase{
            "MessageHoldThenFadeOut",
            255,
            [](int& calls) {
                return Sequence::create({Delay::create(1.5f), FadeOut::create(0.5f), call(calls)});
            },
            {{45, 255, kAnyY, 0}, {59, 17, kAnyY, 0}, {60, 0, kAnyY, 1}}},
        TimingCase{"BannerFadesInHoldsAndFadesOutOver150Frames",
                   0,
                   [](int& calls) {
                       // The parts take 30, 90 and 30 frames. Opacity is a third of 255, or 85,
                       // both 10 frames in and 10 frames before the end. At frame 149 it would be
                       // 8.5, between two values, and only the call count is checked.
                       return Sequence::create({FadeIn::create(1.0f), Delay::create(3.0f),
                                                FadeOut::create(1.0f), call(calls)});
                   },
                   {{10, 85, kAnyY, 0},
                    {30, 255, kAnyY, 0},
                    {120, 255, kAnyY, 0},
                    {140, 85, kAnyY, 0},
                    {149, kAny, kAnyY, 0},
                    {150, 0, kAnyY, 1}}},
        TimingCase{"SpawnMovesAndFadesTogether",
                   255,
                   [](int& calls) {
                       // The callback waits for the whole spawn. At frame 44 of 45 the height is
                       // 50 * 44/45 = 48.89 and the opacity 255/45 = 5.67, checked as 6.
                       return Sequence::create({Spawn::create({MoveBy::create(1.5f, {0.f, 50.f}),
                                                               FadeOut::create(1.5f)}),
                                                call(calls)});
                   },
                   {{44, 6, 48.89f, 0}, {45, 0, 50.f, 1}, {60, 0, 50.f, 1}}},
        TimingCase{"RepeatedJumpReturnsToBaseEveryHop",
                   255,
                   [](int&) {
                       // 30 hops in 15 s give 15 frames a hop. Frame 450 ends the first full run,
                       // and frame 457 shows the next one in step, with no frame lost at the
                       // restart.
                       return RepeatForever::create(JumpBy::create(15.f, {0.f, 0.f}, 15.f, 30));
                   },
                   {{7, kAny, kNearPeak, kAny},
                    {8, kAny, kNearPeak, kAny},
                    {15, kAny, 0.f, kAny},
                    {22, kAny, kNearPeak, kAny},
                    {30, kAny, 0.f, kAny},
                    {450, kAny, 0.f, kAny},
                    {457, kAny, kNearPeak, kAny}}}),
    [](const ::testing::TestParamInfo<TimingCase>& param) { return param.param.name; });

TEST(ActionTimingRelative, SetPositionDuringAJumpMovesTheJump) {
    Stage stage;
    Node* arrow = Node::create();
    arrow->setPosition(100.f, 100.f);
    stage.root()->addChild(arrow);
    arrow->runAction(RepeatForever::create(JumpBy::create(15.f, {0.f, 0.f}, 15.f, 30)));

    stage.step(4);  // mid-hop
    // After 4 of 15 frames the hop is at 60 * (4/15) * (11/15), about 11.73.
    const float rise = arrow->getPositionY() - 100.f;
    ASSERT_GT(rise, 5.f);
    arrow->setPosition(500.f, 300.f);
    // The hop goes on around the new place: the offset already applied is
    // taken off again, nothing pulls the arrow back to (100, 100).
    stage.step(11);
    EXPECT_NEAR(arrow->getPositionX(), 500.f, 0.01f);
    // Frame 15 ends the hop, so the base is now about 300 - 11.73 = 288.27.
    EXPECT_NEAR(arrow->getPositionY(), 300.f - rise, 0.01f);
    stage.step(15);
    EXPECT_NEAR(arrow->getPositionY(), 300.f - rise, 0.01f);
    stage.step(7);
    EXPECT_NEAR(arrow->getPositionY(), 300.f - rise + kNearPeak, 0.01f);
}

TEST(ActionTimingRelative, MoveByAddsToPositionChangesMadeWhileRunning) {
    Stage stage;
    Node* node = Node::create();
    stage.root()->addChild(node);
    node->runAction(MoveBy::create(1.0f, {30.f, 0.f}));
    stage.step(10);
    // The move adds its steps to whatever position it finds: 10 units before the shift, 1000 from
    // it and 20 after.
    node->setPositionX(node->getPositionX() + 1000.f);
    stage.step(20);
    EXPECT_NEAR(node->getPositionX(), 1030.f, 0.01f);
}

TEST(ActionTimingStart, AnActionRunDuringTheActionPassStartsNextFrame) {
    Stage stage;
    Node* node = Node::create();
    stage.root()->addChild(node);
    int startedAt = 0;
    node->runAction(Sequence::create({Delay::create(0.3f), CallFunc::create([&] {
                                          startedAt = stage.frame();
                                          node->runAction(MoveBy::create(0.1f, {0.f, 30.f}));
                                      })}));
    stage.step(9);
    ASSERT_EQ(startedAt, 9);
    // The 0.1 s move takes 3 frames of 10 units, so a step taken in frame 9 would already show 10
    // here.
    EXPECT_EQ(node->getPositionY(), 0.f);  // no step in the frame it was run
    stage.step(1);
    EXPECT_NEAR(node->getPositionY(), 10.f, 0.01f);
    stage.step(2);
    EXPECT_NEAR(node->getPositionY(), 30.f, 0.01f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(ActionStop, StopOneOrAllAndTagLookup) {
    Stage stage;
    Node* node = Node::create();
    stage.root()->addChild(node);
    Action* move = node->runAction(MoveBy::create(1.f, {30.f, 0.f}));
    Action* fade = node->runAction(FadeOut::create(1.f));
    fade->setTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(node->getActionByTag(7), fade);

    stage.step(3);
    node->stopAction(move);
    stage.step(3);
    // The move covers 1 unit a frame and stays at 3 after its stop, while the fade runs on.
    EXPECT_NEAR(node->getPositionX(), 3.f, 0.01f);
    EXPECT_LT(node->getOpacity(), 255);
    node->stopActionByTag(7);
    const auto opacity = node->getOpacity();
    stage.step(3);
    EXPECT_EQ(node->getOpacity(), opacity);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    node->runAction(Delay::create(1.f));
    node->runAction(Delay::create(1.f));
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(ActionStop, RunningOneActionTwiceStepsItOnceAndAStoppedOneStartsAfresh) {
    Stage stage;
    Node* node = Node::create();
    stage.root()->addChild(node);
    Action* move = MoveBy::create(0.5f, {15.f, 0.f});
    node->runAction(move);
    // A second run of the same action is not added again, otherwise 5 frames would move the node
    // by 10.
    node->runAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stage.step(5);
    EXPECT_NEAR(node->getPositionX(), 5.f, 0.01f);

    // Holds a reference across the stop, so that the action is still alive when it is run again.
    RefPtr<Action> keep(move);
    node->stopAction(move);
    node->runAction(move);
    stage.step(15);  // a whole run again, from the position it had
    // 5 + 15 = 20; an action that resumed with its last 10 frames would end at 15.
    EXPECT_NEAR(node->getPositionX(), 20.f, 0.01f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(ActionCreate, BadArgumentsGiveNullAndRunningNullIsHarmless) {
    Stage stage;
    // Must exist before the calls below, as it collects the messages they cause.
    eng::DiagnosticCapture diagnostics;
    EXPECT_EQ(Sequence::create({}), nullptr);
    EXPECT_EQ(Sequence::create({Delay::create(1.f), nullptr}), nullptr);
    EXPECT_EQ(Spawn::create({nullptr}), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(JumpBy::create(1.f, {}, 10.f, 0), nullptr);
    Node* node = Node::create();
    stage.root()->addChild(node);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // The whole list is compared, so order matters and an extra message fails the test. The jump
    // with 0 hops gives null without adding a line.
    EXPECT_EQ(diagnostics.lines(), (std::vector<std::string>{
                                       "eng: Sequence created with no actions",
                                       "eng: Sequence created with a null action",
                                       "eng: Spawn created with a null action",
                                       "eng: RepeatForever created with a null action",
                                       "eng: runAction called with a null action on \"\"",
                                   }));
}

}  // namespace
