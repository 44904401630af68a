/*
 * Runs every command of the catalogue once in the computer role and checks that it ends well,
 * changes the world, makes exactly the expected screen calls and leaves no object behind. A table
 * keyed by class name gives each command its world changes, presets, scripted random values and
 * expected calls. The loop walks the catalogue and not the table, so a catalogue entry without a
 * row fails. The order within a pass matters: set up, count live objects, create, preset,
 * snapshot, script, execute, compare, drain, count again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "command/CommandCatalog.h"
#include "command/Diplomacy.h"
#include "command/Gungi.h"
#include "command/Personnel.h"
#include "command/Plots.h"
#include "game/command/CommandWorld.h"

namespace Zandrel::Vantora::CommandTest {
namespace {

// For each command of the catalogue: the world it needs, the presets the
// factory makes and the screen calls the command makes in both roles.
struct Preset {
    // Runs before the live objects are counted, so what it adds to the world is not taken for a
    // leak of the command.
    std::function<void(CommandWorld&)> setUp;
    // Runs after that count but before the snapshot, so its own changes cannot pass for an effect
    // of executeCommand.
    std::function<void(CommandWorld&, Command::Command*)> preset;
    // Handed to the world before execution as the results of the random draws, in the order the
    // command draws them.
    std::vector<long> script;
    // Compared as a whole vector: a missing, extra or reordered call fails.
    std::vector<CallKind> screenCalls;
};

// The cast is unchecked, so T must fit the class the catalogue creates for the row; a wrong T is
// undefined behaviour.
template <class T>
std::function<void(CommandWorld&, Command::Command*)> officer(int id) {
    return [id](CommandWorld& w, Command::Command* c) { w.preset(static_cast<T*>(c), {id}); };
}

template <class T>
std::function<void(CommandWorld&, Command::Command*)> nationTarget(int target) {
    return [target](CommandWorld& w, Command::Command* c) {
        w.preset(c, {101});
        static_cast<T*>(c)->setTargetNationID(target);
    };
}

template <class T>
std::function<void(CommandWorld&, Command::Command*)> humanTarget(int target) {
    return [target](CommandWorld& w, Command::Command* c) {
        w.preset(c, {101});
        static_cast<T*>(c)->setTargetHumanID(target);
    };
}

template <class T>
std::function<void(CommandWorld&, Command::Command*)> castleTarget(int target) {
    return [target](CommandWorld& w, Command::Command* c) {
        // The target is in place before w.preset runs, the reverse of nationTarget and
        // humanTarget, so preset can already see it.
        static_cast<T*>(c)->setTargetCastleID(target);
        w.preset(c, {101});
    };
}

// Every class of the catalogue runs in the computer role with nothing but
// the headless services: no scene, no application. It changes the world
// and shows nothing beyond the calls its rules make in both roles.
TEST(ComputerRole, EveryCommandRunsWithoutAScene) {
    using K = CallKind;
    auto none = [](CommandWorld&) {};
    // In the DoumeiTeiketsu row the script 0, 50, 0 ends with the roll against the alliance's
    // chance, and 0 is low enough to be accepted.
    const std::map<std::string, Preset> presets = {
        {"Shirofushin", {none, officer<Command::Command>(101), {50, 1}, {}}},
        {"HyourouBichiku", {none, officer<Command::Command>(101), {50, 1}, {}}},
        {"MachiToushi", {none, officer<Command::Command>(101), {50, 1}, {}}},
        {"Nousagyou", {none, officer<Command::Command>(101), {50, 1}, {}}},
        {"Koueki", {none, officer<Command::Command>(101), {50}, {}}},
        {"ShijiJyoushou", {none, officer<Command::Command>(101), {50, 1}, {}}},
        {"Tyouhei",
         {[](CommandWorld& w) { w.nation(1)->setFame(100); },
          officer<Command::Command>(101),
          {},
          {}}},
        {"Renpei", {none, officer<Command::Command>(101), {50}, {}}},
        {"Gungi", {none, castleTarget<Command::Gungi>(20), {}, {}}},
        {"Shinkou",
         {[](CommandWorld& w) { w.person(101)->setToCastleID(30); },
          [](CommandWorld&, Command::Command* c) {
              // No officers are preset here; person 101 already carries castle 30 as his
              // destination from the set-up, and the command gets the same castle as its target.
              static_cast<Command::Shinkou*>(c)->setTargetCastleID(30);
          },
          {},
          {}}},
        {"Move", {none, castleTarget<Command::Move>(11), {}, {}}},
        {"Touyou",
         {none,
          [](CommandWorld& w, Command::Command* c) {
              static_cast<Command::Touyou*>(c)->setTargetHumanID(500);
              w.preset(c, {101});
          },
          {0, 50},
          {K::RelationMap, K::RouninnMap}}},
        {"Kaiko",
         {none,
          officer<Command::Command>(103),
          {},
          {K::RouninnMap, K::RelationMap, K::RouninnMap}}},
        {"Houroku", {none, officer<Command::Command>(101), {}, {}}},
        {"Karou", {none, officer<Command::Command>(101), {}, {}}},
        {"Gunshi", {none, officer<Command::Command>(101), {}, {}}},
        {"Kankeikaizen", {none, nationTarget<Command::Kankeikaizen>(2), {0, 50}, {}}},
        {"DoumeiTeiketsu",
         {none, nationTarget<Command::DoumeiTeiketsu>(2), {0, 50, 0}, {K::RelationMap}}},
        {"DoumeiHaki",
         {[](CommandWorld& w) {
              // Record 0 is the pair of nations 1 and 2. It has to be an alliance first, since
              // breaking a normal pair is refused.
              w.relations()->getAliance(0)->setDiplomacyState(Diplomacy::DiplomacyState::Aliance);
          },
          nationTarget<Command::DoumeiHaki>(2),
          {50},
          {K::RouninnMap, K::RelationMap}}},
        {"ZyuzokuYoukyu",
         {[](CommandWorld& w) {
              // Twenty castles satisfy the demand's castle rule against a target with two; with
              // ten the demand would be doomed.
              w.ownCastles(1, 20);
              w.relations()->getAliance(0)->setDiplomacyState(Diplomacy::DiplomacyState::Aliance);
          },
          nationTarget<Command::ZyuzokuYoukyu>(2),
          {0, 0, 50},
          {K::RelationMap, K::Achievement, K::RelationMap}}},
        {"ZyuzokuHaki",
         {[](CommandWorld& w) {
              // SubordinateFirst makes the first nation of the record, 1, the vassal of the
              // second, so nation 1 has a master to leave.
              w.relations()->getAliance(0)->setDiplomacyState(
                  Diplomacy::DiplomacyState::SubordinateFirst);
          },
          nationTarget<Command::ZyuzokuHaki>(2),
          {50},
          {K::RelationMap}}},
        {"ShinkaYoukyu",
         {[](CommandWorld& w) {
              w.ownCastles(1, 20);
              // The opposite tie: nation 2 serves nation 1, the state an annexation requires.
              w.relations()->getAliance(0)->setDiplomacyState(
                  Diplomacy::DiplomacyState::SubordinateSecond);
          },
          nationTarget<Command::ShinkaYoukyu>(2),
          {0, 0, 50},
          {K::Achievement, K::RelationMap}}},
        {"Naiou", {none, humanTarget<Command::Naiou>(201), {0, 0, 50}, {}}},
        {"Gishin", {none, humanTarget<Command::Gishin>(201), {50}, {}}},
        {"ShuugekiDokumori",
         {none, humanTarget<Command::ShuugekiDokumori>(201), {0, 0, 0, 50}, {}}},
        {"MuhonKousaku",
         {[](CommandWorld& w) { w.person(201)->setAllegiance(10); },
          humanTarget<Command::MuhonKousaku>(201),
          {0, 0, 50},
          {K::RouninnMap, K::RelationMap}}},
        {"MinshuuSendou", {none, castleTarget<Command::MinshuuSendou>(20), {2, 50}, {}}},
        {"Karita", {none, castleTarget<Command::Karita>(20), {2, 50}, {}}},
        {"Nemawashi", {none, officer<Command::Command>(101), {0, 50, 50}, {K::Achievement}}},
    };
    for (const auto& entry : Command::CommandCatalog::entries()) {
        auto found = presets.find(entry.className);
        // ASSERT leaves the whole test here, which keeps the code below from dereferencing end().
        ASSERT_NE(found, presets.end()) << entry.className;
        const Preset& p = found->second;
        CommandWorld w;
        w.setPlayer(0);  // the all-computer run: no player's nation
        p.setUp(w);
        // Taken between set-up and creation: the command and whatever it allocates must be gone
        // again by the end.
        const long live = eng::Ref::liveCount();
        Command::Command* command = entry.starter(1, 10, Role::Computer);
        ASSERT_NE(command, nullptr) << entry.className;
        p.preset(w, command);
        const std::string before = w.snapshot();
        w.script(p.script);
        command->executeCommand();
        EXPECT_TRUE(command->getPhase() == Phase::Finish || command->getPhase() == Phase::Wait)
            << entry.className;
        EXPECT_NE(w.snapshot(), before) << entry.className;
        std::vector<CallKind> calls;
        for (const auto& call : w.services->journal())
            calls.push_back(call.kind);
        EXPECT_EQ(calls, p.screenCalls) << entry.className;
        w.services->endBattle();  // the invasion's unseen battle
        // Autoreleased objects stay counted until the pool drains, so the count is compared after
        // it, and after the battle has ended.
        eng::AutoreleasePool::instance().drain();
        EXPECT_EQ(eng::Ref::liveCount(), live) << entry.className;
    }
}

}  // namespace
}  // namespace Zandrel::Vantora::CommandTest
