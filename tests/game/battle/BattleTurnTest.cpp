// A side's phase machine, its turn start, the castle's fire, closing up and
// the reach of each equipment from each column.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleDialog.h"
#include "battle/ComTurn.h"
#include "battle/PlayerTurn.h"
#include "battle/Turn.h"
#include "battle/Unit.h"
#include "battle/UnitAttribute.h"
#include "battle/UnitInfo.h"
#include "eng/ui/Button.h"
#include "game/battle/BattleFixture.h"
#include "lib/Utility.h"

namespace Zandrel::Vantora::BattleTest {
namespace {

using Battle::Turn;

// A side that writes which phase operation ran.
class RecordingTurn : public Turn {
public:
    // The new turn starts out held by the autorelease pool; a test that wants to look at it
    // afterwards takes its own RefPtr.
    static RecordingTurn* create() { return eng::createAutoreleased<RecordingTurn>(); }
    // None of the five phase overrides calls the base, so a phase leaves nothing but its word in
    // the log and the phase set by the test does not move on.
    void phaseInitPut() override { log += "initPut "; }
    void phasePut() override { log += "put "; }
    void phaseInit() override { log += "init "; }
    void phaseWait() override { log += "wait "; }
    void phaseEnd() override { log += "end "; }
    // Logged before the base runs, so the log gives the order of the calls: "turnEnd end " means
    // the turn was closed first and the end phase ran second.
    void turnEnd() override {
        log += "turnEnd ";
        Turn::turnEnd();
    }
    // Writes the inherited flag directly, so a row can pose as a finished battle without fighting
    // one.
    void setBattleEnded(bool value) { battleEnded = value; }
    std::string log;
};

// One execute() per row on a turn with a given phase and two flags. The log is compared whole, so
// a second operation, or the right one in the wrong order, fails just as a missing one does.
TEST(TurnExecute, RunsThePhaseOperationOnlyInALiveTurn) {
    struct Row {
        int phase;
        bool turnEnded;
        bool battleEnded;
        const char* ran;
    };
    // The first five rows pair each phase with its operation; the end phase also calls turnEnd().
    // Phase 7 matches no operation and must run nothing rather than fall back to another. In the
    // remaining rows either flag alone is enough to stop the turn, and with both set not even
    // turnEnd() is reached.
    const Row rows[] = {
        {Turn::TURN_PHASE_INIT_PUT, false, false, "initPut "},
        {Turn::TURN_PHASE_PUT, false, false, "put "},
        {Turn::TURN_PHASE_INIT, false, false, "init "},
        {Turn::TURN_PHASE_WAIT, false, false, "wait "},
        {Turn::TURN_PHASE_END, false, false, "turnEnd end "},
        {7, false, false, ""},
        {Turn::TURN_PHASE_WAIT, true, false, ""},
        {Turn::TURN_PHASE_WAIT, false, true, ""},
        {Turn::TURN_PHASE_END, true, true, ""},
        {Turn::TURN_PHASE_INIT_PUT, true, false, ""},
    };
    for (const Row& row : rows) {
        // A fresh turn per row starts with an empty log, so words from an earlier row cannot make
        // up for a missing one.
        eng::RefPtr<RecordingTurn> turn(RecordingTurn::create());
        turn->setPhase(row.phase);
        turn->setTurnEnd(row.turnEnded);
        turn->setBattleEnded(row.battleEnded);
        turn->execute();
        EXPECT_EQ(turn->log, row.ran) << "phase " << row.phase << " turnEnded " << row.turnEnded
                                      << " battleEnded " << row.battleEnded;
    }
    // This test has no fixture, so it empties the pool itself. The RefPtrs ended with their passes
    // of the loop by now.
    eng::AutoreleasePool::instance().drain();
}

class BattleTurnTest : public BattleFixture {};

// Both sides move on the same day, then the day goes up by two: A1, D1, A3, D3. The attacker's
// sixteenth turn start is therefore day 1 + 2 * 15 = 31, where the battle ends before the defender
// moves again.
TEST_F(BattleTurnTest, DaysCountOneThreeFiveAndTheMovePassesOnTurnEnd) {
    castleOf(kTarget)->setFood(999);
    castleOf(kTarget)->setMaxFood(999);
    // Eight weak besiegers on the field and a ninth, off the field, who
    // keeps the attackers from being spent: only the days end it.
    std::vector<Human::Human*> attackers;
    for (int i = 0; i < 8; ++i)
        attackers.push_back(officer(30 + i, kAttacker, kHome, 99, 5000, 0, 0, 0));
    attackers.push_back(officer(40, kAttacker, kHome, 5000, 5000, 5, 0, 0));
    dialog->setAttacker(kAttacker, attackers);
    dialog->setDefender(kDefender, {});
    dialog->initBattle(kTarget, false, [this]() { ++endCalls; });
    std::vector<std::string> moves;
    const Turn* last = nullptr;
    // The cap on frames turns a battle that never ends into a failed check instead of a hanging
    // test.
    for (int i = 0; i < 400000 && !dialog->getDefenderTurn()->getEndBattle(); ++i) {
        // A move is noted when the current side changes, not on each frame. As last starts as
        // null, the opening turn is noted too, and the day is read at the moment of the change.
        if (dialog->getCurrentTurn() != last) {
            last = dialog->getCurrentTurn();
            moves.push_back((last == dialog->getAttackerTurn() ? "A" : "D") +
                            std::to_string(dialog->getDay()));
        }
        frames(1);
    }
    // Has to stop the test here: the range of six below would run past the end of a shorter list.
    ASSERT_GE(moves.size(), 6u);
    const std::vector<std::string> start = {"A1", "D1", "A3", "D3", "A5", "D5"};
    EXPECT_EQ(std::vector<std::string>(moves.begin(), moves.begin() + 6), start);
    EXPECT_EQ(moves.back(), "A31") << "the end test of day 31's first turn start ends it";
}

// Tells the fire from the recovery rolls by what was asked of the random source: a recovery roll
// asks for 10, a shot for 11. An 11 in any place but the fourth of a cycle would mean that the
// castle fired at another time.
TEST_F(BattleTurnTest, CastleFiresOnlyAtTheDefendersTurnStartsFromDayThree) {
    castleOf(kTarget)->setFood(999);
    // A single attacker keeps the fire at one draw per cycle; a second one on the field would add
    // another 11.
    Human::Human* a = officer(30, kAttacker, kHome, 300, 5000, 0, 0, 0);
    dialog->setAttacker(kAttacker, {a});
    dialog->setDefender(kDefender, {});
    dialog->initBattle(kTarget, true, nullptr);
    frames(1);
    // Placement draws nothing. Then per cycle: the attacker's turn start
    // (recovery), its siege, its turn end (recovery), the defender's turn
    // start (recovery, one fire per attacker on the field), its turn end.
    const std::vector<int> cycle = {10, 10, 10, 11, 10};
    // The record holds the range asked for, not the number that came out: a roll scripted to give
    // 0, 2, 3 or 9 is still listed as 10.
    const std::vector<int>& draws = RulesTest::RulesWorld::draws();
    ASSERT_GE(draws.size(), 10u);
    EXPECT_EQ(std::vector<int>(draws.begin(), draws.begin() + 5), cycle);
    EXPECT_EQ(std::vector<int>(draws.begin() + 5, draws.begin() + 10), cycle);
}

// Calls one phase operation directly, without execute(), and looks at three results: the phase it
// leads to, the draws it made and the state of the two side buttons.
TEST_F(BattleTurnTest, EachSidesPhaseOperationsAndWhereTheyLead) {
    enum class Op { Init, Wait, End };
    struct Row {
        const char* name;
        bool player;
        Op op;
        bool allActed;
        int next;
        int buttons;  // the side buttons afterwards: 1 enabled, 0 disabled, -1 untouched
        std::vector<int> draws;
    };
    // The computer rolls for recovery at both ends of its turn, the player at the start alone, so
    // the player's end row expects no draw. Waiting draws nothing either; it stays in its phase
    // while an officer can still act and goes to the end phase when none can.
    const Row rows[] = {
        {"the computer's turn start", false, Op::Init, false, Turn::TURN_PHASE_WAIT, 0, {10}},
        {"the computer's turn end", false, Op::End, false, Turn::TURN_PHASE_INIT, -1, {10}},
        {"the player's turn start", true, Op::Init, false, Turn::TURN_PHASE_WAIT, 1, {10}},
        {"the player has an officer to act", true, Op::Wait, false, Turn::TURN_PHASE_WAIT, -1, {}},
        {"the player's officers have all acted",
         true,
         Op::Wait,
         true,
         Turn::TURN_PHASE_END,
         -1,
         {}},
        {"the player's turn end", true, Op::End, false, Turn::TURN_PHASE_INIT, -1, {}},
    };
    // Runs on through the table, two officers a row (60 and 61, then 62 and 63), so no row meets
    // an officer changed by an earlier one.
    int id = 60;
    for (const Row& row : rows) {
        // Chosen before the field is set up; the dynamic_cast further down confirms that the
        // attacker's side is of the matching class.
        world.setPlayer(row.player ? kAttacker : -1);
        Human::Human* a = officer(id++, kAttacker, kHome, 500, 100);
        Human::Human* d = officer(id++, kDefender, kTarget, 500, 100);
        setUpField(false, {a}, {d});
        // Cells are numbered row * 6 + column, so 8 and 9 are columns 2 and 3 of row 1: the two
        // front columns, face to face.
        place(8, a);
        place(9, d);
        // The officer on cell 8 is the attacker's only one, so this single mark means the whole
        // side has acted.
        if (row.allActed) cell(8)->setEndState(true);
        Turn* side = dialog->getAttackerTurn();
        ASSERT_EQ(dynamic_cast<Battle::PlayerTurn*>(side) != nullptr, row.player) << row.name;
        // The buttons start the other way round, so a change shows.
        const bool buttonsBefore = row.buttons != 1;
        dialog->enableSideButtons(buttonsBefore);
        // Clears the record of draws as well, so that the check below sees this operation's draws
        // and not those of the set-up or the row before.
        Util::Utility::resetRandom();
        Util::Utility::scriptRandom({5});  // 5: nobody recovers
        switch (row.op) {
            case Op::Init:
                side->setPhase(Turn::TURN_PHASE_INIT);
                side->phaseInit();
                break;
            case Op::Wait:
                side->setPhase(Turn::TURN_PHASE_WAIT);
                side->phaseWait();
                break;
            case Op::End:
                side->setPhase(Turn::TURN_PHASE_END);
                side->phaseEnd();
                break;
        }
        EXPECT_EQ(side->getPhase(), row.next) << row.name;
        EXPECT_EQ(RulesTest::RulesWorld::draws(), row.draws) << row.name;
        // Worked through: 1 starts disabled and must end enabled, 0 starts enabled and must end
        // disabled, -1 starts enabled and must stay so.
        const bool buttonsAfter = row.buttons == -1 ? buttonsBefore : row.buttons == 1;
        EXPECT_EQ(dialog->getAllWaitButton()->isEnabled(), buttonsAfter) << row.name;
        EXPECT_EQ(dialog->getAwayButton()->isEnabled(), buttonsAfter) << row.name;
    }
}

// One roll out of ten decides for all confused officers of the side together; 0 to 2 recovers
// them. The rows 2 and 3 lie on either side of that limit.
TEST_F(BattleTurnTest, InitUnitRollsOnceForTheWholeSide) {
    setUpField();
    Turn* side = dialog->getAttackerTurn();
    Human::Human* a = officer(30, kAttacker, kHome, 500, 100);
    Human::Human* b = officer(31, kAttacker, kHome, 500, 100);
    Human::Human* spent = officer(32, kAttacker, kHome, 0, 100);
    struct Row {
        long raw;
        bool recovered;
    };
    for (const Row& row : {Row{0, true}, Row{2, true}, Row{3, false}, Row{9, false}}) {
        // The marks are set again on each pass, because the pass before may have cleared them. The
        // officer without soldiers starts unended and the empty cell 1 starts ended, so both have
        // to be changed by the call to pass.
        place(2, a)->setConfusionState(true);
        place(8, b)->setConfusionState(true);
        place(14, spent)->setEndState(false);
        cell(1)->setEndState(true);
        Util::Utility::resetRandom();
        Util::Utility::scriptRandom({row.raw});
        side->initUnit();
        EXPECT_EQ(RulesTest::RulesWorld::draws(), std::vector<int>{10}) << "one draw per call";
        EXPECT_EQ(!cell(2)->isConfusion(), row.recovered) << "draw " << row.raw;
        EXPECT_EQ(!cell(8)->isConfusion(), row.recovered) << "all together, draw " << row.raw;
        EXPECT_TRUE(cell(14)->isEnd()) << "an officer without soldiers cannot act";
        EXPECT_FALSE(cell(1)->isEnd()) << "ended marks are cleared, also on empty cells";
    }
}

// A draw of 0 would free any other confused officer of the side, so the mark left on cell 10 shows
// that the castle's cell is passed over.
TEST_F(BattleTurnTest, InitUnitLeavesTheCastleCellAlone) {
    setUpField();
    Turn* side = dialog->getDefenderTurn();
    Human::Human* garrison = officer(60, kDefender, kTarget, 0, 100);
    place(10, garrison)->setEndState(true);
    cell(10)->setConfusionState(true);
    Util::Utility::scriptRandom({0});
    side->initUnit();
    EXPECT_TRUE(cell(10)->isEnd());
    EXPECT_TRUE(cell(10)->isConfusion());
}

// A shot takes 50 plus a draw from 0 to 10. With both draws at 10 the loss is 60: 1000 soldiers
// become 940, and exactly 60 become 0, which also takes the officer off the field.
TEST_F(BattleTurnTest, CastleFireTakesFiftyToSixtyFromEveryAttackerAndRoutsTheEmptied) {
    Human::Human* strong = officer(30, kAttacker, kHome, 1000, 100);
    Human::Human* weak = officer(31, kAttacker, kHome, 60, 100);
    setUpField(false, {strong, weak});
    place(2, strong);
    place(8, weak);
    Util::Utility::resetRandom();
    Util::Utility::scriptRandom({10, 10});
    // The attacker's call comes first and must use up neither scripted number; both are still
    // needed by the defender's two shots.
    dialog->getAttackerTurn()->executeCastleAttack();
    EXPECT_TRUE(RulesTest::RulesWorld::draws().empty()) << "the attacker holds no castle";
    dialog->getDefenderTurn()->executeCastleAttack();
    EXPECT_EQ(RulesTest::RulesWorld::draws(), (std::vector<int>{11, 11}));
    EXPECT_EQ(strong->getMilitaryPower(), 940);
    EXPECT_EQ(weak->getMilitaryPower(), 0);
    EXPECT_EQ(cell(8)->getHuman(), nullptr) << "routed from the field";
    EXPECT_EQ(cell(2)->getHuman(), strong);
}

// Forward means towards the middle of the field: up to column 2 for the attacker, down to column 3
// for the defender. Officers close up within their row.
TEST_F(BattleTurnTest, AdjustMovesOfficersForwardInBothHalves) {
    struct Row {
        const char* name;
        std::vector<int> cells;     // where officers stand before
        std::vector<int> expected;  // where they stand after, same order
    };
    // In {12, 13} the front cell 14 is free, so 13 goes to 14 and 12 follows to 13; the one ahead
    // stays ahead. From 11 the next cell is the castle's, 10, and the officer lands beyond it on
    // 9. The last row has no free cell ahead, so nothing may move.
    const Row rows[] = {
        {"back to front in the attacker's half", {0}, {2}},
        {"middle to front", {7}, {8}},
        {"two in a row keep their order", {12, 13}, {13, 14}},
        {"defender's back to front", {5}, {3}},
        {"row 1 moves past the castle", {11}, {9}},
        {"defender's middle and back", {16, 17}, {15, 16}},
        {"front officers stay", {2, 3}, {2, 3}},
    };
    for (const Row& row : rows) {
        setUpField();
        std::vector<Human::Human*> placed;
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            const int column = row.cells[i] % 6;
            // The row's index keeps the ids apart: the second officer of the third row gets 500 +
            // 1 + 10 * 2 = 521. The column decides the nation, as columns 0 to 2 are the
            // attacker's half.
            Human::Human* h = officer(static_cast<int>(500 + i + 10 * (&row - rows)),
                                      column <= 2 ? kAttacker : kDefender, kHome, 100, 100);
            place(row.cells[i], h);
            placed.push_back(h);
        }
        // Asked of the attacker's side alone, yet the rows with defenders expect movement too: one
        // call closes up both halves.
        dialog->getAttackerTurn()->adjust();
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(cell(row.expected[i])->getHuman(), placed[i]) << row.name;
        }
    }
}

// Cell 9 in front of the garrison is empty, so an ordinary defender on cell 10 would step there.
// The second half shows that marks belong to cells: an officer leaves his cell's marks behind and
// takes on those of the cell he enters.
TEST_F(BattleTurnTest, AdjustNeverMovesTheCastleGarrisonAndMarksStayWithTheCells) {
    setUpField();
    Human::Human* garrison = officer(60, kDefender, kTarget, 100, 100);
    Human::Human* back = officer(61, kAttacker, kHome, 100, 100);
    place(10, garrison);
    place(0, back);
    cell(0)->setConfusionState(true);
    cell(2)->setEndState(true);
    dialog->getDefenderTurn()->adjust();
    EXPECT_EQ(cell(10)->getHuman(), garrison);
    EXPECT_EQ(cell(9)->getHuman(), nullptr);
    EXPECT_EQ(cell(2)->getHuman(), back);
    EXPECT_TRUE(cell(0)->isConfusion()) << "the confused mark stays on the emptied cell";
    EXPECT_FALSE(cell(2)->isConfusion());
    EXPECT_TRUE(cell(2)->isEnd()) << "the officer moved into an ended cell";
}

// Lists are compared in order as well as in content, so the order in which targets are found is
// part of what is fixed here. The defender's list is the attacker's with each column c turned into
// 5 - c: 3, 9, 15 become 2, 8, 14.
TEST_F(BattleTurnTest, ReachByEquipmentAndColumnWithTheDefendersMirror) {
    setUpField();
    struct Row {
        int equipment;
        int column;  // of the attacker's half: 0 back, 1 middle, 2 front
        std::vector<int> attacker;
        std::vector<int> defender;  // the same rank in the defender's half
    };
    // Equipment 5 has the same reach from the back as from the front. Equipment 2 and 4 lose
    // column 4 when they step back from the front to the middle. Equipment 3 reaches columns 3 and
    // 5 from the front but not the one between, column 4 alone from the middle, and column 3 from
    // the back. The castle's cell 10 is in no attacker's list.
    const Row rows[] = {
        {5, 0, {3, 4, 5, 9, 11, 15, 16, 17}, {2, 1, 0, 8, 6, 14, 13, 12}},
        {5, 2, {3, 4, 5, 9, 11, 15, 16, 17}, {2, 1, 0, 8, 6, 14, 13, 12}},
        {2, 2, {3, 4, 9, 15, 16}, {2, 1, 8, 14, 13}},
        {4, 2, {3, 4, 9, 15, 16}, {2, 1, 8, 14, 13}},
        {3, 2, {3, 9, 15, 5, 11, 17}, {2, 8, 14, 0, 6, 12}},
        {0, 2, {3, 9, 15}, {2, 8, 14}},
        {1, 2, {3, 9, 15}, {2, 8, 14}},
        {2, 1, {3, 9, 15}, {2, 8, 14}},
        {4, 1, {3, 9, 15}, {2, 8, 14}},
        {3, 1, {4, 16}, {1, 13}},
        {0, 1, {}, {}},
        {1, 1, {}, {}},
        {3, 0, {3, 9, 15}, {2, 8, 14}},
        {0, 0, {}, {}},
        {4, 0, {}, {}},
    };
    for (const Row& row : rows) {
        Human::Human* a = officer(700 + row.equipment * 10 + row.column, kAttacker, kHome, 100, 100,
                                  row.equipment);
        Human::Human* d = officer(800 + row.equipment * 10 + row.column, kDefender, kTarget, 100,
                                  100, row.equipment);
        const int attackerCell = 6 + row.column;                                   // row 1
        // Gives 17, 16 and 15 for back, middle and front, all in row 2; the middle of row 1 would
        // be the castle's cell 10. The attackers stand in row 1 and the lists still mirror each
        // other, so the reach follows the column and not the row.
        const int defenderCell = row.column == 1 ? 16 : 6 + (5 - row.column) + 6;  // rows 1, 2
        place(attackerCell, a);
        place(defenderCell, d);
        std::vector<int> list;
        dialog->getAttackerTurn()->getAttackableList(&list, cell(attackerCell)->getUnit());
        EXPECT_EQ(list, row.attacker) << "equipment " << row.equipment << " column " << row.column;
        // The same list serves both sides, so the attacker's targets are removed before the
        // defender's are gathered.
        list.clear();
        dialog->getDefenderTurn()->getAttackableList(&list, cell(defenderCell)->getUnit());
        EXPECT_EQ(list, row.defender) << "defender, equipment " << row.equipment;
        for (int c : list)
            EXPECT_NE(c, 7) << "cell 7 is never in the defender's reach";
        // The field is set up once for the whole table, so both officers leave before the next row
        // places its own.
        place(attackerCell, nullptr);
        place(defenderCell, nullptr);
    }
}

}  // namespace
}  // namespace Zandrel::Vantora::BattleTest
