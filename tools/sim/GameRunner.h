#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "command/HeadlessCommandServices.h"

namespace Zandrel::Vantora::Sim {

class SimLayer;

// The player's nation of an all-computer game. No nation and no castle owner
// can have this ID (0 is a castle without owner), so every test for "the
// player's nation" is false: every nation plays the computer turn, every
// battle is fought unseen, no proposal or demand asks anybody, and no event
// is coloured for a player. Only the headless run and the tests set it; a
// game started from the menus always names a nation of its world.
constexpr int kNoPlayerNation = -1;

// The frames one month may take before the game counts as stalled.
constexpr long kDefaultStallFrames = 20000;

struct GameOptions {
    std::string scenarioPath;  // the scenario file, a full path
    int months = 12 * 50;      // the game lasts this many month updates
    std::uint32_t seed = 1;
    int gameIndex = 0;  // the game's number within the run, for messages
    bool check = false;
    bool inventedPersons = false;
    long stallFrames = kDefaultStallFrames;
    std::string savePath;  // the end state is saved here when not empty
    // The writable folder of the game; empty makes a fresh temporary one.
    std::string writableDir;
    // Fights each battle instead of the unseen battle screen (tests); it
    // must run the request's onEnd when the battle is over.
    Command::HeadlessCommandServices::BattleRunner battleRunner;
    // Run just before and just after every frame, before the checks (tests,
    // benchmarks).
    std::function<void(SimLayer*)> beforeFrame;
    std::function<void(SimLayer*)> afterFrame;
};

struct GameResult {
    enum class Outcome { Done, Violation, Stalled, LoadFailed, SaveFailed };
    struct NationLine {
        int nationID = 0;
        std::string name;
        int castles = 0;
    };

    Outcome outcome = Outcome::Done;
    // For every outcome but Done: the one line that says what went wrong.
    std::string message;
    std::uint32_t seed = 0;
    int gameIndex = 0;
    int firstYear = 0, firstMonth = 0;
    int lastYear = 0, lastMonth = 0;
    int months = 0;  // month updates begun
    long frames = 0;
    std::vector<NationLine> nations;  // most castles first
    int unownedCastles = 0;
    std::vector<NationLine> headless;
    // The nation that with its vassals holds every owned castle, and the
    // month from which it has held it; 0 for none.
    int winnerID = 0;
    std::string winnerName;
    int winnerYear = 0, winnerMonth = 0;
    std::map<std::string, int> events;  // by title
    int eventTotal = 0;
    int invasions = 0;
    int castlesChanged = 0;
};

// Plays one all-computer game headless from a fresh world: the scenario
// loaded, the player's state filled as a new game does, the random generator
// at the seed's state, every battle fought unseen. Ends after the game's
// months, or at the first violation of the world's checks (with `check`),
// or when a month lasts more than `stallFrames` frames.
//
// The language file must be open and the engine's search paths set; the
// runner makes and ends its own headless application.
class GameRunner {
public:
    static GameResult play(const GameOptions& options);
};

// The summary of a game, several lines, each ending in a newline.
std::string formatSummary(const GameResult& result);

}  // namespace Zandrel::Vantora::Sim
