// The player's commands through the real main screen of scenario 1 (nation
// 58 at 清洲城): the castle is tapped on the map, the command menu's group
// and button are tapped, the officers, the nation, the soldiers and the
// castles are chosen in the real pickers and in the map's selection mode,
// and the outcome is read from the world, the message bar, the status bar
// and the numbers floating over the castles. With VANTORA_COMMAND_SHOTS set,
// each picker stage is written there as a picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/BattleDialog.h"
#include "command/AICommandFactory.h"
#include "command/Command.h"
#include "command/Diplomacy.h"
#include "command/Gungi.h"
#include "command/Tyouhei.h"
#include "eng/core/Ref.h"
#include "eng/layout/NodePath.h"
#include "eng/ui/ListView.h"
#include "game/command/CommandWorld.h"
#include "game/map/MapSceneFixture.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/CastleUtil.h"
#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "turn/NationTurnCycle.h"
#include "ui/dialog/HumanSelectDialog.h"
#include "ui/dialog/HumanTyouheiDialog.h"
#include "ui/dialog/NationSelectDialog.h"
#include "ui/framework/MessageDialog.h"
#include "ui/main/ArrowValue.h"
#include "world/Achievement.h"
#include "world/Castle.h"
#include "world/DiplomacyDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::GameTest {
namespace {

using Vantora::DialogBase;
using Vantora::HumanSelectDialog;
using Vantora::HumanTyouheiDialog;
using Vantora::MessageDialog;
using Vantora::NationSelectDialog;
using Vantora::Castle::Castle;
using Vantora::Command::Command;
using Vantora::Human::Human;
using Vantora::Nation::Nation;
using Phase = Command::Phase;

constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kGreen{0, 255, 0, 255};
constexpr eng::Color4B kRed{255, 0, 0, 255};
const std::string kBar = "~/MessageBar/Panel/Text";

// The menu's command groups, in the order of the main group's buttons.
const std::vector<std::string> kGroups = {"Government", "Diplomacy", "Strategy", "Human",
                                          "Millitary"};
// Each group's last button, which returns to the main group.
const std::vector<int> kBackButtons = {7, 7, 8, 7, 5};

class CommandDriver : public MapScene {
protected:
    void SetUp() override {
        MapScene::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(d.until([&] { return cycle() && cycle()->isPlayerTurn(); }, 300));
        kiyosu = castleNamed("清洲城");
        ASSERT_NE(kiyosu, nullptr);
        player = scene->getPipe()->getNationDatabase()->getNationByID(kPlayer);
        ASSERT_NE(player, nullptr);
        Lib::LangUtil::getStringArray(&results, "CommandResult");
    }

    Vantora::Turn::NationTurnCycle* cycle() {
        return dynamic_cast<Vantora::Turn::NationTurnCycle*>(
            scene->getChildByName(Vantora::Resource::kNodeTurnCycle));
    }
    Vantora::Human::HumanDatabase* humans() const { return scene->getPipe()->getHumanDatabase(); }
    Vantora::Diplomacy::DiplomacyDatabase* relations() const {
        return scene->getPipe()->getDiplomacyDatabase();
    }

    // Taps the castle on the map, then the main group's button of the
    // command group and the group's button: the command starts as the
    // menu starts it.
    bool startFromMenu(const std::string& group, int button, Castle* at = nullptr) {
        at = at ? at : kiyosu;
        const auto it = std::find(kGroups.begin(), kGroups.end(), group);
        if (it == kGroups.end()) return false;
        const std::size_t g = static_cast<std::size_t>(it - kGroups.begin());
        const bool chosen = scene->getPlayerAttribute()->getSelectCastle() == at->getCastleID();
        if (chosen && d.shown("~/CommandPlate")) {
            // The menu is still up for the castle (a second touch would open
            // the castle's details): back to the main group.
            for (std::size_t k = 0; k < kGroups.size(); ++k) {
                const std::string shownGroup = "~/CommandPlate/Panel/" + kGroups[k];
                if (d.shown(shownGroup) &&
                    !d.tap(shownGroup + "/Button" + std::to_string(kBackButtons[k])))
                    return false;
            }
        } else if (!tapCastle(at->getCastleID())) {
            return false;
        }
        if (!d.shown("~/CommandPlate/Panel/Main")) return false;
        if (!d.tap("~/CommandPlate/Panel/Main/Button" + std::to_string(g + 1)) ||
            !d.tap("~/CommandPlate/Panel/" + group + "/Button" + std::to_string(button)))
            return false;
        started = runningCommand();  // kept: a refused command leaves on the next frame
        d.frames(1);                 // the command's first update opens its picker or the map
        return true;
    }

    // The running command on the scene layer; null when none.
    Command* runningCommand() const {
        for (eng::Node* child : scene->getChildren())
            if (auto* command = dynamic_cast<Command*>(child)) return command;
        return nullptr;
    }
    // The front dialog of the type on the layer; null when none.
    template <class T>
    T* dialogOnLayer() const {
        T* found = nullptr;
        for (eng::Node* child : scene->getChildren())
            if (auto* dialog = dynamic_cast<T*>(child)) found = dialog;
        return found;
    }
    static eng::Node* in(DialogBase* dialog, const std::string& path) {
        return eng::findNodeByPath(dialog->getDialog(), path);
    }
    // The row node of item i of a picker's list.
    static eng::Node* row(eng::ListView* list, int i) {
        eng::Node* item = list->getItem(static_cast<std::size_t>(i));
        if (!item || item->getChildren().empty()) return nullptr;
        return static_cast<Vantora::ObjectBase*>(item->getChildren().front())->getLayout();
    }
    // Drags the list, as a finger would, until the row is inside it.
    bool scrollIntoView(eng::ListView* list, eng::Node* node) {
        const float bottom = list->convertToWorldSpace({0.f, 0.f}).y;
        const float top = bottom + list->getContentSize().height;
        auto inside = [&](eng::Node* n) {
            return n->convertToWorldSpace({0.f, 0.f}).y >= bottom &&
                   n->convertToWorldSpace({0.f, n->getContentSize().height}).y <= top;
        };
        for (int tries = 0; tries < 40; ++tries) {
            if (inside(node)) return true;
            const bool below = node->convertToWorldSpace({0.f, 0.f}).y < bottom;
            // The drag starts on a row in view; rows pass it on to the list.
            eng::Node* grip = nullptr;
            for (std::size_t i = 0; i < list->getItemCount() && !grip; ++i) {
                eng::Node* r = row(list, static_cast<int>(i));
                if (r && inside(r)) grip = r;
            }
            if (!grip || !d.drag(d.pathOf(grip), {0.f, below ? 150.f : -150.f})) return false;
            d.frames(1);
        }
        return false;
    }
    std::string plateText(DialogBase* dialog, const std::string& name) {
        return d.text(d.pathOf(in(dialog, "StatePlate/Panel/Normal/" + name)));
    }
    bool okEnabled(DialogBase* dialog) { return d.enabled(d.pathOf(in(dialog, "ButtonOK"))); }

    // The officers of the player's nation at the castle who have not worked
    // this month: the rows of a command's officer picker, in order.
    std::vector<Human*> notWorked(Castle* at) const {
        std::vector<Human*> list;
        Vantora::Human::HumanUtil::createListByNationIDAndCastleID(scene->getPipe(), &list, kPlayer,
                                                                   at->getCastleID(), true);
        return list;
    }
    // Taps the rows of the officers (by their place in the list) in the
    // front officer picker, checking that each row names its officer.
    void chooseRows(HumanSelectDialog* picker, const std::vector<Human*>& rows,
                    const std::vector<int>& indexes) {
        for (int i : indexes) {
            eng::Node* node = row(picker->getPage1ListView(), i);
            ASSERT_NE(node, nullptr) << "row " << i;
            EXPECT_EQ(d.text(d.pathOf(node->getChildByName("Name"))),
                      rows[static_cast<std::size_t>(i)]->getName());
            ASSERT_TRUE(d.tap(node)) << d.lastError();
        }
    }

    // The message bar shows the text in the colour, now or once the lines
    // queued before it have gone.
    bool messageShows(const std::string& text, eng::Color4B colour) {
        return d.until([&] { return d.text(kBar) == text && d.textColor(kBar) == colour; }, 600);
    }
    std::string result(std::size_t i) const { return i < results.size() ? results[i] : ""; }

    // The status bar shows the player's nation as it is now.
    void expectStatus() {
        EXPECT_EQ(d.text("~/InfoBar/Panel/NationName"), player->getName());
        EXPECT_EQ(d.text("~/InfoBar/Panel/MoneyPanel/Text"), std::to_string(player->getMoney()));
        EXPECT_EQ(d.text("~/InfoBar/Panel/PointPanel/Text"), std::to_string(player->getPoint()));
        EXPECT_EQ(d.text("~/InfoBar/Panel/FamePanel/Text"), std::to_string(player->getFame()));
    }

    // The number floating over the castle: its text and whether it rises.
    struct Floating {
        bool found = false;
        bool up = false;
        std::string text;
    };
    Floating floatingOver(const Castle& castle) {
        Floating f;
        for (eng::Node* child : map->getScrollView()->getInnerContainer()->getChildren()) {
            auto* effect = dynamic_cast<Vantora::Effect::ArrowValue*>(child);
            if (!effect || effect->getPosition() != map->iconCentre(castle)) continue;
            eng::Node* panel = effect->getLayout()->getChildByName("Panel");
            f.found = true;
            f.up = panel->getChildByName("ImageUp")->isVisible();
            f.text = d.text(d.pathOf(panel->getChildByName("Text")));
        }
        return f;
    }

    // With VANTORA_COMMAND_SHOTS set, writes the screen there.
    void picture(const std::string& name) {
        if (const char* dir = std::getenv("VANTORA_COMMAND_SHOTS")) {
            EXPECT_TRUE(d.screenshot(std::string(dir) + "/" + name)) << d.lastError();
        }
    }

    Castle* kiyosu = nullptr;
    Nation* player = nullptr;
    eng::RefPtr<Command> started;  // the last command the menu started
    std::vector<std::string> results;
};

// Castle works for two officers: the picker's totals and OK follow the
// choice, the walls rise, the nation pays, and the bar, the status and the
// number over the castle say so.
TEST_F(CommandDriver, CastleWorksThroughThePicker) {
    ASSERT_TRUE(startFromMenu("Government", 1)) << d.lastError();
    Command* command = runningCommand();
    ASSERT_NE(command, nullptr);
    eng::RefPtr<Command> held(command);  // looked at once it has left
    EXPECT_TRUE(messageShows(Lib::LangUtil::getString("CommandSelectHuman"), kWhite));
    d.frames(1);
    HumanSelectDialog* picker = dialogOnLayer<HumanSelectDialog>();
    ASSERT_NE(picker, nullptr);
    const std::vector<Human*> rows = notWorked(kiyosu);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_FALSE(okEnabled(picker));
    chooseRows(picker, rows, {0, 1});
    const int money = command->getMoneyCost();
    const int point = command->getPointCost();
    EXPECT_EQ(plateText(picker, "Count"), "2");
    EXPECT_EQ(plateText(picker, "Money"), std::to_string(2 * money));
    EXPECT_EQ(plateText(picker, "Point"), std::to_string(2 * point));
    EXPECT_TRUE(okEnabled(picker));
    d.frames(10);
    picture("works-picker.png");

    const int before = kiyosu->getDurability();
    const int moneyBefore = player->getMoney();
    const int pointBefore = player->getPoint();
    ASSERT_TRUE(d.tap(in(picker, "ButtonOK"))) << d.lastError();
    d.frames(1);
    const int after = kiyosu->getDurability();
    EXPECT_GT(after, before);
    EXPECT_EQ(player->getMoney(), moneyBefore - 2 * money);
    EXPECT_EQ(player->getPoint(), pointBefore - 2 * point);
    EXPECT_TRUE(rows[0]->getWork());
    EXPECT_TRUE(rows[1]->getWork());
    EXPECT_FALSE(rows.size() > 2 && rows[2]->getWork());
    const Floating number = floatingOver(*kiyosu);
    EXPECT_TRUE(number.found);
    EXPECT_TRUE(number.up);
    EXPECT_EQ(number.text, std::to_string(after - before));
    expectStatus();
    d.frames(1);
    EXPECT_EQ(command->getParent(), nullptr);
    EXPECT_TRUE(messageShows(
        Util::Utility::format(result(0), kiyosu->getCastleName(), before, after, after - before),
        kGreen));
    d.frames(10);
    picture("works-result.png");
}

// Conscription: the leader in the officer picker, then soldiers for two
// officers in the conscription dialog; they join, the nation pays the
// dialog's cost and the castle's approval falls.
TEST_F(CommandDriver, ConscriptionThroughThePickerAndTheConscriptionDialog) {
    // Below the nation's limit (scenario 1's officers hold more at the start).
    for (int i = 0; i < humans()->getCount(); ++i)
        if (humans()->getHuman(i)->getMasterID() == kPlayer)
            humans()->getHuman(i)->setMilitaryPower(500);
    ASSERT_TRUE(startFromMenu("Millitary", 1)) << d.lastError();
    Command* command = runningCommand();
    ASSERT_NE(command, nullptr);
    eng::RefPtr<Command> held(command);
    HumanSelectDialog* picker = dialogOnLayer<HumanSelectDialog>();
    ASSERT_NE(picker, nullptr);
    const std::vector<Human*> rows = notWorked(kiyosu);
    chooseRows(picker, rows, {0, 1});  // one choice: the second touch replaces the first
    EXPECT_EQ(plateText(picker, "Count"), "1");
    EXPECT_EQ(plateText(picker, "Point"), std::to_string(command->getPointCost()));
    ASSERT_TRUE(d.tap(in(picker, "ButtonOK"))) << d.lastError();
    d.frames(2);

    HumanTyouheiDialog* dialog = dialogOnLayer<HumanTyouheiDialog>();
    ASSERT_NE(dialog, nullptr);
    std::vector<Human*> everyone;
    Vantora::Human::HumanUtil::createListByNationIDAndCastleID(scene->getPipe(), &everyone, kPlayer,
                                                               kiyosu->getCastleID(), false);
    EXPECT_EQ(d.itemCount(d.pathOf(in(dialog, "TyouheiPanel"))), static_cast<int>(everyone.size()));
    auto slot = [&](int i, const std::string& below) {
        return in(dialog, "TyouheiPanel/Human" + std::to_string(i) + "/Panel/" + below);
    };
    EXPECT_EQ(d.text(d.pathOf(in(dialog, "StatePlate/Panel/Tyouhei/Point"))),
              std::to_string(
                  Vantora::Command::Tyouhei::calcTyouheiUpperLimit(scene->getPipe(), kPlayer)));
    for (int k = 0; k < 2; ++k)
        ASSERT_TRUE(d.tap(slot(1, "ControlPanel/PlusPlus"))) << d.lastError();
    ASSERT_TRUE(d.tap(slot(1, "ControlPanel/Plus"))) << d.lastError();
    ASSERT_TRUE(d.tap(slot(3, "ControlPanel/PlusPlus"))) << d.lastError();
    const int total = 151;
    EXPECT_EQ(d.text(d.pathOf(in(dialog, "StatePlate/Panel/Tyouhei/Count"))),
              std::to_string(total));
    const int cost = Vantora::Command::Tyouhei::calcCost(total);
    EXPECT_EQ(d.text(d.pathOf(in(dialog, "StatePlate/Panel/Tyouhei/Money"))), std::to_string(cost));
    d.frames(10);
    picture("conscription-dialog.png");

    const int first = everyone[0]->getMilitaryPower();
    const int third = everyone[2]->getMilitaryPower();
    const int second = everyone[1]->getMilitaryPower();
    const int approval = kiyosu->getApprovalRate();
    const int money = player->getMoney();
    const int point = player->getPoint();
    ASSERT_TRUE(d.tap(in(dialog, "ButtonOK"))) << d.lastError();
    d.frames(1);
    EXPECT_EQ(everyone[0]->getMilitaryPower(), first + 101);
    EXPECT_EQ(everyone[1]->getMilitaryPower(), second);
    EXPECT_EQ(everyone[2]->getMilitaryPower(), third + 50);
    EXPECT_EQ(kiyosu->getApprovalRate(), approval - (total / 100 + 1));
    EXPECT_EQ(player->getMoney(), money - cost);
    EXPECT_EQ(player->getPoint(), point - command->getPointCost());
    EXPECT_TRUE(rows[1]->getWork()) << "the leader has acted";
    EXPECT_FALSE(rows[0]->getWork());
    expectStatus();
    EXPECT_TRUE(messageShows(Util::Utility::format(result(41), total), kGreen));
    d.frames(1);
    EXPECT_EQ(command->getParent(), nullptr);
}

// The war council chooses its target on the map and its officers in the
// picker; the invasion then chooses the castle the council named, announces
// itself in a box, and its battle is shown. The player retreats at once.
TEST_F(CommandDriver, WarCouncilAndInvasionThroughTheMapTheBoxAndTheBattle) {
    Castle* nagashima = castleNamed("長島城");
    ASSERT_NE(nagashima, nullptr);
    const int owner = nagashima->getNationID();
    ASSERT_GT(owner, 0);
    ASSERT_TRUE(startFromMenu("Millitary", 3)) << d.lastError();
    Command* council = runningCommand();
    ASSERT_NE(council, nullptr);
    eng::RefPtr<Command> heldCouncil(council);
    ASSERT_TRUE(d.shown("~/Selectable"));
    EXPECT_FALSE(d.shown("~/CommandPlate"));
    // The selectable castles are the neighbours not owned by the nation.
    std::vector<Castle*> targets;
    Vantora::Castle::CastleUtil::createCastleListByNeighborhoodCastleID(
        scene->getPipe(), &targets, kPlayer, kiyosu->getCastleID());
    for (const auto& icon : map->getIcons()) {
        const bool selectable =
            std::find(targets.begin(), targets.end(), icon->getCastle()) != targets.end();
        EXPECT_EQ(icon->getChildByName("Selectable")->isVisible(), selectable)
            << icon->getCastle()->getCastleName();
    }
    ASSERT_TRUE(tapCastle(nagashima->getCastleID())) << d.lastError();
    d.frames(1);
    picture("council-map.png");
    ASSERT_TRUE(d.tap("~/Selectable/ButtonOK")) << d.lastError();
    d.frames(1);
    HumanSelectDialog* picker = dialogOnLayer<HumanSelectDialog>();
    ASSERT_NE(picker, nullptr);
    const std::vector<Human*> rows = notWorked(kiyosu);
    chooseRows(picker, rows, {0});
    EXPECT_EQ(plateText(picker, "Money"), "140") << "the picker weighs 140 an officer";
    const int money = player->getMoney();
    const int point = player->getPoint();
    ASSERT_TRUE(d.tap(in(picker, "ButtonOK"))) << d.lastError();
    d.frames(1);
    Human* attacker = rows[0];
    EXPECT_EQ(attacker->getToCastleID(), nagashima->getCastleID());
    EXPECT_EQ(player->getMoney(), money - Vantora::Command::Gungi::getHumanCost(attacker));
    EXPECT_EQ(player->getPoint(), point - 1);
    EXPECT_TRUE(Vantora::Achievement::isFlag(14)) << "the war council's achievement";
    expectStatus();
    EXPECT_TRUE(messageShows(
        Util::Utility::format(result(43), attacker->getName(), nagashima->getCastleName()),
        kGreen));
    d.frames(1);
    EXPECT_EQ(council->getParent(), nullptr);

    // The invasion.
    const int relation = relations()->getRelationValue(kPlayer, owner);
    ASSERT_TRUE(d.tap("~/CommandPlate/Panel/Millitary/Button4")) << d.lastError();
    d.frames(1);
    Command* invasion = runningCommand();
    ASSERT_NE(invasion, nullptr);
    eng::RefPtr<Command> heldInvasion(invasion);
    ASSERT_TRUE(d.shown("~/Selectable"));
    EXPECT_TRUE(map->getIcon(nagashima->getCastleID())->getChildByName("Selectable")->isVisible());
    ASSERT_TRUE(tapCastle(nagashima->getCastleID())) << d.lastError();
    ASSERT_TRUE(d.tap("~/Selectable/ButtonOK")) << d.lastError();
    d.frames(1);
    EXPECT_EQ(relations()->getRelationValue(kPlayer, owner), std::max(0, relation - 40));
    ASSERT_TRUE(d.exists("CommandMessage")) << d.lastError();
    EXPECT_EQ(d.text("CommandMessage/#0/Panel/Dialog/Text"),
              Util::Utility::format(result(45), player->getName(), nagashima->getCastleName()));
    picture("invasion-box.png");
    Vantora::Battle::BattleDialog* battle = scene->getBattleDialog();
    EXPECT_FALSE(battle->isRunning()) << "the battle waits for the box";
    ASSERT_TRUE(d.tap("CommandMessage/#0/Panel/Dialog/ButtonOK")) << d.lastError();
    d.frames(1);
    EXPECT_TRUE(battle->isRunning());
    EXPECT_TRUE(d.shown("~/BattleDialog"));
    // The one attacker takes a cell, then the player retreats.
    const std::string field = "~/BattleDialog/Panel/FieldPanel/UnitPanel/Unit";
    ASSERT_TRUE(d.tap(field + "7/Panel/Selectable")) << d.lastError();
    ASSERT_TRUE(
        d.until([&] { return d.enabled("~/BattleDialog/Panel/BattleMenuSub/Button2"); }, 200));
    picture("invasion-battle.png");
    ASSERT_TRUE(d.tap("~/BattleDialog/Panel/BattleMenuSub/Button2")) << d.lastError();
    MessageDialog* box = dialogOnLayer<MessageDialog>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(d.tap(eng::findNodeByPath(box->getLayout(), "Panel/Dialog/ButtonYes")))
        << d.lastError();
    const std::string logOK = "~/BattleDialog/Panel/LogDialog/Panel/Dialog/ButtonOK";
    ASSERT_TRUE(d.until([&] { return d.shown(logOK); }, 60));
    EXPECT_EQ(invasion->getPhase(), Phase::Wait);
    ASSERT_TRUE(d.tap(logOK)) << d.lastError();
    d.frames(2);
    EXPECT_FALSE(battle->isRunning());
    EXPECT_EQ(invasion->getPhase(), Phase::FinishStay);
    EXPECT_EQ(invasion->getParent(), nullptr) << "the player's invasion leaves when it has ended";
    EXPECT_EQ(attacker->getToCastleID(), 0);
    EXPECT_EQ(nagashima->getNationID(), owner);
}

// A move through the map: to a castle that would hold more than eight it is
// refused in red; once an officer there has left, it goes through.
TEST_F(CommandDriver, AMoveThroughTheMap) {
    Castle* nagoya = castleNamed("那古野城");
    ASSERT_NE(nagoya, nullptr);
    ASSERT_EQ(
        Vantora::Human::HumanUtil::getCountByCastleID(scene->getPipe(), nagoya->getCastleID()), 8);
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "room");
        if (!full) {
            // One officer of the castle leaves the nation.
            std::vector<Human*> there;
            Vantora::Human::HumanUtil::createListByNationIDAndCastleID(
                scene->getPipe(), &there, kPlayer, nagoya->getCastleID(), false);
            there.back()->setMasterID(0);
        }
        ASSERT_TRUE(startFromMenu("Human", 1)) << d.lastError();
        Command* command = runningCommand();
        ASSERT_NE(command, nullptr);
        eng::RefPtr<Command> held(command);
        ASSERT_TRUE(tapCastle(nagoya->getCastleID())) << d.lastError();
        ASSERT_TRUE(d.tap("~/Selectable/ButtonOK")) << d.lastError();
        d.frames(1);
        HumanSelectDialog* picker = dialogOnLayer<HumanSelectDialog>();
        ASSERT_NE(picker, nullptr);
        const std::vector<Human*> rows = notWorked(kiyosu);
        chooseRows(picker, rows, {0});
        const int cost = command->getPointCost();
        EXPECT_GT(cost, 0);
        EXPECT_EQ(plateText(picker, "Point"), std::to_string(cost));
        if (!full) picture("move-picker.png");
        const std::string before = Vantora::CommandTest::worldSnapshot(scene->getPipe());
        const int point = player->getPoint();
        ASSERT_TRUE(d.tap(in(picker, "ButtonOK"))) << d.lastError();
        d.frames(1);
        if (full) {
            EXPECT_EQ(Vantora::CommandTest::worldSnapshot(scene->getPipe()), before);
            EXPECT_TRUE(messageShows(Lib::LangUtil::getString("CommandErrorMaxHuman"), kRed));
            d.frames(10);
            picture("move-refused.png");
        } else {
            EXPECT_EQ(rows[0]->getCastleID(), nagoya->getCastleID());
            EXPECT_TRUE(rows[0]->getWork());
            EXPECT_EQ(player->getPoint(), point - cost);
            expectStatus();
            EXPECT_TRUE(messageShows(
                Util::Utility::format(result(33), rows[0]->getName(), nagoya->getCastleName()),
                kGreen));
        }
        d.frames(1);
        EXPECT_EQ(command->getParent(), nullptr);
    }
}

// A dismissal through the picker of every officer of the nation: he leaves
// as a masterless person, and the status bar shows the points paid at once.
TEST_F(CommandDriver, ADismissalThroughThePickerOfEveryOfficer) {
    std::vector<Human*> rows;
    Vantora::Human::HumanUtil::createListByNationID(scene->getPipe(), &rows, kPlayer);
    ASSERT_GE(rows.size(), 2u);
    Vantora::Nation::NationDatabase* all = scene->getPipe()->getNationDatabase();
    ASSERT_FALSE(all->isHead(rows[1]->getHumanID()));
    ASSERT_FALSE(all->isHead(rows[1]->getParentID()));
    ASSERT_TRUE(startFromMenu("Human", 3)) << d.lastError();
    Command* command = runningCommand();
    ASSERT_NE(command, nullptr);
    eng::RefPtr<Command> held(command);
    HumanSelectDialog* picker = dialogOnLayer<HumanSelectDialog>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(d.shown(d.pathOf(in(picker, "PageView/#0/HeaderB"))));
    chooseRows(picker, rows, {1});
    Human* leaving = rows[1];
    const int allegiance = leaving->getAllegiance();
    const int point = player->getPoint();
    ASSERT_TRUE(d.tap(in(picker, "ButtonOK"))) << d.lastError();
    d.frames(1);
    EXPECT_EQ(leaving->getMasterID(), 0);
    EXPECT_EQ(leaving->getAllegiance(), allegiance / 3);
    EXPECT_EQ(player->getPoint(), point - 1);
    expectStatus();
    EXPECT_TRUE(messageShows(Util::Utility::format(result(37), leaving->getName()), kRed));
    d.frames(1);
    EXPECT_EQ(command->getParent(), nullptr);
}

// An alliance proposal through the envoy and nation pickers, to a nation
// whose only record with the player's is stored the other way round: the
// alliance goes into that record, so the pair now counts as allied.
TEST_F(CommandDriver, AnAllianceThroughTheEnvoyAndNationPickers) {
    Castle* nagashima = castleNamed("長島城");
    const int target = nagashima->getNationID();
    Vantora::Diplomacy::DiplomacyDatabase* ties = relations();
    ASSERT_FALSE(Vantora::Command::DiplomacyEnvoy::hasRecord(ties, kPlayer, target));
    ASSERT_TRUE(Vantora::Command::DiplomacyEnvoy::hasRecord(ties, target, kPlayer));
    const int records = ties->getCount();
    ASSERT_TRUE(startFromMenu("Diplomacy", 2)) << d.lastError();
    Command* command = runningCommand();
    ASSERT_NE(command, nullptr);
    eng::RefPtr<Command> held(command);
    d.frames(1);
    HumanSelectDialog* envoys = dialogOnLayer<HumanSelectDialog>();
    ASSERT_NE(envoys, nullptr);
    const std::vector<Human*> rows = notWorked(kiyosu);
    chooseRows(envoys, rows, {0});
    EXPECT_EQ(plateText(envoys, "Money"), "0") << "the diplomacy pickers show no costs";
    ASSERT_TRUE(d.tap(in(envoys, "ButtonOK"))) << d.lastError();
    d.frames(2);
    NationSelectDialog* nations = dialogOnLayer<NationSelectDialog>();
    ASSERT_NE(nations, nullptr);
    // The rows are every other nation in database order.
    std::vector<Nation*> others;
    Vantora::Nation::NationDatabase* all = scene->getPipe()->getNationDatabase();
    for (int i = 0; i < all->getCount(); ++i)
        if (all->getNation(static_cast<unsigned>(i))->getNationID() != kPlayer)
            others.push_back(all->getNation(static_cast<unsigned>(i)));
    const auto at = std::find_if(others.begin(), others.end(),
                                 [&](Nation* n) { return n->getNationID() == target; });
    ASSERT_NE(at, others.end());
    const int index = static_cast<int>(at - others.begin());
    ASSERT_TRUE(d.until(
        [&] { return static_cast<int>(nations->getListView()->getItemCount()) > index; }, 60));
    eng::Node* nationRow = row(nations->getListView(), index);
    ASSERT_NE(nationRow, nullptr);
    EXPECT_EQ(d.text(d.pathOf(nationRow->getChildByName("Param2"))), (*at)->getName());
    ASSERT_TRUE(scrollIntoView(nations->getListView(), nationRow));
    ASSERT_TRUE(d.tap(nationRow)) << d.lastError();
    d.frames(5);
    picture("alliance-nations.png");
    // The envoy's bonus kind, no bonus, then the target's answer: yes.
    Util::Utility::scriptRandom({0, 99, 0});
    const int money = player->getMoney();
    ASSERT_TRUE(d.tap(in(nations, "ButtonOK"))) << d.lastError();
    d.frames(1);
    EXPECT_TRUE(ties->isAliance(kPlayer, target));
    EXPECT_EQ(ties->getCount(), records) << "no record beside the pair's";
    EXPECT_EQ(player->getMoney(), money - command->getMoneyCost());
    EXPECT_TRUE(rows[0]->getWork());
    expectStatus();
    EXPECT_TRUE(messageShows(
        Util::Utility::format(result(8), all->getNationByID(target)->getName()), kGreen));
    d.frames(1);
    EXPECT_EQ(command->getParent(), nullptr);
}

// A computer ally's vassalage demand, made as the computer player makes it,
// answered in the real box.
TEST_F(CommandDriver, AComputerAllysVassalageDemandAnsweredYesOrNo) {
    // The player's ally.
    int ally = 0;
    Vantora::Nation::NationDatabase* all = scene->getPipe()->getNationDatabase();
    for (int i = 0; i < all->getCount() && ally == 0; ++i) {
        const int id = all->getNation(static_cast<unsigned>(i))->getNationID();
        if (id != kPlayer && relations()->isAliance(id, kPlayer)) ally = id;
    }
    ASSERT_GT(ally, 0);
    Human* envoy = humans()->getHumanByID(all->getNationByID(ally)->getHeadID());
    ASSERT_NE(envoy, nullptr);
    const std::string before = Vantora::CommandTest::worldSnapshot(scene->getPipe());
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        envoy->setWork(false);
        const int value = relations()->getRelationValue(ally, kPlayer);
        eng::RefPtr<Command> demand(
            Vantora::Command::AICommandFactory::createZyuuzoku(ally, kPlayer, envoy));
        ASSERT_NE(demand.get(), nullptr);
        demand->executeCommand();
        d.frames(1);
        ASSERT_TRUE(d.exists("CommandMessage")) << d.lastError();
        EXPECT_EQ(d.text("CommandMessage/#0/Panel/Dialog/Text"),
                  Util::Utility::format(result(13), player->getName()));
        EXPECT_EQ(demand->getPhase(), Phase::None) << "it waits for the answer";
        if (yes) picture("vassalage-question.png");
        ASSERT_TRUE(d.tap(yes ? "CommandMessage/#0/Panel/Dialog/ButtonYes"
                              : "CommandMessage/#0/Panel/Dialog/ButtonNo"))
            << d.lastError();
        d.frames(1);
        EXPECT_FALSE(d.exists("CommandMessage"));
        EXPECT_EQ(demand->getPhase(), Phase::FinishStay);
        EXPECT_EQ(relations()->isSubordination(kPlayer), yes);
        EXPECT_EQ(relations()->isAliance(ally, kPlayer), !yes);
        EXPECT_EQ(relations()->getRelationValue(ally, kPlayer), value / 2);
        // The player's own nation pays nothing and shows no message.
        EXPECT_NE(d.text(kBar),
                  Util::Utility::format(result(12), player->getName(), player->getName()));
    }
    EXPECT_NE(Vantora::CommandTest::worldSnapshot(scene->getPipe()), before);
}

// Plots against an officer through the target and agent pickers: winning
// him over brings him into the castle; distrust lowers his allegiance, with
// the falling number over his castle.
TEST_F(CommandDriver, OfficerPlotsThroughTheTargetAndAgentPickers) {
    struct Case {
        const char* what;
        int button;
        const char* targetHeader;  // the row type of each picker
        const char* agentHeader;
        std::vector<long> script;
    };
    const Case cases[] = {
        // It works, the new allegiance takes the lowest draw, no bonus.
        {"win over", 1, "HeaderB", "HeaderA", {0, 0, 99}},
        // No bonus.
        {"distrust", 2, "HeaderA", "HeaderB", {99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The officers of other nations in the castles next to it.
        std::vector<Human*> targets;
        Vantora::Human::HumanUtil::createHumanListByNeighborhoodCastleId(
            humans(), scene->getPipe()->getNationDatabase(),
            scene->getPipe()->getCastlePathwayDatabase(), &targets, kPlayer, kiyosu->getCastleID());
        ASSERT_FALSE(targets.empty());
        Human* target = targets.front();
        const int from = target->getMasterID();
        Castle* home = castles()->getCastleByID(target->getCastleID());
        ASSERT_NE(home, nullptr);
        const int allegiance = target->getAllegiance();

        ASSERT_TRUE(startFromMenu("Strategy", c.button)) << d.lastError();
        Command* command = runningCommand();
        ASSERT_NE(command, nullptr);
        eng::RefPtr<Command> held(command);
        HumanSelectDialog* first = dialogOnLayer<HumanSelectDialog>();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(d.shown(d.pathOf(in(first, std::string("PageView/#0/") + c.targetHeader))));
        chooseRows(first, targets, {0});
        EXPECT_EQ(plateText(first, "Money"), "0") << "the target costs nothing";
        if (c.button == 1) picture("plot-target.png");
        eng::RefPtr<HumanSelectDialog> heldFirst(first);  // told apart from the next picker
        ASSERT_TRUE(d.tap(in(first, "ButtonOK"))) << d.lastError();
        ASSERT_TRUE(d.until(
            [&] {
                HumanSelectDialog* next = dialogOnLayer<HumanSelectDialog>();
                return next != nullptr && next != first;
            },
            30));
        HumanSelectDialog* second = dialogOnLayer<HumanSelectDialog>();
        EXPECT_TRUE(d.shown(d.pathOf(in(second, std::string("PageView/#0/") + c.agentHeader))));
        const std::vector<Human*> rows = notWorked(kiyosu);
        ASSERT_FALSE(rows.empty());
        chooseRows(second, rows, {0});
        EXPECT_EQ(plateText(second, "Money"), std::to_string(command->getMoneyCost()));
        EXPECT_EQ(plateText(second, "Point"), std::to_string(command->getPointCost()));
        if (c.button == 1) picture("plot-agent.png");
        Util::Utility::scriptRandom(c.script);
        const int money = player->getMoney();
        const int point = player->getPoint();
        ASSERT_TRUE(d.tap(in(second, "ButtonOK"))) << d.lastError();
        d.frames(1);
        EXPECT_EQ(player->getMoney(), money - command->getMoneyCost());
        EXPECT_EQ(player->getPoint(), point - command->getPointCost());
        EXPECT_TRUE(rows[0]->getWork());
        expectStatus();
        if (c.button == 1) {
            EXPECT_EQ(target->getMasterID(), kPlayer);
            EXPECT_NE(from, kPlayer);
            EXPECT_EQ(target->getCastleID(), kiyosu->getCastleID());
            EXPECT_TRUE(messageShows(Util::Utility::format(result(19), target->getName()), kGreen));
        } else {
            const int fall = allegiance - target->getAllegiance();
            EXPECT_GT(fall, 0);
            EXPECT_EQ(target->getMasterID(), from);
            const Floating number = floatingOver(*home);
            EXPECT_TRUE(number.found);
            EXPECT_FALSE(number.up);
            EXPECT_EQ(number.text, std::to_string(fall));
            d.frames(5);
            picture("plot-distrust.png");
            EXPECT_TRUE(messageShows(
                Util::Utility::format(result(20), target->getName(), target->getName(), fall),
                kGreen));
        }
        d.frames(1);
        EXPECT_EQ(command->getParent(), nullptr);
    }
}

// Crop burning: the castle on the map, the agent in the picker.
TEST_F(CommandDriver, CropBurningThroughTheMap) {
    Castle* nagashima = castleNamed("長島城");
    ASSERT_NE(nagashima->getOption(), 3) << "a castle whose guards do not foil every plot";
    ASSERT_TRUE(startFromMenu("Strategy", 6)) << d.lastError();
    Command* command = runningCommand();
    ASSERT_NE(command, nullptr);
    eng::RefPtr<Command> held(command);
    ASSERT_TRUE(d.shown("~/Selectable"));
    ASSERT_TRUE(tapCastle(nagashima->getCastleID())) << d.lastError();
    ASSERT_TRUE(d.tap("~/Selectable/ButtonOK")) << d.lastError();
    d.frames(1);
    HumanSelectDialog* picker = dialogOnLayer<HumanSelectDialog>();
    ASSERT_NE(picker, nullptr);
    const std::vector<Human*> rows = notWorked(kiyosu);
    chooseRows(picker, rows, {0});
    const int farms = nagashima->getFarms();
    const int money = player->getMoney();
    // Not foiled, no bonus.
    Util::Utility::scriptRandom({1, 99});
    ASSERT_TRUE(d.tap(in(picker, "ButtonOK"))) << d.lastError();
    d.frames(1);
    const int loss = farms - nagashima->getFarms();
    EXPECT_GT(loss, 0);
    EXPECT_EQ(player->getMoney(), money - command->getMoneyCost());
    expectStatus();
    EXPECT_TRUE(
        messageShows(Util::Utility::format(result(30), nagashima->getCastleName(), loss), kGreen));
    d.frames(1);
    EXPECT_EQ(command->getParent(), nullptr);
}

// The paths that end early: a refusal before any picker, a cancelled
// picker, a closed map. The world stays as it was, and the bar shows no
// more than the prompt (or the refusal).
TEST_F(CommandDriver, PathsThatEndEarlyChangeNothing) {
    enum class Way { Refused, PickerNo, MapNo };
    struct Case {
        const char* what;
        const char* group;
        int button;
        Way way;
        const char* refusal;  // the language key of the red text, for a refusal
    };
    const Case cases[] = {
        {"a recruit at a full castle", "Human", 2, Way::Refused, "CommandErrorMaxHuman"},
        {"conscription at the nation's limit", "Millitary", 1, Way::Refused,
         "CommandErrorAlreadyMax"},
        {"provisions cancelled in the picker", "Government", 2, Way::PickerNo, ""},
        {"a plot cancelled in the target picker", "Strategy", 2, Way::PickerNo, ""},
        {"a war council whose map is closed", "Millitary", 3, Way::MapNo, ""},
        {"a move whose map is closed", "Human", 1, Way::MapNo, ""},
    };
    // The officers of scenario 1 hold more soldiers than the nation's
    // conscription limit at the start.
    ASSERT_GE(Vantora::Command::Tyouhei::calcTotalMilitaryPower(scene->getPipe(), kPlayer),
              Vantora::Command::Tyouhei::calcTyouheiUpperLimit(scene->getPipe(), kPlayer));
    // A ninth officer at the castle for the recruit: from nagoya.
    Castle* nagoya = castleNamed("那古野城");
    std::vector<Human*> there;
    Vantora::Human::HumanUtil::createListByNationIDAndCastleID(scene->getPipe(), &there, kPlayer,
                                                               nagoya->getCastleID(), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool ninth = c.way == Way::Refused && std::string(c.group) == "Human";
        there.front()->setCastleID(ninth ? kiyosu->getCastleID() : nagoya->getCastleID());
        const std::string before = Vantora::CommandTest::worldSnapshot(scene->getPipe());
        ASSERT_TRUE(startFromMenu(c.group, c.button)) << d.lastError();
        Command* command = started.get();
        ASSERT_NE(command, nullptr);
        if (c.way == Way::Refused) {
            EXPECT_EQ(dialogOnLayer<HumanSelectDialog>(), nullptr);
            EXPECT_TRUE(messageShows(Lib::LangUtil::getString(c.refusal), kRed));
            d.frames(10);
            picture(std::string("refused-") + c.group + ".png");
        } else if (c.way == Way::PickerNo) {
            d.frames(1);
            HumanSelectDialog* picker = dialogOnLayer<HumanSelectDialog>();
            ASSERT_NE(picker, nullptr);
            ASSERT_TRUE(d.tap(in(picker, "ButtonNO"))) << d.lastError();
        } else {
            ASSERT_TRUE(d.shown("~/Selectable"));
            ASSERT_TRUE(d.tap("~/Selectable/ButtonNO")) << d.lastError();
            EXPECT_FALSE(d.shown("~/Selectable"));
            EXPECT_TRUE(d.shown("~/ControlPanel/TurnEnd"));
        }
        d.frames(1);
        EXPECT_EQ(command->getParent(), nullptr);
        EXPECT_EQ(Vantora::CommandTest::worldSnapshot(scene->getPipe()), before);
        if (c.way != Way::Refused) {
            // Nothing follows the prompt.
            d.frames(200);
            EXPECT_NE(d.text(kBar), Lib::LangUtil::getString("CommandErrorNotSelected"));
            EXPECT_TRUE(d.text(kBar).empty() ||
                        d.text(kBar) == Lib::LangUtil::getString("CommandSelectHuman"))
                << d.text(kBar);
        }
    }
}

}  // namespace
}  // namespace Zandrel::GameTest
