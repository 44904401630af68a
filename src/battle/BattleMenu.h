#pragma once

#include <vector>

#include "battle/BattleObjectBase.h"

namespace eng {
class Button;
class Node;
}  // namespace eng

namespace Zandrel::Vantora::Battle {

class BattleDialog;
class Turn;
class UnitAttribute;

// The player's action menu of seven buttons over the node "Panel/
// BattleMenu" of the battle screen, and the battle's actions themselves as
// static operations, which the computer's side carries out too. The damage,
// spirit, assault and siege formulas are the rules'.
class BattleMenu : public BattleObjectBase {
public:
    enum BattleMenuButton : int {
        BUTTON_ATTACK = 1,
        BUTTON_ASSAULT = 2,
        BUTTON_CASTLE_ASSAULT = 3,
        BUTTON_SIEGE = 4,
        BUTTON_TRICK = 5,
        BUTTON_CHANGE_POSITION = 6,
        BUTTON_CLOSE = 7,
    };
    static constexpr int kButtonCount = 7;

    // `node` is the battle screen's root. Null when the menu's nodes are
    // missing.
    static BattleMenu* create(eng::Node* node);
    using BattleObjectBase::init;
    virtual bool init(eng::Node* node);
    void setVisible(bool visible) override;

    void setUnitAttribute(UnitAttribute* cell) { unitAttribute = cell; }
    void setTargetUnitAttribute(UnitAttribute* cell) { targetUnitAttribute = cell; }
    void setTurn(Turn* value) { turn = value; }
    UnitAttribute* getUnitAttribute() const { return unitAttribute; }
    UnitAttribute* getTargetUnitAttribute() const { return targetUnitAttribute; }
    Turn* getTurn() const { return turn; }
    eng::Button* getButton(int n) const;

    // Enables the buttons for the stored actor and target.
    void updateButtonState();
    // Clears the marks of both halves and hides the menu.
    void close();
    // Hides the menu and forgets its actor, target and side, without
    // touching the marks (the battle's cells may already be gone).
    void reset();
    void setMessage(const std::string& text);

    // The actions; `actor`, `target` and `castleCell` are cells, the flag the
    // acting side's strategist test.
    static int executeNormal(UnitAttribute* actor, UnitAttribute* target, bool joinGunshi);
    static int executeAssult(UnitAttribute* actor, UnitAttribute* target, bool joinGunshi);
    static bool executeTrick(UnitAttribute* actor, UnitAttribute* target);
    static int executeCastleAssult(UnitAttribute* actor, UnitAttribute* castleCell);
    static int executeSiege(UnitAttribute* actor, UnitAttribute* castleCell);
    // The castle's fire: 50 to 60 soldiers from every officer on the cells;
    // pop-ups unless `hidden`.
    static void executeCastleAttack(const std::vector<UnitAttribute*>& cells, bool hidden);

private:
    void onButton(int n);
    void onAttack();
    void onAssault();
    void onCastleAssault();
    void onSiege();
    void onTrick();
    void onChangePosition();
    // The player's side may act now: its own live turn.
    bool mayAct() const;
    BattleDialog* getBattleDialog() const;
    void endTest();

    eng::Button* buttons[kButtonCount] = {};
    UnitAttribute* unitAttribute = nullptr;        // not owned
    UnitAttribute* targetUnitAttribute = nullptr;  // not owned
    Turn* turn = nullptr;                          // not owned
};

}  // namespace Zandrel::Vantora::Battle
