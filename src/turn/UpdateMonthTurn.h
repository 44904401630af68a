#pragma once

#include "turn/NationTurn.h"

namespace Zandrel::Vantora::Turn {

// The month update, after the last nation of the order: the month's rules
// for every nation, the date moved on, the date plate and status bar
// refreshed, and up to four random events, each shown in its window. When
// the last window is closed (at once when no event happened) the cycle
// draws the next order and goes on, through the year update in January.
class UpdateMonthTurn : public NationTurn {
public:
    static UpdateMonthTurn* create(int nationID);
    void initTurn(int nationID) override;
    // Hands back to the cycle: a new order, then the year update in January
    // or else the first nation (unless the game is over).
    void nextPhase();

private:
    void onMonthEventsClosed();
};

}  // namespace Zandrel::Vantora::Turn
