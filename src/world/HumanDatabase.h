#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "world/Database.h"
#include "world/Human.h"
#include "world/RecordList.h"

namespace Zandrel::Vantora::Nation {
class NationDatabase;
}

namespace Zandrel::Vantora::Human {

// The persons of the world, with the counts the rules use and the names of
// states, posts and equipment kinds (read from the language file when the
// database is made, so the language file is opened first).
class HumanDatabase : public Database {
public:
    HumanDatabase();

    void add(Human* human) { humans.add(human); }
    void clear() { humans.clear(); }
    int getCount() const { return humans.count(); }
    void setResources(std::vector<Human*>* list) { humans.adopt(list); }
    static void releaseResrouceAll(std::vector<Human*>* list) {
        RecordList<Human>::releaseAll(list);
    }

    Human* getHuman(int position) const;
    Human* getHumanByID(int humanID) const;
    // The highest person ID; 0 for an empty list.
    int getMaxID() const;

    // Adult from the year the person turns 16 (year >= born + 16).
    bool isAdult(Human* human, int year) const;
    bool isAdult(int humanID, int year) const { return isAdult(getHumanByID(humanID), year); }
    // Ageing from the year the person turns 40.
    bool isAgingStart(Human* human, int year) const;
    bool isAgingStart(int humanID, int year) const {
        return isAgingStart(getHumanByID(humanID), year);
    }

    // Masterless persons at the castle, older than 15 and in play.
    int getRouninnCountByCastleID(int castleID) const;
    // getRouninnCountByCastleID of every castle with such a person, in one
    // pass; castles without one are left out.
    std::unordered_map<int, int> getRouninnCountsByCastle() const;
    // Adult persons in play serving the nation (never counts masterless ones).
    int getCountByNationID(int nationID) const;
    // Soldiers of the adult persons in play at the castle who serve a nation.
    int getCountMilitaryPowerByCastleID(int castleID) const;
    int getCountMilitaryPowerByNationID(int nationID) const;
    int getCountMilitaryPowerByFactionID(int factionID) const;
    // Adult persons in play of the nation ordered to invade the castle.
    int getCountByToCastleID(int nationID, int castleID) const;
    int getCountByFactionID(int factionID) const;
    // Some living person of the nation holds a target castle.
    bool isReserved(int nationID) const;
    // The month update: nobody has worked and nobody holds a target.
    void resetWork();

    // Heads first, then heads who are also a head's child, then heads'
    // children, then everyone else; the order within a rank is not defined.
    void sortHuman(Nation::NationDatabase* nations, std::vector<Human*>* list) const;

    // Names from the language file; "" for a value outside the names.
    std::string getStateNameByState(int state) const;
    std::string getEqipNameByEqip(int kind) const;
    std::string getHumanPost(HumanPost post) const;

protected:
    ~HumanDatabase() override = default;

private:
    // In play, and adult by its own ID and year: the test of every count.
    bool isCountable(const Human* human) const;

    RecordList<Human> humans;
    std::vector<std::string> equipNames;
    std::vector<std::string> stateNames;
    std::vector<std::string> postNames;
};

}  // namespace Zandrel::Vantora::Human
