/*
 * Tests the command menu that opens over a castle of the player: which group of buttons shows,
 * what each button does and when a command may start. The fixture taps the castle and replaces the
 * plate's starter with one that only records the request, so most tests see what would be started
 * without running it. Expected commands come from the catalog, looked up by group name and button
 * number. One test puts a real starter in place to follow a command into the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapSceneFixture.h"
#include "command/Command.h"
#include "command/CommandCatalog.h"
#include "lib/ResourceConstants.h"
#include "turn/NationTurnCycle.h"
#include "ui/dialog/CastleInfoDialog.h"
#include "ui/dialog/CountryInfoDialog.h"
#include "ui/dialog/FactionInfoDialog.h"
#include "ui/dialog/HumanInfoDialog.h"
#include "ui/dialog/NationInfoDialog.h"
#include "ui/main/CommandPlate.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::GameTest {
namespace {

using Vantora::Command::CommandCatalog;
using Vantora::MainUI::CommandPlate;

// The order matters: the index is the type number given to setVisibleByType, and button b of Main
// opens group b. The names are also parts of node paths, so their spelling has to match the nodes,
// "Millitary" included.
const std::vector<std::string> kGroups = {"Main",  "Government", "Diplomacy", "Strategy",
                                          "Human", "Millitary",  "Info"};
// Runs parallel to kGroups. In every group but Main the last button leads back to Main, so
// Government has six commands and one way back.
const std::vector<int> kButtons = {6, 7, 7, 8, 7, 5, 6};

class CommandMenu : public MapScene {
protected:
    void SetUp() override {
        MapScene::SetUp();
        // A fatal failure in the base SetUp returns only from that function. Without this check
        // the code below would go on with a scene that may not be ready.
        if (HasFatalFailure()) return;
        // The plate is found by its type, not by a name.
        for (eng::Node* child : scene->getChildren()) {
            if (auto* p = dynamic_cast<CommandPlate*>(child)) plate = p;
        }
        ASSERT_NE(plate, nullptr);
        kiyosu = castleNamed("清洲城");
        // The cycle may not exist in the first frames, so it is tested for null before it is asked
        // for the turn.
        ASSERT_TRUE(d.until([&] { return cycle() && cycle()->isPlayerTurn(); }, 300));
        ASSERT_TRUE(tapCastle(kiyosu->getCastleID())) << d.lastError();
        ASSERT_TRUE(d.shown("~/CommandPlate"));
        // Set only after the menu is open. Returning null tells the plate that no command was
        // made, and the cast gives the lambda the pointer type the starter needs.
        plate->setStarter([this](const CommandCatalog::Entry& entry, int nation, int castle) {
            started.push_back({entry.className, nation, castle});
            return static_cast<Vantora::Command::Command*>(nullptr);
        });
    }
    Vantora::Turn::NationTurnCycle* cycle() {
        return dynamic_cast<Vantora::Turn::NationTurnCycle*>(
            scene->getChildByName(Vantora::Resource::kNodeTurnCycle));
    }
    // Collects the visible groups in the order of kGroups. Comparing the result with a list of one
    // name proves at the same time that the other groups are hidden.
    std::vector<std::string> shownGroups() {
        std::vector<std::string> names;
        for (const std::string& g : kGroups) {
            if (d.shown("~/CommandPlate/Panel/" + g)) names.push_back(g);
        }
        return names;
    }
    // One recorded request. The defaulted comparison lets whole lists of them be compared.
    struct Start {
        std::string className;
        int nation;
        int castle;
        bool operator==(const Start&) const = default;
    };
    CommandPlate* plate = nullptr;
    Vantora::Castle::Castle* kiyosu = nullptr;
    std::vector<Start> started;
};

TEST_F(CommandMenu, OneGroupShowsAtATimeWithItsHelpButton) {
    EXPECT_EQ(shownGroups(), std::vector<std::string>{"Main"});
    // Types 0 to 6 are the seven groups, and 7 is one past the end. Help belongs to Main alone,
    // and Help2 to everything else.
    for (int type = 0; type <= 7; ++type) {
        plate->setVisibleByType(type);
        d.frames(1);
        shot("menu" + std::to_string(type) + ".png");
        if (type < 7) {
            EXPECT_EQ(shownGroups(), std::vector<std::string>{kGroups[type]}) << type;
            EXPECT_EQ(d.shown("~/CommandPlate/Panel/Help"), type == 0) << type;
            EXPECT_EQ(d.shown("~/CommandPlate/Panel/Help2"), type != 0) << type;
        } else {
            // Outside the types: nothing shows, the help buttons stay.
            EXPECT_TRUE(shownGroups().empty());
            EXPECT_FALSE(d.shown("~/CommandPlate/Panel/Help"));
            EXPECT_TRUE(d.shown("~/CommandPlate/Panel/Help2"));
        }
    }
}

TEST_F(CommandMenu, EveryButtonDoesItsPart) {
    int commands = 0;
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        for (int b = 1; b <= kButtons[g]; ++b) {
            // Set again before every tap, because the button before may have switched to another
            // group.
            plate->setVisibleByType(static_cast<int>(g));
            started.clear();
            const std::string path =
                "~/CommandPlate/Panel/" + kGroups[g] + "/Button" + std::to_string(b);
            ASSERT_TRUE(d.tap(path)) << d.lastError();
            const CommandCatalog::Entry* entry = CommandCatalog::find(kGroups[g], b);
            // Button 1 of Main opens Government and button 6 opens Info. The names are taken from
            // kGroups by the button number.
            if (g == 0) {
                EXPECT_EQ(shownGroups(), std::vector<std::string>{kGroups[b]}) << path;
                EXPECT_TRUE(d.shown("~/CommandPlate/Panel/Help2")) << path;
            } else if (b == kButtons[g]) {
                EXPECT_EQ(shownGroups(), std::vector<std::string>{"Main"}) << path;
                EXPECT_TRUE(d.shown("~/CommandPlate/Panel/Help")) << path;
            } else if (entry) {
                ++commands;
                // Exactly one request must be recorded, with the player's nation and the castle
                // that was tapped in SetUp.
                EXPECT_EQ(started,
                          (std::vector<Start>{{entry->className, kPlayer, kiyosu->getCastleID()}}))
                    << path;
                EXPECT_NE(entry->starter, nullptr) << path;
            } else {
                // The information lists open and are closed again.
                EXPECT_EQ(kGroups[g], "Info") << path;
                EXPECT_TRUE(started.empty()) << path;
                // The open list is closed and given a frame to go, so that it does not stand in
                // the way of the next tap.
                scene->closeDialog();
                d.frames(1);
            }
            if (g != 0) {
                // The catalog must have no entry for the Info group and for the last button of a
                // group, and must have one for all the others.
                EXPECT_EQ(entry == nullptr, g == 6 || b == kButtons[g]) << path;
            }
        }
    }
    // Groups 1 to 5 give 6 + 6 + 7 + 6 + 4 = 29 commands. Equality with the catalog's size shows
    // that no entry is left without a button.
    EXPECT_EQ(commands, static_cast<int>(CommandCatalog::entries().size()));
    EXPECT_GT(d.effectCount(Vantora::Resource::kSoundDecide), 0);
}

TEST_F(CommandMenu, AStartedCommandJoinsTheLayerAndRunsAtOnce) {
    // Keeps a reference of its own, so the command can still be examined after the tap even if the
    // scene has let it go.
    eng::RefPtr<Vantora::Command::Command> made;
    plate->setStarter([&](const CommandCatalog::Entry& entry, int nation, int castle) {
        made = entry.starter(nation, castle, Vantora::Command::Command::Role::Player);
        return made.get();
    });
    plate->setVisibleByType(CommandPlate::NAISEI);
    ASSERT_TRUE(d.tap("~/CommandPlate/Panel/Government/Button2")) << d.lastError();
    ASSERT_NE(made.get(), nullptr);
    // The layer holds it and its first phase ran in the touch.
    EXPECT_EQ(made->getParent(), scene);
    EXPECT_NE(made->getPhase(), Vantora::Command::Command::Phase::None);
}

TEST_F(CommandMenu, ALostCastleOrAnotherNationsTurnStartsNothing) {
    plate->setVisibleByType(CommandPlate::NAISEI);
    const int owner = kiyosu->getNationID();
    // Any number other than the player's nation will do. The menu is still open for the castle, so
    // the plate has to check the owner at the moment of the tap.
    kiyosu->setNationID(owner + 1000);
    ASSERT_TRUE(d.tap("~/CommandPlate/Panel/Government/Button1")) << d.lastError();
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(d.shown("~/CommandPlate"));
    // The owner is put back so that the second half fails to start for one reason only, the turn.
    kiyosu->setNationID(owner);

    cycle()->endPlayerTurn();
    ASSERT_FALSE(cycle()->isPlayerTurn());
    const CommandCatalog::Entry* entry = CommandCatalog::find("Government", 1);
    // The plate was hidden by the first half, so the start is requested directly instead of
    // through a button.
    EXPECT_FALSE(plate->startCommand(*entry));
    EXPECT_TRUE(started.empty());
}

// The Info group's five buttons open the nation, officer, province, castle
// and faction lists.
TEST_F(CommandMenu, TheInfoGroupOpensTheFiveLists) {
    using Check = bool (*)(eng::Node*);
    // The lambdas capture nothing and so convert to plain function pointers, which lets one table
    // hold a type check for each button.
    const std::pair<int, Check> cases[] = {
        {1, [](eng::Node* n) { return dynamic_cast<Vantora::NationInfoDialog*>(n) != nullptr; }},
        {2, [](eng::Node* n) { return dynamic_cast<Vantora::HumanInfoDialog*>(n) != nullptr; }},
        {3, [](eng::Node* n) { return dynamic_cast<Vantora::CountryInfoDialog*>(n) != nullptr; }},
        {4, [](eng::Node* n) { return dynamic_cast<Vantora::CastleInfoDialog*>(n) != nullptr; }},
        {5, [](eng::Node* n) { return dynamic_cast<Vantora::FactionInfoDialog*>(n) != nullptr; }},
    };
    // Button 6 of Main opens Info. The group stays open while the lists come and go, so it is
    // chosen only once.
    ASSERT_TRUE(d.tap("~/CommandPlate/Panel/Main/Button6")) << d.lastError();
    for (const auto& [button, isList] : cases) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(d.tap("~/CommandPlate/Panel/Info/Button" + std::to_string(button)))
            << d.lastError();
        d.frames(1);
        // The count must be exactly one. A second list of the same type would mean that the tap
        // opened it twice.
        int lists = 0;
        for (eng::Node* child : scene->getChildren())
            if (isList(child)) ++lists;
        EXPECT_EQ(lists, 1);
        scene->closeDialog();
        d.frames(1);
    }
    // Opening a list must not pass through the command starter.
    EXPECT_TRUE(started.empty());
}

}  // namespace
}  // namespace Zandrel::GameTest
