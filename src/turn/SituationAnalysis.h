#pragma once

#include <vector>

#include "turn/AIScores.h"

namespace Zandrel::Vantora {
class DatabasePipe;
class PlayerAttribute;
namespace Castle {
class Castle;
}
namespace Human {
class Human;
}
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::AI {

// A castle of a nation and its strongest hostile neighbour.
struct SafetyCastleInfo {
    Castle::Castle* castle = nullptr;        // not owned
    Castle::Castle* targetCastle = nullptr;  // not owned; null when no neighbour threatens
    int difference = 0;
    int ownPower = 0;    // soldiers at the castle
    int enemyPower = 0;  // soldiers at the target castle
};

// The computer player's view of a nation: how developed its castles are,
// how strong and able its officers are, how it stands with the others,
// which of its castles face a hostile neighbour and which most need a kind
// of domestic work. It reads the world and changes nothing; the turn makes
// one where it needs it.
//
// A nation's officers here are its enabled servants of any age; the soldiers
// at a castle are those of the grown servants of any nation standing there;
// a neighbouring castle is hostile when another nation with no tie to this
// one owns it. A quotient whose divisor is 0 counts as 0.
class SituationAnalysis {
public:
    enum Condition {
        CONDITION_DURABILITY = 1,
        CONDITION_FOOD = 2,
        CONDITION_FARMS = 3,
        CONDITION_TOWN = 4,
        CONDITION_APPROVAL = 5,
    };

    // The player's state is not read; it is passed as every rule gets it.
    GOVERNMENT_SCORE getGovernmentScore(int nationID, PlayerAttribute* attribute,
                                        DatabasePipe* pipe) const;
    void getGovernmentScoreLogic(GOVERNMENT_SCORE* score, Castle::Castle* castle) const;
    MILITARY_SCORE getMilitaryScore(int nationID, PlayerAttribute* attribute,
                                    DatabasePipe* pipe) const;
    void getHumanScoreLogic(MILITARY_SCORE* score, Human::Human* human) const;
    DIPLOMACY_SCORE getDiplomacyScore(int nationID, PlayerAttribute* attribute,
                                      DatabasePipe* pipe) const;
    float getHumanResourceScore(int nationID, PlayerAttribute* attribute, DatabasePipe* pipe) const;
    SafetyCastleInfo getSafetyScore(int nationID, int castleID, PlayerAttribute* attribute,
                                    DatabasePipe* pipe) const;
    // Up to count distinct castles of the nation facing a hostile neighbour
    // with soldiers, the largest difference first.
    void getSafetyCastleByCondition(PlayerAttribute* attribute, DatabasePipe* pipe, int nationID,
                                    std::vector<SafetyCastleInfo>* out, int count) const;
    static bool compareSafety(const SafetyCastleInfo& a, const SafetyCastleInfo& b);
    // Up to count distinct castles of the nation, the lowest value of the
    // condition first (the first in list order among equals).
    void getCastleByCondition(PlayerAttribute* attribute, DatabasePipe* pipe, int nationID,
                              Condition condition, std::vector<Castle::Castle*>* out,
                              int count) const;
};

}  // namespace Zandrel::Vantora::AI
