// The shown battle when the computer invades the player: a garrison on the
// castle cell, the castle's fire at every turn start of the player, a
// retreat as defender, and the fall of the player's last castle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayMonths.h"
#include "battle/BattleDialog.h"
#include "battle/Turn.h"
#include "battle/UnitAttribute.h"
#include "eng/layout/NodePath.h"
#include "eng/ui/Text.h"
#include "game/battle/BattleFixture.h"
#include "game/support/GameDriver.h"
#include "game/support/MainSceneApp.h"
#include "game/support/SmallWorld.h"
#include "lib/LangUtil.h"
#include "ui/framework/MessageDialog.h"
#include "ui/scene/MainScene.h"

namespace Zandrel::Vantora::BattleTest {
namespace {

using Battle::Turn;
using GameTest::SmallWorld;

// The cell number becomes part of a node name, so unitPath(10) ends in "Unit10/Panel/Selectable",
// the node tapped to put an officer on that cell.
std::string unitPath(int cell) {
    return "~/BattleDialog/Panel/FieldPanel/UnitPanel/Unit" + std::to_string(cell) +
           "/Panel/Selectable";
}
// The tests use button 1 to let everyone wait and button 2 to retreat.
std::string sideButton(int n) {
    return "~/BattleDialog/Panel/BattleMenuSub/Button" + std::to_string(n);
}
const std::string kMessage = "~/BattleDialog/Panel/MessageBar/Text";
// Seen on screen, this button is the tests' sign that the battle is over and its log is open; the
// tap on it closes the battle.
const std::string kLogOK = "~/BattleDialog/Panel/LogDialog/Panel/Dialog/ButtonOK";

// Here the computer attacks and the player defends, so the player's turn is getDefenderTurn()
// throughout. The tests drive the dialog by taps and then read the officers and castles in world
// directly.
class BattleDefenseTest : public ::testing::Test {
protected:
    // prepare() must come before launch, so that the app starts on a world that already holds the
    // changed officers and castles. It is called from here and not from a constructor, so a
    // derived fixture's override takes effect.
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
    // The order in garrison matters: place() puts the first officer on the castle cell, and the
    // retreat is measured on the second, whose 6000 soldiers leave room for losses.
    virtual void prepare() {
        Human::Human* officer = world.humans()->getHumanByID(SmallWorld::kPlayerOfficer);
        setUp(officer, 100, 300, 0);
        garrison = {officer, person(50, SmallWorld::kPlayer, SmallWorld::kBranchCastle, 6000, 900)};
        invaders = {person(60, SmallWorld::kRival, SmallWorld::kRivalCastle, 3000, 900),
                    person(61, SmallWorld::kRival, SmallWorld::kRivalCastle, 2000, 900)};
        // Walls the invaders can bring down once the garrison has gone.
        world.castles()->getCastleByID(SmallWorld::kBranchCastle)->setDurability(60);
    }
    // Distinct from gtest's SetUp, from which it differs in case alone. The int must be a valid
    // Human::Equip value, as the cast checks nothing.
    void setUp(Human::Human* h, int soldiers, int spirit, int equipment) {
        h->setMilitaryPower(soldiers);
        h->setFightingSpirit(spirit);
        h->setEquipment(static_cast<Human::Equip>(equipment));
        h->setEquipmentLevel(1);
    }
    Human::Human* person(int id, int nation, int castleID, int soldiers, int spirit) {
        Human::Human* h = world.addHuman(id, nation, castleID);
        setUp(h, soldiers, spirit, 0);
        return h;
    }
    // The garrison is not passed in; the test finds out through the cells who defends. The
    // callback captures this and counts its runs in endCalls.
    void invade() {
        startInvasion(dialog, world.pipe.get(), SmallWorld::kRival, SmallWorld::kBranchCastle,
                      invaders, false, [this]() { ++endCalls; });
    }
    // Places the garrison: the first officer on the castle cell.
    void place() {
        // The computer, as attacker, has the first turn, so the taps must wait until the
        // defender's turn is current.
        ASSERT_TRUE(
            d.until([&]() { return dialog->getCurrentTurn() == dialog->getDefenderTurn(); }, 5));
        d.frames(1);
        // Cell 10 has to be tapped before cell 9, because the first tap places garrison[0].
        ASSERT_TRUE(d.tap(unitPath(10))) << d.lastError();
        ASSERT_TRUE(d.tap(unitPath(9))) << d.lastError();
    }
    // A current defender's turn is not enough, since place() meets that same state while officers
    // are still being placed. The wait phase tells that the player can act.
    bool playersLiveTurn() const {
        return dialog->getCurrentTurn() == dialog->getDefenderTurn() &&
               dialog->getDefenderTurn()->getPhase() == Turn::TURN_PHASE_WAIT;
    }
    Battle::UnitAttribute* cell(int i) const {
        return dialog->getFields()[static_cast<std::size_t>(i)];
    }
    // Looks at the scene's direct children and gives the first message dialog, or null when none
    // is open.
    MessageDialog* box() const {
        for (eng::Node* child : scene->getChildren()) {
            if (auto* b = dynamic_cast<MessageDialog*>(child)) return b;
        }
        return nullptr;
    }
    // Gives false without a tap when no box is open. The button must exist under Panel/Dialog, as
    // the chain of lookups does not test for null.
    bool tapBox(const char* button) {
        MessageDialog* b = box();
        return b && d.tap(b->getLayout()
                              ->getChildByName("Panel")
                              ->getChildByName("Dialog")
                              ->getChildByName(button));
    }

    // world stands before app, which takes it by reference. Members are destroyed in reverse
    // order, so app goes first and world last.
    SmallWorld world;
    GameTest::GameDriver d;
    GameTest::MainSceneApp app{world};
    Scene::MainScene* scene = nullptr;
    Battle::BattleDialog* dialog = nullptr;
    std::vector<Human::Human*> garrison;
    std::vector<Human::Human*> invaders;
    // Ends at 1 after a battle that returns to the game, and at 0 when the game itself is over.
    int endCalls = 0;
};

TEST_F(BattleDefenseTest, AGarrisonOnTheCastleCellTheFireAndARetreat) {
    invade();
    place();
    EXPECT_EQ(cell(10)->getHuman(), garrison[0]);
    EXPECT_TRUE(cell(10)->isCastle()) << "the castle cell keeps its castle";

    // The computer's first acting turn, then the player's: the castle fires.
    const int before = invaders[0]->getMilitaryPower() + invaders[1]->getMilitaryPower();
    ASSERT_TRUE(d.until([&]() { return playersLiveTurn(); }, 65 * 10));
    const int after = invaders[0]->getMilitaryPower() + invaders[1]->getMilitaryPower();
    EXPECT_EQ(d.text(kMessage), Lib::LangUtil::getString("BattleCastleAttack"));
    // Two invaders at 60 each make 120, and 1000 more is allowed for what the computer loses by
    // its own attacks, so the limit is 1120. The message checked above is what shows that the
    // castle fired.
    EXPECT_LE(before - after, 2 * 60 + 1000) << "50 to 60 each, after the computer's own losses";

    // With a garrison on the castle cell the turn ends only through all-wait.
    d.frames(40);
    // The forty frames show that the turn does not run out by itself while the player does
    // nothing.
    EXPECT_TRUE(playersLiveTurn());
    ASSERT_TRUE(d.tap(sideButton(1))) << d.lastError();
    ASSERT_TRUE(
        d.until([&]() { return dialog->getCurrentTurn() == dialog->getAttackerTurn(); }, 5));

    // The next turn of the player: the castle fires again; then he retreats.
    const int beforeSecond = invaders[0]->getMilitaryPower() + invaders[1]->getMilitaryPower();
    ASSERT_TRUE(d.until([&]() { return playersLiveTurn(); }, 65 * 10));
    EXPECT_LT(invaders[0]->getMilitaryPower() + invaders[1]->getMilitaryPower(), beforeSecond);
    // Read just before the retreat, since the battle so far may already have cost soldiers.
    const int soldiers = garrison[1]->getMilitaryPower();
    ASSERT_TRUE(d.tap(sideButton(2))) << d.lastError();
    ASSERT_TRUE(tapBox("ButtonYes")) << d.lastError();
    // Each rout keeps three quarters and drops the fraction: 6000 becomes 4500, then 3375. The
    // inner cast matters: 9 becomes 6 and then 4, while a single cut of 9 * 0.5625 would give 5.
    EXPECT_EQ(garrison[1]->getMilitaryPower(),
              static_cast<int>(static_cast<int>(soldiers * 0.75f) * 0.75f))
        << "routed twice";
    EXPECT_EQ(cell(10)->getHuman(), nullptr) << "the castle-cell officer leaves with the others";
    EXPECT_TRUE(cell(10)->isCastle());
    for (Human::Human* h : garrison) {
        EXPECT_EQ(h->getCastleID(), SmallWorld::kHomeCastle) << "fled to the nation's other castle";
    }
    EXPECT_FALSE(dialog->isOutcomeWritten()) << "the battle goes on without the garrison";
    // With the cells empty, the invaders still have to wear down the 60 points of durability set
    // in prepare(), hence the much longer limit.
    ASSERT_TRUE(d.until([&]() { return d.shown(kLogOK); }, 65 * 200));
    EXPECT_EQ(dialog->getAttackerTurn()->getResult(), Turn::RESULT_WON);
    ASSERT_TRUE(d.tap(kLogOK)) << d.lastError();
    d.frames(1);
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(world.castles()->getCastleByID(SmallWorld::kBranchCastle)->getNationID(),
              SmallWorld::kRival);
}

// Same officers and same invasion, but the player has no second castle to flee to, so losing this
// one ends the game.
class LastCastleTest : public BattleDefenseTest {
protected:
    void prepare() override {
        // The base version sets the durability to 60, so it must run before the 5 below or it
        // would overwrite it.
        BattleDefenseTest::prepare();
        // The player keeps only the branch castle, and it is nearly down.
        world.castles()
            ->getCastleByID(SmallWorld::kHomeCastle)
            ->setNationID(SmallWorld::kNeighbour);
        world.castles()->getCastleByID(SmallWorld::kBranchCastle)->setDurability(5);
    }
};

TEST_F(LastCastleTest, TheFallOfTheLastCastleEndsTheGameAndTheCallbackNeverRuns) {
    invade();
    place();
    ASSERT_TRUE(d.until([&]() { return playersLiveTurn(); }, 65 * 10));
    ASSERT_TRUE(d.tap(sideButton(2))) << d.lastError();
    ASSERT_TRUE(tapBox("ButtonYes")) << d.lastError();
    ASSERT_TRUE(d.until([&]() { return d.shown(kLogOK); }, 65 * 40));
    // Checked while the log is still open, before the tap on OK.
    EXPECT_EQ(world.nations()->getNationByID(SmallWorld::kPlayer), nullptr)
        << "the nation is gone before the log";
    EXPECT_EQ(world.castles()->getCastleByID(SmallWorld::kBranchCastle)->getNationID(),
              SmallWorld::kRival);
    ASSERT_TRUE(d.tap(kLogOK)) << d.lastError();
    d.frames(2);
    // The first test expects one call after this same tap; here the game-over message takes its
    // place.
    EXPECT_EQ(endCalls, 0);
    MessageDialog* message = box();
    ASSERT_NE(message, nullptr) << "the game-over message";
    // The path starts at the message's own layout. A node of another type turns into null in the
    // cast, which the next assertion catches.
    auto* text =
        dynamic_cast<eng::Text*>(eng::findNodeByPath(message->getLayout(), "Panel/Dialog/Text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), Lib::LangUtil::getString("GameOverMessage"));
}

}  // namespace
}  // namespace Zandrel::Vantora::BattleTest
