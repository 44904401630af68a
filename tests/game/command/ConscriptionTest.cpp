/*
 * Checks the player's and the computer's conscription and the drill: formulas, limits, costs,
 * messages and refusals. A player's conscription is driven by steps: start it, step to the officer
 * picker, submit officers, step to the amounts, submit the shares and step once more to carry it
 * out; conscribe packs that path. A computer's command gets its officers preset and runs in one
 * executeCommand call. Refusals compare world snapshots, which must be equal. Every world is built
 * inside its test or loop pass, so nothing carries over between cases.
 */
#include <gtest/gtest.h>

#include "command/Tyouhei.h"
#include "game/command/CommandWorld.h"

namespace Zandrel::Vantora::CommandTest {
namespace {

using Command::Renpei;
using Command::Tyouhei;

// The cost table fits soldiers / 25 + 5 in whole numbers: 24 gives 0 + 5, 25 gives 1 + 5 and 1000
// gives 40 + 5. Even zero soldiers cost 5, which the poor computer's test further down depends on.
TEST(Conscription, CostsLimitsAndMoney) {
    const std::pair<int, int> costs[] = {{0, 5}, {24, 5}, {25, 6}, {100, 9}, {250, 15}, {1000, 45}};
    for (const auto& [soldiers, cost] : costs)
        EXPECT_EQ(Tyouhei::calcCost(soldiers), cost);
    // The rows fit ten soldiers per unit of money less 5, with no money giving 0 instead of a
    // negative number.
    const std::pair<int, int> money[] = {{0, 0}, {1, 5}, {100, 995}};
    for (const auto& [m, soldiers] : money)
        EXPECT_EQ(Tyouhei::calcEnableTotalByMoney(m), soldiers);
    CommandWorld w;
    // Nation 3 holds one castle: rank 1.
    w.nation(3)->setFame(0);
    EXPECT_EQ(Tyouhei::calcTyouheiUpperLimit(w.pipe.get(), 3), 3000);
    w.nation(3)->setFame(10);
    // Same castle, more fame: the limit rises from 3000 to 6000. This overload takes no data pipe
    // and must reach the same world's data on its own.
    EXPECT_EQ(Tyouhei::calcTyouheiUpperLimit(3), 6000);
    for (int id = 12; id < 18; ++id)
        w.addCastle(id, 3);  // 7 castles: rank 2
    EXPECT_EQ(Tyouhei::calcTyouheiUpperLimit(3), 11000);
    // Every living person of the nation older than 15, whatever his state.
    w.person(300)->setState(Human::HumanStatus::Retired);
    w.addHuman(301, 3, 30)->setState(Human::HumanStatus::Dead);
    // Born kYear - 15 means an age of exactly 15, which is not enough. With 301 dead as well, the
    // total of 1000 comes from the retired person 300 alone.
    w.addHuman(302, 3, 30)->setBorn(static_cast<short>(kYear - 15));
    EXPECT_EQ(Tyouhei::calcTotalMilitaryPower(3), 1000);
}

// Runs the player's conscription at castle 10 with leader 101.
Tyouhei* conscribe(CommandWorld& w, const std::vector<Human::Tyouhei>& shares) {
    auto* command = w.startPlayer(Tyouhei::create(1, 10, Role::Player));
    w.step();
    EXPECT_TRUE(w.services->submitOfficers(w.officers({101})));
    w.step();
    const auto* request = w.services->pending();
    EXPECT_NE(request, nullptr);
    // A guard instead of ASSERT_NE, because gtest's fatal assertions can be used only in functions
    // returning void and this one returns the command.
    if (request != nullptr) {
        EXPECT_EQ(request->kind, Services::Request::Kind::Conscription);
        EXPECT_EQ(request->shownValue, command->getUpperLimit());
    }
    EXPECT_TRUE(w.services->submitConscription(shares));
    w.step();
    return command;
}

// The shares add up to 749. Spirit falls by 20 for each full hundred of a share: 500 makes five
// steps, 150 makes one and 99 makes none.
TEST(Conscription, ThePlayersSoldiersSpiritApprovalAndCosts) {
    CommandWorld w;
    w.nation(1)->setFame(100);  // room under the limit
    w.pipe->getCountryDatabase()->getCountryByID(1)->setQualityOfSoldier(30);
    w.person(101)->setMilitaryPower(9990);
    w.person(102)->setWork(true);  // worked officers still get soldiers
    auto* command = conscribe(w, {{101, 500}, {102, 99}, {103, 150}, {110, 0}});
    EXPECT_EQ(command->getPhase(), Phase::Finish);
    // Just 10 of the 500 fit under the ceiling of 10000, yet the full 500 counts in the 749 that
    // sets approval, money and the message.
    EXPECT_EQ(w.person(101)->getMilitaryPower(), 10000);
    EXPECT_EQ(w.person(101)->getFightingSpirit(), 0);  // 100 + 5 x -20 stops at 0
    EXPECT_EQ(w.person(102)->getMilitaryPower(), 1099);
    EXPECT_EQ(w.person(102)->getFightingSpirit(), 100);
    EXPECT_EQ(w.person(103)->getMilitaryPower(), 1150);
    EXPECT_EQ(w.person(103)->getFightingSpirit(), 80);
    EXPECT_EQ(w.person(110)->getMilitaryPower(), 1000);
    EXPECT_EQ(int(w.castle(10)->getApprovalRate()), 50 - 8);  // 749 / 100 + 1
    EXPECT_EQ(w.nation(1)->getMoney(), 5000 - 34);            // 749 / 25 + 5
    EXPECT_EQ(w.nation(1)->getPoint(), 98);
    // The leader is marked as having worked, while 103, who merely received soldiers, is not.
    EXPECT_TRUE(w.person(101)->getWork());
    EXPECT_FALSE(w.person(103)->getWork());
    const auto messages = w.services->messages();
    ASSERT_EQ(messages.size(), 1u);  // no prompt before the picker
    EXPECT_EQ(messages[0].text, resultText(41, 749));
    EXPECT_EQ(messages[0].colour, Command::Colour::Green);
    EXPECT_TRUE(CommandWorld::draws().empty());
}

TEST(Conscription, ApprovalDrivenToNothingAwardsItsAchievement) {
    CommandWorld w;
    w.nation(1)->setFame(100);
    w.castle(10)->setApprovalRate(2);
    // 250 soldiers take 250 / 100 + 1 = 3 from an approval of 2, which stops at 0, and they cost
    // 250 / 25 + 5 = 15.
    conscribe(w, {{101, 250}});
    EXPECT_EQ(int(w.castle(10)->getApprovalRate()), 0);
    EXPECT_EQ(w.nation(1)->getMoney(), 5000 - 15);
    EXPECT_EQ(w.services->countCalls(CallKind::Achievement), 1);
    EXPECT_EQ(w.services->journal().back().numbers, std::vector<int>{16});
}

TEST(Conscription, Refusals) {
    struct Row {
        const char* name;
        std::function<void(CommandWorld&)> setUp;
        std::vector<Human::Tyouhei> shares;
        Error expected;
    };
    // Money and points each miss by one: 100 soldiers cost 100 / 25 + 5 = 9 against money of 8,
    // and 1 point stands against the 2 a conscription takes.
    const Row rows[] = {
        {"no soldiers at all", [](CommandWorld&) {}, {{101, 0}}, Error::NotSelected},
        {"money below the cost",
         [](CommandWorld& w) { w.nation(1)->setMoney(8); },
         {{101, 100}},
         Error::NotEnoughMoney},
        {"points below 2",
         [](CommandWorld& w) { w.nation(1)->setPoint(1); },
         {{101, 100}},
         Error::NotEnoughPoint},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        w.nation(1)->setFame(100);
        row.setUp(w);
        const std::string before = w.snapshot();
        auto* command = conscribe(w, row.shares);
        EXPECT_EQ(command->getPhase(), Phase::Error) << row.name;
        // Lets the Error phase run once; the world must be unchanged even after the refusal has
        // been shown.
        w.step();
        EXPECT_EQ(w.snapshot(), before) << row.name;
        // Stops before back() is called on an empty list, which would be undefined behaviour.
        ASSERT_FALSE(w.services->messages().empty());
        EXPECT_EQ(w.services->messages().back().colour, Command::Colour::Red);
    }
}

// Records that no longer match the world end the command cleanly.
TEST(Conscription, StaleRecordsAreSkippedOrRefused) {
    {
        // A share for a person who is gone is skipped; the others join.
        CommandWorld w;
        w.nation(1)->setFame(100);
        // Leader 101 carries out the command although he has no share of his own.
        conscribe(w, {{999, 100}, {102, 100}});
        EXPECT_EQ(w.person(102)->getMilitaryPower(), 1100);
        EXPECT_EQ(w.humans()->getHumanByID(999), nullptr);
    }
    {
        // A castle without a province changes no spirit.
        CommandWorld w;
        w.nation(1)->setFame(100);
        // With no country 99 there is no soldier quality to lower the spirit by; 500 soldiers
        // would otherwise count as five steps.
        w.castle(10)->setCountryID(99);
        const int spirit = w.person(102)->getFightingSpirit();
        conscribe(w, {{102, 500}});
        EXPECT_EQ(w.person(102)->getMilitaryPower(), 1500);
        EXPECT_EQ(w.person(102)->getFightingSpirit(), spirit);
    }
    {
        // Without a leader there is nobody to raise them.
        CommandWorld w;
        w.nation(1)->setFame(100);
        const std::string before = w.snapshot();
        // Created without w.preset, so its officer list is empty when it runs.
        auto* command = Tyouhei::create(1, 10, Role::Computer);
        ASSERT_NE(command, nullptr);
        command->executeCommand();
        EXPECT_EQ(command->getPhase(), Phase::Error);
        EXPECT_EQ(command->getCommandError(), Error::NotSelected);
        EXPECT_EQ(w.snapshot(), before);
    }
}

// Holding exactly the limit already refuses: 6000 held against 6000 leaves no room. The snapshot
// is taken once, so the final comparison covers the player's and the computer's attempt together.
TEST(Conscription, TheLimitStopsTheCommandBeforeAnyDialog) {
    CommandWorld w;                         // fame 10: limit 6000 against 5000 held...
    w.person(110)->setMilitaryPower(2000);  // ...now 6000
    const std::string before = w.snapshot();
    auto* player = w.startPlayer(Tyouhei::create(1, 10, Role::Player));
    EXPECT_EQ(player->getPhase(), Phase::Error);
    w.step();
    EXPECT_EQ(w.services->pending(), nullptr);
    ASSERT_EQ(w.services->messages().size(), 1u);
    EXPECT_EQ(w.services->messages()[0].text, langText("CommandErrorAlreadyMax"));
    auto* computer = w.preset(Tyouhei::create(1, 10, Role::Computer), {101});
    computer->executeCommand();
    EXPECT_EQ(computer->getPhase(), Phase::Error);
    EXPECT_EQ(computer->getCommandError(), Error::NothingToRaise);
    EXPECT_EQ(w.snapshot(), before);
}

// Officers are served by falling power: 100 with 90 is full, 102 with 70 has room for 100, and 101
// takes the remaining 612 - 100 = 512. Nothing is left for 103 with 30.
TEST(Conscription, TheComputerFillsItsStrongestOfficersFirst) {
    CommandWorld w;
    w.nation(1)->setFame(100);
    w.person(100)->setPower(90);
    w.person(100)->setMilitaryPower(10000);  // full: skipped
    w.person(102)->setPower(70);
    w.person(102)->setMilitaryPower(9900);
    w.person(103)->setPower(30);
    auto* command = w.preset(Tyouhei::create(1, 10, Role::Computer), {101});
    command->executeCommand();
    EXPECT_EQ(command->getPhase(), Phase::Finish);
    EXPECT_EQ(command->getComAmount(), 612);  // 50 x 12 + int(50 x 0.25)
    const std::vector<std::pair<int, int>> expected = {{102, 100}, {101, 512}};
    std::vector<std::pair<int, int>> got;
    for (const auto& share : command->getTyouheiList())
        got.push_back({share.humanID, share.count});
    EXPECT_EQ(got, expected);
    EXPECT_EQ(w.person(102)->getMilitaryPower(), 10000);
    EXPECT_EQ(w.person(101)->getMilitaryPower(), 1512);
    EXPECT_EQ(w.nation(1)->getMoney(), 5000 - Tyouhei::calcCost(612));
    EXPECT_TRUE(w.services->journal().empty());
}

// With no soldiers raised the formulas keep their fixed parts: money 23 - (0 / 25 + 5) = 18 and
// approval 50 - (0 / 100 + 1) = 49. The two points and the leader's turn are spent as well.
TEST(Conscription, APoorComputerRaisesNothingButStillPays) {
    CommandWorld w;
    w.nation(1)->setFame(100);
    w.nation(1)->setMoney(23);
    auto* command = w.preset(Tyouhei::create(1, 10, Role::Computer), {101});
    command->executeCommand();
    EXPECT_EQ(command->getPhase(), Phase::Finish);
    EXPECT_TRUE(command->getTyouheiList().empty());
    EXPECT_EQ(w.nation(1)->getMoney(), 18);
    EXPECT_EQ(w.nation(1)->getPoint(), 98);
    EXPECT_EQ(int(w.castle(10)->getApprovalRate()), 49);
    EXPECT_TRUE(w.person(101)->getWork());
    EXPECT_EQ(w.person(101)->getMilitaryPower(), 1000);
}

// The gains fit power x 1.5 plus allegiance / 4 in whole numbers: 50 and 50 give 75 + 12 = 87, 30
// and 20 give 45 + 5 = 50. Spirit is capped at 9999 and the message reports what was really added,
// so 9990 + 50 reports 9.
TEST(Drill, GainsCapsAndRefusals) {
    struct Row {
        const char* name;
        int power, allegiance, spirit;
        Human::HumanStatus state;
        Error expected;
        int spiritAfter, reported;
    };
    const Row rows[] = {
        {"at 9999 nothing to gain", 50, 50, 9999, Human::HumanStatus::Normal, Error::AlreadyMax,
         9999, 0},
        {"45 + 5 at 9990 gives 9", 30, 20, 9990, Human::HumanStatus::Normal, Error::None, 9999, 9},
        {"an unhealthy gain of 1 stays 1", 1, 0, 100, Human::HumanStatus::UnhealthyA, Error::None,
         101, 1},
        {"75 + 12", 50, 50, 100, Human::HumanStatus::Normal, Error::None, 187, 87},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        Human::Human* h = w.person(101);
        h->setPower(static_cast<unsigned char>(row.power));
        h->setAllegiance(static_cast<unsigned char>(row.allegiance));
        h->setFightingSpirit(row.spirit);
        h->setState(row.state);
        const std::string before = w.snapshot();
        auto* command = w.startPlayer(Renpei::create(1, 10, Role::Player));
        w.step();
        const auto* request = w.services->pending();
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->choice, Command::CommandServices::Choice::Single);
        EXPECT_EQ(request->rowType, Command::CommandServices::RowType::TYPE_B);
        // Queued before the officer is submitted, because the next step runs the drill and draws
        // from it.
        w.script({50});
        w.services->submitOfficers(w.officers({101}));
        w.step();
        EXPECT_EQ(h->getFightingSpirit(), row.spiritAfter) << row.name;
        if (row.expected != Error::None) {
            EXPECT_EQ(command->getPhase(), Phase::Error) << row.name;
            EXPECT_EQ(w.snapshot(), before) << row.name;
            EXPECT_TRUE(CommandWorld::draws().empty()) << row.name;
            continue;
        }
        EXPECT_EQ(CommandWorld::draws(), std::vector<int>{100}) << row.name;
        EXPECT_EQ(w.nation(1)->getMoney(), 4990);
        EXPECT_EQ(w.nation(1)->getPoint(), 99);
        EXPECT_TRUE(h->getWork());
        EXPECT_EQ(w.services->messages().back().text, resultText(42, h->getName(), row.reported))
            << row.name;
        EXPECT_EQ(w.services->journal().back().numbers, std::vector<int>{11});
    }
}

}  // namespace
}  // namespace Zandrel::Vantora::CommandTest
