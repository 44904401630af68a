#pragma once

#include "battle/BattleObjectBase.h"

namespace Zandrel::Vantora::Human {
class Human;
}

namespace Zandrel::Vantora::Battle {

class BattleDialog;
class Unit;
class UnitInfo;

// One cell of the field: its field icon and its information panel (both
// children, so they go with the cell) and the cell's own states. The ended
// and confused states belong to the cell, not to the officer: when officers
// change cells the marks stay where they are.
class UnitAttribute : public BattleObjectBase {
public:
    static UnitAttribute* create(Unit* unit, UnitInfo* info);
    using BattleObjectBase::init;
    virtual bool init(Unit* unit, UnitInfo* info);

    Unit* getUnit() const { return unit; }
    UnitInfo* getInfo() const { return info; }
    int getIndex() const;
    // The cell's officer; null when the cell is empty.
    Human::Human* getHuman() const;
    // The officer's master when the cell holds one, else the castle's owner.
    int getNationID() const;
    bool isCastle() const;
    // Puts the officer into both views (null empties the cell).
    void setInfo(Human::Human* human);

    void setEndState(bool state);
    bool isEnd() const { return endState; }
    void setConfusionState(bool state);
    bool isConfusion() const { return confusionState; }

    // Routs the cell's officer from the field: he keeps his soldiers and
    // spirit and stays in the battle's lists. Nothing happens on the castle
    // cell or an empty cell. In the player's battles an enemy's rout counts
    // towards the routed-enemy achievements.
    void dieUnit();

private:
    BattleDialog* getBattleDialog() const;

    Unit* unit = nullptr;      // not owned: a child
    UnitInfo* info = nullptr;  // not owned: a child
    bool endState = false;
    bool confusionState = false;
};

}  // namespace Zandrel::Vantora::Battle
