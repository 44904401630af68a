#include <gtest/gtest.h>

#include <functional>

#include "command/Domestic.h"
#include "game/command/CommandWorld.h"

namespace Zandrel::Vantora::CommandTest {
namespace {

using Make = std::function<Command::Command*(int nationID, int castleID, Role role)>;

template <class T>
Make make() {
    return [](int nationID, int castleID, Role role) -> Command::Command* {
        return T::create(nationID, castleID, role);
    };
}

struct Refusal {
    const char* name;
    Make create;
    std::vector<int> workers;
    std::function<void(CommandWorld&)> setUp;
    Error expected;
};

// Every refusal in the order the checks come; each changes nothing and draws
// nothing.
TEST(DomesticCommands, Refusals) {
    const Refusal rows[] = {
        {"nobody chosen",
         make<Command::Shirofushin>(),
         {},
         [](CommandWorld&) {},
         Error::NotSelected},
        {"works at the castle's maximum",
         make<Command::Shirofushin>(),
         {101},
         [](CommandWorld& w) { w.castle(10)->setDurability(999); },
         Error::AlreadyMax},
        {"works at 999 below a higher maximum",
         make<Command::Shirofushin>(),
         {101},
         [](CommandWorld& w) {
             w.castle(10)->setMaxDurability(1500);
             w.castle(10)->setDurability(999);
         },
         Error::AlreadyMax},
        {"food at its maximum of 500",
         make<Command::HyourouBichiku>(),
         {101},
         [](CommandWorld& w) {
             w.castle(10)->setMaxFood(500);
             w.castle(10)->setFood(500);
         },
         Error::AlreadyMax},
        {"town at 100",
         make<Command::MachiToushi>(),
         {101},
         [](CommandWorld& w) { w.castle(10)->setTownValue(100); },
         Error::AlreadyMax},
        {"farms at 100",
         make<Command::Nousagyou>(),
         {101},
         [](CommandWorld& w) { w.castle(10)->setFarms(100); },
         Error::AlreadyMax},
        {"money at 99999",
         make<Command::Koueki>(),
         {101},
         [](CommandWorld& w) { w.nation(1)->setMoney(99999); },
         Error::AlreadyMax},
        {"approval at 100",
         make<Command::ShijiJyoushou>(),
         {101},
         [](CommandWorld& w) { w.castle(10)->setApprovalRate(100); },
         Error::AlreadyMax},
        {"money for one worker but not two",
         make<Command::Shirofushin>(),
         {101, 102},
         [](CommandWorld& w) { w.nation(1)->setMoney(99); },
         Error::NotEnoughMoney},
        {"points for one worker but not two",
         make<Command::Nousagyou>(),
         {101, 102},
         [](CommandWorld& w) { w.nation(1)->setPoint(1); },
         Error::NotEnoughPoint},
        {"trade makes no money test",
         make<Command::Koueki>(),
         {101},
         [](CommandWorld& w) {
             w.nation(1)->setMoney(0);
             w.nation(1)->setPoint(4);
         },
         Error::NotEnoughPoint},
        {"works with 60 soldiers",
         make<Command::Shirofushin>(),
         {101, 102},
         [](CommandWorld& w) { w.person(102)->setMilitaryPower(60); },
         Error::NotEnoughPoint},
        {"farming with 90 soldiers",
         make<Command::Nousagyou>(),
         {101},
         [](CommandWorld& w) { w.person(101)->setMilitaryPower(90); },
         Error::NotEnoughPoint},
        {"trade with 130 soldiers",
         make<Command::Koueki>(),
         {101},
         [](CommandWorld& w) { w.person(101)->setMilitaryPower(130); },
         Error::NotEnoughPoint},
        {"a castle that is not there",
         make<Command::MachiToushi>(),
         {101},
         [](CommandWorld&) {},
         Error::NotSelected},
    };
    for (const Refusal& row : rows) {
        CommandWorld w;
        row.setUp(w);
        const int castleID = std::string(row.name) == "a castle that is not there" ? 99 : 10;
        Command::Command* command = w.preset(row.create(1, castleID, Role::Computer), row.workers);
        const std::string before = w.snapshot();
        w.resetDraws();
        EXPECT_EQ(command->getCommandError(), row.expected) << row.name;
        command->executeCommand();
        EXPECT_EQ(command->getPhase(), Phase::Error) << row.name;
        EXPECT_EQ(w.snapshot(), before) << row.name;
        EXPECT_TRUE(CommandWorld::draws().empty()) << row.name;
        EXPECT_TRUE(w.services->journal().empty()) << row.name;
    }
}

// Runs a player command through the picker with the chosen officers.
template <class T>
T* runPlayer(CommandWorld& w, const std::vector<int>& chosen, const std::vector<long>& script) {
    T* command = w.startPlayer(T::create(1, 10, Role::Player));
    w.step();
    EXPECT_NE(w.services->pending(), nullptr);
    w.script(script);
    w.services->submitOfficers(w.officers(chosen));
    w.step();
    return command;
}

TEST(DomesticCommands, TwoWorkersAtTheCapBothPayAndTheSecondCountsNothing) {
    CommandWorld w;
    w.castle(10)->setDurability(990);
    Human::Human* a = w.person(101);
    Human::Human* b = w.person(103);
    a->setGovernment(30);  // 15 + int(25 x 0.2) = 20
    a->setAllegiance(25);
    b->setGovernment(20);  // 10 + 5 = 15
    b->setAllegiance(25);
    auto* command = runPlayer<Command::Shirofushin>(w, {101, 103}, {50, 1, 50, 1});
    EXPECT_EQ(command->getPhase(), Phase::Finish);
    EXPECT_EQ(w.castle(10)->getDurability(), 999);
    EXPECT_EQ(w.nation(1)->getMoney(), 5000 - 100);
    EXPECT_EQ(w.nation(1)->getPoint(), 100 - 4);
    EXPECT_EQ(a->getMilitaryPower(), 940);
    EXPECT_EQ(b->getMilitaryPower(), 940);
    EXPECT_TRUE(a->getWork());
    EXPECT_TRUE(b->getWork());
    EXPECT_EQ(CommandWorld::draws(), (std::vector<int>{100, 5, 100, 5}));
    const auto messages = w.services->messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, resultText(0, "Castle10", 990, 999, 9));
    EXPECT_EQ(messages[1].colour, Command::Colour::Green);
    using K = CallKind;
    std::vector<K> kinds;
    for (const auto& call : w.services->journal())
        kinds.push_back(call.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::Message, K::Status, K::Message, K::Value, K::CastleInfo,
                                     K::Achievement}));
    EXPECT_EQ(w.services->journal()[3].numbers, (std::vector<int>{10, 1, 9}));
    EXPECT_EQ(w.services->journal()[5].numbers, (std::vector<int>{24}));
    // The picker listed the castle's officers who had not worked, with the
    // costs per worker.
}

TEST(DomesticCommands, ThePickerOffersTheCastlesIdleOfficersWithTheCostPerWorker) {
    CommandWorld w;
    w.person(102)->setWork(true);
    w.startPlayer(Command::HyourouBichiku::create(1, 10, Role::Player));
    w.step();
    const auto* request = w.services->pending();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->officers, w.officers({100, 101, 103}));
    EXPECT_EQ(request->choice, Command::CommandServices::Choice::Multiple);
    EXPECT_EQ(request->rowType, Command::CommandServices::RowType::TYPE_A);
    EXPECT_EQ(request->baseMoney, 40);
    EXPECT_EQ(request->basePoint, 2);
}

struct Effect {
    const char* name;
    Make create;
    Role role;
    std::function<void(CommandWorld&)> setUp;
    std::vector<long> script;
    std::function<int(CommandWorld&)> value;
    int expected;
    std::vector<int> draws;
};

// One worker (101) at castle 10; faction and bonus draws lost unless the row
// scripts them.
TEST(DomesticCommands, Gains) {
    auto government = [](int g, int allegiance) {
        return [g, allegiance](CommandWorld& w) {
            w.person(101)->setGovernment(static_cast<unsigned char>(g));
            w.person(101)->setAllegiance(static_cast<unsigned char>(allegiance));
        };
    };
    auto durability = [](CommandWorld& w) { return w.castle(10)->getDurability(); };
    const Effect rows[] = {
        {"an unhealthy gain of 7 gives 3",
         make<Command::Shirofushin>(),
         Role::Computer,
         [&](CommandWorld& w) {
             government(14, 0)(w);
             w.person(101)->setState(Human::HumanStatus::UnhealthyA);
         },
         {50, 1},
         durability,
         503,
         {100, 5}},
        {"an unhealthy gain of 1 stays 1",
         make<Command::Shirofushin>(),
         Role::Computer,
         [&](CommandWorld& w) {
             government(2, 0)(w);
             w.person(101)->setState(Human::HumanStatus::UnhealthyB);
         },
         {50, 1},
         durability,
         501,
         {100, 5}},
        {"a chief retainer's 50 gives 56",
         make<Command::Shirofushin>(),
         Role::Computer,
         [&](CommandWorld& w) {
             government(100, 0)(w);
             w.person(101)->setPost(Human::HumanPost::Karou);
         },
         {50, 1},
         durability,
         556,
         {100, 5}},
        {"provisions over a 500 maximum",
         make<Command::HyourouBichiku>(),
         Role::Computer,
         [&](CommandWorld& w) {
             government(50, 50)(w);  // 15 + 10
             w.castle(10)->setMaxFood(500);
             w.castle(10)->setFood(490);
         },
         {50, 1},
         [](CommandWorld& w) { return w.castle(10)->getFood(); },
         515,
         {100, 5}},
        {"farming",
         make<Command::Nousagyou>(),
         Role::Computer,
         government(55, 60),
         {50, 1},
         [](CommandWorld& w) { return int(w.castle(10)->getFarms()); },
         58,
         {100, 5}},
        {"popular support",
         make<Command::ShijiJyoushou>(),
         Role::Computer,
         [&](CommandWorld& w) {
             w.person(101)->setGovernment(80);
             w.person(101)->setPopularity(45);
             w.person(101)->setAllegiance(70);
             w.person(101)->setPost(Human::HumanPost::Karou);  // no bonus here
         },
         {50, 1},
         [](CommandWorld& w) { return int(w.castle(10)->getApprovalRate()); },
         57,
         {100, 5}},
        {"trade for the computer is unscaled",
         make<Command::Koueki>(),
         Role::Computer,
         [&](CommandWorld& w) {
             government(30, 0)(w);  // 12 + int(30 x 0.3) = 21
             w.castle(10)->setTownValue(30);
             w.setPlayer(1, 1);
         },
         {50},
         [](CommandWorld& w) { return w.nation(1)->getMoney(); },
         5021,
         {100}},
        {"trade for the player at difficulty 1",
         make<Command::Koueki>(),
         Role::Player,
         [&](CommandWorld& w) {
             government(30, 0)(w);
             w.castle(10)->setTownValue(30);
             w.setPlayer(1, 1);
         },
         {50},
         [](CommandWorld& w) { return w.nation(1)->getMoney(); },
         5031,
         {100}},
        {"trade 9 below the cap adds 9",
         make<Command::Koueki>(),
         Role::Computer,
         [&](CommandWorld& w) {
             government(100, 0)(w);
             w.nation(1)->setMoney(99990);
         },
         {50},
         [](CommandWorld& w) { return w.nation(1)->getMoney(); },
         99999,
         {100}},
        {"a won bonus and faction roll",
         make<Command::MachiToushi>(),
         Role::Computer,
         government(50, 50),
         {3, 1, 0},
         [](CommandWorld& w) {
             // 15 + 10 on the town; +2 government, -1 then +2 allegiance for
             // him, +2 for his fellow member 102.
             EXPECT_EQ(w.person(101)->getGovernment(), 52);
             EXPECT_EQ(w.person(101)->getAllegiance(), 51);
             EXPECT_EQ(w.person(102)->getAllegiance(), 52);
             EXPECT_EQ(w.person(103)->getAllegiance(), 50);
             return w.castle(10)->getTownValue();
         },
         75,
         {100, 3, 5}},
    };
    for (const Effect& row : rows) {
        CommandWorld w;
        row.setUp(w);
        Command::Command* command = row.create(1, 10, row.role);
        if (row.role == Role::Player) {
            w.startPlayer(command);
            w.step();
            w.script(row.script);
            w.services->submitOfficers(w.officers({101}));
            w.step();
        } else {
            w.preset(command, {101});
            w.script(row.script);
            command->executeCommand();
        }
        EXPECT_EQ(command->getPhase(), Phase::Finish) << row.name;
        EXPECT_EQ(row.value(w), row.expected) << row.name;
        EXPECT_EQ(CommandWorld::draws(), row.draws) << row.name;
    }
}

TEST(DomesticCommands, SoldiersAndAchievementsByCommand) {
    struct Row {
        const char* name;
        Make create;
        int soldiersAfter;
        std::vector<int> achievements;
    };
    const Row rows[] = {
        {"town investment takes no soldiers", make<Command::MachiToushi>(), 1000, {}},
        {"popular support takes no soldiers and always awards 12",
         make<Command::ShijiJyoushou>(),
         1000,
         {12}},
        {"farming always awards 10", make<Command::Nousagyou>(), 910, {10}},
        {"trade awards nothing", make<Command::Koueki>(), 870, {}},
        {"provisions below 999 award nothing", make<Command::HyourouBichiku>(), 1000, {}},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        w.startPlayer(row.create(1, 10, Role::Player));
        w.step();
        w.script({50, 1});
        w.services->submitOfficers(w.officers({101}));
        w.step();
        EXPECT_EQ(w.person(101)->getMilitaryPower(), row.soldiersAfter) << row.name;
        std::vector<int> awarded;
        for (const auto& call : w.services->journal()) {
            if (call.kind == CallKind::Achievement) awarded.push_back(call.numbers[0]);
        }
        EXPECT_EQ(awarded, row.achievements) << row.name;
    }
}

TEST(DomesticCommands, AComputerCommandWritesItsDebugLineOnlyWithTheLogOn) {
    struct Row {
        Make create;
        std::string line;
    };
    CommandWorld probe;
    const Row rows[] = {
        {make<Command::Shirofushin>(), ":: SHIRO FUSHIN -> SUCCESS"},
        {make<Command::HyourouBichiku>(), ":: HYOUROU BICHIKU -> SUCCESS"},
        {make<Command::MachiToushi>(), ":: MACHI TOUSHI -> SUCCESS"},
        {make<Command::Nousagyou>(), ":: NOUSAGYOU -> SUCCESS"},
        {make<Command::ShijiJyoushou>(), ":: SHIJI JYOUSHOU -> SUCCESS"},
        // 20 + int(50 x 0.3) on 5000
        {make<Command::Koueki>(), resultText(4, "Castle10", 5000, 5035, 35)},
    };
    for (const Row& row : rows) {
        for (bool log : {false, true}) {
            CommandWorld w;
            Command::Command* command = w.preset(row.create(1, 10, Role::Computer), {101});
            command->setOutputCommandLog(log);
            w.script({50, 1});
            command->executeCommand();
            const auto& journal = w.services->journal();
            if (!log) {
                EXPECT_TRUE(journal.empty()) << row.line;
                continue;
            }
            ASSERT_EQ(journal.size(), 1u) << row.line;
            EXPECT_EQ(journal[0].kind, CallKind::DebugLine);
            EXPECT_EQ(journal[0].text, row.line);
        }
    }
}

}  // namespace
}  // namespace Zandrel::Vantora::CommandTest
