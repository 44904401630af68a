#pragma once

#include "turn/NationTurn.h"

namespace Zandrel::Vantora::Turn {

// The player's turn: the map goes to the castle of his head, the date, the
// status bar and the map marks are refreshed, and the turn then waits until
// the player ends it with the end-turn button.
class PlayerTurn : public NationTurn {
public:
    static PlayerTurn* create(int nationID);
    void initTurn(int nationID) override;
};

}  // namespace Zandrel::Vantora::Turn
