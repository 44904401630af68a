#pragma once

namespace Zandrel::Vantora {

class DatabasePipe;
class PlayerAttribute;

// The two ends of a game, as the main screen and the commands test them.
class GameEnd {
public:
    GameEnd() = delete;

    // The player's nation owns no castle, or the date has reached the save
    // header's end (the end year passed, or the end year at or after the end
    // month). False without a world or player.
    static bool isGameOver(PlayerAttribute* attribute, DatabasePipe* pipe);
    // Every castle is the player's or a vassal's: the castles of each nation
    // count that the player's nation holds as vassal (a record (player,
    // nation) in state 2, else a record (nation, player) in state 3, each
    // read in that order only). A castle without owner prevents the clear.
    static bool isGameClear(PlayerAttribute* attribute, DatabasePipe* pipe);
};

}  // namespace Zandrel::Vantora
