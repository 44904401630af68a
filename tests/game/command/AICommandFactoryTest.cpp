// The computer's command factory: every function makes its class in the
// computer role, with the castle, the officer and the target preset, and
// nothing validated or executed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "command/AICommandFactory.h"
#include "command/Diplomacy.h"
#include "command/Domestic.h"
#include "command/Gungi.h"
#include "command/Personnel.h"
#include "command/Plots.h"
#include "command/Tyouhei.h"
#include "game/command/CommandWorld.h"

namespace Zandrel::Vantora::CommandTest {
namespace {

using Factory = Command::AICommandFactory;

// Officer 110 of nation 1 stands at castle 11.
constexpr int kNation = 1;
constexpr int kOfficer = 110;
// Different from the castle 7 handed to the domestic orders, so a command that took its castle
// from the wrong source shows up.
constexpr int kOfficerCastle = 11;

// One row for one factory function: how to call it, and the class, castle and target that must
// come out.
struct PresetCase {
    const char* name;
    // The other arguments are fixed inside the lambda and the officer is left open, so the same
    // row can be made once with an officer and once with null.
    std::function<Command::Command*(Human::Human*)> make;
    // A reference is enough, because the object that typeid yields lives until the program ends.
    const std::type_info& type;
    int castle;
    // The preset target as the command reports it; -1 for a command without one.
    std::function<int(Command::Command*)> target;
    int expectedTarget;
};

// T has to be the class that the row's function makes: static_cast does not check it, and a wrong
// T would read through the wrong type.
template <class T>
std::function<int(Command::Command*)> nationTarget() {
    return [](Command::Command* c) { return static_cast<T*>(c)->getTargetNationID(); };
}
// For commands aimed at a person. The id is read back from the command itself, so it shows what
// the factory stored and not merely what it was given.
template <class T>
std::function<int(Command::Command*)> humanTarget() {
    return [](Command::Command* c) { return static_cast<T*>(c)->getTargetHumanID(); };
}
// The target castle is not the castle the command is given from: agitation is aimed at 20 while
// its own castle is the officer's, 11.
template <class T>
std::function<int(Command::Command*)> castleTarget() {
    return [](Command::Command* c) { return static_cast<T*>(c)->getTargetCastleID(); };
}
// Stands in for commands without a target. Its -1 equals the row's expected -1, so they pass
// through the same check as the others without a special case.
int none(Command::Command*) {
    return -1;
}

// Runs all rows against one world and one officer. This works because making a command changes
// nothing: the officer is still at castle 11 for the last row as he was for the first.
TEST(AICommandFactory, EveryFunctionPresetsItsClassCastleOfficerAndTarget) {
    CommandWorld world;
    // Two sources of the castle are told apart here. The six domestic rows are given 7 and must
    // keep it although the officer is at 11; the rows after them are given no castle of their own
    // and must take the officer's. Targets use separate ids for a nation (3), a person (201 or
    // 500) and a castle (12 or 20).
    const std::vector<PresetCase> cases = {
        // The six domestic orders keep the castle given, wherever the officer is.
        {"castle works", [](Human::Human* h) { return Factory::createShiroFushin(kNation, 7, h); },
         typeid(Command::Shirofushin), 7, none, -1},
        {"provisions", [](Human::Human* h) { return Factory::createHyourouBichiku(kNation, 7, h); },
         typeid(Command::HyourouBichiku), 7, none, -1},
        {"town", [](Human::Human* h) { return Factory::createMachiToushi(kNation, 7, h); },
         typeid(Command::MachiToushi), 7, none, -1},
        {"farms", [](Human::Human* h) { return Factory::createNousagyou(kNation, 7, h); },
         typeid(Command::Nousagyou), 7, none, -1},
        {"trade", [](Human::Human* h) { return Factory::createKoueki(kNation, 7, h); },
         typeid(Command::Koueki), 7, none, -1},
        {"approval", [](Human::Human* h) { return Factory::createShijijyoushou(kNation, 7, h); },
         typeid(Command::ShijiJyoushou), 7, none, -1},
        {"relations", [](Human::Human* h) { return Factory::createKankeiKaizen(kNation, 3, h); },
         typeid(Command::Kankeikaizen), kOfficerCastle, nationTarget<Command::Kankeikaizen>(), 3},
        {"alliance", [](Human::Human* h) { return Factory::createDoumeiTeiketsu(kNation, 3, h); },
         typeid(Command::DoumeiTeiketsu), kOfficerCastle, nationTarget<Command::DoumeiTeiketsu>(),
         3},
        {"end alliance", [](Human::Human* h) { return Factory::createDoumeiHaki(kNation, 3, h); },
         typeid(Command::DoumeiHaki), kOfficerCastle, nationTarget<Command::DoumeiHaki>(), 3},
        {"vassalage", [](Human::Human* h) { return Factory::createZyuuzoku(kNation, 3, h); },
         typeid(Command::ZyuzokuYoukyu), kOfficerCastle, nationTarget<Command::ZyuzokuYoukyu>(), 3},
        {"end vassalage",
         [](Human::Human* h) { return Factory::createZyuuzokuHaki(kNation, 3, h); },
         typeid(Command::ZyuzokuHaki), kOfficerCastle, nationTarget<Command::ZyuzokuHaki>(), 3},
        {"annexation", [](Human::Human* h) { return Factory::createShinka(kNation, 3, h); },
         typeid(Command::ShinkaYoukyu), kOfficerCastle, nationTarget<Command::ShinkaYoukyu>(), 3},
        {"betrayal", [](Human::Human* h) { return Factory::createNaiou(kNation, 201, h); },
         typeid(Command::Naiou), kOfficerCastle, humanTarget<Command::Naiou>(), 201},
        {"suspicion", [](Human::Human* h) { return Factory::createGishin(kNation, 201, h); },
         typeid(Command::Gishin), kOfficerCastle, humanTarget<Command::Gishin>(), 201},
        {"assassination",
         [](Human::Human* h) { return Factory::createShuugekiDokumori(kNation, 201, h); },
         typeid(Command::ShuugekiDokumori), kOfficerCastle,
         humanTarget<Command::ShuugekiDokumori>(), 201},
        {"agitation", [](Human::Human* h) { return Factory::createMinshuuSendou(kNation, 20, h); },
         typeid(Command::MinshuuSendou), kOfficerCastle, castleTarget<Command::MinshuuSendou>(),
         20},
        {"crop raid", [](Human::Human* h) { return Factory::createKarita(kNation, 20, h); },
         typeid(Command::Karita), kOfficerCastle, castleTarget<Command::Karita>(), 20},
        {"groundwork", [](Human::Human* h) { return Factory::createNemawashi(kNation, h); },
         typeid(Command::Nemawashi), kOfficerCastle, none, -1},
        {"move", [](Human::Human* h) { return Factory::createMove(kNation, 12, h); },
         typeid(Command::Move), kOfficerCastle, castleTarget<Command::Move>(), 12},
        {"recruit", [](Human::Human* h) { return Factory::createTouyou(kNation, 500, h); },
         typeid(Command::Touyou), kOfficerCastle, humanTarget<Command::Touyou>(), 500},
        {"stipend", [](Human::Human* h) { return Factory::createHouroku(kNation, h); },
         typeid(Command::Houroku), kOfficerCastle, none, -1},
        {"chief retainer", [](Human::Human* h) { return Factory::createKarou(kNation, h); },
         typeid(Command::Karou), kOfficerCastle, none, -1},
        {"strategist", [](Human::Human* h) { return Factory::createGunshi(kNation, h); },
         typeid(Command::Gunshi), kOfficerCastle, none, -1},
        {"conscription",
         [](Human::Human* h) { return Factory::createTyouhei(kNation, 50.0f, h, nullptr); },
         typeid(Command::Tyouhei), kOfficerCastle, none, -1},
        {"drill", [](Human::Human* h) { return Factory::createRenpei(kNation, h); },
         typeid(Command::Renpei), kOfficerCastle, none, -1},
        {"war council", [](Human::Human* h) { return Factory::createGungi(kNation, 20, h); },
         typeid(Command::Gungi), kOfficerCastle, castleTarget<Command::Gungi>(), 20},
    };
    Human::Human* officer = world.person(kOfficer);
    // Guards the table: if the world placed the officer elsewhere, the rows that expect his castle
    // would fail for a reason that has nothing to do with the factory.
    ASSERT_EQ(officer->getCastleID(), kOfficerCastle);
    // The number of draws so far is the yardstick, so draws made while the world was built do not
    // count against the factory.
    const std::size_t drawsBefore = CommandWorld::draws().size();
    for (const PresetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Command::Command* command = c.make(officer);
        // Stops the test on null, as the next line dereferences the command.
        ASSERT_NE(command, nullptr);
        // On a polymorphic object typeid gives the class it was really made as, so the match is
        // exact; a class derived from the expected one would fail, which a dynamic_cast would let
        // through.
        EXPECT_EQ(typeid(*command), c.type);
        EXPECT_EQ(command->getRole(), Role::Computer);
        EXPECT_EQ(command->getCommandCastleID(), c.castle);
        // Compared as a whole list, so the officer must be in it once and nobody beside him.
        EXPECT_EQ(command->getSelectedContainer(), std::vector<Human::Human*>{officer});
        EXPECT_EQ(command->getPhase(), Phase::None);
        // The new command hangs on no node yet; putting it into a scene or executing it is left to
        // the caller.
        EXPECT_EQ(command->getParent(), nullptr);
        EXPECT_EQ(c.target(command), c.expectedTarget);
        // Nothing validated or executed: no draw, no cost.
        EXPECT_EQ(CommandWorld::draws().size(), drawsBefore);
        // A missing officer makes no command.
        EXPECT_EQ(c.make(nullptr), nullptr);
    }
}

// An invasion is made without an officer, so there is nobody to take a castle from: the command's
// castle is 0 and its list of officers is empty, while the target castle 20 is stored as usual.
TEST(AICommandFactory, TheInvasionHasNoOfficerCastleZeroAndKeepsItsCallback) {
    CommandWorld world;
    int ended = 0;
    Command::Shinkou* invasion = Factory::createShinkou(kNation, 20, [&] { ++ended; });
    ASSERT_NE(invasion, nullptr);
    EXPECT_EQ(invasion->getCommandCastleID(), 0);
    EXPECT_EQ(invasion->getTargetCastleID(), 20);
    EXPECT_TRUE(invasion->getSelectedContainer().empty());
    EXPECT_EQ(invasion->getRole(), Role::Computer);
    // Checked before the call below, which needs a callback that is set.
    ASSERT_TRUE(invasion->getBattleEndCallback());
    // The first parentheses fetch the callback, the second call it. The counter going from 0 to
    // exactly 1 shows both that the given function was kept and that making the command had not
    // already called it.
    invasion->getBattleEndCallback()();
    EXPECT_EQ(ended, 1);
}

// The castle is copied as a number when the command is made, while the officer is kept by pointer.
// A command held back for later therefore still names the castle he stood at when it was made.
TEST(AICommandFactory, TheCastleIsTheOfficersWhenTheCommandIsMade) {
    CommandWorld world;
    Human::Human* officer = world.person(kOfficer);
    Command::Move* move = Factory::createMove(kNation, 12, officer);
    ASSERT_NE(move, nullptr);
    // Moves the officer from 11 to 10 after the command exists; reading his castle late would give
    // 10.
    officer->setCastleID(10);
    EXPECT_EQ(move->getCommandCastleID(), kOfficerCastle);
    EXPECT_EQ(move->getSelectedContainer(), std::vector<Human::Human*>{officer});
}

// The new list takes the place of the preset officer rather than joining him: the drill is made
// with 110 and ends with 101 and 102 alone.
TEST(AICommandFactory, SeveralOfficersAreHandedOverAsACopy) {
    CommandWorld world;
    Command::Renpei* drill = Factory::createRenpei(kNation, world.person(kOfficer));
    ASSERT_NE(drill, nullptr);
    std::vector<Human::Human*> list = {world.person(101), world.person(102)};
    Factory::setMultiHuman(drill, list);
    // Emptying the caller's list must not reach the command. The list is what is copied; its
    // entries still point to the same persons in the world.
    list.clear();
    EXPECT_EQ(drill->getSelectedContainer(),
              (std::vector<Human::Human*>{world.person(101), world.person(102)}));
}

}  // namespace
}  // namespace Zandrel::Vantora::CommandTest
