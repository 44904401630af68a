#pragma once

#include <vector>

namespace Zandrel::Vantora {
class DatabasePipe;
class PlayerAttribute;
namespace Human {
class Human;
}
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::Castle {

class Castle;
class CastleDatabase;

// Rules on castles: income, the castles of a nation, the sea of a castle's
// province, and the castle assault and siege of the field battle.
class CastleUtil {
public:
    CastleUtil() = delete;

    // The castle's money income: int(town x 0.38) + int(approval x 0.45) + 2,
    // scaled by the save header's difficulty for the player's nation.
    static int getIncomeCastle(PlayerAttribute* attribute, Castle* castle);
    // Appends every castle of the nation in database order (no clearing).
    static void getAreaByNationID(int nationID, std::vector<Castle*>* out, CastleDatabase* castles);
    // The castle lists the commands choose from on the map; each appends, in
    // database order, without clearing.
    // Castles a road joins to the castle (at either end) that the nation does
    // not own: allies' castles and ownerless ones included.
    static void createCastleListByNeighborhoodCastleID(DatabasePipe* pipe,
                                                       std::vector<Castle*>* out, int nationID,
                                                       int castleID);
    // The nation's castles but the given one.
    static void createMoveEnableCastleList(DatabasePipe* pipe, std::vector<Castle*>* out,
                                           int nationID, int castleID);
    // The castles the nation's persons (in any state) are ordered to invade,
    // each once in the order first met among the persons, that exist and are
    // not the nation's.
    static void createShinnkouByCastleID(DatabasePipe* pipe, std::vector<Castle*>* out,
                                         int nationID);
    // The IDs of the castles of a list, in order.
    static std::vector<int> toCastleIDs(const std::vector<Castle*>& castles);
    // The sea value of the province holding the castle; 0 when the castle or
    // its province is missing.
    static int getSeaValue(int castleID, DatabasePipe* pipe);

    // A castle assault needs more than 400 soldiers.
    static bool isPossibleCastleAsult(Human::Human* human);
    static int getCastleAssultValue(Human::Human* human, Castle* castle);
    // Lowers the durability by the assault value (never below 0) and costs
    // the attacker soldiers by the remaining durability (never below 10).
    static int executeCastleAssultValue(Human::Human* human, Castle* castle);
    static int getSiegeValue(Human::Human* human, Castle* castle);
    // Takes the siege value from the castle's food (never below 0); a
    // besieger short of spirit takes half, at least 1.
    static int executeSiege(Human::Human* human, Castle* castle);
};

}  // namespace Zandrel::Vantora::Castle
