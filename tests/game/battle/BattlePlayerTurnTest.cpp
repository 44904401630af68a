// The player's side without touches: placement, choosing actor and target,
// the menu it opens, all-wait, retreat, and every handler refusing to act
// outside the side's own live turn or after the outcome.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleDialog.h"
#include "battle/BattleMenu.h"
#include "battle/PlayerTurn.h"
#include "battle/Turn.h"
#include "battle/Unit.h"
#include "battle/UnitAttribute.h"
#include "battle/UnitInfo.h"
#include "eng/ui/Button.h"
#include "game/battle/BattleFixture.h"

namespace Zandrel::Vantora::BattleTest {
namespace {

using Battle::PlayerTurn;
using Battle::Turn;

// Drives the player's side of a battle by calling PlayerTurn's handlers directly and checking the
// phase, cells, menu and buttons afterwards. Most tests follow one path: attack() sets up the
// field, one frame brings the turn to its placement phase, onPlace() puts down the officers, and
// toLiveTurn() runs frames until the player may act. The placement has to be finished before that
// turn can come. From there a first panel call chooses the actor and a second the target, which
// opens the menu.
class BattlePlayerTurnTest : public BattleFixture {
protected:
    // The player attacks with the given officers; the computer's garrison
    // of two holds the castle. The battle is set up, not stepped.
    PlayerTurn* attack(std::vector<Human::Human*> officers) {
        // The player's nation has to be known before the field is set up, because it decides
        // whether a side gets a PlayerTurn or a computer's turn.
        world.setPlayer(kAttacker);
        garrison = {officer(700, kDefender, kTarget, 900, 300, 0, 40),
                    officer(701, kDefender, kTarget, 800, 300, 0, 40)};
        setUpField(false, officers, garrison);
        // The cast gives null if the attacking side is not run by the player, so a wrong setup
        // shows up as a null turn.
        auto* player = dynamic_cast<PlayerTurn*>(dialog->getAttackerTurn());
        return player;
    }
    // Runs the frames until the player's own acting turn.
    void toLiveTurn(PlayerTurn* player) {
        // The limit of 2000 frames turns a live turn that never comes into a failed assertion
        // instead of a hang. The assertion leaves this helper but not the test that called it.
        for (int i = 0; i < 2000 && !dialog->isLiveTurn(player); ++i)
            frames(1);
        ASSERT_TRUE(dialog->isLiveTurn(player));
    }
    // Lists the enabled buttons in ascending order, so "1257" means that 1, 2, 5 and 7 are on and
    // 3, 4 and 6 are off. Comparing the whole string therefore checks the disabled buttons too.
    std::string enabledButtons() const {
        std::string out;
        for (int n = 1; n <= 7; ++n) {
            if (dialog->getBattleMenu()->getButton(n)->isEnabled()) out += std::to_string(n);
        }
        return out;
    }
    bool menuShown() const { return dialog->getBattleMenu()->getLayout()->isVisible(); }
    std::vector<Human::Human*> garrison;
};

TEST_F(BattlePlayerTurnTest, PlacementTakesTheListInOrderAndClosesUp) {
    Human::Human* a = officer(710, kAttacker, kHome, 900, 300);
    Human::Human* b = officer(711, kAttacker, kHome, 800, 300);
    PlayerTurn* player = attack({a, b});
    ASSERT_NE(player, nullptr);
    frames(1);
    EXPECT_EQ(player->getPhase(), Turn::TURN_PHASE_PUT);
    // The handler is given a cell and no officer: it takes the next one from the list, here a.
    player->onPlace(cell(0));
    EXPECT_EQ(cell(0)->getHuman(), a);
    // The refused call must not use up an officer either, or b would be skipped on the next valid
    // cell.
    player->onPlace(cell(0));
    EXPECT_EQ(player->getPlaceCount(), 1) << "a taken cell takes nobody";
    // This places the last officer, which ends the phase and moves both towards the enemy: a goes
    // from cell 0 to 2 and b from 6 to 8.
    player->onPlace(cell(6));
    EXPECT_EQ(player->getPhase(), Turn::TURN_PHASE_END);
    EXPECT_EQ(cell(2)->getHuman(), a) << "closed up to the front";
    EXPECT_EQ(cell(8)->getHuman(), b);
    player->onPlace(cell(12));
    EXPECT_EQ(cell(12)->getHuman(), nullptr) << "no placement after it ended";
}

TEST_F(BattlePlayerTurnTest, AnEmptyListEndsThePlacementAtOnce) {
    PlayerTurn* player = attack({});
    // No onPlace() call is needed; the frame that would open the placement finds nobody to place
    // and ends it.
    frames(1);
    EXPECT_EQ(player->getPhase(), Turn::TURN_PHASE_END);
}

TEST_F(BattlePlayerTurnTest, MoreOfficersThanCellsDoNotHangThePlacement) {
    std::vector<Human::Human*> many;
    // Eleven officers meet nine cells, so two can never be placed. The phase has to end when the
    // cells run out, not just when the list does.
    for (int i = 0; i < 11; ++i)
        many.push_back(officer(720 + i, kAttacker, kHome, 500, 300));
    PlayerTurn* player = attack(many);
    frames(1);
    for (int c : Turn::kAttackerCells)
        player->onPlace(cell(c));
    EXPECT_EQ(player->getPhase(), Turn::TURN_PHASE_END);
    EXPECT_EQ(player->getPlaceCount(), 9);
    EXPECT_EQ(dialog->getAttacker()->size(), 11u) << "the others stay in the battle's list";
}

TEST_F(BattlePlayerTurnTest, ChoosingActorAndTargetOpensTheMenu) {
    Human::Human* a = officer(730, kAttacker, kHome, 900, 300);
    Human::Human* b = officer(731, kAttacker, kHome, 800, 300);
    PlayerTurn* player = attack({a, b});
    frames(1);
    // Cells 8 and 2 are where closing up leaves officers, so a and b are still there when the
    // placement ends and the cell numbers below hold.
    player->onPlace(cell(8));
    player->onPlace(cell(2));
    toLiveTurn(player);
    // The first call chooses the actor. It marks the possible targets but opens nothing yet.
    player->onOwnPanel(cell(8));
    EXPECT_FALSE(menuShown());
    EXPECT_TRUE(cell(8)->getInfo()->isAttackableVisible());
    EXPECT_TRUE(cell(2)->getInfo()->isAttackableVisible()) << "a partner for a change";
    player->onOwnPanel(cell(8));
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(enabledButtons(), "7") << "the actor again: close only";
    // Every round after a close() chooses the actor again before it names a target.
    dialog->getBattleMenu()->close();
    player->onOwnPanel(cell(8));
    player->onOwnPanel(cell(2));
    EXPECT_EQ(enabledButtons(), "67") << "another own officer: a change of position";
    dialog->getBattleMenu()->close();
    player->onOwnPanel(cell(8));
    // The computer placed its own garrison, so the test first makes sure that cell 9 has somebody
    // to attack.
    ASSERT_NE(cell(9)->getHuman(), nullptr);
    EXPECT_TRUE(cell(9)->getInfo()->isAttackableVisible());
    player->onEnemyPanel(cell(9));
    // Button 6, the change of position, is off against an enemy, while 1, 2 and 5 appear for the
    // first time.
    EXPECT_EQ(enabledButtons(), "1257");
}

TEST_F(BattlePlayerTurnTest, EndedOrConfusedCellsCanBeNeitherChosenNorTargeted) {
    Human::Human* a = officer(740, kAttacker, kHome, 900, 300);
    Human::Human* b = officer(741, kAttacker, kHome, 800, 300);
    PlayerTurn* player = attack({a, b});
    frames(1);
    player->onPlace(cell(8));
    player->onPlace(cell(2));
    toLiveTurn(player);
    // The states are set by hand once the turn is live: an own officer is confused and an enemy
    // has ended, which covers both reasons on both sides.
    cell(2)->setConfusionState(true);
    cell(9)->setEndState(true);
    // As an actor the confused officer is refused, so no cell gets marked on his behalf.
    player->onOwnPanel(cell(2));
    EXPECT_FALSE(cell(2)->getInfo()->isAttackableVisible());
    player->onOwnPanel(cell(8));
    EXPECT_FALSE(cell(9)->getInfo()->isAttackableVisible());
    EXPECT_FALSE(cell(2)->getInfo()->isAttackableVisible());
    // The actor in cell 8 is still chosen here, so it is the target's end state that keeps the
    // menu shut.
    player->onEnemyPanel(cell(9));
    EXPECT_FALSE(menuShown());
}

TEST_F(BattlePlayerTurnTest, AllWaitEndsTheTurnAndLeavesTheConfusedUnmarked) {
    Human::Human* a = officer(750, kAttacker, kHome, 900, 300);
    Human::Human* b = officer(751, kAttacker, kHome, 800, 300);
    PlayerTurn* player = attack({a, b});
    frames(1);
    player->onPlace(cell(8));
    player->onPlace(cell(2));
    toLiveTurn(player);
    cell(2)->setConfusionState(true);
    // A menu is opened first so that all-wait has one to close.
    player->onOwnPanel(cell(8));
    player->onEnemyPanel(cell(9));
    ASSERT_TRUE(menuShown());
    // Officers able to act are marked as ended. The confused one is passed over, yet he must not
    // hold up the change to the defender's turn.
    player->onAllWait();
    EXPECT_FALSE(menuShown()) << "all-wait closes the menu";
    EXPECT_TRUE(cell(8)->isEnd());
    EXPECT_FALSE(cell(2)->isEnd());
    frames(2);
    EXPECT_EQ(dialog->getCurrentTurn(), dialog->getDefenderTurn());
}

TEST_F(BattlePlayerTurnTest, RetreatAsAttackerEndsTheBattleOnceAndLaterRetreatsDoNothing) {
    Human::Human* a = officer(760, kAttacker, kHome, 100, 300);
    PlayerTurn* player = attack({a});
    frames(1);
    player->onPlace(cell(8));
    toLiveTurn(player);
    // A rout takes a quarter of the soldiers: 100 becomes 75. For the attacker, leaving also
    // decides the battle, so the outcome is written at once.
    player->executeAway();
    EXPECT_EQ(a->getMilitaryPower(), 75) << "routed once";
    EXPECT_TRUE(dialog->isOutcomeWritten());
    // The messages are kept for comparison: a repeated ending could add lines even if the soldiers
    // stayed the same. A second rout would show as 56.
    const std::vector<std::string> lines = dialog->getResultMessages();
    player->executeAway();
    player->onAllWait();
    dialog->executeEndBattleProcess();
    EXPECT_EQ(a->getMilitaryPower(), 75);
    EXPECT_EQ(dialog->getResultMessages(), lines);
    EXPECT_FALSE(dialog->getAwayButton()->isEnabled());
}

TEST_F(BattlePlayerTurnTest, AMenuLeftOpenIsClosedWhenTheOutcomeIsWritten) {
    Human::Human* a = officer(765, kAttacker, kHome, 900, 300);
    PlayerTurn* player = attack({a});
    frames(1);
    player->onPlace(cell(8));
    toLiveTurn(player);
    player->onOwnPanel(cell(8));
    player->onEnemyPanel(cell(9));
    ASSERT_TRUE(menuShown());
    // Without food the castle gives requestEndBattle() an outcome to write while the menu is still
    // open.
    castleOf(kTarget)->setFood(0);
    player->requestEndBattle();
    // Closing the menu also has to remove the target marks, since the turn is no longer live and
    // no later choice would clear them.
    EXPECT_FALSE(menuShown());
    EXPECT_FALSE(cell(9)->getInfo()->isAttackableVisible());
    EXPECT_FALSE(dialog->isLiveTurn(player));
    EXPECT_FALSE(dialog->getAllWaitButton()->isEnabled());
}

TEST_F(BattlePlayerTurnTest, RetreatAsDefenderRoutsTwiceAndTheBattleGoesOn) {
    // The setup is written out here because attack() makes the player the attacker.
    world.setPlayer(kDefender);
    Human::Human* d = officer(770, kDefender, kTarget, 5000, 300);
    Human::Human* keeper = officer(771, kDefender, kTarget, 100, 300);
    Human::Human* a = officer(772, kAttacker, kHome, 5000, 900);
    setUpField(false, {a}, {d, keeper});
    auto* player = dynamic_cast<PlayerTurn*>(dialog->getDefenderTurn());
    ASSERT_NE(player, nullptr);
    // The defender's placement need not come on the first frame, so up to five are run until the
    // phase is reached.
    for (int i = 0; i < 5 && player->getPhase() != Turn::TURN_PHASE_PUT; ++i)
        frames(1);
    player->onPlace(cell(9));
    player->onPlace(cell(10));
    toLiveTurn(player);
    // Lowered after the live turn has begun, so whatever the attacker did before cannot change the
    // numbers: 100 loses a quarter to give 75, and 75 gives 56.25, cut to 56.
    d->setMilitaryPower(100);
    player->executeAway();
    EXPECT_EQ(d->getMilitaryPower(), 56) << "100, 75, 56";
    EXPECT_EQ(cell(10)->getHuman(), nullptr) << "the castle-cell officer leaves too";
    EXPECT_EQ(cell(9)->getHuman(), nullptr);
    // With the list empty the loss rate is 100, but unlike the attacker's retreat this writes no
    // outcome: the castle itself still stands.
    EXPECT_TRUE(dialog->getDefender()->empty());
    EXPECT_EQ(dialog->getDefenseLossRate(), 100.f);
    EXPECT_FALSE(dialog->isOutcomeWritten());
}

TEST_F(BattlePlayerTurnTest, NoHandlerActsDuringTheComputersTurn) {
    Human::Human* a = officer(780, kAttacker, kHome, 900, 300);
    PlayerTurn* player = attack({a});
    frames(1);
    player->onPlace(cell(8));
    toLiveTurn(player);
    player->onOwnPanel(cell(8));
    player->onEnemyPanel(cell(9));
    ASSERT_TRUE(menuShown());
    player->onAllWait();
    frames(3);
    ASSERT_EQ(dialog->getCurrentTurn(), dialog->getDefenderTurn());
    // Taken before the calls, so that any action they caused against cell 9 would show as a
    // difference.
    const int soldiers = cell(9)->getHuman()->getMilitaryPower();
    player->onOwnPanel(cell(8));
    // In the player's own turn as attacker this call would end the battle, so an unwritten outcome
    // shows that it was refused.
    player->executeAway();
    EXPECT_FALSE(dialog->isOutcomeWritten());
    EXPECT_EQ(cell(9)->getHuman()->getMilitaryPower(), soldiers);
    EXPECT_FALSE(cell(8)->getInfo()->isAttackableVisible());
}

TEST_F(BattlePlayerTurnTest, ClearTakesTheBattlesHandlersOffTheLayout) {
    Human::Human* a = officer(790, kAttacker, kHome, 900, 300);
    PlayerTurn* player = attack({a});
    frames(1);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(dialog->getAllWaitButton()->hasTouchEventListener());
    // The widgets are fetched before clear() so that the checks afterwards look at the very ones
    // that carried the listeners.
    eng::Widget* selectable = cell(8)->getUnit()->getSelectable();
    eng::Widget* panel = cell(8)->getInfo()->getPanel();
    dialog->clear();
    EXPECT_FALSE(dialog->getAllWaitButton()->hasTouchEventListener());
    EXPECT_FALSE(dialog->getAwayButton()->hasTouchEventListener());
    EXPECT_FALSE(selectable->hasTouchEventListener());
    EXPECT_FALSE(panel->hasTouchEventListener());
    EXPECT_FALSE(menuShown());
    // The menu must let go of its turn as well, or it would keep pointing at a battle that is
    // over.
    EXPECT_EQ(dialog->getBattleMenu()->getTurn(), nullptr);
}

}  // namespace
}  // namespace Zandrel::Vantora::BattleTest
