#pragma once

#include <vector>

#include "world/Database.h"
#include "world/Nation.h"
#include "world/RecordList.h"

namespace Zandrel::Vantora::Nation {

// The nations of the world. remove() takes a nation out of the list; it stays
// alive (kept by the database) until the database is cleared.
class NationDatabase : public Database {
public:
    NationDatabase() = default;

    void add(Nation* nation) { nations.add(nation); }
    void clear() { nations.clear(); }
    int getCount() const { return nations.count(); }
    void setResources(std::vector<Nation*>* list) { nations.adopt(list); }
    static void releaseResrouceAll(std::vector<Nation*>* list) {
        RecordList<Nation>::releaseAll(list);
    }

    Nation* getNation(unsigned int position) const { return nations.at(position); }
    Nation* getNationByID(int nationID) const;
    Nation* getNationByHeadID(int humanID) const;
    bool isHead(int humanID) const { return getNationByHeadID(humanID) != nullptr; }
    // The highest nation ID; 0 for an empty list.
    int getMaxNationID() const;
    void remove(int nationID);
    void remove(Nation* nation) { nations.takeOut(nation); }
    // Draws this month's turn order: every nation gets its position, then
    // each position in turn swaps with a drawn one (one draw per nation).
    void createNationTurn();

protected:
    ~NationDatabase() override = default;

private:
    RecordList<Nation> nations;
};

}  // namespace Zandrel::Vantora::Nation
