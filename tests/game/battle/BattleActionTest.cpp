// The battle's actions, the menu's button states and the computer's choice
// of action, target and pace.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleDialog.h"
#include "battle/BattleMenu.h"
#include "battle/ComTurn.h"
#include "battle/PlayerTurn.h"
#include "battle/Turn.h"
#include "battle/Unit.h"
#include "battle/UnitAttribute.h"
#include "battle/UnitEffect.h"
#include "battle/UnitInfo.h"
#include "eng/ui/Button.h"
#include "game/battle/BattleFixture.h"
#include "lib/Utility.h"
#include "rules/HumanUtil.h"

namespace Zandrel::Vantora::BattleTest {
namespace {

using Battle::BattleMenu;
using Battle::ComTurn;
using Battle::Turn;

class BattleActionTest : public BattleFixture {
protected:
    // Enabled buttons 1 to 7 as a string of digits.
    std::string enabledButtons() const {
        // The digits come out in rising order, so "1257" means that buttons 1, 2, 5 and 7 are
        // enabled and 3, 4 and 6 are not.
        std::string out;
        for (int n = 1; n <= 7; ++n) {
            if (dialog->getBattleMenu()->getButton(n)->isEnabled()) out += std::to_string(n);
        }
        return out;
    }
    // The cast gives null when the attacking side is not played by the computer.
    ComTurn* comAttacker() const { return dynamic_cast<ComTurn*>(dialog->getAttackerTurn()); }
};

TEST_F(BattleActionTest, MenuButtonStates) {
    struct Row {
        const char* name;
        int actorCell;
        int targetCell;
        int defendersLeft;  // of the garrison's 1000 soldiers: sets the loss rate
        int actorSoldiers;
        bool defenderActs;
        const char* enabled;
    };
    // The castle rows stand on both sides of two limits. Of 1000 defenders, 351 left is a loss of
    // 64.9 % and 350 left is exactly 65 %, which switches to the castle buttons. There button 3 is
    // enabled with 401 soldiers but not with 400.
    const Row rows[] = {
        {"the same cell", 8, 8, 1000, 500, false, "7"},
        {"an own officer", 8, 2, 1000, 500, false, "67"},
        {"an enemy from the front", 8, 9, 1000, 500, false, "1257"},
        {"an enemy from the middle", 7, 9, 1000, 500, false, "157"},
        {"the castle below the threshold", 8, 10, 351, 500, false, "1257"},
        {"the castle at exactly 65 with 401", 8, 10, 350, 401, false, "347"},
        {"the castle at exactly 65 with 400", 8, 10, 350, 400, false, "47"},
        {"the defender never in castle mode", 3, 2, 350, 500, true, "1257"},
    };
    for (const Row& row : rows) {
        Human::Human* a1 = officer(400, kAttacker, kHome, row.actorSoldiers, 300);
        Human::Human* a2 = officer(401, kAttacker, kHome, 500, 300);
        Human::Human* d1 = officer(402, kDefender, kTarget, 1000, 300);
        Human::Human* d2 = officer(403, kDefender, kTarget, 1000, 300);
        setUpField(false, {a1, a2}, {d1});
        // Only the row for the middle column moves a1 to cell 7. In the last row the acting cell
        // is 3, and a1 stands in cell 8 as usual.
        place(row.actorCell == 7 ? 7 : 8, a1);
        place(2, a2);
        place(9, d1);
        // d2 stands on the field but is not in the list given to setUpField, so the loss is
        // reckoned from d1's 1000 alone. With d2 counted, 1350 of 2000 would be left, a loss of
        // only 32.5 %.
        place(3, d2);
        // Has to follow setUpField: the loss is measured against the 1000 soldiers d1 had at the
        // start, so lowering the number earlier would leave no loss to measure.
        d1->setMilitaryPower(row.defendersLeft);
        BattleMenu* menu = dialog->getBattleMenu();
        if (row.defenderActs) {
            menu->setUnitAttribute(cell(3));
            menu->setTurn(dialog->getDefenderTurn());
        } else {
            menu->setUnitAttribute(cell(row.actorCell));
            menu->setTurn(dialog->getAttackerTurn());
        }
        menu->setTargetUnitAttribute(cell(row.targetCell));
        // The button states follow from the acting unit, the side to move and the target, so all
        // three are set before this call.
        menu->updateButtonState();
        EXPECT_EQ(enabledButtons(), row.enabled) << row.name;
        // Moves this row's officers off ids 400 to 403, which the next row gives to its own
        // officers.
        for (Human::Human* h : {a1, a2, d1, d2})
            h->setHumanID(h->getHumanID() + 1000);
    }
}

TEST_F(BattleActionTest, NormalAttackCostsUpToFiveHundredSpirit) {
    for (int spirit : {500, 600}) {
        Human::Human* a = officer(410 + spirit, kAttacker, kHome, 2000, spirit);
        Human::Human* d = officer(411 + spirit, kDefender, kTarget, 2000, 300);
        setUpField(false, {a}, {d});
        // The rule is asked before the blow, because the attack changes the very soldiers and
        // spirit of the two officers.
        const int expected = Human::HumanUtil::getDamage(a, d, false);
        const int damage = BattleMenu::executeNormal(place(8, a), place(9, d), false);
        EXPECT_EQ(damage, spirit - 250 > 0 ? expected : expected / 2);
        // The full 500 is taken: 500 ends at 0 and 600 at 100. Unlike a castle assault or a siege,
        // this attack does not lift a spirit of 0 back to 10.
        EXPECT_EQ(a->getFightingSpirit(), spirit - 500);
        EXPECT_EQ(d->getMilitaryPower(), 2000 - damage);
        // The attack uses up the actor's turn but not the target's.
        EXPECT_TRUE(cell(8)->isEnd());
        EXPECT_FALSE(cell(9)->isEnd());
    }
}

TEST_F(BattleActionTest, NormalAttackRoutsATargetLeftWithoutSoldiers) {
    Human::Human* a = officer(420, kAttacker, kHome, 9000, 900, 5, 50, 100);
    // With a single soldier any damage empties the unit. Its power stops at 0 instead of going
    // negative, and its cell is cleared while the attacker keeps his own.
    Human::Human* d = officer(421, kDefender, kTarget, 1, 300);
    setUpField(false, {a}, {d});
    BattleMenu::executeNormal(place(8, a), place(9, d), false);
    EXPECT_EQ(d->getMilitaryPower(), 0);
    EXPECT_EQ(cell(9)->getHuman(), nullptr);
    EXPECT_EQ(cell(8)->getHuman(), a);
}

TEST_F(BattleActionTest, AssaultRoutsATargetOutOfSpiritWhoKeepsTen) {
    Human::Human* a = officer(430, kAttacker, kHome, 3000, 900);
    Human::Human* d = officer(431, kDefender, kTarget, 5000, 275);
    setUpField(false, {a}, {d});
    BattleMenu::executeAssult(place(8, a), place(9, d), false);
    EXPECT_EQ(d->getFightingSpirit(), 10);
    // Soldiers remain, so it is the lost spirit and not the strength that drives the officer from
    // his cell.
    EXPECT_GT(d->getMilitaryPower(), 0);
    EXPECT_EQ(cell(9)->getHuman(), nullptr) << "routed with soldiers left";
    EXPECT_EQ(a->getFightingSpirit(), 700) << "100 in the rule and 100 more";
}

TEST_F(BattleActionTest, CastleAssaultAndSiegeNeverLeaveTheActorBelowTenSpirit) {
    struct Row {
        bool assault;
        int spirit;
        int after;
    };
    // The assault costs 80 and the siege 20: 200 falls to 120 and 25 to 5. Where the cost would
    // leave exactly 0, as with 80 and 20, the actor is left with 10; the 5 of the last row stays
    // as it is.
    for (const Row& row :
         {Row{true, 80, 10}, Row{true, 200, 120}, Row{false, 20, 10}, Row{false, 25, 5}}) {
        Human::Human* a =
            officer(440 + row.spirit + row.assault, kAttacker, kHome, 800, row.spirit);
        setUpField(false, {a}, {});
        // Both values are read before the action, whose return value is the amount it takes from
        // the castle: durability for an assault, food for a siege.
        const int durability = castleOf(kTarget)->getDurability();
        const int food = castleOf(kTarget)->getFood();
        const int value = row.assault ? BattleMenu::executeCastleAssult(place(8, a), cell(10))
                                      : BattleMenu::executeSiege(place(8, a), cell(10));
        EXPECT_EQ(a->getFightingSpirit(), row.after) << row.spirit;
        EXPECT_TRUE(cell(8)->isEnd());
        if (row.assault) {
            EXPECT_EQ(castleOf(kTarget)->getDurability(), durability - value);
        } else {
            EXPECT_EQ(castleOf(kTarget)->getFood(), food - value);
        }
        // All rows act on the same castle, so its stocks are set afresh for the next one.
        castleOf(kTarget)->setDurability(500);
        castleOf(kTarget)->setFood(500);
    }
}

TEST_F(BattleActionTest, TrickAlwaysWorksForTheCleverAndOnFifteenInAHundredOtherwise) {
    struct Row {
        int actorIntellect;
        long raw;
        int n;
        bool success;
    };
    // Against an intellect of 50, an actor with 80 draws from 15 and succeeds even with 14, the
    // highest such draw. An actor with 50 draws from 100, where 14 still succeeds and 15 fails.
    for (const Row& row :
         {Row{80, 14, 15, true}, Row{50, 14, 100, true}, Row{50, 15, 100, false}}) {
        Human::Human* a = officer(450 + row.raw + row.actorIntellect, kAttacker, kHome, 500, 300, 0,
                                  row.actorIntellect);
        Human::Human* d =
            officer(451 + row.raw + row.actorIntellect, kDefender, kTarget, 500, 300, 0, 50);
        setUpField(false, {a}, {d});
        // Clears the record of earlier draws, so that draws() below lists this row's alone.
        Util::Utility::resetRandom();
        Util::Utility::scriptRandom({row.raw});
        EXPECT_EQ(BattleMenu::executeTrick(place(8, a), place(9, d)), row.success);
        // The list holds the limit of each draw and not its result: the script gives 14, but the
        // entry for the first row is 15.
        EXPECT_EQ(RulesTest::RulesWorld::draws(), std::vector<int>{row.n});
        EXPECT_EQ(cell(9)->isConfusion(), row.success);
        EXPECT_TRUE(cell(8)->isEnd());
    }
}

TEST_F(BattleActionTest, TheComputerStrikesTheStrongestBlowFirstOfEquals) {
    // With an intellect of 10 against 90 all round, the actor has nobody duller to trick, which
    // leaves him only a blow.
    Human::Human* a = officer(460, kAttacker, kHome, 500, 900, 0, 10);
    Human::Human* weak = officer(461, kDefender, kTarget, 500, 300, 0, 90);
    Human::Human* twin1 = officer(462, kDefender, kTarget, 200, 300, 0, 90);
    Human::Human* twin2 = officer(463, kDefender, kTarget, 200, 300, 0, 90);
    setUpField(false, {a}, {weak, twin1, twin2});
    place(8, a);  // front: reach 3, 9, 15
    place(3, twin1);
    place(9, weak);
    place(15, twin2);
    // These two checks hold the setting to the rules: the twins must take equal damage and more
    // than the third officer. Should the damage rule change, the test stops here instead of
    // failing further down for no clear reason.
    ASSERT_EQ(Human::HumanUtil::getDamage(a, twin1, false),
              Human::HumanUtil::getDamage(a, twin2, false));
    ASSERT_GT(Human::HumanUtil::getDamage(a, twin1, false),
              Human::HumanUtil::getDamage(a, weak, false));
    Util::Utility::resetRandom();
    Util::Utility::scriptRandom({1});
    ComTurn* side = comAttacker();
    // The attacker's own cell list: position 5 is cell 8.
    while (side->getCurrentUnitIndex() != 5)
        side->nextUnit();
    const std::string message = side->executeTarget();
    // One draw from 3 is made even though no trick is possible. A trick would add a second draw
    // for its success.
    EXPECT_EQ(RulesTest::RulesWorld::draws(), std::vector<int>{3}) << "nobody duller: no trick";
    // Cell 3 comes before cell 15 in the reach, so twin1 is met first, and an equal blow later
    // does not replace him.
    EXPECT_LT(twin1->getMilitaryPower(), 200) << "the first of the equal blows";
    EXPECT_EQ(twin2->getMilitaryPower(), 200);
    EXPECT_NE(message.find(twin1->getName()), std::string::npos);
}

TEST_F(BattleActionTest, TheComputerTricksTheDullestBelowItselfOnADrawOfZero) {
    // An intellect of 60 lies between the dull 30 and the sharp 90, so cells 9 and 15 qualify for
    // a trick while cell 3, though first in reach, does not.
    Human::Human* a = officer(470, kAttacker, kHome, 500, 900, 0, 60);
    Human::Human* dull1 = officer(471, kDefender, kTarget, 500, 300, 0, 30);
    Human::Human* dull2 = officer(472, kDefender, kTarget, 500, 300, 0, 30);
    Human::Human* sharp = officer(473, kDefender, kTarget, 500, 300, 0, 90);
    setUpField(false, {a}, {dull1, dull2, sharp});
    place(8, a);
    place(3, sharp);
    place(9, dull1);
    place(15, dull2);
    ComTurn* side = comAttacker();
    // The index counts the attacker's own cells 0, 1, 2, 6, 7, 8, 12, 13 and 14 from zero, so
    // index 5 is cell 8, where the actor stands.
    while (side->getCurrentUnitIndex() != 5)
        side->nextUnit();
    Util::Utility::resetRandom();
    // The 0 answers the draw from 3 and chooses the trick; the 3 answers the draw from 15 that
    // decides whether it works.
    Util::Utility::scriptRandom({0, 3});
    side->executeTarget();
    EXPECT_EQ(RulesTest::RulesWorld::draws(), (std::vector<int>{3, 15}));
    EXPECT_TRUE(cell(9)->isConfusion()) << "the first of the equally dull";
    EXPECT_FALSE(cell(15)->isConfusion());
}

TEST_F(BattleActionTest, TheComputerTargetsEndedAndConfusedEnemiesButNotThoseWithoutSoldiers) {
    struct Row {
        const char* name;
        int endedSoldiers;     // cell 3, ended
        int confusedSoldiers;  // cell 15, confused
        int hit;               // the cell struck, 0 for none
    };
    // The officer in cell 9 has no soldiers in any row and must never be struck. The rows then
    // empty cell 3 and cell 15 in turn, which moves the blow to the next candidate and finally
    // leaves none.
    const Row rows[] = {
        {"ended and confused enemies are targets", 500, 500, 3},
        {"the ended one has no soldiers", 0, 500, 15},
        {"nobody with soldiers", 0, 0, 0},
    };
    // A running id gives each row new officers, so nothing carries over from the row before.
    int id = 490;
    for (const Row& row : rows) {
        Human::Human* a = officer(id++, kAttacker, kHome, 500, 900, 0, 10);
        Human::Human* empty = officer(id++, kDefender, kTarget, 0, 300, 0, 90);
        Human::Human* ended = officer(id++, kDefender, kTarget, row.endedSoldiers, 300, 0, 90);
        Human::Human* confused =
            officer(id++, kDefender, kTarget, row.confusedSoldiers, 300, 0, 90);
        setUpField(false, {a}, {empty, ended, confused});
        place(8, a);  // front: reach 3, 9, 15
        place(9, empty);
        // place returns the cell's unit, so the state is set on the cell after the officer has
        // been put there.
        place(3, ended)->setEndState(true);
        place(15, confused)->setConfusionState(true);
        ComTurn* side = comAttacker();
        while (side->getCurrentUnitIndex() != 5)
            side->nextUnit();
        Util::Utility::resetRandom();
        // A draw other than 0 means a plain blow instead of a trick. In the last row nobody is a
        // candidate and the scripted value is not used.
        Util::Utility::scriptRandom({1});
        const std::string message = side->executeTarget();
        EXPECT_EQ(RulesTest::RulesWorld::draws(),
                  row.hit ? std::vector<int>{3} : std::vector<int>{})
            << row.name << ": random(3) only with a candidate";
        EXPECT_EQ(message.empty(), row.hit == 0) << row.name;
        EXPECT_EQ(empty->getMilitaryPower(), 0) << row.name;
        // The comparison is strict, so an officer who started with 0 soldiers counts as not
        // struck.
        EXPECT_EQ(ended->getMilitaryPower() < row.endedSoldiers, row.hit == 3) << row.name;
        EXPECT_EQ(confused->getMilitaryPower() < row.confusedSoldiers, row.hit == 15) << row.name;
    }
}

TEST_F(BattleActionTest, TheCastleIsMarkedForTheAttackerFromADefenderLossOfSixtyFive) {
    struct Row {
        const char* name;
        bool playerAttacks;
        int defendersLeft;  // of 1000: sets the defender's loss rate
        bool castleMarked;
    };
    const Row rows[] = {
        {"below 65", true, 351, false},
        {"exactly 65", true, 350, true},
        {"the defender never", false, 350, false},
    };
    int id = 520;
    for (const Row& row : rows) {
        // The player must be set before the field is built, since that decides which side becomes
        // a PlayerTurn. The cast further down relies on it.
        world.setPlayer(row.playerAttacks ? kAttacker : kDefender);
        Human::Human* a1 = officer(id++, kAttacker, kHome, 1000, 300);
        Human::Human* a2 = officer(id++, kAttacker, kHome, 1000, 300);
        Human::Human* d1 = officer(id++, kDefender, kTarget, 1000, 300);
        Human::Human* d2 = officer(id++, kDefender, kTarget, 1000, 300);
        setUpField(false, {a1, a2}, {d1});
        place(8, a1);
        place(2, a2);
        place(9, d1);
        place(3, d2);
        // d1 is the only defender in the list given to setUpField, so 350 of his 1000 is a loss of
        // exactly 65 % and 351 is just under it.
        d1->setMilitaryPower(row.defendersLeft);
        a1->setMilitaryPower(350);  // the attacker's loss is 65 as well
        auto* side = dynamic_cast<Battle::PlayerTurn*>(
            row.playerAttacks ? dialog->getAttackerTurn() : dialog->getDefenderTurn());
        ASSERT_NE(side, nullptr) << row.name;
        // The marks are made for the side the player holds: from cell 8 for the attacker, from
        // cell 3 for the defender.
        side->enableAttackable(cell(row.playerAttacks ? 8 : 3));
        EXPECT_EQ(cell(10)->getInfo()->isAttackableVisible(), row.castleMarked) << row.name;
        // The enemy in reach and the own officers are marked either way.
        EXPECT_TRUE(cell(row.playerAttacks ? 9 : 2)->getInfo()->isAttackableVisible()) << row.name;
        EXPECT_TRUE(cell(row.playerAttacks ? 2 : 9)->getInfo()->isAttackableVisible()) << row.name;
    }
}

TEST_F(BattleActionTest, TheComputerDrawsNothingWithNobodyInReach) {
    Human::Human* a = officer(480, kAttacker, kHome, 500, 900, 0);
    Human::Human* d = officer(481, kDefender, kTarget, 500, 300);
    setUpField(false, {a}, {d});
    place(6, a);  // back column, equipment 0: no reach
    place(9, d);
    ComTurn* side = comAttacker();
    // Index 3 is cell 6, the first of the attacker's cells after 0, 1 and 2.
    while (side->getCurrentUnitIndex() != 3)
        side->nextUnit();
    Util::Utility::resetRandom();
    EXPECT_EQ(side->executeTarget(), "");
    // Even the draw from 3 is left out, so an officer with nobody in reach does not use up a
    // random number.
    EXPECT_TRUE(RulesTest::RulesWorld::draws().empty());
}

TEST_F(BattleActionTest, TheComputerAssaultsAboveAThousandSoldiersAndBelowOneAndAHalfTimesTheLoss) {
    struct Row {
        const char* name;
        int soldiers;      // the actor's, in the front column
        int reserveStart;  // a second attacker off the field sets the attacker's loss
        int reserveNow;
        int defenderNow;  // of 10000
        bool assault;
    };
    // Losses are taken over a whole side. In the third row 1001 + 999 of 8000 are left, a loss of
    // 75 %, which is not below 50 x 1.5. One more soldier in reserve makes it 74.99 %, and the
    // officer assaults. In the last row 10000 of 11000 are left: about 9 % against a limit of 30.
    // Without losses the test is 0 below 0, which fails.
    const Row rows[] = {
        {"1000 soldiers", 1000, 7000, 1000, 5000, false},
        {"no losses on either side", 1001, 6999, 6999, 10000, false},
        {"own 75 against 50 x 1.5, exactly", 1001, 6999, 999, 5000, false},
        {"own just below", 1001, 6999, 1000, 5000, true},
        {"own 9 against 20", 1001, 9999, 8999, 8000, true},
    };
    int id = 490;
    for (const Row& row : rows) {
        Human::Human* a = officer(++id, kAttacker, kHome, row.soldiers, 900);
        Human::Human* reserve = officer(++id, kAttacker, kHome, row.reserveStart, 900);
        Human::Human* d = officer(++id, kDefender, kTarget, 10000, 300);
        setUpField(false, {a, reserve}, {d});
        // Both strengths drop after setUpField, so the starting numbers stay the base for the
        // losses. The reserve is never placed, yet it counts for its side.
        reserve->setMilitaryPower(row.reserveNow);
        d->setMilitaryPower(row.defenderNow);
        place(8, a);
        place(9, d);
        ComTurn* side = comAttacker();
        while (side->getCurrentUnitIndex() != 5)
            side->nextUnit();
        Util::Utility::scriptRandom({1});
        const int spiritBefore = d->getFightingSpirit();
        side->executeTarget();
        // Only an assault costs its target spirit.
        EXPECT_EQ(d->getFightingSpirit() < spiritBefore, row.assault) << row.name;
    }
}

TEST_F(BattleActionTest, CastleModeNeedsALowerOwnLossAndAssaultsAbove400) {
    struct Row {
        int soldiers;
        bool attackerLossEqual;
        const char* action;  // "assault", "siege" or "target"
    };
    // The defender has lost 65 % each time. In the first two rows the attacker has lost nothing,
    // so the castle is the aim, and 401 or 400 soldiers decide between assault and siege. In the
    // third the losses are equal, which is not lower, so the officer turns to the enemy in reach.
    for (const Row& row :
         {Row{401, false, "assault"}, Row{400, false, "siege"}, Row{401, true, "target"}}) {
        Human::Human* a = officer(520 + row.soldiers + row.attackerLossEqual, kAttacker, kHome,
                                  row.soldiers, 900);
        Human::Human* d =
            officer(530 + row.soldiers + row.attackerLossEqual, kDefender, kTarget, 1000, 300);
        std::vector<Human::Human*> attackers = {a};
        Human::Human* spent = nullptr;
        if (row.attackerLossEqual) {
            // The attacker has lost 65 %, as much as the defender: 700 of
            // 2000 left.
            spent = officer(540 + row.soldiers, kAttacker, kHome, 2000 - row.soldiers, 900);
            attackers.push_back(spent);
        }
        setUpField(false, attackers, {d});
        // For 401 soldiers the second officer starts with 1599 and is cut to 299: 700 of 2000 are
        // left. He is listed but not placed, so he changes the loss without taking part.
        if (spent) spent->setMilitaryPower(700 - row.soldiers);
        d->setMilitaryPower(350);
        place(8, a);
        place(9, d);
        const int durability = castleOf(kTarget)->getDurability();
        const int food = castleOf(kTarget)->getFood();
        ComTurn* side = comAttacker();
        while (side->getCurrentUnitIndex() != 5)
            side->nextUnit();
        side->setPhase(Turn::TURN_PHASE_WAIT);
        // In this mode the side acts on the very first phaseWait below, without the frames of
        // waiting that ComputerPacing counts.
        side->autoBattleMode();
        Util::Utility::scriptRandom({1});
        side->phaseWait();
        // The action is read from what it cost the castle: an assault lowers the durability and a
        // siege the food. "target" means that neither has fallen.
        const std::string action = castleOf(kTarget)->getDurability() < durability ? "assault"
                                   : castleOf(kTarget)->getFood() < food           ? "siege"
                                                                                   : "target";
        EXPECT_EQ(action, row.action) << row.soldiers << " equal " << row.attackerLossEqual;
        castleOf(kTarget)->setDurability(500);
        castleOf(kTarget)->setFood(500);
    }
}

TEST_F(BattleActionTest, ComputerPacing) {
    Human::Human* a1 = officer(550, kAttacker, kHome, 800, 900, 0);
    Human::Human* a2 = officer(551, kAttacker, kHome, 700, 900, 0);
    Human::Human* idle = officer(552, kAttacker, kHome, 600, 900, 0);
    Human::Human* a3 = officer(553, kAttacker, kHome, 500, 900, 0);
    Human::Human* d = officer(554, kDefender, kTarget, 5000, 900);
    setUpField(false, {a1, a2, idle, a3}, {d});
    ComTurn* side = comAttacker();
    side->phaseInitPut();  // sets the pace; the field is then laid out by hand
    // Empties all the attacker's cells first, so that no officer is left where phaseInitPut may
    // have set him.
    for (int c : Turn::kAttackerCells)
        place(c, nullptr);
    place(2, a1);
    place(8, a2);
    place(12, idle);  // back column: nobody in reach
    place(14, a3);
    place(9, d);
    side->phaseInit();
    std::vector<int> actions;
    // The third action is due at frame 264, so 400 leaves room for it and still ends the loop if
    // the side never leaves its waiting phase.
    for (int frame = 1; frame <= 400 && side->getPhase() == Turn::TURN_PHASE_WAIT; ++frame) {
        const int before = d->getMilitaryPower();
        side->phaseWait();
        // An action shows as a drop in d's soldiers. He starts with 5000, which is enough to stay
        // on the field through all three attacks.
        if (d->getMilitaryPower() != before) actions.push_back(frame);
    }
    // Own cells 0, 1, 2 (a1 in cell 2), 6, 7, 8 (a2), 12 (idle), 13, 14 (a3):
    // two empty cells pass a frame each, then a1 acts on the 64th frame spent
    // on him; a2 65 frames later after the empty cells; the idle officer
    // costs a full 65-frame wait before moving on.
    ASSERT_EQ(actions.size(), 3u);
    // In numbers the three actions fall on frames 66, 133 and 264. The last gap of 131 is 65 for
    // the idle officer in cell 12, 1 for the empty cell 13 and 65 for a3.
    EXPECT_EQ(actions[0], 2 + 64);
    EXPECT_EQ(actions[1], actions[0] + 2 + 65);
    EXPECT_EQ(actions[2], actions[1] + 65 + 1 + 65);
}

TEST_F(BattleActionTest, TheStrategistCountsOnlyWhileHeStandsOnTheField) {
    Human::Human* gunshi = officer(560, kAttacker, kHome, 500, 300);
    gunshi->setPost(Human::HumanPost::Gunshi);
    Human::Human* karou = officer(561, kAttacker, kHome, 500, 300);
    karou->setPost(Human::HumanPost::Karou);
    setUpField(false, {gunshi, karou}, {});
    Turn* side = dialog->getAttackerTurn();
    EXPECT_FALSE(side->isJoinGunshi()) << "listed, but not on the field";
    // The chief retainer goes on the field first and alone, so the check after it shows that the
    // post counts and not merely somebody's presence.
    place(6, karou);
    EXPECT_FALSE(side->isJoinGunshi()) << "a chief retainer is no strategist";
    place(8, gunshi);
    EXPECT_TRUE(side->isJoinGunshi());
    EXPECT_FALSE(dialog->getDefenderTurn()->isJoinGunshi()) << "the other side's test";
    // Takes the strategist off the field while he is still in the side's list, which shows that
    // the answer follows the field and is not remembered.
    cell(8)->dieUnit();
    EXPECT_FALSE(side->isJoinGunshi()) << "routed from the field";
}

TEST_F(BattleActionTest, AnUnseenBattleMakesNoPopUps) {
    Human::Human* a = officer(570, kAttacker, kHome, 3000, 900);
    officer(571, kDefender, kTarget, 2000, 300);
    officer(572, kDefender, kTarget, 1500, 300);
    start(kAttacker, {a}, kTarget, true);
    // A single frame is enough for an unseen battle to run to its end and call back once.
    frames(1);
    ASSERT_EQ(endCalls, 1);
    // Pop-ups would hang on the layer as UnitEffect children, so each child is tested for that
    // type.
    for (eng::Node* child : layer->getChildren()) {
        EXPECT_EQ(dynamic_cast<Effect::UnitEffect*>(child), nullptr);
    }
    // Without this check a battle that never took place would pass as well, since it makes no
    // pop-ups either.
    EXPECT_LT(a->getFightingSpirit(), 900) << "the battle was fought";
}

}  // namespace
}  // namespace Zandrel::Vantora::BattleTest
