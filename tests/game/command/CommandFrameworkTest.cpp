/*
 * Exercises the command framework against a small in-memory world, with no real screen. The first
 * group of tests calls the shared operations directly on a command that is never executed, then
 * checks the error texts and the catalogue. The second group drives commands through their phases:
 * player commands hang on a running root and advance one frame per step, while computer commands
 * run inside executeCommand alone. Nearly every test builds its own CommandWorld first, because
 * that installs the services that create depends on. Whole-world snapshots, the journal and the
 * log of random requests then show that a refused or cancelled command left no trace.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "command/CommandCatalog.h"
#include "command/Domestic.h"
#include "game/command/CommandWorld.h"

namespace Zandrel::Vantora::CommandTest {
namespace {

// A computer castle-works command at castle 10: the vehicle of the shared
// operations.
Command::Shirofushin* vehicle(CommandWorld&) {
    // The world argument is not read, but taking it means a CommandWorld is alive here; without
    // services in force create returns null. The command is neither attached nor executed, so no
    // phase runs while its operations are called.
    return Command::Shirofushin::create(1, 10, Role::Computer);
}

TEST(CommandFramework, MoneyAndPointsStayWithinTheirBounds) {
    struct Case {
        int money, point, moneyDelta, pointDelta, moneyAfter, pointAfter;
    };
    // In the last row both sums end at the floor: 10 - 10 is exactly 0, while 3 - 5 would be -2
    // and is held at 0.
    const Case cases[] = {
        {30, 0, -50, 0, 0, 0},         // a cost above the money leaves 0
        {99950, 0, 100, 0, 99999, 0},  // income stops at the cap
        {0, 997, 0, 5, 0, 999},        // points stop at 999
        {10, 3, -10, -5, 0, 0},
    };
    for (const Case& c : cases) {
        CommandWorld w;
        w.nation(1)->setMoney(c.money);
        w.nation(1)->setPoint(c.point);
        auto* command = vehicle(w);
        command->plusMoney(c.moneyDelta);
        command->plusPoint(c.pointDelta);
        EXPECT_EQ(w.nation(1)->getMoney(), c.moneyAfter) << c.money << " + " << c.moneyDelta;
        EXPECT_EQ(w.nation(1)->getPoint(), c.pointAfter) << c.point << " + " << c.pointDelta;
    }
}

// Creation succeeds even for the unknown nation 9, so the operations themselves have to cope with
// a null nation. Even a price of 0 counts as not payable, and the money change and status update
// must pass without reaching the services.
TEST(CommandFramework, ANationThatDoesNotExistPaysNothingAndCanPayNothing) {
    CommandWorld w;
    auto* command = Command::Shirofushin::create(9, 10, Role::Computer);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->getNation(), nullptr);
    EXPECT_FALSE(command->isMoney(0));
    EXPECT_FALSE(command->isPoint(0));
    command->plusMoney(-10);
    command->updateStatus();
    EXPECT_TRUE(w.services->journal().empty());
}

TEST(CommandFramework, AbilityBonusIsNineInAHundredAndCostsOneAllegiance) {
    struct Case {
        const char* name;
        int government, allegiance;
        std::vector<long> script;
        int governmentAfter, allegianceAfter;
        std::vector<int> draws;
    };
    // Rolls of 0 and 8 win and 9 loses, so nine of the hundred values succeed. The gain is the
    // second draw plus one: 99 with a draw of 2 would be 102 and is held at 100, and 50 with a
    // draw of 0 becomes 51.
    const Case cases[] = {
        {"won, 3 more at 99 stops at 100", 99, 50, {8, 2}, 100, 49, {100, 3}},
        {"won at allegiance 0 keeps 0", 50, 0, {0, 0}, 51, 0, {100, 3}},
        {"lost on a roll of 9", 50, 50, {9}, 50, 50, {100}},
    };
    for (const Case& c : cases) {
        CommandWorld w;
        Human::Human* h = w.person(101);
        h->setGovernment(static_cast<unsigned char>(c.government));
        h->setAllegiance(static_cast<unsigned char>(c.allegiance));
        auto* command = vehicle(w);
        // script also clears the request log, so the draws compared below are those of the bonus
        // alone.
        w.script(c.script);
        command->bonusHumanParam(h, Human::HumanParamType::Government);
        EXPECT_EQ(h->getGovernment(), c.governmentAfter) << c.name;
        EXPECT_EQ(h->getAllegiance(), c.allegianceAfter) << c.name;
        // The requested ranges are checked as well as the results. A lost roll must ask for 100
        // only; an extra draw would shift every later random value in a game.
        EXPECT_EQ(CommandWorld::draws(), c.draws) << c.name;
    }
}

TEST(CommandFramework, FactionAllegianceReachesOnlyTheFactionWithinItsBounds) {
    CommandWorld w;
    w.person(101)->setAllegiance(99);
    w.person(102)->setAllegiance(40);
    w.person(103)->setAllegiance(40);  // no faction
    auto* command = vehicle(w);
    command->addFactionAllegiance(1, 2);
    EXPECT_EQ(w.person(101)->getAllegiance(), 100);
    EXPECT_EQ(w.person(102)->getAllegiance(), 42);
    EXPECT_EQ(w.person(103)->getAllegiance(), 40);
    // Taken after the first call has already changed 101 and 102, so it isolates the two calls
    // that follow. World 1 has no faction 7, and person 103 must not be picked up by the 0.
    const std::string before = w.snapshot();
    command->addFactionAllegiance(0, 2);  // "no faction" is no faction
    command->addFactionAllegiance(7, 2);
    EXPECT_EQ(w.snapshot(), before);
}

TEST(CommandFramework, LabourAndTheChiefRetainerBonusTruncate) {
    CommandWorld w;
    auto* command = vehicle(w);
    Human::Human* h = w.person(101);
    const std::pair<int, int> change[] = {{100, 40}, {60, 0}, {50, 10}, {61, 1}};
    for (const auto& [soldiers, after] : change) {
        // Set again for each row because careerChange alters the count. The expected results are
        // the distance from 60: 100 gives 40, 61 gives 1, and 50 gives 10.
        h->setMilitaryPower(soldiers);
        command->careerChange(0.6, h);
        EXPECT_EQ(h->getMilitaryPower(), after) << soldiers << " soldiers";
    }
    h->setMilitaryPower(60);
    // The check is strict: exactly 60 soldiers is refused and 61 is enough.
    EXPECT_FALSE(command->isCareerChange(0.6, h));
    h->setMilitaryPower(61);
    EXPECT_TRUE(command->isCareerChange(0.6, h));
    // The fraction is dropped after the bonus. A plain tenth would not fit these rows, since 9
    // would become 9.9 and stay at 9 instead of reaching 10.
    const std::pair<int, int> karou[] = {{9, 10}, {10, 11}, {25, 28}, {50, 56}, {0, 0}};
    for (const auto& [value, after] : karou) {
        EXPECT_EQ(Command::Command::calcKarouEffect(value), after) << value;
    }
}

TEST(CommandFramework, RelationValuesAreSetOnlyBetweenExistingNations) {
    CommandWorld w;
    auto* command = vehicle(w);
    const std::string before = w.snapshot();
    command->setNationRelation(1, 9, 10);
    command->setNationRelation(0, 1, 10);
    EXPECT_EQ(w.snapshot(), before);
    // The stored record is (1, 2) with value 60. Writing it as (2, 1) and reading it back as (1,
    // 2) shows that the order of the nations does not matter.
    command->setNationRelation(2, 1, 10);
    EXPECT_EQ(w.relations()->getRelationValue(1, 2), 10);
}

// The language key of every code for every class of the catalogue; codes a
// class has no key for (and the silent ones) show nothing.
TEST(CommandFramework, EveryCodeShowsItsClassesText) {
    const std::map<int, std::string> base = {
        {1, "CommandErrorNotSelected"},    {2, "CommandErrorAlreadyMax"},
        {3, "CommandErrorNotEnoughMoney"}, {4, "CommandErrorNotEnoughPoint"},
        {5, "CommandErrorMaxHuman"},       {15, "CommandErrorTargetSubordination"}};
    // The keys a class adds over the base ones.
    const std::map<std::string, std::map<int, std::string>> own = {
        {"Gungi", {{11, "CommandErrorNotAttack"}}},
        {"DoumeiTeiketsu", {{2, "CommandErrorAlreadyAliance"}}},
        {"DoumeiHaki", {{12, "CommandErrorAlreadyNormal"}}},
        {"ZyuzokuYoukyu", {{16, "CommandErrorNotAliance"}}},
        {"ZyuzokuHaki",
         {{12, "CommandErrorAlreadyNormal"}, {18, "CommandErrorTargetNotMasterNation"}}},
        {"ShinkaYoukyu", {{14, "CommandErrorNotTargetSubordination"}}},
        {"Naiou", {{7, "CommandErrorIsMaster"}, {8, "CommandErrorIsNextMaster"}}},
        {"Gishin", {{7, "CommandErrorIsMaster"}, {8, "CommandErrorIsNextMaster"}}},
        {"MuhonKousaku", {{7, "CommandErrorIsMaster"}, {8, "CommandErrorIsNextMaster"}}},
        {"Kaiko", {{7, "CommandErrorIsMaster"}, {8, "CommandErrorIsNextMaster"}}},
        {"Houroku", {{7, "CommandErrorIsMaster"}, {8, "CommandErrorIsNextMaster"}}},
        {"Karou",
         {{7, "CommandErrorIsMaster"},
          {8, "CommandErrorIsNextMaster"},
          {9, "CommandErrorAlreadyPost"},
          {19, "CommandErrorMaxPost"}}},
        {"Gunshi",
         {{7, "CommandErrorIsMaster"},
          {8, "CommandErrorIsNextMaster"},
          {9, "CommandErrorAlreadyPost"},
          {19, "CommandErrorMaxPost"}}},
    };
    // Codes 6, 10 and 13 are in neither map, so they must give an empty message for every class.
    const int codes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19};
    CommandWorld w;
    for (const auto& entry : Command::CommandCatalog::entries()) {
        for (int code : codes) {
            // A new command for each code keeps the text of the previous error from being mistaken
            // for this one.
            Command::Command* command = entry.starter(1, 10, Role::Player);
            ASSERT_NE(command, nullptr) << entry.className;
            command->error(static_cast<Error>(code));
            std::string key;
            auto ownKeys = own.find(entry.className);
            // A class's own key wins over the base one: code 2 gives DoumeiTeiketsu its own text,
            // while other classes show CommandErrorAlreadyMax.
            if (ownKeys != own.end() && ownKeys->second.count(code)) {
                key = ownKeys->second.at(code);
            } else if (base.count(code)) {
                key = base.at(code);
            }
            const std::string expected = key.empty() ? std::string() : langText(key);
            EXPECT_EQ(command->getErrorMessage(), expected) << entry.className << " code " << code;
            if (!key.empty()) {
                // Without this, a key whose text is empty would match an empty message and the
                // comparison above would prove nothing.
                EXPECT_FALSE(expected.empty()) << key;
            }
            EXPECT_EQ(command->getPhase(), Phase::Error);
        }
    }
}

TEST(CommandFramework, TheCatalogueHoldsEachButtonOnce) {
    std::set<std::pair<std::string, int>> seen;
    for (const auto& entry : Command::CommandCatalog::entries()) {
        EXPECT_TRUE(seen.insert({entry.group, entry.button}).second)
            << entry.group << " " << entry.button;
        // Addresses are compared, so find must return the very element that entries() holds, not
        // an equal copy.
        EXPECT_EQ(Command::CommandCatalog::find(entry.group, entry.button), &entry);
    }
    EXPECT_EQ(Command::CommandCatalog::find("Government", 99), nullptr);
}

TEST(CommandFramework, NoServicesMeansNoCommand) {
    // Outside every scope the scene services are in force, and without a
    // running scene they offer no world.
    openPackagedLanguage();
    ASSERT_NE(Command::CommandServices::current(), nullptr);
    EXPECT_EQ(Command::CommandServices::current()->getPipe(), nullptr);
    EXPECT_EQ(Command::Shirofushin::create(1, 10, Role::Player), nullptr);
}

// --- the phase machine ----------------------------------------------------------

TEST(CommandPhases, ACancelledPickerEndsOnTheNextFrameWithOnlyThePrompt) {
    CommandWorld w;
    const std::string before = w.snapshot();
    auto* command = w.startPlayer(Command::Shirofushin::create(1, 10, Role::Player));
    EXPECT_EQ(command->getPhase(), Phase::Dialog1);
    w.step();
    ASSERT_NE(w.services->pending(), nullptr);
    EXPECT_EQ(command->getPhase(), Phase::Wait);
    // Copied by value, so that its callbacks can still be called after cancel has closed the
    // picker.
    const auto request = *w.services->pending();
    EXPECT_TRUE(w.services->cancel());
    EXPECT_EQ(command->getPhase(), Phase::Finish);
    EXPECT_TRUE(w.attached(command));
    // Leaving the root drops the parent's reference; this one keeps the command valid for the late
    // callbacks and the phase check.
    eng::RefPtr<Command::Command> held(command);
    w.step();
    EXPECT_FALSE(w.attached(command));
    // A late answer to the closed picker does nothing.
    request.onOfficers(w.officers({101}));
    request.onCancel();
    EXPECT_EQ(command->getPhase(), Phase::Finish);
    EXPECT_EQ(w.snapshot(), before);
    const auto messages = w.services->messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, langText("CommandSelectHuman"));
    EXPECT_EQ(messages[0].colour, Command::Colour::White);
    EXPECT_TRUE(CommandWorld::draws().empty());
}

TEST(CommandPhases, AFailedCheckShowsTheRedTextAndTheCommandIsGoneTheNextFrame) {
    CommandWorld w;
    w.nation(1)->setMoney(10);
    const std::string before = w.snapshot();
    auto* command = w.startPlayer(Command::Shirofushin::create(1, 10, Role::Player));
    w.step();
    w.services->submitOfficers(w.officers({101}));
    // Choosing officers only moves the phase on. The price is checked in the next frame, where 10
    // money turns out to be too little.
    EXPECT_EQ(command->getPhase(), Phase::Execute);
    eng::RefPtr<Command::Command> held(command);
    w.step();
    EXPECT_EQ(command->getPhase(), Phase::Error);
    EXPECT_EQ(w.services->messages().size(), 1u);  // the text waits for the next frame
    w.step();
    EXPECT_FALSE(w.attached(command));
    const auto messages = w.services->messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, langText("CommandErrorNotEnoughMoney"));
    EXPECT_EQ(messages[1].colour, Command::Colour::Red);
    EXPECT_EQ(w.snapshot(), before);
    EXPECT_TRUE(CommandWorld::draws().empty());
}

TEST(CommandPhases, FinishStayKeepsTheCommandAndStopsItsUpdates) {
    CommandWorld w;
    auto* command = w.startPlayer(Command::Shirofushin::create(1, 10, Role::Player));
    // Set by hand, since no picker is answered here; the next step acts on it by ending the
    // updates but leaving the node attached.
    command->setPhase(Phase::FinishStay);
    w.step();
    EXPECT_TRUE(w.attached(command));
    EXPECT_FALSE(command->isUpdateScheduled());
    command->setPhase(Phase::Finish);  // no update comes to act on it
    w.step(2);
    EXPECT_TRUE(w.attached(command));
}

TEST(CommandPhases, AComputerCommandIsDoneWhenExecuteReturnsAndTheDrainFreesIt) {
    CommandWorld w;
    // Counted before the command exists, so the final comparison covers the command itself.
    const long live = eng::Ref::liveCount();
    auto* command = w.preset(Command::MachiToushi::create(1, 10, Role::Computer), {101});
    w.script({50, 1});
    command->executeCommand();
    EXPECT_EQ(command->getPhase(), Phase::Finish);
    EXPECT_GT(w.castle(10)->getTownValue(), 50);
    EXPECT_TRUE(w.services->journal().empty());
    // The command was never given a parent, so after this drain nothing should keep it alive.
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(eng::Ref::liveCount(), live);
}

TEST(CommandPhases, AComputerCommandsErrorShowsNothing) {
    CommandWorld w;
    w.nation(1)->setMoney(0);
    auto* command = w.preset(Command::MachiToushi::create(1, 10, Role::Computer), {101});
    command->executeCommand();
    EXPECT_EQ(command->getPhase(), Phase::Error);
    EXPECT_FALSE(command->getErrorMessage().empty());
    // Called directly because an unattached command gets no frames. The text is stored even for a
    // computer command, but showing the error must leave the journal empty.
    command->phaseError();
    EXPECT_TRUE(w.services->journal().empty());
}

}  // namespace
}  // namespace Zandrel::Vantora::CommandTest
