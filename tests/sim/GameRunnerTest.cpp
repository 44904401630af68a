// Whole all-computer games of scenario 1: a short game with every check ends
// cleanly, the same seed plays the same game, a battle that never ends is
// reported as a stall, and a message box on the layer is a violation.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "SimLayer.h"
#include "sim/SimFixture.h"
#include "support/TempDir.h"
#include "ui/framework/MessageDialog.h"

namespace Zandrel::Vantora {
namespace {

using Outcome = Sim::GameResult::Outcome;

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SimGameTest : public SimTest::SimGame {};

TEST_F(SimGameTest, MonthsWithEveryCheckEndAfterTheirMonthUpdates) {
    Sim::GameOptions o = options(1, 4);
    o.check = true;
    const Sim::GameResult r = Sim::GameRunner::play(o);
    ASSERT_EQ(r.outcome, Outcome::Done) << r.message;
    EXPECT_EQ(r.months, 4);
    // Scenario 1 begins in March 1560; the fourth update brings July.
    EXPECT_EQ(r.firstYear * 12 + r.firstMonth + 4, r.lastYear * 12 + r.lastMonth);
    // Every rival plays: scenario 1's nations go to war at once.
    EXPECT_GT(r.invasions, 0);
    EXPECT_GT(r.castlesChanged, 0);
    EXPECT_GT(r.eventTotal, 0);
    int castles = r.unownedCastles;
    for (const auto& n : r.nations)
        castles += n.castles;
    EXPECT_EQ(castles, 186);  // scenario 1 has 186 castles
    const std::string summary = Sim::formatSummary(r);
    EXPECT_NE(summary.find("game 0, seed 1: 4 months, 1560-03 to 1560-07"), std::string::npos)
        << summary;
}

TEST_F(SimGameTest, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
    TestSupport::TempDir dir;
    auto play = [&](std::uint32_t seed, const std::string& name) {
        Sim::GameOptions o = options(seed, 2);
        o.savePath = dir.file(name);
        const Sim::GameResult r = Sim::GameRunner::play(o);
        EXPECT_EQ(r.outcome, Outcome::Done) << r.message;
        return readBytes(o.savePath);
    };
    const std::string first = play(5, "a.vtx");
    const std::string again = play(5, "b.vtx");
    const std::string other = play(6, "c.vtx");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == again);
    EXPECT_FALSE(first == other);
}

TEST_F(SimGameTest, ABattleThatNeverEndsIsAStallNamingTheNationAndTheInvasion) {
    Sim::GameOptions o = options(1, 12);
    o.stallFrames = 300;
    // The battle is taken and never fought.
    o.battleRunner = [](const Command::HeadlessCommandServices::BattleRequest&) {};
    const Sim::GameResult r = Sim::GameRunner::play(o);
    ASSERT_EQ(r.outcome, Outcome::Stalled);
    EXPECT_EQ(r.invasions, 1);
    EXPECT_NE(r.message.find("stalled in game 0 (seed 1) at 1560-03: 300 frames without a new "
                             "month, the turn of "),
              std::string::npos)
        << r.message;
    EXPECT_NE(r.message.find("in phase 2, pending: Command::Shinkou (phase "), std::string::npos)
        << r.message;
}

TEST_F(SimGameTest, AMessageBoxOnTheLayerIsAViolation) {
    Sim::GameOptions o = options(1, 12);
    o.check = true;
    int frames = 0;
    o.afterFrame = [&](Sim::SimLayer* layer) {
        if (++frames == 5) layer->addChild(MessageDialog::create("?", MessageDialog::TYPE_YES_NO));
    };
    const Sim::GameResult r = Sim::GameRunner::play(o);
    ASSERT_EQ(r.outcome, Outcome::Violation);
    EXPECT_EQ(r.frames, 5);
    EXPECT_NE(r.message.find("a message box is open on the game layer"), std::string::npos)
        << r.message;
}

TEST_F(SimGameTest, AScenarioThatCannotBeReadIsNamed) {
    TestSupport::TempDir dir;
    Sim::GameOptions o = options(1, 12);
    o.scenarioPath = dir.write("damaged.vtx", std::string("not a scenario"));
    const Sim::GameResult r = Sim::GameRunner::play(o);
    EXPECT_EQ(r.outcome, Outcome::LoadFailed);
    EXPECT_NE(r.message.find("the scenario " + o.scenarioPath + " cannot be loaded"),
              std::string::npos)
        << r.message;
}

}  // namespace
}  // namespace Zandrel::Vantora
