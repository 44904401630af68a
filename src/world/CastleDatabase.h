#pragma once

#include <vector>

#include "world/Castle.h"
#include "world/Database.h"
#include "world/RecordList.h"

namespace Zandrel::Vantora::Castle {

// The castles of the world, in file order. Every query scans the list.
class CastleDatabase : public Database {
public:
    CastleDatabase() = default;

    void add(Castle* castle) { castles.add(castle); }
    void clear() { castles.clear(); }
    int getCount() const { return castles.count(); }
    void setResources(std::vector<Castle*>* list) { castles.adopt(list); }
    static void releaseResrouceAll(std::vector<Castle*>* list) {
        RecordList<Castle>::releaseAll(list);
    }

    // Null for a position not below getCount().
    Castle* getCastle(unsigned int position) const { return castles.at(position); }
    Castle* getCastleByID(int castleID) const;
    // Castles owned by the nation; 0 counts the castles without owner.
    int getCountByNationID(int nationID) const;
    // Appends the nation's castles in list order; the vector is not cleared.
    void createCastlesByNationID(std::vector<Castle*>* out, int nationID) const;

protected:
    ~CastleDatabase() override = default;

private:
    RecordList<Castle> castles;
};

}  // namespace Zandrel::Vantora::Castle
