/*
 * Checks covert actions against officers, castles and a nation's fame, and the founding of a
 * nation that one of them can lead to. Outcomes are forced by scripted random values, and the
 * ranges recorded by draws() show how far a command got, since a failure can skip later draws.
 * Computer commands mostly get agent and target through two helper templates and run in one call;
 * player commands are answered picker by picker. In the tests that check costs, these are taken on
 * success and failure alike, whereas a refusal leaves the world snapshot untouched.
 */
#include <gtest/gtest.h>

#include <functional>

#include "command/Plots.h"
#include "game/command/CommandWorld.h"

namespace Zandrel::Vantora::CommandTest {
namespace {

using Command::Gishin;
using Command::Karita;
using Command::MinshuuSendou;
using Command::MuhonKousaku;
using Command::Naiou;
using Command::Nemawashi;
using Command::ShuugekiDokumori;

// A computer plot of nation 1 by agent 101 at castle 10 against a person.
template <class T>
T* plot(CommandWorld& w, int target) {
    // Agent 101 is preset before the target is set. A target of 0 is passed on as it is, which is
    // how the row without a target is built.
    T* command = T::create(1, 10, Role::Computer);
    w.preset(command, {101});
    command->setTargetHumanID(target);
    return command;
}

template <class T>
T* castlePlot(CommandWorld& w, int target) {
    T* command = T::create(1, 10, Role::Computer);
    w.preset(command, {101});
    command->setTargetCastleID(target);
    return command;
}

// Castle 10 starts with 100 to 103, so the five added here bring it to 9, the number at which
// several plots refuse to start.
void fillCastle10(CommandWorld& w) {
    for (int id = 104; id < 109; ++id)
        w.addHuman(id, 1, 10);  // 9 officers
}

// Two kinds of refusal are told apart by atStart. The capacity limit shows up as a message when
// the command starts, while the other rows set an error code that getCommandError returns.
TEST(Plots, Refusals) {
    struct Row {
        const char* name;
        std::function<Command::Command*(CommandWorld&)> make;
        Error expected;
        bool atStart;
    };
    const Row rows[] = {
        {"no agent",
         [](CommandWorld&) -> Command::Command* {
             // Built without the helper because the helper presets agent 101, and this row needs a
             // command with nobody to carry it out.
             auto* c = Naiou::create(1, 10, Role::Computer);
             c->setTargetHumanID(201);
             return c;
         },
         Error::NotSelected, false},
        {"no target", [](CommandWorld& w) { return plot<Naiou>(w, 0); }, Error::NotSelected, false},
        {"a target not in play",
         [](CommandWorld& w) {
             w.person(201)->setState(Human::HumanStatus::Dead);
             return plot<Gishin>(w, 201);
         },
         Error::NotSelected, false},
        {"a target who went masterless",
         [](CommandWorld& w) { return plot<ShuugekiDokumori>(w, 500); }, Error::NotSelected, false},
        {"a target who now serves the acting nation",
         [](CommandWorld& w) { return plot<MuhonKousaku>(w, 103); }, Error::NotSelected, false},
        {"win over a head", [](CommandWorld& w) { return plot<Naiou>(w, 200); }, Error::IsMaster,
         false},
        {"distrust for a head's son",
         [](CommandWorld& w) {
             w.person(201)->setParentID(200);
             return plot<Gishin>(w, 201);
         },
         Error::IsNextMaster, false},
        {"money for a strike",
         [](CommandWorld& w) {
             // A strike costs 100, so 99 is one short; the 699 for lobbying further down is one
             // short of 700 in the same way.
             w.nation(1)->setMoney(99);
             return plot<ShuugekiDokumori>(w, 201);
         },
         Error::NotEnoughMoney, false},
        {"points for incitement",
         [](CommandWorld& w) {
             w.nation(1)->setPoint(4);
             return plot<MuhonKousaku>(w, 201);
         },
         Error::NotEnoughPoint, false},
        {"win over from a castle of 9",
         [](CommandWorld& w) {
             fillCastle10(w);
             return plot<Naiou>(w, 201);
         },
         Error::MaxHuman, true},
        {"strike from a castle of 9",
         [](CommandWorld& w) {
             fillCastle10(w);
             return plot<ShuugekiDokumori>(w, 201);
         },
         Error::MaxHuman, true},
        {"stir up from a castle of 9",
         [](CommandWorld& w) {
             fillCastle10(w);
             return castlePlot<MinshuuSendou>(w, 20);
         },
         Error::MaxHuman, true},
        {"a castle that is not there", [](CommandWorld& w) { return castlePlot<Karita>(w, 99); },
         Error::NotSelected, false},
        {"lobbying at fame 100",
         [](CommandWorld& w) -> Command::Command* {
             w.nation(1)->setFame(100);
             return w.preset(Nemawashi::create(1, 10, Role::Computer), {101});
         },
         Error::AlreadyMax, false},
        {"lobbying without money",
         [](CommandWorld& w) -> Command::Command* {
             w.nation(1)->setMoney(699);
             return w.preset(Nemawashi::create(1, 10, Role::Computer), {101});
         },
         Error::NotEnoughMoney, false},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        Command::Command* command = row.make(w);
        // Taken after make, which may already have changed funds, officers or states. An earlier
        // snapshot would differ for that reason alone, and resetDraws likewise drops any draws
        // recorded during the setup.
        const std::string before = w.snapshot();
        w.resetDraws();
        command->executeCommand();
        EXPECT_EQ(command->getPhase(), Phase::Error) << row.name;
        if (row.atStart) {
            EXPECT_EQ(command->getErrorMessage(), langText("CommandErrorMaxHuman")) << row.name;
        } else {
            EXPECT_EQ(command->getCommandError(), row.expected) << row.name;
        }
        EXPECT_EQ(w.snapshot(), before) << row.name;
        EXPECT_TRUE(CommandWorld::draws().empty()) << row.name;
        EXPECT_TRUE(w.services->journal().empty()) << row.name;
    }
}

// The limit counts officers present before the plot, so with 8 there winning over may start and
// leaves 9. The second plot then finishes from the castle at 9, where winning over would be
// refused.
TEST(Plots, CapacityAllowsEightAndTheSuspicionPlotIgnoresIt) {
    CommandWorld w;
    for (int id = 104; id < 108; ++id)
        w.addHuman(id, 1, 10);  // 8 officers
    w.person(201)->setAllegiance(0);
    auto* win = plot<Naiou>(w, 201);
    w.script({0, 5, 50});
    win->executeCommand();
    EXPECT_EQ(win->getPhase(), Phase::Finish);
    EXPECT_EQ(w.person(201)->getCastleID(), 10);  // 9 there now
    auto* distrust = plot<Gishin>(w, 202);
    w.script({50});
    distrust->executeCommand();
    EXPECT_EQ(distrust->getPhase(), Phase::Finish);
}

// The first draw decides against the chance, and only a success makes the second draw, which sets
// the new allegiance. That is why the failing row lists two ranges and the others three.
TEST(Plots, WinningOver) {
    struct Row {
        const char* name;
        int allegiance, intellect;
        std::vector<long> script;
        bool success;
        int allegianceAfter;
        std::vector<int> draws;
    };
    // Old allegiance picks the band: at 50 the result is 40 plus a draw of range 11, so 40 to 50;
    // at 51 and at 80 it is 10 plus a draw of range 10, so 10 to 19. In the last two rows the
    // chance is 0, and a roll equal to it still wins.
    const Row rows[] = {
        {"50 ends 40 to 50", 50, 50, {0, 10, 50}, true, 50, {100, 11, 100}},
        {"50 with the lowest draw", 50, 50, {0, 0, 50}, true, 40, {100, 11, 100}},
        {"51 ends 10 to 19", 51, 50, {0, 9, 50}, true, 19, {100, 10, 100}},
        {"chance 0 wins on 0", 80, 9, {0, 0, 50}, true, 10, {100, 10, 100}},
        {"chance 0 loses on 1", 80, 9, {1, 50}, false, 81, {100, 100}},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        w.person(201)->setAllegiance(static_cast<unsigned char>(row.allegiance));
        w.person(101)->setIntellect(static_cast<unsigned char>(row.intellect));
        w.person(201)->setPost(Human::HumanPost::Karou);
        auto* command = plot<Naiou>(w, 201);
        w.script(row.script);
        command->executeCommand();
        EXPECT_EQ(w.person(201)->getMasterID(), row.success ? 1 : 2) << row.name;
        if (row.success) {
            EXPECT_EQ(w.person(201)->getAllegiance(), row.allegianceAfter) << row.name;
            EXPECT_EQ(w.person(201)->getCastleID(), 10);
            EXPECT_EQ(w.person(201)->getPost(), Human::HumanPost::Karou);  // kept
        }
        EXPECT_EQ(CommandWorld::draws(), row.draws) << row.name;
        EXPECT_EQ(w.nation(1)->getMoney(), 4920);
        EXPECT_EQ(w.nation(1)->getPoint(), 97);
        EXPECT_TRUE(w.person(101)->getWork());
    }
}

TEST(Plots, Distrust) {
    struct Row {
        const char* name;
        Role role;
        int difficulty, intellect, allegiance;
        Human::HumanPost post;
        Human::HumanStatus state;
        int allegianceAfter;
    };
    // The agent's intellect sets the loss, 4 at 90 and 3 at 60, and illness lowers it: the ill
    // chief retainer's 4 becomes 2, so 50 falls to 48. At allegiance 3 a loss of 4 stops at 0
    // instead of going below.
    const Row rows[] = {
        {"value 4 at allegiance 3", Role::Computer, 2, 90, 3, Human::HumanPost::None,
         Human::HumanStatus::Normal, 0},
        {"value 3 at allegiance 3", Role::Computer, 2, 60, 3, Human::HumanPost::None,
         Human::HumanStatus::Normal, 0},
        {"an ill chief retainer's 4 gives 2", Role::Computer, 2, 90, 50, Human::HumanPost::Karou,
         Human::HumanStatus::UnhealthyA, 48},
        {"the computer is unscaled", Role::Computer, 1, 90, 50, Human::HumanPost::None,
         Human::HumanStatus::Normal, 46},
        {"the player at difficulty 1 doubles", Role::Player, 1, 90, 50, Human::HumanPost::None,
         Human::HumanStatus::Normal, 42},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        // The difficulty is set for computer rows as well. The row with difficulty 1 and the
        // computer role still loses 4, from 50 to 46, so the doubling depends on the command's
        // role; the player's row loses 8.
        w.setPlayer(1, row.difficulty);
        Human::Human* agent = w.person(101);
        agent->setIntellect(static_cast<unsigned char>(row.intellect));
        agent->setPost(row.post);
        agent->setState(row.state);
        w.person(201)->setAllegiance(static_cast<unsigned char>(row.allegiance));
        if (row.role == Role::Player) {
            w.startPlayer(Gishin::create(1, 10, Role::Player));
            w.step();
            ASSERT_NE(w.services->pending(), nullptr);
            EXPECT_EQ(w.services->pending()->officers,
                      w.officers({201}));  // the only officer next door
            // The target is picked first and the agent second; the price of 60 is checked on the
            // agent's picker.
            w.services->submitOfficers(w.officers({201}));
            w.step();
            EXPECT_EQ(w.services->pending()->rowType, Command::CommandServices::RowType::TYPE_B);
            EXPECT_EQ(w.services->pending()->baseMoney, 60);
            w.script({50});
            w.services->submitOfficers(w.officers({101}));
            w.step();
            const int value = row.allegiance - row.allegianceAfter;
            EXPECT_EQ(w.services->messages().back().text,
                      resultText(20, w.person(201)->getName(), w.person(201)->getName(), value));
            const auto& last = w.services->journal().back();
            EXPECT_EQ(last.kind, CallKind::Value);
            EXPECT_EQ(last.numbers, (std::vector<int>{20, 0, value}));
        } else {
            auto* command = plot<Gishin>(w, 201);
            w.script({50});
            command->executeCommand();
        }
        EXPECT_EQ(w.person(201)->getAllegiance(), row.allegianceAfter) << row.name;
    }
}

// Draws run in a fixed order: the guard with range 3, the kind with range 2, the roll against the
// chance, and a closing draw of range 100. A foiled strike skips the kind and the roll, hence {3,
// 100}.
TEST(Plots, StrikeDrawsAndTheCastleGuard) {
    struct Row {
        const char* name;
        int option;
        std::vector<long> script;
        Human::HumanStatus state;
        std::vector<int> draws;
        int text;
        bool inNoCastle = false;  // the target's castle is not there
    };
    // A guard draw of 0 foils the strike at option 3 but not at option 0, so the draw is made in
    // both cases and the option decides what it means. The kind is drawn before the chance is
    // tested, which is why the row with roll 56 still shows range 2.
    const Row rows[] = {
        {"foiled by the guard", 3, {0, 50}, Human::HumanStatus::Normal, {3, 100}, 21},
        {"a target in no castle has no guard",
         3,
         {0, 0, 10, 50},
         Human::HumanStatus::UnhealthyA,
         {3, 2, 100, 100},
         22,
         true},
        {"the guard misses, first kind",
         3,
         {1, 0, 10, 50},
         Human::HumanStatus::UnhealthyA,
         {3, 2, 100, 100},
         22},
        {"second kind", 0, {0, 1, 10, 50}, Human::HumanStatus::UnhealthyB, {3, 2, 100, 100}, 23},
        {"the roll above the chance",
         0,
         {0, 1, 56, 50},
         Human::HumanStatus::Normal,
         {3, 2, 100, 100},
         21},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        w.castle(20)->setOption(static_cast<unsigned char>(row.option));
        // Castle 20 keeps option 3 in this row, and the guard draw is the same 0 that foils the
        // first row. Moving the target to castle 99, which does not exist, is what lets the strike
        // go on.
        if (row.inNoCastle) w.person(201)->setCastleID(99);
        // Stored intellects 70 against 50: 20 / 2 + 50 / 2 + 5 = 40.
        w.person(101)->setIntellect(70);
        auto* command = plot<ShuugekiDokumori>(w, 201);
        w.script(row.script);
        command->executeCommand();
        EXPECT_EQ(w.person(201)->getState(), row.state) << row.name;
        EXPECT_EQ(CommandWorld::draws(), row.draws) << row.name;
        EXPECT_EQ(w.nation(1)->getMoney(), 4900) << row.name;
        EXPECT_TRUE(w.person(101)->getWork());
    }
}

// Success has two outcomes: the target founds a nation in an empty castle of his old one, or,
// where that cannot be done, leaves and becomes masterless. Failure and departure make the same
// draws, so the master afterwards has to tell them apart.
TEST(Plots, IncitementDepartsFromOneCastleAndRebelsInAnEmptyOne) {
    struct Row {
        const char* name;
        int allegiance;
        std::function<void(CommandWorld&)> setUp;
        std::vector<long> script;
        std::vector<int> draws;
        int masterAfter;
    };
    // At allegiance 21 a roll of 1 fails and 0 wins, while at 20 a roll of 1 already wins. The
    // five draws of the rebellion are the roll, the choice among 1 empty castle, fame, points and
    // a closing draw.
    const Row rows[] = {
        {"allegiance 21 fails on 1", 21, [](CommandWorld&) {}, {1, 50}, {100, 100}, 2},
        {"allegiance 21 succeeds only on 0: the castle of 21 is empty",
         21,
         [](CommandWorld&) {},
         {0, 0, 3, 4, 50},
         {100, 1, 15, 10, 100},
         4},
        {"one castle: departure",
         20,
         [](CommandWorld& w) { w.castle(21)->setNationID(3); },
         {1, 50},
         {100, 100},
         0},
        {"no empty castle: departure",
         20,
         [](CommandWorld& w) { w.addHuman(203, 2, 21); },
         {1, 50},
         {100, 100},
         0},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        // Emptying castle 21 comes before setUp, because two rows then rule out a rebellion: one
        // gives 21 to nation 3, the other puts officer 203 into it.
        w.person(202)->setCastleID(20);  // castle 21 stands empty
        w.person(201)->setAllegiance(static_cast<unsigned char>(row.allegiance));
        row.setUp(w);
        auto* command = plot<MuhonKousaku>(w, 201);
        w.script(row.script);
        command->executeCommand();
        EXPECT_EQ(command->getPhase(), Phase::Finish) << row.name;
        EXPECT_EQ(w.person(201)->getMasterID(), row.masterAfter) << row.name;
        EXPECT_EQ(CommandWorld::draws(), row.draws) << row.name;
        EXPECT_EQ(w.nation(1)->getMoney(), 4850) << row.name;
        if (row.masterAfter == 0) {
            // He was at 20, so leaving brings him down to 10, and he stays in castle 20.
            EXPECT_EQ(w.person(201)->getAllegiance(), 10) << row.name;
            EXPECT_EQ(w.person(201)->getCastleID(), 20) << row.name;
        }
        if (row.masterAfter == 4) {
            EXPECT_EQ(w.castle(21)->getNationID(), 4);
            EXPECT_EQ(w.nation(4)->getMoney(), 250);
            EXPECT_EQ(w.nation(4)->getFame(), 8);
            EXPECT_EQ(w.nation(4)->getPoint(), 9);
        }
    }
}

// The rebellion event founds nations through the same rule, without a command.
TEST(NewNation, FoundingANation) {
    struct Row {
        const char* name;
        std::function<void(CommandWorld&)> setUp;
        int newID;
        std::vector<int> followers;  // persons who move to castle 40
        std::vector<int> stay;       // faction members who stay, without faction
    };
    // Sets up faction 7 with 201 in it and size more members at castle 30, whose masters alternate
    // between nations 3 and 2: 700 serves 3, 701 serves 2. Followers therefore come from more than
    // one nation.
    auto faction = [](int size) {
        return [size](CommandWorld& w) {
            w.addFaction(7, 201);
            w.person(201)->setFactionID(7);
            for (int i = 0; i < size; ++i)
                w.addHuman(700 + i, i % 2 ? 2 : 3, 30)->setFactionID(7);
        };
    };
    // The new ID is the highest in use plus one, not the first gap: 3 + 1 = 4 with nations 1 to 3,
    // and 13 once a nation 12 is present. At most 8 members follow, in order, so 708, the ninth,
    // stays behind.
    const Row rows[] = {
        {"no faction: only the head", [](CommandWorld&) {}, 4, {}, {}},
        {"a faction of 10: 8 follow in order, 2 stay",
         faction(9),
         4,
         {700, 701, 702, 703, 704, 705, 706, 707},
         {708}},
        {"a faction holding a nation head: he stays",
         [faction](CommandWorld& w) {
             // Two members are added before 300, a nation's head, joins. The members follow, he
             // stays, and his faction is cleared all the same.
             faction(2)(w);
             w.person(300)->setFactionID(7);
         },
         4,
         {700, 701},
         {300}},
        {"the highest ID is 12 with gaps",
         [](CommandWorld& w) { w.addNation(12, 0, "Far"); },
         13,
         {},
         {}},
        {"records naming a reused ID are dropped",
         [](CommandWorld& w) {
             // ID 4 stands first in one record and second in the other, so a clean-up that looked
             // at only one side would leave a record behind to bind the new nation.
             w.addRelation(4, 1, 10, Diplomacy::DiplomacyState::Aliance);
             w.addRelation(2, 4, 10, Diplomacy::DiplomacyState::SubordinateSecond);
         },
         4,
         {},
         {}},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        row.setUp(w);
        Human::Human* head = w.person(201);
        head->setPost(Human::HumanPost::Karou);
        head->setWork(true);
        // Two values are enough, since without a command there is no roll and no choice of castle:
        // 3 gives fame 8 and 4 gives 9 points.
        w.script({3, 4});
        // The last argument becomes the new nation's money, checked below as 300.
        MuhonKousaku::createNewNation(w.pipe.get(), head, w.castle(40), 300);
        Nation::Nation* founded = w.nation(row.newID);
        ASSERT_NE(founded, nullptr) << row.name;
        EXPECT_EQ(CommandWorld::draws(), (std::vector<int>{15, 10})) << row.name;
        EXPECT_EQ(founded->getName(), "Family201") << row.name;
        EXPECT_EQ(founded->getFame(), 8);
        EXPECT_EQ(founded->getPoint(), 9);
        EXPECT_EQ(founded->getMoney(), 300);
        EXPECT_EQ(founded->getHeadID(), 201);
        EXPECT_EQ(w.castle(40)->getNationID(), row.newID);
        EXPECT_EQ(head->getMasterID(), row.newID);
        EXPECT_EQ(head->getCastleID(), 40);
        EXPECT_EQ(head->getFactionID(), 0);
        EXPECT_EQ(head->getPost(), Human::HumanPost::Karou);
        EXPECT_TRUE(head->getWork());
        for (int id : row.followers) {
            EXPECT_EQ(w.person(id)->getCastleID(), 40) << row.name << " " << id;
            EXPECT_EQ(w.person(id)->getMasterID(), row.newID) << row.name << " " << id;
            EXPECT_EQ(w.person(id)->getFactionID(), 0);
        }
        for (int id : row.stay) {
            EXPECT_EQ(w.person(id)->getCastleID(), 30) << row.name << " " << id;
            EXPECT_NE(w.person(id)->getMasterID(), row.newID) << row.name << " " << id;
            EXPECT_EQ(w.person(id)->getFactionID(), 0);
        }
        // Those who stay lose their faction ID along with the record; otherwise they would refer
        // to a faction that no longer exists.
        EXPECT_EQ(w.factions()->getFactionByID(7), nullptr);
        for (int i = 0; i < w.relations()->getCount(); ++i) {
            auto* d = w.relations()->getAliance(static_cast<unsigned>(i));
            EXPECT_NE(d->getNationID(), row.newID) << row.name;
            EXPECT_NE(d->getNationID2(), row.newID) << row.name;
        }
        EXPECT_TRUE(w.services->journal().empty());
    }
}

// One table covers stirring up a town and burning crops. They share prices, draws and the size of
// the loss but not the border for success: at option 0 the first needs a draw of 2, where 1 is
// enough for the second.
TEST(Plots, CastlePlotOutcomes) {
    struct Row {
        const char* name;
        bool minshuu;
        int option;
        long r;
        int value, intellect;
        Human::HumanPost post;
        Human::HumanStatus state;
        int valueAfter, reported;  // reported -1: failed
    };
    // At option 3 even a 2 fails for both. Intellect 50 costs the castle 6 and 80 costs 9; where
    // only 3 are left the value stops at 0 and the message reports 3, what was actually lost, not
    // 9.
    const Row rows[] = {
        {"stir up fails on 1", true, 0, 1, 50, 50, Human::HumanPost::None,
         Human::HumanStatus::Normal, 50, -1},
        {"stir up succeeds on 2", true, 0, 2, 50, 50, Human::HumanPost::None,
         Human::HumanStatus::Normal, 44, 6},
        {"stir up on 2 against option 3", true, 3, 2, 50, 50, Human::HumanPost::None,
         Human::HumanStatus::Normal, 50, -1},
        {"crops fail on 0", false, 0, 0, 50, 50, Human::HumanPost::None, Human::HumanStatus::Normal,
         50, -1},
        {"crops burn on 1", false, 0, 1, 50, 50, Human::HumanPost::None, Human::HumanStatus::Normal,
         44, 6},
        {"crops on 2 against option 3", false, 3, 2, 50, 50, Human::HumanPost::None,
         Human::HumanStatus::Normal, 50, -1},
        {"a loss of 9 against 3 reports 3", true, 0, 2, 3, 80, Human::HumanPost::None,
         Human::HumanStatus::Normal, 0, 3},
        {"a loss equal to the value", false, 0, 1, 9, 80, Human::HumanPost::None,
         Human::HumanStatus::Normal, 0, 9},
        {"an ill chief retainer of 95 costs 5", true, 0, 2, 50, 95, Human::HumanPost::Karou,
         Human::HumanStatus::UnhealthyB, 45, 5},
    };
    for (const Row& row : rows) {
        CommandWorld w;
        w.castle(20)->setOption(static_cast<unsigned char>(row.option));
        w.castle(20)->setTownValue(row.value);
        w.castle(20)->setFarms(static_cast<unsigned char>(row.value));
        w.person(101)->setIntellect(static_cast<unsigned char>(row.intellect));
        w.person(101)->setPost(row.post);
        w.person(101)->setState(row.state);
        Command::Command* command;
        if (row.minshuu) {
            command = w.startPlayer(MinshuuSendou::create(1, 10, Role::Player));
        } else {
            command = w.startPlayer(Karita::create(1, 10, Role::Player));
        }
        w.step();
        ASSERT_NE(w.services->pending(), nullptr);
        // Neighbours not owned by the nation: 20 and the ownerless 40.
        EXPECT_EQ(w.services->pending()->castleIDs, (std::vector<int>{20, 40}));
        w.services->submitCastles({20});
        w.step();
        w.script({row.r, 50});
        w.services->submitOfficers(w.officers({101}));
        w.step();
        EXPECT_EQ(command->getPhase(), Phase::Finish);
        const int after = row.minshuu ? w.castle(20)->getTownValue() : w.castle(20)->getFarms();
        EXPECT_EQ(after, row.valueAfter) << row.name;
        // One draw of range 3 decides, and the draw of range 100 follows on success and failure
        // alike.
        EXPECT_EQ(CommandWorld::draws(), (std::vector<int>{3, 100})) << row.name;
        EXPECT_EQ(w.nation(1)->getMoney(), 4920) << row.name;
        EXPECT_EQ(w.nation(1)->getPoint(), 96) << row.name;
        const auto message = w.services->messages().back();
        // The texts come in pairs, failure first: 27 and 28 for stirring up, 29 and 30 for crops.
        const int failText = row.minshuu ? 27 : 29;
        if (row.reported < 0) {
            EXPECT_EQ(message.text, resultText(failText, "Castle20")) << row.name;
            EXPECT_EQ(message.colour, Command::Colour::Red);
        } else {
            EXPECT_EQ(message.text, resultText(failText + 1, "Castle20", row.reported)) << row.name;
            EXPECT_EQ(message.colour, Command::Colour::Green);
        }
        // Only the stirring up shows the prompt.
        EXPECT_EQ(w.services->messages().size(), row.minshuu ? 2u : 1u) << row.name;
    }
}

// Nine officers stop stirring up, winning over and striking at the start, but not this plot.
TEST(Plots, CropBurningRunsFromAFullCastle) {
    CommandWorld w;
    fillCastle10(w);
    auto* command = castlePlot<Karita>(w, 20);
    w.script({1, 50});
    command->executeCommand();
    EXPECT_EQ(command->getPhase(), Phase::Finish);
}

// The chance for intellect 80 and government 70 is 55: a roll of 55 still wins and 56 loses. At
// fame 99 one more point reaches 100, the value at which Refusals shows lobbying turned down.
TEST(Plots, Lobbying) {
    struct Row {
        long roll;
        int fame;
        bool success;
    };
    const Row rows[] = {{55, 40, true}, {56, 40, false}, {0, 99, true}};
    for (const Row& row : rows) {
        CommandWorld w;
        w.nation(1)->setFame(static_cast<unsigned char>(row.fame));
        w.person(101)->setIntellect(80);
        w.person(101)->setGovernment(70);
        w.startPlayer(Nemawashi::create(1, 10, Role::Player));
        w.step();
        ASSERT_NE(w.services->pending(), nullptr);
        EXPECT_EQ(w.services->pending()->choice, Command::CommandServices::Choice::Multiple);
        // Three values for three draws of range 100; the first is the roll compared with the
        // chance, the other two are drawn on failure as well.
        w.script({row.roll, 50, 50});
        w.services->submitOfficers(w.officers({101, 102}));
        w.step();
        EXPECT_EQ(int(w.nation(1)->getFame()), row.fame + (row.success ? 1 : 0)) << row.roll;
        EXPECT_EQ(w.nation(1)->getMoney(), 4300);  // once, for two chosen
        EXPECT_EQ(w.nation(1)->getPoint(), 95);
        EXPECT_TRUE(w.person(101)->getWork());
        // Both officers are accepted, but only 101, the first, is marked as having worked.
        EXPECT_FALSE(w.person(102)->getWork());
        EXPECT_EQ(CommandWorld::draws(), (std::vector<int>{100, 100, 100}));
        EXPECT_EQ(w.services->messages().back().text, resultText(row.success ? 32 : 31, 1));
        EXPECT_EQ(w.services->countCalls(CallKind::Achievement), row.success ? 1 : 0);
    }
}

}  // namespace
}  // namespace Zandrel::Vantora::CommandTest
