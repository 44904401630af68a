#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "command/Diplomacy.h"
#include "command/Domestic.h"
#include "command/Gungi.h"
#include "command/Personnel.h"
#include "eng/core/Ref.h"
#include "game/main/MainSceneFixture.h"
#include "lib/LangUtil.h"
#include "world/DiplomacyDatabase.h"
#include "world/HumanDatabase.h"
#include "world/NationDatabase.h"

namespace Zandrel::GameTest {
namespace {

using Vantora::Command::Command;
using Role = Vantora::Command::Command::Role;
using Phase = Vantora::Command::Command::Phase;
using State = Vantora::Diplomacy::DiplomacyState;

// Commands on the main screen through the game's own command services.
class CommandScreen : public MainSceneTest {
protected:
    void prepare(SmallWorld& w) override {
        // The rival is the player's ally and has the castles of a master.
        w.relate(SmallWorld::kRival, SmallWorld::kPlayer, State::Aliance);
        for (int id = 100; id < 120; ++id)
            w.addCastle(id, SmallWorld::kRival, 3);
    }

    // The rival's vassalage demand to the player, as the factory makes it.
    Vantora::Command::ZyuzokuYoukyu* demand() {
        auto* command = Vantora::Command::ZyuzokuYoukyu::create(
            SmallWorld::kRival, SmallWorld::kRivalCastle, Role::Computer);
        command->setSelectedContainer({world.humans()->getHumanByID(SmallWorld::kRivalHead)});
        command->setTargetNationID(SmallWorld::kPlayer);
        return command;
    }

    std::string messageBarText() { return d.text("~/MessageBar/Panel/Text"); }
};

TEST_F(CommandScreen, AComputerDemandIsAnsweredInTheRealBox) {
    for (bool yes : {false, true}) {
        eng::RefPtr<Vantora::Command::ZyuzokuYoukyu> command(demand());
        command->executeCommand();
        d.frames(1);
        ASSERT_TRUE(d.exists("CommandMessage")) << d.lastError();
        EXPECT_EQ(command->getPhase(), Phase::None);
        if (const char* dir = std::getenv("VANTORA_COMMAND_SHOTS")) {
            d.screenshot(std::string(dir) + "/question.png");
        }
        ASSERT_TRUE(d.tap(yes ? "CommandMessage/#0/Panel/Dialog/ButtonYes"
                              : "CommandMessage/#0/Panel/Dialog/ButtonNo"))
            << d.lastError();
        d.frames(1);
        EXPECT_FALSE(d.exists("CommandMessage"));
        EXPECT_EQ(command->getPhase(), Phase::FinishStay);
        EXPECT_EQ(world.pipe->getDiplomacyDatabase()->isSubordination(SmallWorld::kPlayer), yes);
    }
}

// A question and an invasion announcement of the same turn come one at a
// time: the battle cannot start while the question is open.
TEST_F(CommandScreen, CommandBoxesComeOneAtATime) {
    eng::RefPtr<Vantora::Command::ZyuzokuYoukyu> question(demand());
    world.humans()->getHumanByID(SmallWorld::kRivalHead)->setToCastleID(SmallWorld::kBranchCastle);
    eng::RefPtr<Vantora::Command::Shinkou> invasion(
        Vantora::Command::Shinkou::create(SmallWorld::kRival, 0, Role::Computer));
    invasion->setTargetCastleID(SmallWorld::kBranchCastle);
    question->executeCommand();
    invasion->executeCommand();
    d.frames(1);
    // The relation change happened at once; only the box waits.
    EXPECT_EQ(invasion->getPhase(), Phase::Wait);
    int boxes = 0;
    for (eng::Node* child : scene->getChildren())
        boxes += child->getName() == "CommandMessage";
    EXPECT_EQ(boxes, 1);
    ASSERT_TRUE(d.tap("CommandMessage/#0/Panel/Dialog/ButtonNo")) << d.lastError();
    d.frames(1);
    ASSERT_TRUE(d.exists("CommandMessage/#0/Panel/Dialog/ButtonOK")) << d.lastError();
    if (const char* dir = std::getenv("VANTORA_COMMAND_SHOTS")) {
        d.screenshot(std::string(dir) + "/announcement.png");
    }
    EXPECT_EQ(question->getPhase(), Phase::FinishStay);
}

TEST_F(CommandScreen, AFullCastleRefusesARecruitInRedBeforeAnyPicker) {
    for (int id = 200; id < 209; ++id)
        world.addHuman(id, SmallWorld::kPlayer, SmallWorld::kHomeCastle);
    auto* command = Vantora::Command::Touyou::create(SmallWorld::kPlayer, SmallWorld::kHomeCastle,
                                                     Role::Player);
    ASSERT_NE(command, nullptr);
    eng::RefPtr<Vantora::Command::Touyou> held(command);  // looked at once it has left
    scene->addChild(command);
    command->executeCommand();
    d.frames(2);
    EXPECT_EQ(command->getParent(), nullptr);
    EXPECT_EQ(messageBarText(), Lib::LangUtil::getString("CommandErrorMaxHuman"));
    if (const char* dir = std::getenv("VANTORA_COMMAND_SHOTS")) {
        d.frames(10);
        d.screenshot(std::string(dir) + "/error.png");
    }
}

// After an answer has ended the game no further command box comes.
TEST_F(CommandScreen, NoCommandBoxAfterTheGameHasEnded) {
    // The player serves the rival: the record (rival, player) the set-up made.
    Vantora::Diplomacy::DiplomacyDatabase* relations = world.pipe->getDiplomacyDatabase();
    for (int i = 0; i < relations->getCount(); ++i) {
        auto* record = relations->getAliance(static_cast<unsigned>(i));
        if (record->getNationID() == SmallWorld::kRival &&
            record->getNationID2() == SmallWorld::kPlayer)
            record->setDiplomacyState(State::SubordinateSecond);
    }
    auto* annex = Vantora::Command::ShinkaYoukyu::create(SmallWorld::kRival,
                                                         SmallWorld::kRivalCastle, Role::Computer);
    eng::RefPtr<Vantora::Command::ShinkaYoukyu> held(annex);
    annex->setSelectedContainer({world.humans()->getHumanByID(SmallWorld::kRivalHead)});
    annex->setTargetNationID(SmallWorld::kPlayer);
    annex->executeCommand();
    d.frames(1);
    ASSERT_TRUE(d.tap("CommandMessage/#0/Panel/Dialog/ButtonYes")) << d.lastError();
    d.frames(1);
    EXPECT_TRUE(d.exists("GameOverMessage"));
    EXPECT_EQ(annex->getPhase(), Phase::None);  // it waits for the scene to go
    // A later command's box (the player's nation is gone, so ask directly).
    int answered = 0;
    Vantora::Command::CommandServices::current()->ask(
        "later", Vantora::Command::CommandServices::AskType::TYPE_YES_NO,
        [&answered](Vantora::Command::CommandServices::Answer) { ++answered; });
    d.frames(1);
    EXPECT_EQ(answered, 0);
    EXPECT_FALSE(d.exists("CommandMessage"));
}

}  // namespace
}  // namespace Zandrel::GameTest
