#pragma once

#include <vector>

#include "battle/BattleObjectBase.h"

namespace Zandrel::Vantora {
class DatabasePipe;
namespace Human {
class Human;
}
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::Battle {

class BattleDialog;
class Unit;
class UnitAttribute;

// One side of a field battle, attacker or defender: its phase machine, its
// nine own cells and the nine enemy cells, the steps both kinds of side
// share (turn start, recovery, the castle's fire, closing up, reach) and the
// rules that end the battle and write its outcome into the world.
//
// The battle screen makes a PlayerTurn or a ComTurn and adds it as its
// child; the side reaches the battle screen as its parent, and the world
// through the scene layer the battle screen was made with.
class Turn : public BattleObjectBase {
public:
    enum TurnType : int { TURN_ATTACK = 0, TURN_DEFENSE = 1 };
    enum Result : int { RESULT_NONE = 0, RESULT_WON = 1, RESULT_LOST = 2 };
    enum TurnPhase : int {
        TURN_PHASE_INIT_PUT = 0,
        TURN_PHASE_PUT = 1,
        TURN_PHASE_INIT = 2,
        TURN_PHASE_WAIT = 3,
        TURN_PHASE_END = 4,
    };

    // The side's cells in cell order; the defender's include the castle.
    static constexpr int kAttackerCells[9] = {0, 1, 2, 6, 7, 8, 12, 13, 14};
    static constexpr int kDefenderCells[9] = {3, 4, 5, 9, 10, 11, 15, 16, 17};

    bool init() override;
    // One step of the phase machine; nothing once the turn or the battle has
    // ended for this side.
    virtual void execute();
    virtual void resetTurn();
    virtual void phaseInitPut() {}
    virtual void phasePut() {}
    virtual void phaseInit() {}
    virtual void phaseWait() {}
    virtual void phaseEnd() {}
    virtual void addUnitAttribute(UnitAttribute* cell);
    virtual void addTargetUnitAttribute(UnitAttribute* cell);
    virtual void turnEnd();
    // The side's turn start: one recovery draw for the whole side, the ended
    // marks cleared (the castle cell left alone), officers without soldiers
    // ended.
    virtual void initUnit();
    virtual void clearAttackable(bool both);
    virtual int getNationID() const { return nationID; }
    virtual void setNationID(int value) { nationID = value; }
    virtual bool getTurnEnd() const { return turnEnded; }
    virtual void setTurnEnd(bool value) { turnEnded = value; }
    virtual bool getEndBattle() const { return battleEnded; }
    virtual TurnType getTurnType() const { return turnType; }
    virtual void setTurnType(TurnType value) { turnType = value; }
    virtual Result getResult() const { return result; }
    virtual void setResult(Result value) { result = value; }

    int getPhase() const { return phase; }
    void setPhase(int value) { phase = value; }
    const std::vector<UnitAttribute*>& getUnitAttributes() const { return unitAttributes; }
    const std::vector<UnitAttribute*>& getTargetUnitAttributes() const {
        return targetUnitAttributes;
    }
    int getPlaceCount() const { return placeCount; }

    void autoBattleMode() { autoBattle = true; }
    bool isAutoBattle() const { return autoBattle; }
    // A strategist of this side stands on the field.
    bool isJoinGunshi() const;
    void setTurnStartMessage();
    void repairConfusionMessage(Human::Human* human);
    // The turn start's fire of the castle (on the defender's side only) and
    // the end test (on either side).
    void executeCastleAttack();
    void changeUnitPosition(UnitAttribute* a, UnitAttribute* b);
    // Moves officers forward into empty cells of both halves.
    void adjust();
    // Replaces the list with the cells the unit's officer may attack; leaves
    // it as it was when no row of the reach table applies.
    void getAttackableList(std::vector<int>* list, Unit* unit) const;

    // Outcome.
    bool isEndBattle() const;
    void requestEndBattle();
    void endBattle();
    void imWon();
    void imLose();
    // The flight of the beaten garrison.
    void away();
    void executeRoutProcess();
    void executeEndBattleProcess();
    // Experience for the winners; true when an equipment level rose.
    bool executeGetExp(const std::vector<Human::Human*>& list, int base);
    void clearDefender();

    BattleDialog* getBattleDialog() const;

protected:
    // This side's officers as the battle screen lists them.
    const std::vector<Human::Human*>& getSideHumans() const;
    DatabasePipe* getPipe() const;
    void setMessage(const std::string& text) const;
    void addResultMessage(const std::string& text) const;
    bool isShown() const;

    int phase = TURN_PHASE_INIT_PUT;
    int nationID = 0;
    bool turnEnded = false;
    bool battleEnded = false;
    std::vector<UnitAttribute*> unitAttributes;        // not owned
    std::vector<UnitAttribute*> targetUnitAttributes;  // not owned
    int placeCount = 0;
    TurnType turnType = TURN_ATTACK;
    Result result = RESULT_NONE;
    bool autoBattle = false;
};

}  // namespace Zandrel::Vantora::Battle
