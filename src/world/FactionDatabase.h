#pragma once

#include <vector>

#include "world/Database.h"
#include "world/Faction.h"
#include "world/RecordList.h"

namespace Zandrel::Vantora::Faction {

// The factions of the world. The remove operations take a faction out of the
// list; it stays alive (kept by the database) until the database is cleared.
class FactionDatabase : public Database {
public:
    FactionDatabase() = default;

    void add(Faction* faction) { factions.add(faction); }
    void clear() { factions.clear(); }
    int getCount() const { return factions.count(); }
    void setResources(std::vector<Faction*>* list) { factions.adopt(list); }
    static void releaseResrouceAll(std::vector<Faction*>* list) {
        RecordList<Faction>::releaseAll(list);
    }

    Faction* getFaction(unsigned int position) const { return factions.at(position); }
    Faction* getFactionByID(int factionID) const;
    // The head of the faction; 0 when there is no such faction.
    int getHumanID(int factionID) const;
    // The faction the person heads; 0 when none.
    int isFactionHead(int humanID) const;
    // The highest faction ID; 0 for an empty list.
    int getMaxID() const;
    void removeByFactionID(int factionID);
    void removeByHumanID(int humanID);
    void remove(Faction* faction) { factions.takeOut(faction); }

protected:
    ~FactionDatabase() override = default;

private:
    RecordList<Faction> factions;
};

}  // namespace Zandrel::Vantora::Faction
