#pragma once

#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora {
namespace Scene {
class SceneBase;
}
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::Turn {

class NationTurn;
class PlayerTurn;
class ComTurn;
class UpdateMonthTurn;
class UpdateYearTurn;

// Runs the game month by month (node "TurnCycle" under the main scene's
// layer). Every nation acts once a month in the order of its turn index,
// drawn anew at the start and after every month update: the player's
// nation through the player's turn, which waits for the end-turn button,
// every other nation through the one computer turn. After the last nation
// of the order comes the month update, and after January's the year update;
// each hands back to the cycle when its last window is closed.
//
// The cycle lives and dies with the layer it was made with, and finds the
// game there. Its per-frame update does nothing while that layer is not the
// current one (during a fade to another scene).
class NationTurnCycle : public ObjectBase {
public:
    // Null without a layer holding the game state.
    static NationTurnCycle* create(Scene::SceneBase* layer);

    using ObjectBase::init;
    virtual bool init(Scene::SceneBase* layer);
    virtual unsigned int getTurnOrderIndex() const { return turnOrderIndex; }
    virtual void setTurnOrderIndex(unsigned int index) { turnOrderIndex = index; }

    // The current turn's updateTurn().
    void update(float dt) override;

    // Starts the next nation of the order, or the month update after the
    // last one. A place in the order that no nation holds is passed over at
    // once; with no nation at all nothing starts.
    void next();
    // Gives the turn to the player's nation at once (a loaded game, or the
    // first turn of a tutorial game); the order goes on after his place.
    void seekSelectNation();
    // Moves to the next place; true when it wrapped to 0.
    bool nextTurnOrder();
    // Ends the player's turn; nothing during any other turn.
    void endPlayerTurn();
    // Draws a new order.
    void resetTurn();
    // Starts the year update.
    void setUpdateYearTurn();

    // Whether the player's turn is the current one (the end-turn button acts
    // only then).
    bool isPlayerTurn() const;
    // The turn receiving the per-frame update; null before the first.
    NationTurn* getCurrentTurn() const { return currentTurn; }
    PlayerTurn* getPlayerTurn() const { return playerTurn; }
    ComTurn* getComTurn() const { return comTurn; }
    UpdateMonthTurn* getMonthTurn() const { return monthTurn; }
    UpdateYearTurn* getYearTurn() const { return yearTurn; }

    // Asked just before the first turn of a new month: when the game is over
    // (the end date reached, or the player without castles) shows the
    // game-over box and returns true; the caller then starts no turn.
    bool endGameIfOver();

private:
    void startMonthUpdate();

    NationTurn* currentTurn = nullptr;     // not owned: one of the four below
    PlayerTurn* playerTurn = nullptr;      // not owned: a child
    ComTurn* comTurn = nullptr;            // not owned: a child
    UpdateMonthTurn* monthTurn = nullptr;  // not owned: a child
    UpdateYearTurn* yearTurn = nullptr;    // not owned: a child
    unsigned int turnOrderIndex = 0;
    // The nation just started is the last of the order: the next call of
    // next() starts the month update.
    bool monthEnd = false;
};

}  // namespace Zandrel::Vantora::Turn
