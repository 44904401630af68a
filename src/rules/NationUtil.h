#pragma once

#include <vector>

namespace Zandrel::Vantora {
class DatabasePipe;
class PlayerAttribute;
namespace Castle {
class CastleDatabase;
}
namespace Human {
class Human;
}
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::Nation {

class NationDatabase;

// The rank of a nation, 1 to 5 by its number of castles.
using NationRank = int;

// Rules on nations: succession, the monthly points, the money and food
// income, the yearly stipends, the neighbour nations and the nation rank.
class NationUtil {
public:
    NationUtil() = delete;

    // Draws a successor for the head with the given ID and installs him as the
    // head of the nation that head leads. Null (nothing changed) when the head
    // is unknown or nobody can succeed.
    static Human::Human* nextHead(DatabasePipe* pipe, int headID);
    // The nation's head person; null when the nation or the person is missing.
    static Human::Human* getHeadHuman(DatabasePipe* pipe, int nationID);
    // Monthly points of every nation (at most 999).
    static void addPoint(PlayerAttribute* attribute, DatabasePipe* pipe);
    // Every nation gains 7 money a month for each castle it owns, reckoned in
    // single precision (at most 99999; a nation without castles keeps its
    // money).
    static void addCastleMoney(DatabasePipe* pipe);
    // Yearly stipends of every nation, the cheapest servants first.
    static void paymentOfficialpay(DatabasePipe* pipe);
    // The nation's money income: castles plus mines.
    static int getMoney(PlayerAttribute* attribute, DatabasePipe* pipe, int nationID);
    // Pays every nation its income (at most 99999), then lets the mines run
    // down.
    static void addMoney(PlayerAttribute* attribute, DatabasePipe* pipe);
    // The harvest of every castle, owned or not (food at most 999).
    static void addFood(PlayerAttribute* attribute, Castle::CastleDatabase* castles);
    static int getIncomeCastleTotal(PlayerAttribute* attribute, Castle::CastleDatabase* castles,
                                    NationDatabase* nations, int nationID);
    static int getIncomeMineTotal(PlayerAttribute* attribute, DatabasePipe* pipe, int nationID);
    // Clears the list and fills it with the owners of the castles that a road
    // joins to the nation's castles, each once, in road order. The list can
    // hold the nation itself and 0 (an unowned castle).
    static void createListNeighborhoodNationID(DatabasePipe* pipe, std::vector<int>* out,
                                               int nationID);
    // 1 to 5 by the number of castles.
    static NationRank getNationRank(DatabasePipe* pipe, int nationID);
    // Ascending order by stipend.
    static bool comparePayment(Human::Human* a, Human::Human* b);
};

}  // namespace Zandrel::Vantora::Nation
