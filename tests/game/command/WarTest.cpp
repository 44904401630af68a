/*
 * Tests the chain from war council to battle: Gungi prices officers by soldiers and gives them a
 * target castle, and Shinkou gathers the officers with that target, lowers the relation and opens
 * a battle. Player commands are driven through the services by stepping, submitting a choice and
 * stepping again, while computer commands get their choices preset and run in one executeCommand.
 * An invasion then waits until endBattle calls it back. Refused commands must leave the world's
 * snapshot unchanged.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "command/Gungi.h"
#include "game/command/CommandWorld.h"

namespace Zandrel::Vantora::CommandTest {
namespace {

using Command::Gungi;
using Command::Shinkou;

// The division drops the remainder: 49 soldiers cost 0, 149 cost 2 and 7000 cost 140. A null
// officer costs 0 instead of failing.
TEST(WarCouncilCost, FiftySoldiersMakeOneCost) {
    const std::array<std::pair<int, int>, 5> cases = {
        {{0, 0}, {49, 0}, {50, 1}, {149, 2}, {7000, 140}}};
    for (const auto& [soldiers, cost] : cases) {
        Human::Human human;
        human.setMilitaryPower(soldiers);
        EXPECT_EQ(Command::Gungi::getHumanCost(&human), cost) << soldiers << " soldiers";
    }
    EXPECT_EQ(Command::Gungi::getHumanCost(nullptr), 0);
}

// Officers of nation 1 (ids from 150, at castle 11) already ordered to
// attack the castle.
void holding(CommandWorld& w, int castleID, int count) {
    // Only the target castle makes these officers count as holding it; they stand at castle 11,
    // outside the council's own castle 10. A count of 5 gives ids 150 to 154.
    for (int i = 0; i < count; ++i)
        w.addHuman(150 + i, 1, 11)->setToCastleID(castleID);
}

// The player's war council at castle 10 against the castle with the officers.
Gungi* council(CommandWorld& w, int target, const std::vector<int>& officers) {
    // Returns the command in whatever phase it reached, so callers check for success or refusal
    // themselves. The early returns stand in for ASSERT, which cannot be used in a function that
    // returns a value, and keep a missing request from being dereferenced.
    auto* command = w.startPlayer(Gungi::create(1, 10, Role::Player));
    w.step();
    EXPECT_NE(w.services->pending(), nullptr);
    if (w.services->pending() == nullptr) return command;
    // Both castles are offered whatever target the caller wants, so a target that is refused later
    // still has to appear here.
    EXPECT_EQ(w.services->pending()->castleIDs, (std::vector<int>{20, 40}));
    w.services->submitCastles({target});
    w.step();
    EXPECT_NE(w.services->pending(), nullptr);
    if (w.services->pending() == nullptr) return command;
    EXPECT_EQ(w.services->pending()->baseMoney, 140);
    EXPECT_EQ(w.services->pending()->choice, Command::CommandServices::Choice::Multiple);
    w.services->submitOfficers(w.officers(officers));
    w.step();
    return command;
}

TEST(WarCouncil, OfficersArePricedByTheirSoldiers) {
    CommandWorld w;
    w.person(101)->setMilitaryPower(149);
    w.person(102)->setMilitaryPower(7000);
    auto* command = council(w, 20, {101, 102});
    EXPECT_EQ(command->getPhase(), Phase::Finish);
    EXPECT_EQ(w.person(101)->getToCastleID(), 20);
    EXPECT_EQ(w.person(102)->getToCastleID(), 20);
    EXPECT_TRUE(w.person(102)->getWork());
    // 149 soldiers cost 2 and 7000 cost 140, together 142. Each officer is rounded down on his own
    // before the sum.
    EXPECT_EQ(w.nation(1)->getMoney(), 5000 - 142);
    EXPECT_EQ(w.nation(1)->getPoint(), 98);
    EXPECT_EQ(w.services->messages().back().text,
              resultText(44, w.person(101)->getName(), 2, "Castle20"));
    EXPECT_EQ(w.services->journal().back().numbers, std::vector<int>{14});
    // A draw added to the council fails here even if the result stays the same.
    EXPECT_TRUE(CommandWorld::draws().empty());
}

// Each row builds its situation and command in a fresh world, and all run through the same checks.
// A row breaks one condition and leaves the others met, so the expected error points to that
// condition.
TEST(WarCouncil, Refusals) {
    struct Row {
        const char* name;
        std::function<Command::Command*(CommandWorld&)> make;
        Error expected;
    };
    // A function that makes row functions. The target is captured by value because the inner
    // lambda is called long after this one has returned.
    auto computer = [](int target) {
        return [target](CommandWorld& w) -> Command::Command* {
            auto* c = Gungi::create(1, 10, Role::Computer);
            c->setTargetCastleID(target);
            return w.preset(c, {101});
        };
    };
    const Row rows[] = {
        {"no such castle", computer(99), Error::NotSelected},
        {"the computer with 8 already holding it",
         [computer](CommandWorld& w) {
             // Eight is the limit for one castle, so officer 101 would be the ninth.
             holding(w, 20, 8);
             return computer(20)(w);
         },
         Error::NotAttack},
        {"an allied castle",
         [computer](CommandWorld& w) {
             // Castle 20 is a valid target in the default world; turning record 0 into an alliance
             // is the only change, and it is enough for the refusal.
             w.relations()->getAliance(0)->setDiplomacyState(Diplomacy::DiplomacyState::Aliance);
             return computer(20)(w);
         },
         Error::NotAttack},
        {"money below his price",
         [computer](CommandWorld& w) {
             // 19 falls short of officer 101's price, so in the default world he has at least 1000
             // soldiers, at 50 for each cost.
             w.nation(1)->setMoney(19);
             return computer(20)(w);
         },
         Error::NotEnoughMoney},
        {"no points",
         [computer](CommandWorld& w) {
             w.nation(1)->setPoint(0);
             return computer(20)(w);
         },
         Error::NotEnoughPoint},
        {"the invasion without an order",
         [](CommandWorld&) -> Command::Command* {
             // Nobody has been given castle 20 as a target, so the invasion has no attackers.
             auto* c = Shinkou::create(1, 0, Role::Computer);
             c->setTargetCastleID(20);
             return c;
         },
         Error::NotAttack},
        {"the invasion of an own castle",
         [](CommandWorld& w) -> Command::Command* {
             // The officer does hold an order, which leaves the ownership of castle 11 as the
             // reason for the refusal.
             w.person(101)->setToCastleID(11);
             auto* c = Shinkou::create(1, 0, Role::Computer);
             c->setTargetCastleID(11);
             return c;
         },
         Error::NotAttack},
        {"only a dead officer holds the order",
         [](CommandWorld& w) -> Command::Command* {
             // The order is still on the officer, but his state keeps him from counting as an
             // attacker. The retired officer in the next row is left out in the same way.
             w.person(101)->setToCastleID(20);
             w.person(101)->setState(Human::HumanStatus::Dead);
             auto* c = Shinkou::create(1, 0, Role::Computer);
             c->setTargetCastleID(20);
             return c;
         },
         Error::NotAttack},
        {"only a retired officer holds the order",
         [](CommandWorld& w) -> Command::Command* {
             w.person(101)->setToCastleID(20);
             w.person(101)->setState(Human::HumanStatus::Retired);
             auto* c = Shinkou::create(1, 0, Role::Computer);
             c->setTargetCastleID(20);
             return c;
         },
         Error::NotAttack},
        {"the invasion of a castle that is not there",
         [](CommandWorld& w) -> Command::Command* {
             // The order against castle 99 is set so that the missing castle is what counts. The
             // error is therefore NotSelected, as for the council, and not the NotAttack of an
             // invasion without orders.
             w.person(101)->setToCastleID(99);
             auto* c = Shinkou::create(1, 0, Role::Computer);
             c->setTargetCastleID(99);
             return c;
         },
         Error::NotSelected},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        Command::Command* command = row.make(w);
        // Taken after make, so the row's own changes are part of the state that the refused
        // command has to leave alone.
        const std::string before = w.snapshot();
        w.resetDraws();
        command->executeCommand();
        EXPECT_EQ(command->getPhase(), Phase::Error) << row.name;
        EXPECT_EQ(command->getCommandError(), row.expected) << row.name;
        EXPECT_EQ(w.snapshot(), before) << row.name;
        EXPECT_TRUE(w.services->journal().empty()) << row.name;
        EXPECT_TRUE(w.services->pendingBattles().empty()) << row.name;
    }
}

// Five officers already hold the castle. Three more make exactly 8 and pass; four more would make
// 9, and the whole choice is refused, not just the fourth officer.
TEST(WarCouncil, NoMoreThanEightOnOneCastle) {
    for (int chosen : {3, 4}) {
        CommandWorld w;
        holding(w, 20, 5);
        const std::vector<int> officers =
            chosen == 3 ? std::vector<int>{101, 102, 103} : std::vector<int>{100, 101, 102, 103};
        auto* command = council(w, 20, officers);
        if (chosen == 3) {
            EXPECT_EQ(command->getPhase(), Phase::Finish);
            EXPECT_EQ(w.humans()->getCountByToCastleID(1, 20), 8);
        } else {
            EXPECT_EQ(command->getPhase(), Phase::Error);
            // The error phase is reached at once, but its message only appears with the next step.
            w.step();
            EXPECT_EQ(w.services->messages().back().text, langText("CommandErrorAlreadyMax"));
        }
    }
}

// The helper already checks that castle 20 is offered despite the alliance. The refusal comes only
// after the officers have been submitted.
TEST(WarCouncil, AnAlliedNeighbourCanBeChosenButNotAttacked) {
    CommandWorld w;
    w.relations()->getAliance(0)->setDiplomacyState(Diplomacy::DiplomacyState::Aliance);
    auto* command = council(w, 20, {101});
    EXPECT_EQ(command->getPhase(), Phase::Error);
    w.step();
    EXPECT_EQ(w.services->messages().back().text, langText("CommandErrorNotAttack"));
    EXPECT_EQ(w.services->messages().back().colour, Command::Colour::Red);
}

TEST(WarCouncil, AnEmptyMapChoiceEndsWithNothingChosen) {
    CommandWorld w;
    auto* command = w.startPlayer(Gungi::create(1, 10, Role::Player));
    w.step();
    w.services->submitCastles({});
    // Submitting no castle fails the command immediately, without a step in between; only the
    // message needs one.
    EXPECT_EQ(command->getPhase(), Phase::Error);
    w.step();
    EXPECT_EQ(w.services->messages().back().text, langText("CommandErrorNotSelected"));
}

// An invasion costs 40 points of relation, with 0 as the floor: 30 falls to 0 and 90 falls to 50.
TEST(Invasion, TheRelationFallsAndAnUnseenBattleEndsTheCommand) {
    for (int value : {30, 90}) {
        CommandWorld w;
        w.relations()->getAliance(2)->setValue(static_cast<char>(value));  // (2, 3)
        w.relations()->getAliance(2)->setDiplomacyState(Diplomacy::DiplomacyState::Normal);
        w.person(201)->setToCastleID(30);  // Imagawa against Takeda: no player
        w.person(202)->setToCastleID(30);
        // This officer holds the order too but is inactive, so the attackers below are officer 201
        // alone.
        w.person(202)->setState(Human::HumanStatus::Inactive);
        int ended = 0;
        // The command takes itself out of the turn when the battle ends, so this reference keeps
        // it readable for the last checks.
        eng::RefPtr<Shinkou> command(Shinkou::create(2, 0, Role::Computer));
        command->setTargetCastleID(30);
        command->setBattleEndCallback([&ended]() { ++ended; });
        eng::RefPtr<eng::Node> turn(eng::Node::create());  // the turn keeps it pending
        turn->addChild(command.get());
        command->executeCommand();
        EXPECT_EQ(command->getPhase(), Phase::Wait);
        EXPECT_EQ(w.relations()->getRelationValue(2, 3), value - 40 < 0 ? 0 : value - 40);
        ASSERT_EQ(w.services->pendingBattles().size(), 1u);
        // Refers to an entry inside the pending list, so it is read in full before endBattle deals
        // with that battle.
        const auto& battle = w.services->pendingBattles().front();
        EXPECT_TRUE(battle.hidden);
        EXPECT_EQ(battle.attackers, w.officers({201}));
        EXPECT_EQ(battle.defenderNationID, 3);
        EXPECT_EQ(battle.defenders, w.officers({300}));
        EXPECT_TRUE(w.services->journal().empty());
        w.services->endBattle();
        EXPECT_EQ(command->getPhase(), Phase::FinishStay);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(command->getParent(), nullptr);
    }
}

TEST(Invasion, OfThePlayerIsAnnouncedAndShown) {
    CommandWorld w;
    w.person(201)->setToCastleID(10);
    eng::RefPtr<Shinkou> command(Shinkou::create(2, 0, Role::Computer));
    command->setTargetCastleID(10);
    command->executeCommand();
    // The relation has already fallen while the dialog is still waiting for its answer; only the
    // battle is held back until the OK.
    EXPECT_EQ(w.relations()->getRelationValue(1, 2), 20);
    ASSERT_NE(w.services->pending(), nullptr);
    EXPECT_EQ(w.services->pending()->askType, Command::CommandServices::AskType::TYPE_OK);
    EXPECT_EQ(w.services->pending()->text, resultText(45, "Imagawa", "Castle10"));
    EXPECT_EQ(w.services->countCalls(CallKind::Achievement), 1);
    EXPECT_TRUE(w.services->pendingBattles().empty());  // not before the OK
    w.services->answer(Command::CommandServices::Answer::STATE_OK);
    ASSERT_EQ(w.services->pendingBattles().size(), 1u);
    EXPECT_FALSE(w.services->pendingBattles().front().hidden);
    EXPECT_EQ(w.services->pendingBattles().front().defenders, w.officers({100, 101, 102, 103}));
}

TEST(Invasion, AShownBattleThatEndsTheGameLeavesTheCommandWaiting) {
    CommandWorld w;
    w.person(201)->setToCastleID(10);
    eng::RefPtr<Shinkou> command(Shinkou::create(2, 0, Role::Computer));
    command->setTargetCastleID(10);
    // The fixed answer confirms the dialog as soon as it is raised, so the battle is pending when
    // executeCommand returns. Nothing here ends that battle, and the command has to stay in Wait.
    w.services->setFixedAnswer(Command::CommandServices::Answer::STATE_OK);
    command->executeCommand();
    ASSERT_EQ(w.services->pendingBattles().size(), 1u);
    // The battle screen never calls back after game over.
    EXPECT_EQ(command->getPhase(), Phase::Wait);
}

TEST(Invasion, AnOwnerlessCastleHasNoRelationAndItsMasterlessPersonsDefendIt) {
    CommandWorld w;
    w.addHuman(510, 0, 40);  // a masterless person staying there
    // Sets a trap for the defender list: he is masterless as well but stays at castle 10, so he
    // must not turn up among the defenders of castle 40.
    w.addHuman(511, 0, 10);  // and one staying at the attacking castle
    auto* council = Gungi::create(1, 10, Role::Computer);
    council->setTargetCastleID(40);
    w.preset(council, {101});
    council->executeCommand();
    ASSERT_EQ(council->getPhase(), Phase::Finish);
    EXPECT_EQ(w.person(101)->getToCastleID(), 40);
    // Counted after the council, so the comparison covers the invasion alone. Nation 0 must not
    // gain a relation record by being attacked.
    const int records = w.relations()->getCount();
    auto* command = w.startPlayer(Shinkou::create(1, 10, Role::Player));
    w.step();
    ASSERT_NE(w.services->pending(), nullptr);
    // The invasion offers only castles that officers have orders against, here the one chosen by
    // the council, while the council itself offers 20 and 40.
    EXPECT_EQ(w.services->pending()->castleIDs, std::vector<int>{40});
    w.services->submitCastles({40});
    w.step();
    EXPECT_EQ(w.relations()->getCount(), records);
    w.services->answer(Command::CommandServices::Answer::STATE_OK);
    ASSERT_EQ(w.services->pendingBattles().size(), 1u);
    const auto& battle = w.services->pendingBattles().front();
    EXPECT_FALSE(battle.hidden);
    EXPECT_EQ(battle.defenderNationID, 0);
    EXPECT_EQ(battle.defenders, w.officers({510}));
    EXPECT_EQ(battle.attackers, w.officers({101}));
    // Taken before endBattle, because the finished command leaves its parent and would otherwise
    // be gone when its phase is read.
    eng::RefPtr<Shinkou> held(command);
    w.services->endBattle();
    EXPECT_EQ(command->getPhase(), Phase::FinishStay);
    EXPECT_FALSE(w.attached(command));  // the player's own leaves after its battle
}

}  // namespace
}  // namespace Zandrel::Vantora::CommandTest

namespace Zandrel::Vantora::CommandTest {
namespace {

// The battle's end callback alone keeps an unseen invasion alive: nobody else
// holds it once the frame's pool has let go.
TEST(Invasion, TheBattleCallbackKeepsItsCommandAlive) {
    // The command is kept as a raw pointer on purpose, since a RefPtr would keep it alive and hide
    // what is tested. It must not be touched after endBattle.
    CommandWorld w;
    w.setPlayer(0);
    w.person(201)->setToCastleID(30);
    int ended = 0;
    Command::Shinkou* command = Command::Shinkou::create(2, 0, Role::Computer);
    command->setTargetCastleID(30);
    command->setBattleEndCallback([&ended]() { ++ended; });
    command->executeCommand();
    // Draining drops the pool's hold on the command. It has to happen before the live count is
    // taken, or objects waiting in the pool would blur the difference.
    eng::AutoreleasePool::instance().drain();
    ASSERT_EQ(w.services->pendingBattles().size(), 1u);
    const long live = eng::Ref::liveCount();
    w.services->endBattle();
    EXPECT_EQ(ended, 1);
    // Exactly one object goes away: ending the battle drops the callback, and with it the last
    // reference to the command.
    EXPECT_EQ(eng::Ref::liveCount(), live - 1);  // released once the callback is gone
}

}  // namespace
}  // namespace Zandrel::Vantora::CommandTest
