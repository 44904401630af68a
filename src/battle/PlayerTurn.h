#pragma once

#include "battle/Turn.h"

namespace Zandrel::Vantora::Battle {

class UnitAttribute;

// The player's side of a battle: he places his officers by touch, then in
// each of his turns chooses an officer and a cell and acts through the
// battle menu, lets all his officers wait, or retreats. Every handler acts
// only in the side's own live turn of a running battle.
class PlayerTurn : public Turn {
public:
    static PlayerTurn* create();
    bool init() override;

    void phaseInitPut() override;
    void phasePut() override {}
    void phaseInit() override;
    void phaseWait() override;
    void phaseEnd() override;

    // "BattlePutMessage" naming the officer to place next.
    void setPutMessage(Human::Human* human);
    // Marks the cells the chosen officer may act on: enemies in reach (and
    // the castle once the defender is worn down, for the attacker) and the
    // own officers who can still act.
    void enableAttackable(UnitAttribute* actor);

    // The handlers, also for tests that drive the side without touches.
    void onPlace(UnitAttribute* cell);
    void onOwnPanel(UnitAttribute* cell);
    void onEnemyPanel(UnitAttribute* cell);
    void onAllWait();
    void onAway();
    // The retreat box's Yes.
    void executeAway();

private:
    void finishPlacement();
    void openMenu(UnitAttribute* target);
    void closeMenu();
    bool mayAct() const;
};

}  // namespace Zandrel::Vantora::Battle
