/*
 * Runs commands that move, recruit, dismiss, reward and appoint officers against a small built
 * world and compares the result with exact numbers. A computer command has its officers and target
 * preset and runs to its end in one executeCommand call. A player command goes by turns: a step
 * opens a map or picker, a submit call answers it and a further step carries on. Scripted random
 * values have to be queued before the step that uses them, and draws() then gives the ranges asked
 * for. Outcomes are read from the persons, nation, messages and journal of one CommandWorld.
 */
#include <gtest/gtest.h>

#include <functional>

#include "command/Personnel.h"
#include "game/command/CommandWorld.h"

namespace Zandrel::Vantora::CommandTest {
namespace {

using Command::Gunshi;
using Command::Houroku;
using Command::Kaiko;
using Command::Karou;
using Command::Move;
using Command::Touyou;

// A computer command run to its end; the world snapshot before it.
struct ComputerRun {
    Command::Command* command;
    std::string before;
};

// Takes the snapshot before it queues the script and runs the command, so run.before already holds
// whatever the caller changed in the world. T is deduced, which lets callers pass a concrete
// command or a plain Command pointer.
template <class T>
ComputerRun runComputer(CommandWorld& w, T* command, const std::vector<long>& script = {}) {
    ComputerRun run{command, w.snapshot()};
    w.script(script);
    command->executeCommand();
    return run;
}

// Refused commands must leave no trace: besides the error, the loop checks that the world snapshot
// is unchanged and that no random draw and no journal entry was made. A row's make function alters
// a fresh world, builds the command and presets its officers.
TEST(Personnel, Refusals) {
    struct Row {
        const char* name;
        std::function<Command::Command*(CommandWorld&)> make;
        Error expected;
    };
    // Returns a maker instead of a command, since the world exists only once the loop runs. The
    // target and the officer list are captured by value because the maker outlives this call; rows
    // with their own setup copy move and call its maker at once.
    auto move = [](int target, std::vector<int> officers) {
        return [target, officers](CommandWorld& w) -> Command::Command* {
            auto* m = Move::create(1, 10, Role::Computer);
            m->setTargetCastleID(target);
            return w.preset(m, officers);
        };
    };
    const Row rows[] = {
        {"move without a target", move(0, {101}), Error::NotSelected},
        {"move without officers", move(11, {}), Error::NotSelected},
        {"move into a castle of 6 with 3",
         [move](CommandWorld& w) {
             // Five officers join the one already there, which makes 6. With 3 more the castle
             // would hold 9, while 6 + 2 = 8 is accepted in the picker test below.
             for (int id = 111; id < 116; ++id)
                 w.addHuman(id, 1, 11);
             return move(11, {101, 102, 103})(w);
         },
         Error::MaxHuman},
        {"move only through a foreign castle",
         [move](CommandWorld& w) {
             // Castle 12 belongs to nation 1, but the road added here hangs it on castle 20, which
             // nation 1 does not own. Owning the target is therefore not enough; the way there
             // counts too.
             w.addCastle(12, 1);
             w.addRoad(20, 12);
             return move(12, {101})(w);
         },
         Error::CannotMove},
        {"move points for 3 over a road of 4",
         [move](CommandWorld& w) {
             // The price is road cost times officers: 4 * 3 = 12, one more than the 11 points left
             // on the next line.
             w.roads()->getCastlePathway(0)->setCost(4);
             w.nation(1)->setPoint(11);
             return move(11, {101, 102, 103})(w);
         },
         Error::NotEnoughPoint},
        {"move of officers who all worked",
         [move](CommandWorld& w) {
             w.person(101)->setWork(true);
             return move(11, {101})(w);
         },
         Error::CannotMove},
        {"recruit a person who is not there",
         [](CommandWorld& w) -> Command::Command* {
             auto* t = Touyou::create(1, 10, Role::Computer);
             t->setTargetHumanID(999);
             return w.preset(t, {101});
         },
         Error::NotSelected},
        {"recruit a person out of play",
         [](CommandWorld& w) -> Command::Command* {
             w.person(500)->setState(Human::HumanStatus::Dead);
             auto* t = Touyou::create(1, 10, Role::Computer);
             t->setTargetHumanID(500);
             return w.preset(t, {101});
         },
         Error::NotSelected},
        {"recruit a person who serves a nation",
         [](CommandWorld& w) -> Command::Command* {
             auto* t = Touyou::create(1, 10, Role::Computer);
             t->setTargetHumanID(201);
             return w.preset(t, {101});
         },
         Error::NotSelected},
        {"recruit at a castle of 9",
         [](CommandWorld& w) -> Command::Command* {
             for (int id = 104; id < 109; ++id)
                 w.addHuman(id, 1, 10);
             auto* t = Touyou::create(1, 10, Role::Computer);
             t->setTargetHumanID(500);
             return w.preset(t, {101});
         },
         Error::MaxHuman},
        {"recruit without points",
         [](CommandWorld& w) -> Command::Command* {
             w.nation(1)->setPoint(2);
             auto* t = Touyou::create(1, 10, Role::Computer);
             t->setTargetHumanID(500);
             return w.preset(t, {101});
         },
         Error::NotEnoughPoint},
        {"dismiss the head among others",
         [](CommandWorld& w) -> Command::Command* {
             // The head stands second in the list, so a check of the first officer alone would let
             // this through.
             return w.preset(Kaiko::create(1, 10, Role::Computer), {101, 100});
         },
         Error::IsMaster},
        {"dismiss the head's son",
         [](CommandWorld& w) -> Command::Command* {
             w.person(103)->setParentID(100);
             return w.preset(Kaiko::create(1, 10, Role::Computer), {103});
         },
         Error::IsNextMaster},
        {"dismiss 3 with 2 points",
         [](CommandWorld& w) -> Command::Command* {
             // Dismissal costs 1 point for an officer, so 3 officers need 3 points.
             w.nation(1)->setPoint(2);
             return w.preset(Kaiko::create(1, 10, Role::Computer), {101, 102, 103});
         },
         Error::NotEnoughPoint},
        {"dismiss from a castle of 9",
         [](CommandWorld& w) -> Command::Command* {
             for (int id = 104; id < 109; ++id)
                 w.addHuman(id, 1, 10);
             return w.preset(Kaiko::create(1, 10, Role::Computer), {101});
         },
         Error::MaxHuman},
        {"reward at allegiance 100",
         [](CommandWorld& w) -> Command::Command* {
             w.person(101)->setAllegiance(100);
             return w.preset(Houroku::create(1, 10, Role::Computer), {101});
         },
         Error::AlreadyMax},
        {"reward at pay 9999",
         [](CommandWorld& w) -> Command::Command* {
             w.person(101)->setOfficialPay(9999);
             return w.preset(Houroku::create(1, 10, Role::Computer), {101});
         },
         Error::AlreadyMax},
        {"reward the head",
         [](CommandWorld& w) -> Command::Command* {
             return w.preset(Houroku::create(1, 10, Role::Computer), {100});
         },
         Error::IsMaster},
        {"a second chief retainer in a rank-1 nation",
         [](CommandWorld& w) -> Command::Command* {
             w.person(102)->setPost(Human::HumanPost::Karou);
             return w.preset(Karou::create(1, 10, Role::Computer), {101});
         },
         Error::MaxPost},
        {"a strategist without the money",
         [](CommandWorld& w) -> Command::Command* {
             w.nation(1)->setMoney(1499);
             return w.preset(Gunshi::create(1, 10, Role::Computer), {101});
         },
         Error::NotEnoughMoney},
        {"a chief retainer already in post",
         [](CommandWorld& w) -> Command::Command* {
             w.ownCastles(1, 7);  // rank 2: three may hold it
             // The holder is 101 himself. With places still free at rank 2, the refusal comes from
             // his own post and not from MaxPost.
             w.person(101)->setPost(Human::HumanPost::Karou);
             return w.preset(Karou::create(1, 10, Role::Computer), {101});
         },
         Error::AlreadyPost},
        {"the head as strategist",
         [](CommandWorld& w) -> Command::Command* {
             return w.preset(Gunshi::create(1, 10, Role::Computer), {100});
         },
         Error::IsMaster},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        Command::Command* command = row.make(w);
        const ComputerRun run = runComputer(w, command);
        EXPECT_EQ(command->getPhase(), Phase::Error) << row.name;
        // The castle's capacity is tested when the command starts, not in its
        // validation.
        const bool atStart = std::string(row.name).find("castle of 9") != std::string::npos;
        // The row's name picks the branch, so the words "castle of 9" are part of the test data: a
        // renamed row would be checked through getCommandError instead of the message.
        if (atStart) {
            EXPECT_EQ(command->getErrorMessage(), langText("CommandErrorMaxHuman")) << row.name;
        } else {
            EXPECT_EQ(command->getCommandError(), row.expected) << row.name;
        }
        EXPECT_EQ(w.snapshot(), run.before) << row.name;
        EXPECT_TRUE(CommandWorld::draws().empty()) << row.name;
        EXPECT_TRUE(w.services->journal().empty()) << row.name;
    }
}

// Follows a player's move from the map to the officer picker to the result. The order matters: the
// target fixes the price for one officer, and the picker is opened with that price.
TEST(Personnel, AMoveThroughTheMapAndThePicker) {
    CommandWorld w;
    w.roads()->getCastlePathway(0)->setCost(4);
    for (int id = 111; id < 116; ++id)
        w.addHuman(id, 1, 11);  // 6 at castle 11
    auto* command = w.startPlayer(Move::create(1, 10, Role::Player));
    w.step();
    ASSERT_NE(w.services->pending(), nullptr);
    // Castle 20 also lies next to castle 10, but it is not nation 1's and so is not offered.
    EXPECT_EQ(w.services->pending()->castleIDs, std::vector<int>{11});
    w.services->submitCastles({11});
    EXPECT_EQ(command->getPointCost(), 4);
    w.step();
    ASSERT_NE(w.services->pending(), nullptr);
    EXPECT_EQ(w.services->pending()->basePoint, 4);
    EXPECT_EQ(w.services->pending()->choice, Command::CommandServices::Choice::Multiple);
    w.services->submitOfficers(w.officers({101, 103}));
    w.step();
    EXPECT_EQ(command->getPhase(), Phase::Finish);
    EXPECT_EQ(w.person(101)->getCastleID(), 11);
    EXPECT_EQ(w.person(103)->getCastleID(), 11);
    EXPECT_TRUE(w.person(103)->getWork());
    // Two officers at 4 points: 100 - 2 * 4 = 92.
    EXPECT_EQ(w.nation(1)->getPoint(), 92);
    EXPECT_EQ(w.services->messages().back().text,
              resultText(34, w.person(103)->getName(), 2, "Castle11"));
    EXPECT_EQ(w.services->countCalls(CallKind::RelationMap), 1);
}

// Two ways out of the map that must be told apart: closing it ends the command quietly in Finish,
// while submitting an empty choice is an error.
TEST(Personnel, MovePathsThatEndEarly) {
    {  // the map closed
        CommandWorld w;
        const std::string before = w.snapshot();
        auto* command = w.startPlayer(Move::create(1, 10, Role::Player));
        w.step();
        w.services->closeCastles();
        EXPECT_EQ(command->getPhase(), Phase::Finish);
        w.step();
        EXPECT_EQ(w.snapshot(), before);
        EXPECT_EQ(w.services->messages().size(), 1u);
    }
    {  // nothing chosen on the map
        CommandWorld w;
        auto* command = w.startPlayer(Move::create(1, 10, Role::Player));
        w.step();
        w.services->submitCastles({});
        EXPECT_EQ(command->getPhase(), Phase::Error);
        w.step();
        EXPECT_EQ(w.services->messages().back().text, langText("CommandErrorNotSelected"));
    }
}

// Officers who have already worked are paid for but not moved, so the price follows the choice and
// not the number who go.
TEST(Personnel, ComputerMoveChargesEveryChosenOfficer) {
    CommandWorld w;
    w.person(102)->setWork(true);
    auto* command = Move::create(1, 10, Role::Computer);
    command->setTargetCastleID(11);
    w.preset(command, {101, 102});
    runComputer(w, command);
    EXPECT_EQ(command->getPhase(), Phase::Finish);
    EXPECT_EQ(w.person(101)->getCastleID(), 11);
    EXPECT_EQ(w.person(102)->getCastleID(), 10);  // he had worked and stays
    // Both chosen officers are charged 1 point each, 100 - 2 = 98, although only 101 moved.
    EXPECT_EQ(w.nation(1)->getPoint(), 98);
}

TEST(Personnel, RecruitChance) {
    struct Row {
        int recruiter, candidate;
        Human::HumanStatus state;
        int chance;
    };
    // The first and third rows differ only in the recruiter's health: UnhealthyB brings 63 down to
    // 31, half with the fraction dropped. The last row shows that a recruiter of popularity 0
    // still has a chance, 50 against a candidate of 100.
    const Row rows[] = {{80, 90, Human::HumanStatus::Normal, 63},
                        {85, 91, Human::HumanStatus::Normal, 62},
                        {80, 90, Human::HumanStatus::UnhealthyB, 31},
                        {0, 100, Human::HumanStatus::Normal, 50}};
    CommandWorld w;
    for (const Row& row : rows) {
        // One world serves all rows, so both popularities and the state are set anew on each pass;
        // otherwise UnhealthyB from the third row would still count in the fourth.
        w.person(101)->setPopularity(static_cast<unsigned char>(row.recruiter));
        w.person(101)->setState(row.state);
        w.person(500)->setPopularity(static_cast<unsigned char>(row.candidate));
        EXPECT_EQ(Touyou::calcChance(w.person(101), w.person(500)), row.chance)
            << row.recruiter << " against " << row.candidate;
    }
}

// The roll succeeds when it is no greater than the chance. Popularity 80 against 90 gives 63, as
// in RecruitChance, so a roll of 63 wins and 64 loses.
TEST(Personnel, RecruitSucceedsUpToTheChance) {
    for (long roll : {63L, 64L}) {
        CommandWorld w;
        w.person(101)->setPopularity(80);
        w.person(500)->setPopularity(90);
        w.startPlayer(Touyou::create(1, 10, Role::Player));
        w.step();
        ASSERT_NE(w.services->pending(), nullptr);
        EXPECT_EQ(w.services->pending()->officers, w.officers({500}));
        w.services->submitOfficers(w.officers({500}));
        w.step();
        // Queued after the candidate is chosen and before the step that runs the command. The
        // first value is the recruiting roll; the second feeds another draw of range 100 that is
        // made whether or not the recruiting succeeds.
        w.script({roll, 50});
        w.services->submitOfficers(w.officers({101}));
        w.step();
        const bool success = roll == 63;
        EXPECT_EQ(w.person(500)->getMasterID(), success ? 1 : 0) << roll;
        // The 3 points are spent on failure too, and the recruiter counts as having worked either
        // way.
        EXPECT_EQ(w.nation(1)->getPoint(), 97);
        EXPECT_EQ(w.nation(1)->getMoney(), 5000);  // the 20 shown is not charged
        EXPECT_TRUE(w.person(101)->getWork());
        EXPECT_EQ(CommandWorld::draws(), (std::vector<int>{100, 100}));
        const auto message = w.services->messages().back();
        EXPECT_EQ(message.text, resultText(success ? 36 : 35, w.person(500)->getName()));
        EXPECT_EQ(message.colour, success ? Command::Colour::Green : Command::Colour::Red);
        EXPECT_EQ(w.services->countCalls(CallKind::Achievement), success ? 1 : 0);
        EXPECT_EQ(w.services->countCalls(CallKind::RouninnMap), 1);
    }
}

TEST(Personnel, ACastleOfNineRefusesRecruitingBeforeAnyPicker) {
    CommandWorld w;
    for (int id = 104; id < 109; ++id)
        w.addHuman(id, 1, 10);
    auto* command = w.startPlayer(Touyou::create(1, 10, Role::Player));
    // Error is already set by startPlayer. The step afterwards brings up the one message and must
    // open no picker.
    EXPECT_EQ(command->getPhase(), Phase::Error);
    w.step();
    EXPECT_EQ(w.services->pending(), nullptr);
    ASSERT_EQ(w.services->messages().size(), 1u);
    EXPECT_EQ(w.services->messages()[0].text, langText("CommandErrorMaxHuman"));
}

// Allegiance is divided by 3 with the fraction dropped: 80 / 3 gives 26 and 10 / 3 gives 3.
TEST(Personnel, DismissedOfficersKeepAThirdOfTheirAllegiance) {
    CommandWorld w;
    w.person(101)->setAllegiance(80);
    w.person(110)->setAllegiance(10);
    w.startPlayer(Kaiko::create(1, 10, Role::Player));
    w.step();
    ASSERT_NE(w.services->pending(), nullptr);
    // Every castle's officers of the nation.
    EXPECT_EQ(w.services->pending()->officers, w.officers({100, 101, 102, 103, 110}));
    // The list offers head 100 as well, although dismissing him is refused with IsMaster; the list
    // does not filter him out. Officers from two castles can go in one command, for 1 point each.
    w.services->submitOfficers(w.officers({101, 110}));
    w.step();
    EXPECT_EQ(w.person(101)->getAllegiance(), 26);
    EXPECT_EQ(w.person(101)->getMasterID(), 0);
    EXPECT_EQ(w.person(101)->getCastleID(), 10);
    EXPECT_EQ(w.person(110)->getAllegiance(), 3);
    EXPECT_EQ(w.nation(1)->getPoint(), 98);
    EXPECT_FALSE(w.person(101)->getWork());
    EXPECT_EQ(w.services->messages().back().text, resultText(37, w.person(101)->getName()));
    EXPECT_EQ(w.services->messages().back().colour, Command::Colour::Red);
}

TEST(Personnel, RewardRaisesPayAndAllegiance) {
    struct Row {
        const char* name;
        Role role;
        int difficulty, pay, allegiance;
        int payAfter, allegianceAfter;
    };
    // A gain of 8 becomes 16 for a player at difficulty 1, from 50 to 66, and stays 8 at
    // difficulties 0 and 2. The pay rise of 9 is not doubled. The gain is not a fixed 8 either: at
    // pay 9990 allegiance goes from 50 to 100.
    const Row rows[] = {
        {"computer", Role::Computer, 1, 100, 50, 109, 58},
        {"player at difficulty 1", Role::Player, 1, 100, 50, 109, 66},
        {"player at difficulty 0", Role::Player, 0, 100, 50, 109, 58},
        {"player at difficulty 2", Role::Player, 2, 100, 50, 109, 58},
        {"allegiance 99 gains 1", Role::Computer, 2, 100, 99, 109, 100},
        {"pay near the cap", Role::Computer, 2, 9990, 50, 9999, 100},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        // Set for computer rows too: the first row has difficulty 1 and still gains 8, so the
        // doubling depends on the command's role and not on the nation's settings alone.
        w.setPlayer(1, row.difficulty);
        w.person(101)->setOfficialPay(row.pay);
        w.person(101)->setAllegiance(static_cast<unsigned char>(row.allegiance));
        if (row.role == Role::Player) {
            w.startPlayer(Houroku::create(1, 10, Role::Player));
            w.step();
            // One officer is chosen: the one the reward goes to.
            ASSERT_NE(w.services->pending(), nullptr);
            EXPECT_EQ(w.services->pending()->choice, Command::CommandServices::Choice::Single);
            EXPECT_EQ(w.services->pending()->rowType, Command::CommandServices::RowType::TYPE_B);
            w.services->submitOfficers(w.officers({101}));
            w.step();
            const int raise = row.payAfter - row.pay;
            EXPECT_EQ(w.services->messages().back().text,
                      resultText(38, w.person(101)->getName(), raise,
                                 row.allegianceAfter - row.allegiance))
                << row.name;
            EXPECT_EQ(w.services->messages().back().colour, Command::Colour::White);
        } else {
            runComputer(w, w.preset(Houroku::create(1, 10, Role::Computer), {101}));
        }
        EXPECT_EQ(w.person(101)->getOfficialPay(), row.payAfter) << row.name;
        EXPECT_EQ(w.person(101)->getAllegiance(), row.allegianceAfter) << row.name;
        EXPECT_EQ(w.nation(1)->getPoint(), 99) << row.name;
        EXPECT_FALSE(w.person(101)->getWork()) << row.name;
    }
}

// The price tier is chosen by who holds the post before the appointment: 2 living chief retainers
// give 700 money and 10 points, 3 give 1300 and 15. The castle count has to lift the rank far
// enough that a place is still free.
TEST(Personnel, PostPricesByHoldersAndTheLastTierAboveIt) {
    struct Row {
        const char* name;
        bool karou;
        int castles;  // of nation 1
        int living, dead;
        int money, point;
        Error expected;
    };
    const Row rows[] = {
        {"3rd chief retainer", true, 15, 2, 0, 700, 10, Error::None},
        {"4th chief retainer", true, 15, 3, 0, 1300, 15, Error::None},
        {"1st strategist", false, 1, 0, 0, 1500, 40, Error::None},
        {"2nd strategist", false, 15, 1, 0, 4000, 50, Error::None},
        {"3rd strategist", false, 80, 2, 0, 8000, 60, Error::None},
        // Dead holders raise the price but not the count: above the last
        // tier the last tier's price holds.
        {"2 living and 1 dead strategist", false, 80, 2, 1, 8000, 60, Error::None},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        w.nation(1)->setMoney(20000);
        w.ownCastles(1, row.castles);
        const Human::HumanPost post =
            row.karou ? Human::HumanPost::Karou : Human::HumanPost::Gunshi;
        // The living come first and the rest are marked dead while keeping the post. With 2 living
        // and 1 dead, holders 150 and 151 live and 152 is dead.
        for (int i = 0; i < row.living + row.dead; ++i) {
            Human::Human* holder = w.addHuman(150 + i, 1, 11);
            holder->setPost(post);
            if (i >= row.living) holder->setState(Human::HumanStatus::Dead);
        }
        // The two branches have different pointer types, so one is cast to the base class to give
        // the conditional a common type.
        Command::Command* command =
            row.karou ? static_cast<Command::Command*>(Karou::create(1, 10, Role::Computer))
                      : Gunshi::create(1, 10, Role::Computer);
        w.preset(command, {101});
        runComputer(w, command);
        EXPECT_EQ(command->getPhase(), Phase::Finish) << row.name;
        EXPECT_EQ(command->getMoneyCost(), row.money) << row.name;
        EXPECT_EQ(command->getPointCost(), row.point) << row.name;
        EXPECT_EQ(w.nation(1)->getMoney(), 20000 - row.money) << row.name;
        EXPECT_EQ(w.person(101)->getPost(), post) << row.name;
        // Pay after the appointment depends on the post and not on the price tier: 120 in both
        // chief retainer rows, 130 in the strategist rows.
        EXPECT_EQ(w.person(101)->getOfficialPay(), row.karou ? 120 : 130) << row.name;
        EXPECT_FALSE(w.person(101)->getWork());
    }
}

// The number written to the journal depends on the appointee's government ability, with the border
// at 70: 69 records 7 and 70 records 6.
TEST(Personnel, AppointmentAwardsByAbility) {
    for (int ability : {69, 70}) {
        CommandWorld w;
        w.person(101)->setGovernment(static_cast<unsigned char>(ability));
        w.startPlayer(Karou::create(1, 10, Role::Player));
        w.step();
        EXPECT_EQ(w.services->pending()->baseMoney, 700);
        EXPECT_EQ(w.services->pending()->basePoint, 10);
        w.services->submitOfficers(w.officers({101}));
        w.step();
        EXPECT_EQ(w.services->messages().back().text, resultText(39, w.person(101)->getName()));
        EXPECT_EQ(w.services->journal().back().numbers, std::vector<int>{ability >= 70 ? 6 : 7});
    }
}

}  // namespace
}  // namespace Zandrel::Vantora::CommandTest
