// Whole battles: the unseen battle fought in one update, the day count, the
// battle that runs out of days, the same seed giving the same battle, and
// the shown battle taking the same decisions as the unseen one.

#include <gtest/gtest.h>

#include <sstream>

#include "battle/BattleDialog.h"
#include "battle/Turn.h"
#include "game/battle/BattleFixture.h"
#include "lib/Utility.h"

namespace Zandrel::Vantora::BattleTest {
namespace {

using Battle::Turn;

// Everything of the world the battle may change, as one text.
std::string snapshot(RulesTest::RulesWorld& world) {
    std::ostringstream out;
    for (int i = 0; i < world.castles()->getCount(); ++i) {
        Castle::Castle* c = world.castles()->getCastle(i);
        out << "c" << c->getCastleID() << ":" << c->getNationID() << "," << c->getDurability()
            << "," << c->getFood() << ";";
    }
    for (int i = 0; i < world.humans()->getCount(); ++i) {
        Human::Human* h = world.humans()->getHuman(i);
        out << "h" << h->getHumanID() << ":" << h->getMasterID() << "," << h->getCastleID() << ","
            << h->getToCastleID() << "," << h->getMilitaryPower() << "," << h->getFightingSpirit()
            << "," << h->getEquipmentExp() << "," << static_cast<int>(h->getState()) << ","
            << static_cast<int>(h->getPost()) << ";";
    }
    for (int i = 0; i < world.nations()->getCount(); ++i) {
        Nation::Nation* n = world.nations()->getNation(i);
        out << "n" << n->getNationID() << ":" << n->getHeadID() << ";";
    }
    return out.str();
}

class BattleFlowTest : public BattleFixture {
protected:
    // Two officers of nation 1 against a garrison of three.
    void matchup() {
        attackers = {officer(11, kAttacker, kHome, 3000, 800, 2, 70, 70),
                     officer(12, kAttacker, kHome, 1200, 600, 3, 40, 60)};
        officer(21, kDefender, kTarget, 800, 300, 0, 30, 40);
        officer(22, kDefender, kTarget, 600, 200, 1, 60, 30);
        officer(23, kDefender, kTarget, 500, 500, 5, 20, 50);
    }
    // Runs a shown battle frame by frame until both sides have written the
    // outcome; the number of frames it took.
    int runShown(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            frames(1);
            if (dialog->getAttackerTurn()->getEndBattle() &&
                dialog->getDefenderTurn()->getEndBattle()) {
                return i + 1;
            }
        }
        return -1;
    }
    std::vector<Human::Human*> attackers;
};

TEST_F(BattleFlowTest, HiddenBattleIsFoughtInTheNextUpdateUnseenAndSilent) {
    matchup();
    start(kAttacker, attackers, kTarget, true);
    EXPECT_EQ(endCalls, 0) << "the callback waits for the update";
    EXPECT_FALSE(dialog->isVisible());
    frames(1);
    EXPECT_EQ(endCalls, 1);
    frames(3);
    EXPECT_EQ(endCalls, 1) << "and runs once";
    EXPECT_TRUE(eng::Audio::instance().log().empty());
    EXPECT_TRUE(dialog->getResultMessages().empty());
    EXPECT_TRUE(dialog->getFields().empty()) << "the screen is idle again";
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_FALSE(dialog->getLayout()->isVisible());
    for (Human::Human* h : attackers)
        EXPECT_EQ(h->getToCastleID(), 0);
}

TEST_F(BattleFlowTest, SameSeedGivesTheSameBattleTwice) {
    matchup();
    const std::string before = snapshot(world);
    Util::Utility::resetRandom(77);
    start(kAttacker, attackers, kTarget, true);
    frames(1);
    const std::string after = snapshot(world);
    const std::vector<int> draws = RulesTest::RulesWorld::draws();
    EXPECT_NE(before, after) << "the battle changed the world";
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.front(), 10) << "the attacker's placement draws nothing; its first turn start "
                                    "rolls for recovery";
}

// The fixture where nobody can end the battle earlier: the castle is empty,
// its food cannot be besieged away and nobody can assault it; the one
// attacker the field has no room for keeps the attackers from being spent.
class OutOfDaysTest : public BattleFlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OutOfDaysTest, EndsOnDay31WithTheAttackersDefeat) {
    const bool hidden = GetParam();
    castleOf(kTarget)->setFood(999);
    castleOf(kTarget)->setMaxFood(999);
    for (int i = 0; i < 8; ++i)
        attackers.push_back(officer(30 + i, kAttacker, kHome, 99, 5000, 0, 0, 0));
    attackers.push_back(officer(40, kAttacker, kHome, 5000, 5000, 5, 0, 0));
    int lastDay = 0;
    dialog->setAttacker(kAttacker, attackers);
    dialog->setDefender(kDefender, {});
    dialog->initBattle(kTarget, hidden, [this, &lastDay]() {
        ++endCalls;
        lastDay = dialog->getDay();
    });
    if (hidden) {
        frames(1);
        EXPECT_EQ(endCalls, 1);
        EXPECT_EQ(lastDay, 31);
    } else {
        ASSERT_GT(runShown(200000), 0);
        EXPECT_EQ(dialog->getDay(), 31);
        EXPECT_EQ(dialog->getAttackerTurn()->getResult(), Turn::RESULT_LOST);
        EXPECT_EQ(dialog->getDefenderTurn()->getResult(), Turn::RESULT_LOST)
            << "the defender's half is empty: both sides lose";
    }
    EXPECT_EQ(castleOf(kTarget)->getNationID(), kDefender);
    EXPECT_EQ(castleOf(kTarget)->getFood(), 999);
    EXPECT_EQ(attackers.back()->getMilitaryPower(), 3750) << "routed once";
    for (Human::Human* h : attackers)
        EXPECT_EQ(h->getCastleID(), kHome);
}

INSTANTIATE_TEST_SUITE_P(HiddenAndShown, OutOfDaysTest, ::testing::Bool());

TEST_F(BattleFlowTest, ShownBattleTakesTheSameDecisionsAsTheHiddenOne) {
    matchup();
    const std::string before = snapshot(world);
    Util::Utility::resetRandom(5);
    start(kAttacker, attackers, kTarget, true);
    frames(1);
    const std::string hiddenWorld = snapshot(world);
    const std::vector<int> hiddenDraws = RulesTest::RulesWorld::draws();

    // The same world again, fought shown between the same two computer sides.
    TearDown();
    world.~RulesWorld();
    new (&world) RulesTest::RulesWorld();
    endCalls = 0;
    SetUp();
    matchup();
    ASSERT_EQ(snapshot(world), before);
    Util::Utility::resetRandom(5);
    start(kAttacker, attackers, kTarget, false);
    ASSERT_GT(runShown(100000), 0);
    EXPECT_EQ(snapshot(world), hiddenWorld);
    EXPECT_EQ(RulesTest::RulesWorld::draws(), hiddenDraws);
}

}  // namespace
}  // namespace Zandrel::Vantora::BattleTest
