/*
 * Tests the diplomacy commands: improving relations, making and breaking alliances, and demanding,
 * leaving and annexing vassalage. Relation records hold a pair of nations, a value and a state; a
 * pair can be stored in either order, so several cases repeat a command with the record turned
 * round. Computer commands are mostly made by envoy and run by executeCommand, while player
 * commands go through startPlayer, the submission of officer and nation, and steps. When a
 * computer's proposal is aimed at the player, the command stops on a question and the answer
 * finishes it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "command/Diplomacy.h"
#include "game/command/CommandWorld.h"

namespace Zandrel::Vantora::CommandTest {
namespace {

using Command::DoumeiHaki;
using Command::DoumeiTeiketsu;
using Command::Kankeikaizen;
using Command::ShinkaYoukyu;
using Command::ZyuzokuHaki;
using Command::ZyuzokuYoukyu;
using State = Diplomacy::DiplomacyState;

// A computer diplomacy command of `nationID` with its envoy and target preset,
// as the factory makes it.
template <class T>
T* envoy(CommandWorld& w, int nationID, int envoyID, int target) {
    // The command starts from the envoy's own castle, so envoyID has to name a person already in
    // the world; cases that use an envoy of nation 4 call addHojo first.
    T* command = T::create(nationID, w.person(envoyID)->getCastleID(), Role::Computer);
    w.preset(command, {envoyID});
    command->setTargetNationID(target);
    return command;
}

// Nation 4 "Hojo" (head 400 at castle 41), with no relation records.
void addHojo(CommandWorld& w) {
    // The pair of 1 and 4 reads as value 50 until a record is written, which the tests below count
    // on.
    w.addNation(4, 400, "Hojo");
    w.addCastle(41, 4);
    w.addHuman(400, 4, 41);
}

// One loop runs all the rows: a refused command must end in Error with the world unchanged, no
// random draw, no screen call and no open question. Rows about a tie arrange the other conditions
// to hold, so that the named refusal is the one reached.
TEST(Diplomacy, Refusals) {
    struct Row {
        const char* name;
        std::function<Command::Command*(CommandWorld&)> make;
        Error expected;
        bool atStart;  // refused by the first phase, not the validation
    };
    const Row rows[] = {
        {"improve without an envoy",
         [](CommandWorld&) -> Command::Command* {
             // Made without the envoy helper, so that a target is set but no officer.
             auto* c = Kankeikaizen::create(1, 10, Role::Computer);
             c->setTargetNationID(2);
             return c;
         },
         Error::NotSelected, false},
        {"improve with no such nation",
         [](CommandWorld& w) { return envoy<Kankeikaizen>(w, 1, 101, 9); }, Error::NotSelected,
         false},
        {"improve without money",
         [](CommandWorld& w) {
             // An improvement costs 20 money and 3 points, so 19 here and 2 points in the next row
             // each fall one short.
             w.nation(1)->setMoney(19);
             return envoy<Kankeikaizen>(w, 1, 101, 2);
         },
         Error::NotEnoughMoney, false},
        {"improve without points",
         [](CommandWorld& w) {
             w.nation(1)->setPoint(2);
             return envoy<Kankeikaizen>(w, 1, 101, 2);
         },
         Error::NotEnoughPoint, false},
        {"ally with an ally", [](CommandWorld& w) { return envoy<DoumeiTeiketsu>(w, 2, 201, 3); },
         Error::AlreadyMax, false},
        {"ally with one's vassal",
         [](CommandWorld& w) {
             addHojo(w);
             // SubordinateSecond makes the second nation of a record the vassal of the first: here
             // 4 serves 1.
             w.addRelation(1, 4, 50, State::SubordinateSecond);
             return envoy<DoumeiTeiketsu>(w, 1, 101, 4);
         },
         Error::TargetSubordination, false},
        {"ally as somebody's vassal",
         [](CommandWorld& w) {
             addHojo(w);
             // Turned round, nation 1 is the vassal. The proposal goes to nation 2, so it is
             // nation 1's own standing that refuses it.
             w.addRelation(4, 1, 50, State::SubordinateSecond);
             return envoy<DoumeiTeiketsu>(w, 1, 101, 2);
         },
         Error::SelfSubordinate, true},
        {"break a normal pair", [](CommandWorld& w) { return envoy<DoumeiHaki>(w, 1, 101, 2); },
         Error::AlreadyNormal, false},
        {"break a pair that only carries a value",
         [](CommandWorld& w) { return envoy<DoumeiHaki>(w, 1, 101, 3); }, Error::AlreadyNormal,
         false},
        {"break with one's master",
         [](CommandWorld& w) {
             addHojo(w);
             w.addRelation(4, 1, 50, State::SubordinateSecond);
             return envoy<DoumeiHaki>(w, 4, 400, 1);
         },
         Error::TargetSubordination, false},
        {"vassalage of a nation whose head is gone",
         [](CommandWorld& w) {
             // Nation 2 still exists, but its head now points to a person who does not.
             w.nation(2)->setHeadID(299);
             return envoy<ZyuzokuYoukyu>(w, 1, 101, 2);
         },
         Error::NotSelected, false},
        {"vassalage of somebody's vassal",
         [](CommandWorld& w) {
             addHojo(w);
             // The alliance rules out NotAliance as the reason, leaving nation 2's service to
             // nation 4 to refuse the demand.
             w.relations()->getAliance(0)->setDiplomacyState(State::Aliance);
             w.addRelation(4, 2, 50, State::SubordinateSecond);
             return envoy<ZyuzokuYoukyu>(w, 1, 101, 2);
         },
         Error::TargetSubordination, false},
        {"vassalage demanded by a vassal",
         [](CommandWorld& w) {
             addHojo(w);
             // Allied again, so that nation 1's own master, 4, is what refuses the demand.
             w.relations()->getAliance(0)->setDiplomacyState(State::Aliance);
             w.addRelation(4, 1, 50, State::SubordinateSecond);
             return envoy<ZyuzokuYoukyu>(w, 1, 101, 2);
         },
         Error::SelfSubordinate, true},
        {"vassalage of a nation that is no ally",
         [](CommandWorld& w) { return envoy<ZyuzokuYoukyu>(w, 1, 101, 2); }, Error::NotAliance,
         false},
        {"leave a nation that is not there",
         [](CommandWorld& w) { return envoy<ZyuzokuHaki>(w, 1, 101, 9); }, Error::NotSelected,
         false},
        {"leave a normal pair", [](CommandWorld& w) { return envoy<ZyuzokuHaki>(w, 1, 101, 2); },
         Error::AlreadyNormal, false},
        {"leave a pair that only carries a value",
         [](CommandWorld& w) { return envoy<ZyuzokuHaki>(w, 1, 101, 3); },
         Error::TargetNotMasterNation, false},
        {"leave an ally", [](CommandWorld& w) { return envoy<ZyuzokuHaki>(w, 2, 201, 3); },
         Error::TargetNotMasterNation, false},
        {"leave one's own vassal",
         [](CommandWorld& w) {
             // Nation 2 serves nation 1 in this record, so 1 is the master and has none to leave.
             w.relations()->getAliance(0)->setDiplomacyState(State::SubordinateSecond);
             return envoy<ZyuzokuHaki>(w, 1, 101, 2);
         },
         Error::TargetNotMasterNation, false},
        {"annex a nation that is no vassal",
         [](CommandWorld& w) { return envoy<ShinkaYoukyu>(w, 1, 101, 2); },
         Error::NotTargetSubordination, false},
        {"annex as somebody's vassal",
         [](CommandWorld& w) {
             // The target fits, since 2 serves 1; the refusal comes from 1 serving 3.
             w.relations()->getAliance(0)->setDiplomacyState(State::SubordinateSecond);
             w.addRelation(3, 1, 50, State::SubordinateSecond);
             return envoy<ShinkaYoukyu>(w, 1, 101, 2);
         },
         Error::SelfSubordinate, true},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        Command::Command* command = row.make(w);
        // Taken after make, so the row's own changes to the world do not count.
        const std::string before = w.snapshot();
        w.resetDraws();
        command->executeCommand();
        EXPECT_EQ(command->getPhase(), Phase::Error) << row.name;
        // Error codes are compared for refusals by the validation; an atStart row is held to the
        // Error phase and the untouched world.
        if (!row.atStart) {
            EXPECT_EQ(command->getCommandError(), row.expected) << row.name;
        }
        EXPECT_EQ(w.snapshot(), before) << row.name;
        EXPECT_TRUE(CommandWorld::draws().empty()) << row.name;
        EXPECT_TRUE(w.services->journal().empty()) << row.name;
        EXPECT_EQ(w.services->pending(), nullptr) << row.name;
    }
}

// The post of Karou adds 1 to the 14 of an envoy with full marks, and UnhealthyB halves that 14 to
// 7. An unhealthy envoy whose gain is 1 keeps 1.
TEST(Diplomacy, ImprovementGain) {
    struct Row {
        int diplomacy, popularity, allegiance;
        Human::HumanPost post;
        Human::HumanStatus state;
        int gain;
    };
    const Row rows[] = {
        {39, 19, 9, Human::HumanPost::None, Human::HumanStatus::Normal, 1},
        {39, 19, 9, Human::HumanPost::None, Human::HumanStatus::UnhealthyA, 1},
        {60, 60, 60, Human::HumanPost::None, Human::HumanStatus::Normal, 9},
        {100, 100, 100, Human::HumanPost::None, Human::HumanStatus::Normal, 14},
        {100, 100, 100, Human::HumanPost::Karou, Human::HumanStatus::Normal, 15},
        {100, 100, 100, Human::HumanPost::None, Human::HumanStatus::UnhealthyB, 7},
    };
    // One world serves all rows, so each row must set all five inputs or it would inherit the last
    // one's.
    CommandWorld w;
    Human::Human* h = w.person(101);
    for (const Row& row : rows) {
        h->setDiplomacy(static_cast<unsigned char>(row.diplomacy));
        h->setPopularity(static_cast<unsigned char>(row.popularity));
        h->setAllegiance(static_cast<unsigned char>(row.allegiance));
        h->setPost(row.post);
        h->setState(row.state);
        EXPECT_EQ(Kankeikaizen::calcGain(h), row.gain) << row.diplomacy << " " << row.popularity;
    }
}

// From 95 a gain of 14 would reach 109; the value stops at 100 while the message still says 14,
// not the 5 that were added.
TEST(Diplomacy, ImprovementStopsAt100AndReportsTheWholeGain) {
    CommandWorld w;
    w.relations()->getAliance(0)->setValue(95);
    Human::Human* h = w.person(101);
    h->setDiplomacy(100);
    h->setPopularity(100);
    h->setAllegiance(100);
    w.startPlayer(Kankeikaizen::create(1, 10, Role::Player));
    w.step();
    EXPECT_EQ(w.services->pending()->choice, Command::CommandServices::Choice::Single);
    w.services->submitOfficers(w.officers({101}));
    w.step();
    ASSERT_NE(w.services->pending(), nullptr);
    EXPECT_EQ(w.services->pending()->kind, Services::Request::Kind::Nation);
    // Scripted just before the nation is submitted, because the next step carries out the command
    // and makes both draws.
    w.script({0, 50});
    w.services->submitNation(w.nation(2));
    w.step();
    EXPECT_EQ(w.relations()->getRelationValue(1, 2), 100);
    EXPECT_EQ(w.services->messages().back().text, resultText(6, "Imagawa", 14));
    EXPECT_EQ(CommandWorld::draws(), (std::vector<int>{2, 100}));
    EXPECT_EQ(w.nation(1)->getMoney(), 4980);
    EXPECT_EQ(w.nation(1)->getPoint(), 97);
}

TEST(Diplomacy, ImprovingAPairWithoutARecordWritesAValueOnlyRecord) {
    CommandWorld w;
    addHojo(w);
    auto* command = envoy<Kankeikaizen>(w, 1, 101, 4);
    w.script({1, 50});
    command->executeCommand();
    EXPECT_EQ(command->getPhase(), Phase::Finish);
    EXPECT_EQ(w.relations()->getRelationValue(1, 4), 50 + Kankeikaizen::calcGain(w.person(101)));
    // State -1 would also fit a missing record; together with the value above 50 it shows a record
    // that carries no tie.
    EXPECT_EQ(w.relations()->getStateByNationID(1, 4, false), -1);
}

// The chance is 70 for this envoy at relation 50, and half of that, 35, when he is unhealthy. A
// roll must lie below it: 69 and 34 are accepted, 70 and 35 refused.
TEST(Diplomacy, AnAllianceIsAcceptedUpToTheChance) {
    struct Row {
        long roll;
        Human::HumanStatus state;
        bool accepted;
    };
    const Row rows[] = {{69, Human::HumanStatus::Normal, true},
                        {70, Human::HumanStatus::Normal, false},
                        {34, Human::HumanStatus::UnhealthyA, true},
                        {35, Human::HumanStatus::UnhealthyA, false}};
    for (const Row& row : rows) {
        CommandWorld w;
        addHojo(w);  // relation 50
        Human::Human* h = w.person(101);
        h->setDiplomacy(80);
        h->setPopularity(60);
        h->setAllegiance(90);
        h->setState(row.state);
        w.startPlayer(DoumeiTeiketsu::create(1, 10, Role::Player));
        w.step();
        w.services->submitOfficers(w.officers({101}));
        w.step();
        w.script({0, 50, row.roll});
        w.services->submitNation(w.nation(4));
        w.step();
        EXPECT_EQ(w.relations()->isAliance(1, 4), row.accepted) << row.roll;
        EXPECT_EQ(w.relations()->getRelationValue(1, 4), 50);
        // The 30 money, the point and the envoy's turn are spent whether or not the other nation
        // accepts.
        EXPECT_EQ(w.nation(1)->getMoney(), 4970);
        EXPECT_EQ(w.nation(1)->getPoint(), 99);
        EXPECT_TRUE(h->getWork());
        // These are not the scripted values 0, 50 and the roll but the ranges they were drawn
        // from; the third is the roll against the chance.
        EXPECT_EQ(CommandWorld::draws(), (std::vector<int>{2, 100, 100}));
        const auto message = w.services->messages().back();
        EXPECT_EQ(message.text, resultText(row.accepted ? 8 : 7, "Hojo"));
        EXPECT_EQ(message.colour, row.accepted ? Command::Colour::Green : Command::Colour::Red);
    }
}

TEST(Diplomacy, TheAllianceGoesIntoThePairsRecord) {
    struct Row {
        const char* name;
        std::vector<std::tuple<int, int, State>> records;
        std::string after;  // the records, first nation, second nation, state
    };
    // States are written as numbers: -1 for none, 0 for normal and 1 for an alliance. When both
    // orders exist, the record with a real state is used: (1, 4) keeps its -1 and (4, 1) becomes
    // 1.
    const Row rows[] = {
        {"(a, t) normal", {{1, 4, State::Normal}}, "1 4 1;"},
        {"(t, a) normal", {{4, 1, State::Normal}}, "4 1 1;"},
        {"none", {}, "1 4 1;"},
        {"only (t, a) carrying a value", {{4, 1, State::None}}, "4 1 1;"},
        {"(a, t) value and (t, a) normal",
         {{1, 4, State::None}, {4, 1, State::Normal}},
         "1 4 -1;4 1 1;"},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        addHojo(w);
        for (const auto& [a, b, s] : row.records)
            w.addRelation(a, b, 50, s);
        auto* command = envoy<DoumeiTeiketsu>(w, 1, 101, 4);
        // Called directly, without the validation and phases of executeCommand, so the row tests
        // where the alliance is written and not whether it would be accepted.
        command->commit();
        std::string after;
        for (int i = 0; i < w.relations()->getCount(); ++i) {
            auto* d = w.relations()->getAliance(static_cast<unsigned>(i));
            // The world has records between other nations too; those without nation 4 would be
            // noise in the string.
            if (d->getNationID() != 4 && d->getNationID2() != 4) continue;
            after += std::to_string(d->getNationID()) + " " + std::to_string(d->getNationID2()) +
                     " " + std::to_string(d->getDiplomacyState()) + ";";
        }
        EXPECT_EQ(after, row.after) << row.name;
        EXPECT_TRUE(w.relations()->isAliance(1, 4)) << row.name;
        // The map reads the pair's first record: with a single record the new
        // ally shows as one.
        if (row.records.size() < 2) {
            EXPECT_EQ(w.relations()->isRelation(1, 4), 2) << row.name;
        }
    }
}

TEST(Diplomacy, BreakingAnAllianceStoredTheOtherWay) {
    CommandWorld w;
    addHojo(w);
    // The record names nation 4 first though nation 1 breaks the alliance, so the command must
    // find the pair in either order.
    w.addRelation(4, 1, 70, State::Aliance);
    w.startPlayer(DoumeiHaki::create(1, 10, Role::Player));
    w.step();
    w.services->submitOfficers(w.officers({101}));
    w.step();
    w.script({50});
    w.services->submitNation(w.nation(4));
    w.step();
    EXPECT_FALSE(w.relations()->isAliance(1, 4));
    // Back to 0, normal, in the same record. The value of 70 survives the break.
    EXPECT_EQ(w.relations()->getStateByNationID(4, 1, true), 0);
    EXPECT_EQ(w.relations()->getRelationValue(1, 4), 70);
    EXPECT_EQ(w.nation(1)->getMoney(), 4990);
    EXPECT_EQ(CommandWorld::draws(), std::vector<int>{100});
    EXPECT_EQ(w.services->messages().back().text, resultText(10, "Hojo"));
    EXPECT_EQ(w.services->messages().back().colour, Command::Colour::Red);
    EXPECT_EQ(w.services->countCalls(CallKind::RouninnMap), 1);
}

TEST(Diplomacy, AProposalToThePlayerWaitsForTheAnswer) {
    for (bool yes : {true, false}) {
        CommandWorld w;
        // The RefPtr holds the command past the pool drain below, as the test still calls it after
        // the answer.
        eng::RefPtr<DoumeiTeiketsu> command(envoy<DoumeiTeiketsu>(w, 2, 201, 1));
        // With a roll as high as 99, an alliance after a yes shows that the player's answer
        // decides and not the chance.
        w.script({0, 50, 99});
        command->executeCommand();
        // None is the phase in which the command waits for the answer; answer() takes it on to
        // FinishStay.
        EXPECT_EQ(command->getPhase(), Phase::None);
        ASSERT_NE(w.services->pending(), nullptr);
        EXPECT_EQ(w.services->pending()->kind, Services::Request::Kind::Question);
        EXPECT_EQ(w.services->pending()->text, resultText(9, "Imagawa"));
        EXPECT_EQ(w.services->pending()->askType, Command::CommandServices::AskType::TYPE_YES_NO);
        EXPECT_EQ(w.nation(2)->getMoney(), 4970);  // paid before the question
        eng::AutoreleasePool::instance().drain();
        w.services->answer(yes ? Command::CommandServices::Answer::STATE_YES
                               : Command::CommandServices::Answer::STATE_NO);
        EXPECT_EQ(command->getPhase(), Phase::FinishStay);
        EXPECT_EQ(w.relations()->isAliance(1, 2), yes);
        EXPECT_EQ(w.relations()->getRelationValue(1, 2), 60);
        EXPECT_TRUE(w.services->messages().empty());
    }
}

// A vassal computer nation never leaves a question waiting: its proposal to
// the player ends at once, with nothing shown, drawn or paid.
TEST(Diplomacy, AVassalsProposalToThePlayerEndsAtOnce) {
    CommandWorld w;
    // Nation 3 is the master here and 2, the proposer, its vassal.
    w.addRelation(3, 2, 50, State::SubordinateSecond);
    auto* command = envoy<DoumeiTeiketsu>(w, 2, 201, 1);
    const std::string before = w.snapshot();
    EXPECT_EQ(command->getCommandError(), Error::None);
    w.resetDraws();
    command->executeCommand();
    EXPECT_EQ(command->getPhase(), Phase::Error);
    EXPECT_EQ(w.services->pending(), nullptr);
    EXPECT_TRUE(w.services->journal().empty());
    EXPECT_TRUE(CommandWorld::draws().empty());
    EXPECT_EQ(w.snapshot(), before);
}

// --- vassalage -------------------------------------------------------------------

TEST(Vassalage, DoomedDemands) {
    struct Row {
        int own, target;
        bool doomed;
    };
    // The rows fit a rule of at least ten castles, and ten for each castle of the target: 10
    // against 1 passes, 10 against 2 fails, 20 against 2 passes, and 9 fails even against none.
    const Row rows[] = {{10, 1, false}, {10, 2, true}, {9, 0, true}, {20, 2, false}};
    for (const Row& row : rows) {
        // Just the castles handed out below may count, hence the empty world.
        CommandWorld w(CommandWorld::Contents::Empty);
        w.addNation(1, 0, "A");
        w.addNation(2, 0, "B");
        w.ownCastles(1, row.own);
        w.ownCastles(2, row.target);
        EXPECT_EQ(ZyuzokuYoukyu::isMustFailed(w.pipe.get(), 1, 2), row.doomed)
            << row.own << " against " << row.target;
        EXPECT_TRUE(ShinkaYoukyu::isMustFailed(w.pipe.get(), 1, 2));  // no vassal
        // Stored as (2, 1), the record needs SubordinateFirst to make 2 the vassal of 1. From then
        // on the annexation gives the same verdict as the demand in these rows.
        w.addRelation(2, 1, 50, State::SubordinateFirst);
        EXPECT_EQ(ShinkaYoukyu::isMustFailed(w.pipe.get(), 1, 2), row.doomed);
    }
}

// Nation 1 with 20 castles allied with nation 2 at relation 90; envoy 101 of
// diplomacy 75 and popularity 60: chance 5 + 4 + 45 = 54.
void strongAlly(CommandWorld& w) {
    // By the castle rule above, twenty is the least that passes against two castles of nation 2.
    w.ownCastles(1, 20);
    w.relations()->getAliance(0)->setValue(90);
    w.relations()->getAliance(0)->setDiplomacyState(State::Aliance);
    w.person(101)->setDiplomacy(75);
    w.person(101)->setPopularity(60);
}

// The vassalage goes into the pair's record too; in a record stored as
// (vassal, master) it is state 3.
TEST(Vassalage, TheTieGoesIntoThePairsRecord) {
    struct Row {
        const char* name;
        std::vector<std::tuple<int, int, State>> records;
        std::string after;  // the records, first nation, second nation, state
    };
    // In every row nation 4 becomes the vassal: as the second nation of (1, 4) that is state 2, as
    // the first of (4, 1) it is state 3.
    const Row rows[] = {
        {"(a, t) allied", {{1, 4, State::Aliance}}, "1 4 2;"},
        {"(t, a) allied", {{4, 1, State::Aliance}}, "4 1 3;"},
        {"none", {}, "1 4 2;"},
        {"only (t, a) carrying a value", {{4, 1, State::None}}, "4 1 3;"},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        addHojo(w);
        for (const auto& [a, b, s] : row.records)
            w.addRelation(a, b, 50, s);
        auto* command = envoy<ZyuzokuYoukyu>(w, 1, 101, 4);
        // Called without the validation, which is why the rows with no alliance get this far
        // instead of ending as NotAliance.
        command->commit();
        std::string after;
        for (int i = 0; i < w.relations()->getCount(); ++i) {
            auto* d = w.relations()->getAliance(static_cast<unsigned>(i));
            if (d->getNationID() != 4 && d->getNationID2() != 4) continue;
            after += std::to_string(d->getNationID()) + " " + std::to_string(d->getNationID2()) +
                     " " + std::to_string(d->getDiplomacyState()) + ";";
        }
        EXPECT_EQ(after, row.after) << row.name;
        // Nation 4 now serves nation 1, and the queries say so.
        EXPECT_TRUE(w.relations()->isSubordination(4)) << row.name;
        EXPECT_FALSE(w.relations()->isSubordination(1)) << row.name;
        EXPECT_FALSE(w.relations()->isAliance(1, 4)) << row.name;
    }
}

TEST(Vassalage, ADemandSucceedsBelowTheChance) {
    // One roll on each side of the chance of 54: 53 is below it and succeeds, 54 does not.
    for (long roll : {53L, 54L}) {
        CommandWorld w;
        strongAlly(w);
        // Nation 3 serves 2 through this record; a successful demand must end that tie too, not
        // just nation 2's alliances.
        w.addRelation(2, 3, 50, State::SubordinateSecond);  // 2's own vassal
        auto* command = envoy<ZyuzokuYoukyu>(w, 1, 101, 2);
        w.script({roll, 0, 50});
        command->executeCommand();
        EXPECT_EQ(command->getPhase(), Phase::Finish);
        const bool success = roll == 53;
        // Asking halves the value of 90, whether or not the demand is met.
        EXPECT_EQ(w.relations()->getRelationValue(1, 2), 45) << roll;
        EXPECT_EQ(w.nation(1)->getMoney(), 4980);
        EXPECT_TRUE(w.person(101)->getWork());
        if (success) {
            // The tie is in the record that held the alliance; nation 2 has no
            // alliance left and its vassal is free.
            EXPECT_EQ(w.relations()->getStateByNationID(1, 2, true), 2);
            EXPECT_FALSE(w.relations()->isAliance(2, 3));
            EXPECT_FALSE(w.relations()->isSubordination(3));
            EXPECT_TRUE(w.relations()->isSubordination(2));
            EXPECT_EQ(CommandWorld::draws(), (std::vector<int>{100, 2, 100}));
            EXPECT_EQ(w.services->countCalls(CallKind::Achievement), 1);
        } else {
            EXPECT_TRUE(w.relations()->isAliance(1, 2));
            // A failed demand stops after the chance roll; the other two scripted values go
            // unused.
            EXPECT_EQ(CommandWorld::draws(), std::vector<int>{100});
        }
        EXPECT_TRUE(w.services->messages().empty());  // the computer shows nothing
    }
}

TEST(Vassalage, ThePlayersDemandReportsAndTheLastRivalClearsTheGame) {
    CommandWorld w;
    strongAlly(w);
    // With castles 30 and 40 handed to nation 1, nation 2 is the last rival left.
    w.castle(30)->setNationID(1);
    w.castle(40)->setNationID(1);
    w.startPlayer(ZyuzokuYoukyu::create(1, 10, Role::Player));
    w.step();
    w.services->submitOfficers(w.officers({101}));
    w.step();
    w.script({0, 0, 50});
    w.services->submitNation(w.nation(2));
    w.step();
    EXPECT_EQ(w.services->countCalls(CallKind::GameClear), 1);
    EXPECT_EQ(w.services->messages().size(), 1u);  // the prompt only
}

TEST(Vassalage, LeavingTheMaster) {
    CommandWorld w;
    w.relations()->getAliance(0)->setDiplomacyState(State::SubordinateFirst);  // 1 serves 2
    w.startPlayer(ZyuzokuHaki::create(1, 10, Role::Player));
    w.step();
    w.services->submitOfficers(w.officers({101}));
    w.step();
    w.script({50});
    w.services->submitNation(w.nation(2));
    w.step();
    EXPECT_FALSE(w.relations()->isSubordination(1));
    // Leaving drops the value to 0, unlike breaking an alliance, which keeps it.
    EXPECT_EQ(w.relations()->getRelationValue(1, 2), 0);
    EXPECT_EQ(w.nation(1)->getMoney(), 4990);
    EXPECT_EQ(w.nation(1)->getPoint(), 99);
    EXPECT_EQ(w.services->messages().back().text, resultText(14, "Imagawa"));
}

// Nation 1 with 20 castles holds nation 2 as vassal at relation 60.
void strongMaster(CommandWorld& w) {
    w.ownCastles(1, 20);
    w.relations()->getAliance(0)->setDiplomacyState(State::SubordinateSecond);
}

TEST(Vassalage, AnAnnexationTakesEverything) {
    CommandWorld w;
    strongMaster(w);
    // Close enough to the ceiling of 99999 that the money gained from nation 2 runs into it; the
    // total stops there.
    w.nation(1)->setMoney(97000);
    w.person(201)->setOfficialPay(5000);
    // The two salaries test both ends: 5000 comes out at the ceiling of 9999, and 0 comes out at
    // 20, so the raise has a fixed part.
    w.person(202)->setOfficialPay(0);
    // Fetched first, because w.nation(2) returns null once the nation is annexed.
    Nation::Nation* imagawa = w.nation(2);
    auto* command = envoy<ShinkaYoukyu>(w, 1, 101, 2);
    w.script({0, 1, 50});
    command->executeCommand();
    EXPECT_EQ(command->getPhase(), Phase::Finish);
    EXPECT_EQ(w.nation(2), nullptr);
    EXPECT_EQ(imagawa->getName(), "Imagawa");  // still alive for the text
    EXPECT_EQ(w.castle(20)->getNationID(), 1);
    EXPECT_EQ(w.castle(21)->getNationID(), 1);
    EXPECT_EQ(w.person(200)->getMasterID(), 1);
    EXPECT_EQ(w.person(201)->getOfficialPay(), 9999);
    EXPECT_EQ(w.person(202)->getOfficialPay(), 20);
    EXPECT_EQ(w.nation(1)->getMoney(), 99999);
    EXPECT_EQ(w.relations()->getStateByNationID(2, 3, false), -1);  // its records are gone
    EXPECT_EQ(CommandWorld::draws(), (std::vector<int>{100, 2, 100}));
}

TEST(Vassalage, AComputerAnnexationOfThePlayer) {
    for (bool yes : {true, false}) {
        CommandWorld w;
        w.ownCastles(2, 30);
        w.relations()->getAliance(0)->setDiplomacyState(State::SubordinateSecond);
        // Turning the record round to (2, 1) makes the player's nation 1 the vassal under the same
        // SubordinateSecond.
        w.relations()->getAliance(0)->setNationID(2);  // (2, 1): 1 serves 2
        w.relations()->getAliance(0)->setNationID2(1);
        eng::RefPtr<ShinkaYoukyu> command(envoy<ShinkaYoukyu>(w, 2, 201, 1));
        w.script({0});
        command->executeCommand();
        ASSERT_NE(w.services->pending(), nullptr);
        EXPECT_EQ(w.services->pending()->text, resultText(17, "Oda"));
        w.services->answer(yes ? Command::CommandServices::Answer::STATE_YES
                               : Command::CommandServices::Answer::STATE_NO);
        if (yes) {
            EXPECT_EQ(w.castle(10)->getNationID(), 2);
            EXPECT_EQ(w.services->countCalls(CallKind::GameOver), 1);
            // A yes ends the game for the player, and the command stays in None instead of
            // finishing.
            EXPECT_EQ(command->getPhase(), Phase::None);
        } else {
            EXPECT_EQ(w.castle(10)->getNationID(), 1);
            // A refusal halves the value, from 60 to 30.
            EXPECT_EQ(w.relations()->getRelationValue(1, 2), 30);
            EXPECT_EQ(command->getPhase(), Phase::FinishStay);
        }
    }
}

// The question can outlive the tie it is about, so the answer has to look at the state again: with
// the pair back to Normal, a yes must end the command without a merge.
TEST(Vassalage, ALateYesAfterTheTieEndedMergesNothing) {
    CommandWorld w;
    w.ownCastles(2, 30);
    auto* record = w.relations()->getAliance(0);
    record->setNationID(2);
    record->setNationID2(1);
    record->setDiplomacyState(State::SubordinateSecond);
    eng::RefPtr<ShinkaYoukyu> command(envoy<ShinkaYoukyu>(w, 2, 201, 1));
    command->executeCommand();
    record->setDiplomacyState(State::Normal);  // the player left meanwhile
    const std::string before = w.snapshot();
    w.services->answer(Command::CommandServices::Answer::STATE_YES);
    EXPECT_EQ(command->getPhase(), Phase::FinishStay);
    EXPECT_EQ(w.snapshot(), before);
    EXPECT_NE(w.nation(1), nullptr);
}

TEST(Vassalage, AComputerVassalageDemandToThePlayer) {
    for (bool yes : {true, false}) {
        CommandWorld w;
        w.ownCastles(2, 30);
        // Vassalage can be demanded from an ally only, so the pair has to be allied before the
        // command runs.
        w.relations()->getAliance(0)->setDiplomacyState(State::Aliance);
        w.relations()->getAliance(0)->setValue(80);
        eng::RefPtr<ZyuzokuYoukyu> command(envoy<ZyuzokuYoukyu>(w, 2, 201, 1));
        command->executeCommand();
        ASSERT_NE(w.services->pending(), nullptr);
        EXPECT_EQ(w.services->pending()->text, resultText(13, "Oda"));
        w.services->answer(yes ? Command::CommandServices::Answer::STATE_YES
                               : Command::CommandServices::Answer::STATE_NO);
        EXPECT_EQ(command->getPhase(), Phase::FinishStay);
        EXPECT_EQ(w.relations()->isSubordination(1), yes);
        // Half of 80, for a no as well as a yes: the demand itself costs the relation.
        EXPECT_EQ(w.relations()->getRelationValue(1, 2), 40);
        EXPECT_EQ(w.services->countCalls(CallKind::Achievement), 0);
    }
}

}  // namespace
}  // namespace Zandrel::Vantora::CommandTest
