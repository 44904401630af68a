// The outcome of a battle: who wins, what a victory and a defeat write into
// the world, the garrison's flight, heads falling in it, the last castle
// lost, the rout, the experience and the routed-enemy count.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleDialog.h"
#include "battle/Turn.h"
#include "battle/Unit.h"
#include "battle/UnitAttribute.h"
#include "game/battle/BattleFixture.h"
#include "lib/Utility.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::BattleTest {
namespace {

using Battle::Turn;

class BattleOutcomeTest : public BattleFixture {
protected:
    // Adds officers of the nation at the castle until it holds `count`.
    void fill(int castleID, int nationID, int count) {
        // Each castle gets its own block of twenty IDs: castle 3 starts at 960, castle 4 at 980.
        // The loop tops the castle up to the count instead of adding that many, so a second call
        // on a full castle adds nobody and repeats no ID.
        int id = 900 + castleID * 20;
        while (Human::HumanUtil::getCountByCastleID(world.pipe.get(), castleID) < count) {
            officer(id++, nationID, castleID, 100, 100);
        }
    }
    // Hands out the dialog's own list, not a copy; whoever compares the lines before and after a
    // step has to copy them first.
    const std::vector<std::string>& lines() const { return dialog->getResultMessages(); }
};

// Calls the end test directly on a field set by hand, without stepping a frame, so each row
// depends only on who stands in the cells, the attacker's spirit, and the castle's walls and food.
TEST_F(BattleOutcomeTest, DecisionTable) {
    struct Row {
        const char* name;
        bool attackerOnField;
        int attackerSpirit;  // 0: spent
        bool defenderOnField;
        int durability;
        int food;
        // Two separate results, because one side's defeat does not imply the other's victory: in
        // the last row both lose.
        Turn::Result attacker;
        Turn::Result defender;
    };
    // The first two rows differ only in the defender: spent attackers lose to a standing one but
    // win against an empty half. Walls or food at 0 are each enough for victory although a
    // defender stands. With no attacker on the field the attack fails, and the defender wins only
    // if he is on the field himself.
    const Row rows[] = {
        {"spent attackers against a held castle", true, 0, true, 500, 500, Turn::RESULT_LOST,
         Turn::RESULT_WON},
        {"spent attackers against an empty half", true, 0, false, 500, 500, Turn::RESULT_WON,
         Turn::RESULT_LOST},
        {"walls down", true, 300, true, 0, 500, Turn::RESULT_WON, Turn::RESULT_LOST},
        {"food gone", true, 300, true, 500, 0, Turn::RESULT_WON, Turn::RESULT_LOST},
        {"no attacker on the field", false, 300, true, 500, 500, Turn::RESULT_LOST,
         Turn::RESULT_WON},
        {"both halves empty", false, 300, false, 500, 500, Turn::RESULT_LOST, Turn::RESULT_LOST},
    };
    int id = 100;
    for (const Row& row : rows) {
        Human::Human* a = officer(++id, kAttacker, kHome, 800, row.attackerSpirit);
        Human::Human* d = officer(++id, kDefender, kTarget, 800, 300);
        a->setToCastleID(kTarget);
        // A row that takes the castle leaves it with nation 1, so owner, walls and food are all
        // set again before the next battle.
        castleOf(kTarget)->setNationID(kDefender);
        castleOf(kTarget)->setDurability(row.durability);
        castleOf(kTarget)->setFood(row.food);
        // Both officers are on their sides' lists in every row; only place() puts them into cells,
        // which is how a side can have officers and still an empty half.
        setUpField(false, {a}, {d});
        if (row.attackerOnField) place(8, a);
        if (row.defenderOnField) place(9, d);
        dialog->executeEndBattleProcess();
        EXPECT_EQ(dialog->getAttackerTurn()->getResult(), row.attacker) << row.name;
        EXPECT_EQ(dialog->getDefenderTurn()->getResult(), row.defender) << row.name;
        const bool taken = row.attacker == Turn::RESULT_WON;
        EXPECT_EQ(castleOf(kTarget)->getNationID(), taken ? kAttacker : kDefender) << row.name;
        EXPECT_EQ(a->getCastleID(), taken ? kTarget : kHome) << row.name;
        EXPECT_EQ(a->getToCastleID(), 0) << row.name;
        // Holds when either part has changed: he is at another castle, or he no longer serves
        // nation 2. The draws are not scripted here, so the row doesn't fix which. It also covers
        // the row where both sides lose and the castle keeps its owner.
        if (row.defender == Turn::RESULT_LOST) {
            EXPECT_NE(d->getCastleID() == kTarget && d->getMasterID() == kDefender, true)
                << row.name << ": the beaten garrison left or lost its master";
        }
        // Both sides are closed: a second end test writes nothing more.
        const std::vector<std::string> before = lines();
        dialog->executeEndBattleProcess();
        dialog->executeAttackerRoutEndProcess();
        EXPECT_EQ(lines(), before) << row.name;
        // Puts the attacker back home and takes the defender out of nation and castle, so that he
        // neither fills a castle nor counts as a servant in the next row.
        a->setMasterID(kAttacker);
        a->setCastleID(kHome);
        d->setMasterID(0);
        d->setCastleID(0);
        d->dead();
    }
}

// The refuge holds six and takes two more, so the first two of the five flee there and the other
// three find no room. Castle 4 has room but belongs to nation 3.
TEST_F(BattleOutcomeTest, TheFlightFillsTheNationsNeighboursThenFreesOrKills) {
    fill(kRefuge, kDefender, 6);
    fill(kForeign, kOther, 2);
    std::vector<Human::Human*> garrison;
    for (int i = 0; i < 5; ++i)
        garrison.push_back(officer(60 + i, kDefender, kTarget, 400, 100));
    setUpField(false, {}, garrison);
    // Reset and scripted just before the flight, so that the log compared below holds the flight's
    // draws alone.
    Util::Utility::resetRandom();
    Util::Utility::scriptRandom({9, 0, 8});
    dialog->getDefenderTurn()->away();
    // The log holds the range of each draw, not its value: three draws out of 10, which gave 9, 0
    // and 8. The two officers who found room drew nothing.
    EXPECT_EQ(RulesTest::RulesWorld::draws(), (std::vector<int>{10, 10, 10}));
    EXPECT_EQ(garrison[0]->getCastleID(), kRefuge);
    EXPECT_EQ(garrison[1]->getCastleID(), kRefuge);
    EXPECT_TRUE(garrison[2]->isDead()) << "a draw of 9 kills";
    // The draws 0 and 8 spare these two; 8 lies right below the deadly 9.
    for (int i : {3, 4}) {
        EXPECT_EQ(garrison[i]->getMasterID(), 0) << "masterless";
        EXPECT_EQ(garrison[i]->getCastleID(), kTarget) << "stays at the lost castle";
        EXPECT_FALSE(garrison[i]->isDead());
    }
    // The rout takes a quarter from each of the five, 400 to 300, whether he fled, died or was
    // freed.
    for (Human::Human* h : garrison)
        EXPECT_EQ(h->getMilitaryPower(), 300) << "routed once";
    // One line for each officer in the order of the garrison list. The texts come from the
    // language file by key, so a change of wording there doesn't break the comparison.
    const std::vector<std::string> expected = {
        Util::Utility::format(Lib::LangUtil::getString("BattleResultAway"), garrison[0]->getName(),
                              castleOf(kRefuge)->getCastleName()),
        Util::Utility::format(Lib::LangUtil::getString("BattleResultAway"), garrison[1]->getName(),
                              castleOf(kRefuge)->getCastleName()),
        Util::Utility::format(Lib::LangUtil::getString("BattleResultAwayFailed2"),
                              garrison[2]->getName()),
        Util::Utility::format(Lib::LangUtil::getString("BattleResultAwayFailed"),
                              garrison[3]->getName()),
        Util::Utility::format(Lib::LangUtil::getString("BattleResultAwayFailed"),
                              garrison[4]->getName()),
    };
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(Human::HumanUtil::getCountByCastleID(world.pipe.get(), kForeign), 2)
        << "another nation's castle takes nobody";
}

TEST_F(BattleOutcomeTest, AHeadWithoutRefugeDiesAndASuccessorIsDrawnFirst) {
    struct Row {
        const char* name;
        bool otherServant;
        const char* key;
    };
    for (const Row& row : {Row{"with a successor", true, "BattleResultAwayFailed3"},
                           Row{"without one", false, "BattleResultAwayFailed4"}}) {
        // The first row leaves the head dead and his heir in his place, so state, castle and
        // headship are restored for the second.
        Human::Human* head = world.humans()->getHumanByID(201);
        head->setState(Human::HumanStatus::Normal);
        head->setCastleID(kTarget);
        world.nations()->getNationByID(kDefender)->setHeadID(201);
        // The fillers serve nation 3, so they take up the room without becoming candidates for the
        // succession. In the second row the castle is already full and none are added.
        fill(kRefuge, kOther, 8);  // no room anywhere
        Human::Human* heir = nullptr;
        // The heir stands at castle 4, outside the garrison: the successor is sought in the whole
        // nation.
        if (row.otherServant) heir = officer(250, kDefender, kForeign, 100, 100);
        setUpField(false, {}, {head});
        Util::Utility::resetRandom();
        // A 3 is not the 9 that kills an ordinary officer, yet the head dies. The 0 picks the
        // successor and stays unused in the row without one.
        Util::Utility::scriptRandom({3, 0});
        dialog->getDefenderTurn()->away();
        EXPECT_TRUE(head->isDead()) << row.name;
        const std::vector<int> draws =
            row.otherServant ? std::vector<int>{10, 1} : std::vector<int>{10};
        EXPECT_EQ(RulesTest::RulesWorld::draws(), draws) << "the head's own draw comes first";
        ASSERT_EQ(lines().size(), 1u);
        const std::string expected =
            heir ? Util::Utility::format(Lib::LangUtil::getString(row.key), head->getName(),
                                         heir->getName())
                 : Util::Utility::format(Lib::LangUtil::getString(row.key), head->getName());
        EXPECT_EQ(lines()[0], expected) << row.name;
        // Without this the heir would still serve nation 2 and the second row would find a
        // successor.
        if (heir) {
            EXPECT_EQ(world.nations()->getNationByID(kDefender)->getHeadID(), 250);
            heir->setMasterID(0);
            heir->dead();
        }
    }
}

TEST_F(BattleOutcomeTest, ASuccessorAmongTheLaterRefugeesFallsInTurnAsAHead) {
    Human::Human* head = world.humans()->getHumanByID(201);
    head->setCastleID(kTarget);
    fill(kRefuge, kOther, 8);
    Human::Human* heir = officer(250, kDefender, kTarget, 100, 100);
    Human::Human* last = officer(251, kDefender, kForeign, 100, 100);
    // The order matters: the head flees first, so the heir has already succeeded him when his own
    // turn comes.
    setUpField(false, {}, {head, heir});
    Util::Utility::resetRandom();
    // The head's draw, his successor's pick (the first of two), the heir's
    // draw, the heir's successor's pick.
    Util::Utility::scriptRandom({5, 0, 5, 0});
    dialog->getDefenderTurn()->away();
    // The pick shrinks from two candidates to one, since the dead head is out and the heir can't
    // succeed himself.
    EXPECT_EQ(RulesTest::RulesWorld::draws(), (std::vector<int>{10, 2, 10, 1}));
    EXPECT_TRUE(head->isDead());
    EXPECT_TRUE(heir->isDead());
    EXPECT_EQ(world.nations()->getNationByID(kDefender)->getHeadID(), last->getHumanID());
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[1], Util::Utility::format(Lib::LangUtil::getString("BattleResultAwayFailed3"),
                                                heir->getName(), last->getName()));
}

TEST_F(BattleOutcomeTest, TheLastCastleLostLeavesEveryPersonMasterlessAndTheNationGone) {
    // Nation 2 owns castles 2 and 3 at the start, so after this the fall of castle 2 leaves it
    // none.
    castleOf(kRefuge)->setNationID(kOther);  // nation 2 keeps only the target
    Human::Human* head = world.humans()->getHumanByID(201);
    head->setCastleID(kRefuge);
    Human::Human* strategist = officer(260, kDefender, kRefuge, 100, 100);
    strategist->setPost(Human::HumanPost::Gunshi);
    // A dead officer who still has master and post: the end of the nation must clear both for him
    // too, as for the head and the strategist, who take no part in the battle.
    Human::Human* fallen = officer(261, kDefender, kRefuge, 100, 100);
    fallen->setPost(Human::HumanPost::Karou);
    fallen->dead();
    Human::Human* d = officer(262, kDefender, kTarget, 100, 100);
    Human::Human* a = officer(263, kAttacker, kHome, 900, 300);
    castleOf(kTarget)->setDurability(0);
    setUpField(false, {a}, {d});
    place(8, a);
    place(9, d);
    dialog->executeEndBattleProcess();
    EXPECT_EQ(castleOf(kTarget)->getNationID(), kAttacker);
    // The nation can no longer be looked up, so it has to be fetched by ID again after a battle,
    // not kept as a pointer.
    EXPECT_EQ(world.nations()->getNationByID(kDefender), nullptr);
    for (Human::Human* h : {head, strategist, fallen, d}) {
        EXPECT_EQ(h->getMasterID(), 0) << h->getName();
        EXPECT_EQ(h->getPost(), Human::HumanPost::None) << h->getName();
    }
    ASSERT_FALSE(lines().empty());
    EXPECT_EQ(lines().front(), Util::Utility::format(Lib::LangUtil::getString("BattleResultWon"),
                                                     "Aoki", castleOf(kTarget)->getCastleName()));
}

TEST_F(BattleOutcomeTest, AnUnownedCastleFallsWithoutRemovingANation) {
    castleOf(kTarget)->setNationID(0);
    Human::Human* ronin = officer(270, 0, kTarget, 100, 100);
    Human::Human* a = officer(271, kAttacker, kHome, 900, 300);
    castleOf(kTarget)->setFood(0);
    // Set up by hand because setUpField names nation 2 as the defender, while this castle belongs
    // to nobody (0).
    dialog->setAttacker(kAttacker, {a});
    dialog->setDefender(0, {ronin});
    dialog->initBattle(kTarget, false, nullptr);
    place(8, a);
    const int nations = world.nations()->getCount();
    dialog->executeEndBattleProcess();
    EXPECT_EQ(castleOf(kTarget)->getNationID(), kAttacker);
    EXPECT_EQ(world.nations()->getCount(), nations);
}

TEST_F(BattleOutcomeTest, RoutAndCloseOfTheSoldiers) {
    struct Row {
        int soldiers;
        int routed;
        int closed;
    };
    // The rout leaves three quarters, rounded down: 100 gives 75 and 4 gives 3. Where a positive
    // number would drop to 0, as 1 does, it becomes 10; 0 and -5 stay as they are. The close then
    // lifts whatever is 0 or less to 10, but leaves the 3 alone.
    const Row rows[] = {{0, 0, 10}, {1, 10, 10}, {4, 3, 3}, {100, 75, 75}, {-5, -5, 10}};
    for (const Row& row : rows) {
        Human::Human* a = officer(300 + row.soldiers + 10, kAttacker, kHome, row.soldiers, 100);
        setUpField(false, {a}, {});
        dialog->getAttackerTurn()->executeRoutProcess();
        EXPECT_EQ(a->getMilitaryPower(), row.routed) << row.soldiers;
        dialog->getAttackerTurn()->executeEndBattleProcess();
        EXPECT_EQ(a->getMilitaryPower(), row.closed) << row.soldiers;
        EXPECT_TRUE(dialog->getAttackerTurn()->getEndBattle());
    }
}

TEST_F(BattleOutcomeTest, ExperienceLinesShowTheBaseWhileTheDrawIsAdded) {
    Human::Human* a = officer(310, kAttacker, kHome, 900, 300);
    Human::Human* b = officer(311, kAttacker, kHome, 900, 300);
    a->setEquipmentExp(0);
    b->setEquipmentExp(90);
    setUpField(false, {a, b}, {});
    Util::Utility::resetRandom();
    // Each draw out of 6 shifts the gain by the draw less 2, from -2 to +3: 0 turns 17 into 15,
    // and 5 turns it into 20, which takes 90 to 110 and over the level's 100. The lines still
    // print 17.
    Util::Utility::scriptRandom({0, 5});
    EXPECT_TRUE(dialog->getAttackerTurn()->executeGetExp({a, b}, 17));
    EXPECT_EQ(RulesTest::RulesWorld::draws(), (std::vector<int>{6, 6}));
    EXPECT_EQ(a->getEquipmentExp(), 15) << "17 - 2";
    EXPECT_EQ(b->getEquipmentLevel(), 2) << "90 + 17 + 3 passes 100";
    const std::vector<std::string> expected = {
        Util::Utility::format(Lib::LangUtil::getString("BattleGetExp"), a->getName(), 17),
        Util::Utility::format(Lib::LangUtil::getString("BattleGetExpAndLevelUp"), b->getName(), 17,
                              static_cast<int>(b->getEquipmentLevel())),
    };
    EXPECT_EQ(lines(), expected);
}

TEST_F(BattleOutcomeTest, RoutedEnemiesCountOnlyInThePlayersBattles) {
    struct Row {
        int player;
        int before;
        int after;
    };
    // The player attacks: his enemies count. Nobody's battle: nothing.
    for (const Row& row : {Row{kAttacker, 9, 10}, Row{-1, 9, 9}, Row{kOther, 29, 29}}) {
        world.setPlayer(row.player);
        world.attribute->getSaveDataHeader()->setQuestRoutCount(row.before);
        Human::Human* d = officer(320 + row.before + row.player, kDefender, kTarget, 0, 100);
        Human::Human* a = officer(330 + row.before + row.player, kAttacker, kHome, 0, 100);
        setUpField(false, {a}, {d});
        // Of the four calls only this one may raise the count, by one from 9 to 10, and only when
        // the player's nation is the attacker.
        place(9, d)->dieUnit();
        place(8, a)->dieUnit();  // the player's own officer never counts
        cell(10)->dieUnit();     // nor the castle
        cell(3)->dieUnit();      // nor an empty cell
        EXPECT_EQ(world.attribute->getSaveDataHeader()->getQuestRoutCount(), row.after);
        EXPECT_EQ(cell(9)->getHuman(), nullptr);
        EXPECT_EQ(d->getMilitaryPower(), 0) << "the routed officer keeps his soldiers";
        EXPECT_TRUE(cell(10)->isCastle());
    }
}

TEST_F(BattleOutcomeTest, TheCastleGarrisonIsNeverRouted) {
    Human::Human* garrison = officer(340, kDefender, kTarget, 0, 0);
    setUpField(false, {}, {garrison});
    // Cell 10 is the castle itself. Even with no soldiers and no spirit its officer stays in the
    // cell, unlike those in cells 8 and 9.
    place(10, garrison)->dieUnit();
    EXPECT_EQ(cell(10)->getHuman(), garrison);
}

}  // namespace
}  // namespace Zandrel::Vantora::BattleTest
