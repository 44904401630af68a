#pragma once

namespace Zandrel::Vantora::Difficulty {

// A game's difficulty. The factors know 1 (the most generous), 3 and 4 (the
// stingier ones); every other value, the normal 2 included, means 1.0.
using DifficultyState = int;

// The factors by which the difficulty scales the player's gains. Each takes an
// amount (an integer amount widened to float) and returns the product, formed
// in single precision and truncated toward zero. The states 1 (generous),
// 3 and 4 (stingy) have factors of their own; every other state means 1.0.
class Difficulty {
public:
    Difficulty() = delete;

    // Castle and mine income of the player's nation.
    static int getAddMoneyValue(DifficultyState state, float value);
    // Monthly point gain of the player's nation.
    static int getAddPointValue(DifficultyState state, float value);
    // Harvest of a castle of the player's nation.
    static int getAddFoodValue(DifficultyState state, float value);
    // The player's public works gain.
    static int getKouekiValue(DifficultyState state, float value);
    // The player's stipend raise.
    static int getHourokuValue(DifficultyState state, float value);
    // The player's suspicion and rebellion plots.
    static int getGishinValue(DifficultyState state, float value);
};

}  // namespace Zandrel::Vantora::Difficulty
