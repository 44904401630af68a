// The shown battle on the main scene, driven by taps through the real
// layout: the player places his officers, picks actor and target, attacks
// through the menu, lets everyone wait, assaults the castle, retreats, and
// reads the result log. Screenshots go into $VANTORA_SHOTS when it is set.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PlayMonths.h"
#include "battle/BattleDialog.h"
#include "battle/BattleMenu.h"
#include "battle/PlayerTurn.h"
#include "battle/Turn.h"
#include "battle/UnitAttribute.h"
#include "battle/UnitEffect.h"
#include "command/Gungi.h"
#include "eng/audio/Audio.h"
#include "eng/core/Diagnostics.h"
#include "eng/layout/NodePath.h"
#include "eng/ui/Text.h"
#include "game/battle/BattleFixture.h"
#include "game/support/GameDriver.h"
#include "game/support/MainSceneApp.h"
#include "game/support/SmallWorld.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "ui/dialog/LogDialog.h"
#include "ui/framework/MessageDialog.h"
#include "ui/main/CastleIcon.h"
#include "ui/main/CastleSelectedArrow.h"
#include "ui/main/JapanMap.h"
#include "ui/scene/MainScene.h"
#include "world/Achievement.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::BattleTest {
namespace {

using GameTest::SmallWorld;

// The font pinned, for screenshots that do not change from machine to
// machine.
const char* const kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// The rest of the path is left to the caller, because the tests reach several nodes of a unit:
// Selectable for placement, SoldierBar/LoadingBar for the gauge and Fire on the castle.
std::string unitPath(int cell, const std::string& rest) {
    return "~/BattleDialog/Panel/FieldPanel/UnitPanel/Unit" + std::to_string(cell) + "/Panel/" +
           rest;
}
// An empty rest gives the panel itself with no trailing slash: infoPath(8) ends in
// "UnitInfo8/Panel", and infoPath(9, "Attackable") in "UnitInfo9/Panel/Attackable".
std::string infoPath(int cell, const std::string& rest = "") {
    return "~/BattleDialog/Panel/FieldPanel/UnitInfoPanel/UnitInfo" + std::to_string(cell) +
           "/Panel" + (rest.empty() ? "" : "/" + rest);
}
const std::string kMessage = "~/BattleDialog/Panel/MessageBar/Text";
const std::string kMenu = "~/BattleDialog/Panel/BattleMenu";
// Buttons 1 and 2 are open against an officer, 3 and 4 against the castle; the first test checks
// both states.
std::string menuButton(int n) {
    return kMenu + "/Panel/Button" + std::to_string(n);
}
// Button 1 lets everyone wait, button 2 asks whether to retreat.
std::string sideButton(int n) {
    return "~/BattleDialog/Panel/BattleMenuSub/Button" + std::to_string(n);
}
const std::string kLogOK = "~/BattleDialog/Panel/LogDialog/Panel/Dialog/ButtonOK";

// The player is the attacker here, so his turn is getAttackerTurn(). Most steps go through taps on
// the shown layout, while results are read from the dialog, the officers and the castles.
class BattleDriverTest : public ::testing::Test {
protected:
    // prepare() fills the world before the app is launched on it. The scene and dialog pointers
    // exist only after the launch, so invade() and the helpers below need this to have passed; a
    // failed assertion here keeps the test body from running.
    void SetUp() override {
        prepare();
        ASSERT_TRUE(d.launch(app));
        d.frames(1);
        std::string error;
        ASSERT_TRUE(Vantora::Shot::readTutorial(d, error)) << error;
        scene = Scene::MainScene::getCurrent();
        ASSERT_NE(scene, nullptr);
        dialog = scene->getBattleDialog();
        ASSERT_NE(dialog, nullptr);
    }

    // The player's three officers at the branch castle, the rival's
    // garrison of three at its castle, next to it by road.
    virtual void prepare() {
        Human::Human* a = world.humans()->getHumanByID(SmallWorld::kPlayerOfficer);
        setUp(a, 3000, 900, 2, 60);
        // The order is the order of placement: the message bar asks for attackers[0] first, then
        // attackers[1].
        attackers = {a, person(50, SmallWorld::kPlayer, SmallWorld::kBranchCastle, 1500, 800, 0),
                     person(51, SmallWorld::kPlayer, SmallWorld::kBranchCastle, 800, 700, 5)};
        defenders = {world.humans()->getHumanByID(SmallWorld::kRivalHead),
                     person(60, SmallWorld::kRival, SmallWorld::kRivalCastle, 900, 300, 1),
                     person(61, SmallWorld::kRival, SmallWorld::kRivalCastle, 700, 300, 0)};
        // The rival's head already exists in the world, so he gets his values through the finished
        // list instead of through person().
        setUp(defenders[0], 1200, 400, 0, 70);
    }
    // Intellect is narrowed to unsigned char, so it must lie within 0 to 255. Power is 60 for
    // everyone, which leaves soldiers, spirit, equipment and intellect as the differences between
    // officers.
    void setUp(Human::Human* h, int soldiers, int spirit, int equipment, int intellect = 50) {
        h->setMilitaryPower(soldiers);
        h->setFightingSpirit(spirit);
        h->setEquipment(static_cast<Human::Equip>(equipment));
        h->setEquipmentLevel(1);
        h->setIntellect(static_cast<unsigned char>(intellect));
        h->setPower(60);
    }
    // Intellect is not a parameter, so officers made here have the default of 50.
    Human::Human* person(int id, int nation, int castleID, int soldiers, int spirit,
                         int equipment) {
        Human::Human* h = world.addHuman(id, nation, castleID);
        setUp(h, soldiers, spirit, equipment);
        return h;
    }
    // Only the attackers are handed over. The callback counts into endCalls, by which the tests
    // tell a battle that returns to the game from one that ends it.
    void invade() {
        startInvasion(dialog, world.pipe.get(), SmallWorld::kPlayer, SmallWorld::kRivalCastle,
                      attackers, false, [this]() { ++endCalls; });
    }
    // An unset and an empty variable are treated alike: both fall back to the driver's writable
    // folder. With the variable set to "out", BattleMenu.png goes to "out/BattleMenu.png".
    std::string shot(const std::string& name) {
        const char* folder = std::getenv("VANTORA_SHOTS");
        return folder && *folder ? std::string(folder) + "/" + name : d.writable("shots/" + name);
    }
    Battle::UnitAttribute* cell(int i) const {
        return dialog->getFields()[static_cast<std::size_t>(i)];
    }
    // The damage pop-ups are children of the scene, not of the battle dialog, so they are counted
    // there.
    int effectsOnLayer() const {
        int n = 0;
        for (eng::Node* child : scene->getChildren()) {
            if (dynamic_cast<Effect::UnitEffect*>(child)) ++n;
        }
        return n;
    }
    // Gives the first message dialog directly under the scene, or null; callers assert on it
    // before they use its layout.
    MessageDialog* box() const {
        for (eng::Node* child : scene->getChildren()) {
            if (auto* b = dynamic_cast<MessageDialog*>(child)) return b;
        }
        return nullptr;
    }
    // Searches the driver's whole audio log, so it tells that a piece was started with this loop
    // setting, not when or in what order.
    bool musicPlayed(const std::string& path, bool loop) const {
        for (const eng::AudioCall& call : d.audioLog()) {
            if (call.kind == eng::AudioCall::Kind::PlayMusic && call.path == path &&
                call.loop == loop) {
                return true;
            }
        }
        return false;
    }
    // Builds the expected text from the same string resource as the game, so the check does not
    // depend on the wording. The officer's equipment value is the index into the "Equipment"
    // array, so the two must keep the same order.
    std::string putMessage(Human::Human* h) const {
        std::vector<std::string> equipment;
        Lib::LangUtil::getStringArray(&equipment, "Equipment");
        return Util::Utility::format(Lib::LangUtil::getString("BattlePutMessage"), h->getName(),
                                     static_cast<int>(h->getNowPower()),
                                     static_cast<int>(h->getNowIntellect()), h->getMilitaryPower(),
                                     equipment[static_cast<std::size_t>(h->getEquipment())]);
    }

    // Declared before app, which keeps working on it by reference; reverse destruction then
    // removes app first.
    SmallWorld world;
    GameTest::GameDriver d{eng::testing::Options{"", "", kFont}};
    GameTest::MainSceneApp app{world};
    Scene::MainScene* scene = nullptr;
    Battle::BattleDialog* dialog = nullptr;
    std::vector<Human::Human*> attackers;
    std::vector<Human::Human*> defenders;
    int endCalls = 0;
};

// One battle played from placement to log. Each stage starts from the state the one before it
// left, so steps cannot be moved or dropped singly.
TEST_F(BattleDriverTest, ThePlayerAttacksStepByStep) {
    invade();
    EXPECT_TRUE(d.shown("~/BattleDialog"));
    EXPECT_TRUE(musicPlayed(Resource::kMusicBattle, true));

    // Placement: the message names the next officer; a taken cell refuses.
    d.frames(1);
    EXPECT_EQ(d.text(kMessage), putMessage(attackers[0]));
    ASSERT_TRUE(d.tap(unitPath(7, "Selectable"))) << d.lastError();
    EXPECT_EQ(cell(7)->getHuman(), attackers[0]);
    EXPECT_EQ(d.text(kMessage), putMessage(attackers[1]));
    {
        eng::DiagnosticCapture diagnostics;  // the driver names the receiver of the refused tap
        // The capture lives in its own block, so it takes in the messages of this one refused tap
        // and no later ones.
        EXPECT_FALSE(d.tap(unitPath(7, "Selectable"))) << "the cell took its officer";
        EXPECT_TRUE(diagnostics.contains("the node is not shown")) << diagnostics.text();
    }
    ASSERT_TRUE(d.tap(unitPath(1, "Selectable"))) << d.lastError();
    // Taken before the third tap, because the last officer ends the placement and the field
    // changes at once.
    EXPECT_TRUE(d.screenshot(shot("BattlePlacement.png"))) << d.lastError();
    ASSERT_TRUE(d.tap(unitPath(13, "Selectable"))) << d.lastError();
    // The field closes up at once: everyone moves to the front column.
    EXPECT_EQ(cell(8)->getHuman(), attackers[0]);
    // Each officer moves one cell up in index: 7 to 8, 1 to 2 and 13 to 14.
    EXPECT_EQ(cell(2)->getHuman(), attackers[1]);
    EXPECT_EQ(cell(14)->getHuman(), attackers[2]);

    // The computer places; the player's first acting turn starts.
    d.frames(3);
    // The cells facing the player's front column are one higher: 9 faces 8, 3 faces 2 and 15 faces
    // 14. The test asks only that someone stands there, as the choice of officer is the
    // computer's.
    EXPECT_NE(cell(9)->getHuman(), nullptr);
    EXPECT_NE(cell(3)->getHuman(), nullptr);
    EXPECT_NE(cell(15)->getHuman(), nullptr);
    Battle::Turn* player = dialog->getAttackerTurn();
    ASSERT_TRUE(d.until(
        [&]() {
            // Both conditions are needed: the turn must be the player's and must have come to the
            // phase in which it waits for his input.
            return player->getPhase() == Battle::Turn::TURN_PHASE_WAIT &&
                   dialog->getCurrentTurn() == player;
        },
        10));
    EXPECT_TRUE(d.enabled(sideButton(1)));

    // Actor and target: the officer in cell 8 reaches cell 9.
    ASSERT_TRUE(d.tap(infoPath(8))) << d.lastError();
    // Choosing the actor is what brings up the mark on the cells he can reach; the target is then
    // tapped on that mark.
    EXPECT_TRUE(d.shown(infoPath(9, "Attackable")));
    ASSERT_TRUE(d.tap(infoPath(9, "Attackable"))) << d.lastError();
    EXPECT_TRUE(d.shown(kMenu));
    EXPECT_TRUE(d.enabled(menuButton(1)));
    EXPECT_TRUE(d.enabled(menuButton(2)));
    EXPECT_FALSE(d.enabled(menuButton(3)));
    EXPECT_TRUE(d.screenshot(shot("BattleMenu.png"))) << d.lastError();

    // A normal attack: message, pop-up over the target, gauges.
    Human::Human* target = cell(9)->getHuman();
    // Read before the tap, since the loss is expected as soon as the tap returns.
    const int before = target->getMilitaryPower();
    ASSERT_TRUE(d.tap(menuButton(1))) << d.lastError();
    EXPECT_FALSE(d.shown(kMenu));
    // The damage is measured on the target instead of being fixed in the test, so a change in the
    // formula does not break it as long as the message reports the real loss.
    const int damage = before - target->getMilitaryPower();
    EXPECT_GT(damage, 0);
    EXPECT_EQ(d.text(kMessage),
              Util::Utility::format(Lib::LangUtil::getString("BattleAttackMessage"),
                                    attackers[0]->getName(), target->getName(), damage));
    EXPECT_EQ(effectsOnLayer(), 1);
    // The pop-up stands over the target's icon on screen.
    for (eng::Node* child : scene->getChildren()) {
        // The scene has other children as well, and only the pop-up is to be compared.
        if (!dynamic_cast<Effect::UnitEffect*>(child)) continue;
        eng::Node* icon = d.find("~/BattleDialog/Panel/FieldPanel/UnitPanel/Unit9");
        ASSERT_NE(icon, nullptr);
        const eng::Size size = icon->getContentSize();
        // Half the content size is the icon's centre in its own coordinates; an icon of 80 by 60
        // gives (40, 30). The icon lies deep in the dialog and the pop-up directly on the scene,
        // so both are brought into world space before they are compared.
        const eng::Vec2 centre =
            icon->convertToWorldSpace(eng::Vec2{size.width / 2.f, size.height / 2.f});
        const eng::Vec2 at = scene->convertToWorldSpace(child->getPosition());
        // Half a unit of tolerance absorbs the rounding of the two conversions.
        EXPECT_NEAR(at.x, centre.x, 0.5f);
        EXPECT_NEAR(at.y, centre.y, 0.5f);
    }
    EXPECT_LT(d.percent(unitPath(9, "SoldierBar/LoadingBar")), 100.f);
    // An officer who has attacked is done for this turn, which is why a later stage looks for one
    // whose turn has not ended.
    EXPECT_TRUE(cell(8)->isEnd());

    // All wait; the computer's turn comes, paced.
    ASSERT_TRUE(d.tap(sideButton(1))) << d.lastError();
    d.frames(3);
    Battle::Turn* computer = dialog->getDefenderTurn();
    EXPECT_EQ(dialog->getCurrentTurn(), computer);
    EXPECT_FALSE(d.enabled(sideButton(1))) << "the computer's turn disables the side buttons";
    ASSERT_TRUE(d.until(
        [&]() {
            return dialog->getCurrentTurn() == player &&
                   player->getPhase() == Battle::Turn::TURN_PHASE_WAIT;
        },
        65 * 9 + 20));

    // Castle mode: the garrison worn down to a third.
    for (Human::Human* h : defenders)
        h->setMilitaryPower(h->getMilitaryPower() / 3);
    // A third of 1200 is 400, a loss of about 66.7 per cent, and the earlier attack has added to
    // it. The assertion stops the test here if the rate is still too low for the castle stage.
    ASSERT_GE(dialog->getDefenseLossRate(), 65.f);
    Battle::UnitAttribute* actor = nullptr;
    // The computer has had its turn, so an officer may be gone or weakened. The first one still
    // present, not yet done and with more than 400 soldiers is taken; the test for null must come
    // first.
    for (int c : {8, 2, 14}) {
        if (cell(c)->getHuman() && !cell(c)->isEnd() &&
            cell(c)->getHuman()->getMilitaryPower() > 400) {
            actor = cell(c);
            break;
        }
    }
    ASSERT_NE(actor, nullptr);
    ASSERT_TRUE(d.tap(infoPath(actor->getIndex()))) << d.lastError();
    // Cell 10 is the castle cell, so this chooses the castle itself as target.
    ASSERT_TRUE(d.tap(infoPath(10, "Attackable"))) << d.lastError();
    EXPECT_TRUE(d.enabled(menuButton(3)));
    EXPECT_TRUE(d.enabled(menuButton(4)));
    // The reverse of the menu over cell 9, where button 1 was open and button 3 closed.
    EXPECT_FALSE(d.enabled(menuButton(1)));
    const int durability =
        world.castles()->getCastleByID(SmallWorld::kRivalCastle)->getDurability();
    ASSERT_TRUE(d.tap(menuButton(3))) << d.lastError();
    EXPECT_LT(world.castles()->getCastleByID(SmallWorld::kRivalCastle)->getDurability(),
              durability);
    EXPECT_TRUE(d.shown(unitPath(10, "Fire")));
    EXPECT_TRUE(d.screenshot(shot("BattleCastle.png"))) << d.lastError();
    // The pop-ups rise and fade out within about a second, then leave.
    EXPECT_GT(effectsOnLayer(), 0);
    d.frames(45);
    EXPECT_EQ(effectsOnLayer(), 0);

    // Retreat: No leaves the battle as it was, Yes ends it.
    ASSERT_TRUE(d.tap(sideButton(2))) << d.lastError();
    // The next statement follows the pointer, so a missing box has to stop the test here.
    ASSERT_NE(box(), nullptr);
    ASSERT_TRUE(
        d.tap(box()->getLayout()->getChildByName("Panel")->getChildByName("Dialog")->getChildByName(
            "ButtonNo")))
        << d.lastError();
    d.frames(1);
    EXPECT_FALSE(dialog->isOutcomeWritten());
    ASSERT_TRUE(d.tap(sideButton(2))) << d.lastError();
    // The box is looked up afresh, as the answer No belonged to the earlier one.
    ASSERT_NE(box(), nullptr);
    ASSERT_TRUE(
        d.tap(box()->getLayout()->getChildByName("Panel")->getChildByName("Dialog")->getChildByName(
            "ButtonYes")))
        << d.lastError();
    // A retreat by the attacker settles both results at once, with no frame in between; a
    // retreating garrison, by contrast, leaves the battle running until the castle falls.
    EXPECT_EQ(dialog->getAttackerTurn()->getResult(), Battle::Turn::RESULT_LOST);
    EXPECT_EQ(dialog->getDefenderTurn()->getResult(), Battle::Turn::RESULT_WON);

    // The log: the player lost.
    d.frames(2);
    EXPECT_TRUE(d.shown(kLogOK));
    EXPECT_TRUE(musicPlayed(Resource::kMusicLose, false));
    EXPECT_TRUE(d.shown("~/BattleDialog/Panel/LogDialog/Panel/Dialog/NamePlate/Name4"));
    EXPECT_GT(d.itemCount("~/BattleDialog/Panel/LogDialog/Panel/Dialog/ListView"), 0);
    EXPECT_TRUE(d.screenshot(shot("BattleLog.png"))) << d.lastError();
    // The callback waits for the OK on the log, so the count is still 0 here and becomes 1 after
    // the tap.
    EXPECT_EQ(endCalls, 0);
    ASSERT_TRUE(d.tap(kLogOK)) << d.lastError();
    d.frames(1);
    EXPECT_EQ(endCalls, 1);
    EXPECT_FALSE(d.shown("~/BattleDialog"));
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_TRUE(musicPlayed(Resource::kMusicNationRank1, true));
    for (Human::Human* h : attackers) {
        // The beaten attackers are back where they set out, and a destination of 0 means that none
        // is left over from the march.
        EXPECT_EQ(h->getCastleID(), SmallWorld::kBranchCastle);
        EXPECT_EQ(h->getToCastleID(), 0);
    }
}

// Skips placement and taps: officers are put into cells directly, and the methods that award the
// achievements are called by hand.
TEST_F(BattleDriverTest, ThePlayersBattlesAwardTheRoutAndLevelAchievements) {
    invade();
    d.frames(1);
    // One short of ten, so that the single rout below brings the count to 10 and sets flag 21.
    world.attribute->getSaveDataHeader()->setQuestRoutCount(9);
    cell(9)->setInfo(defenders[1]);
    cell(9)->dieUnit();
    EXPECT_EQ(world.attribute->getSaveDataHeader()->getQuestRoutCount(), 10);
    EXPECT_TRUE(Achievement::isFlag(21));
    // Flag 20 has to be unset here, or the check at the end would prove nothing about the level
    // gained.
    EXPECT_FALSE(Achievement::isFlag(20));
    // Set high enough that what the officer earns at the end of the battle carries him to the next
    // level.
    attackers[0]->setEquipmentExp(99);
    cell(8)->setInfo(attackers[0]);
    // With no durability left the castle counts as taken, so the end of the battle makes the
    // attacker the winner.
    world.castles()->getCastleByID(SmallWorld::kRivalCastle)->setDurability(0);
    dialog->executeEndBattleProcess();
    EXPECT_EQ(dialog->getAttackerTurn()->getResult(), Battle::Turn::RESULT_WON);
    EXPECT_TRUE(Achievement::isFlag(20)) << "a level gained on the player's winning side";
}

TEST_F(BattleDriverTest, WinningTheLastCastleClearsTheGameAndTheCallbackNeverRuns) {
    // Every other castle is the player's already, and the rival's is down.
    for (int id : {SmallWorld::kNeighbourCastle, SmallWorld::kFreeCastle})
        world.castles()->getCastleByID(id)->setNationID(SmallWorld::kPlayer);
    world.castles()->getCastleByID(SmallWorld::kRivalCastle)->setDurability(0);
    invade();
    d.frames(1);
    // The same three cells as in the first test. No attack follows: the castle is already down, so
    // the battle runs to its log after placement.
    for (int cellIndex : {7, 1, 13})
        ASSERT_TRUE(d.tap(unitPath(cellIndex, "Selectable"))) << d.lastError();
    ASSERT_TRUE(d.until([&]() { return d.shown(kLogOK); }, 65 * 10));
    EXPECT_EQ(dialog->getAttackerTurn()->getResult(), Battle::Turn::RESULT_WON);
    EXPECT_EQ(world.castles()->getCastleByID(SmallWorld::kRivalCastle)->getNationID(),
              SmallWorld::kPlayer);
    ASSERT_TRUE(d.tap(kLogOK)) << d.lastError();
    d.frames(2);
    EXPECT_EQ(endCalls, 0);
    // After an ordinary end the callback runs; here the game is cleared instead, and the fields
    // stay as they were although the dialog is hidden.
    EXPECT_FALSE(dialog->getFields().empty()) << "the battle is not cleared";
    EXPECT_FALSE(d.shown("~/BattleDialog"));
    MessageDialog* message = box();
    ASSERT_NE(message, nullptr) << "the game-clear message";
    // The cast gives null if the node is not a text, and the assertion below stops the test before
    // it is used.
    auto* text =
        dynamic_cast<eng::Text*>(eng::findNodeByPath(message->getLayout(), "Panel/Dialog/Text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), Lib::LangUtil::getString("GameClearMessage"));
}

// Neither side is the player's, so the battle is fought without being shown.
TEST_F(BattleDriverTest, TheInvasionCommandFightsAComputersBattleUnseen) {
    Human::Human* head = world.humans()->getHumanByID(SmallWorld::kNeighbourHead);
    setUp(head, 3000, 900, 2);
    head->setToCastleID(SmallWorld::kFreeCastle);
    // The RefPtr keeps the command alive after it has left the scene, so that its parent can still
    // be read at the end.
    eng::RefPtr<Command::Shinkou> invasion(Command::Shinkou::create(
        SmallWorld::kNeighbour, SmallWorld::kNeighbourCastle, Command::Command::Role::Computer));
    ASSERT_TRUE(invasion);
    invasion->setTargetCastleID(SmallWorld::kFreeCastle);
    int ended = 0;
    // ended is captured by reference, which holds because the battle is over before the test
    // returns.
    invasion->setBattleEndCallback([&ended]() { ++ended; });
    scene->addChild(invasion.get());
    invasion->executeCommand();
    EXPECT_EQ(ended, 0) << "fought in the next update";
    // Running but not shown: the battle has been set up by executeCommand() and waits for the next
    // frame.
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_FALSE(d.shown("~/BattleDialog"));
    d.frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(dialog->isRunning());
    // The destination set by hand above has been cleared by the end of the battle.
    EXPECT_EQ(head->getToCastleID(), 0);
    EXPECT_EQ(invasion->getParent(), nullptr) << "the unseen battle's command leaves";
}

// Tries two things beneath the battle, a button and a map icon. Both taps must fail, and the
// driver's error must name the battle's panel as the node in the way.
TEST_F(BattleDriverTest, TheBattleScreenIsModal) {
    invade();
    d.frames(1);
    eng::DiagnosticCapture diagnostics;  // the refused tap, also in lastError()
    EXPECT_FALSE(d.tap("~/ControlPanel/TurnEnd"));
    EXPECT_NE(d.lastError().find("BattleDialog/Panel"), std::string::npos) << d.lastError();

    // A castle of the map, centred on the screen beneath the battle.
    JapanMap* map = JapanMap::current();
    ASSERT_NE(map, nullptr);
    map->toCastle(SmallWorld::kRivalCastle, true);
    d.frames(1);
    CastleIcon* icon = map->getIcon(SmallWorld::kRivalCastle);
    ASSERT_NE(icon, nullptr);
    const int arrowAt = map->getArrow()->getCastleID();
    // The arrow must start on some other castle; if it already pointed here, an unchanged arrow
    // could not show that the touch was stopped.
    ASSERT_NE(arrowAt, SmallWorld::kRivalCastle);
    EXPECT_FALSE(d.tap(icon));
    EXPECT_NE(d.lastError().find("BattleDialog/Panel"), std::string::npos) << d.lastError();
    // Gives a touch that did get through a frame to move the arrow before it is compared.
    d.frames(1);
    EXPECT_EQ(map->getArrow()->getCastleID(), arrowAt) << "the map took no touch";
}

}  // namespace
}  // namespace Zandrel::Vantora::BattleTest
