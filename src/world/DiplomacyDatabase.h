#pragma once

#include <string>
#include <vector>

#include "world/Diplomacy.h"
#include "world/RecordList.h"

namespace Zandrel::Vantora::Diplomacy {

// The relations between nations. A pair may have several records, even in
// both orders; queries answer from the first matching record in list order
// unless they say otherwise. A pair without a record has the value 50 and no
// treaty.
class DiplomacyDatabase {
public:
    // Reads the state names from the language array "DiplomacyState".
    DiplomacyDatabase();
    DiplomacyDatabase(const DiplomacyDatabase&) = delete;
    DiplomacyDatabase& operator=(const DiplomacyDatabase&) = delete;
    virtual ~DiplomacyDatabase();

    void add(Diplomacy* record) { records.add(record); }
    void clear() { records.clear(); }
    int getCount() const { return records.count(); }
    Diplomacy* getAliance(unsigned int position) const { return records.at(position); }
    Diplomacy* getAlianceByID(int diplomacyID) const;
    // The highest record ID; 0 for an empty table.
    int getMaxID() const;
    void setResources(std::vector<Diplomacy*>* list) { records.adopt(list); }
    static void releaseResrouceAll(std::vector<Diplomacy*>* list) {
        RecordList<Diplomacy>::releaseAll(list);
    }

    // Either order; 50 without a record.
    int getRelationValue(int a, int b) const;
    // As stored when ordered, else either order; -1 without a record.
    int getStateByNationID(int a, int b, bool ordered) const;
    // Some record of the pair (either order) is an alliance.
    bool isAliance(int a, int b) const;
    // Some record of the pair has state 0, or the pair has no record. A pair
    // whose only record has state -1 is not normal.
    bool isNormal(int a, int b) const;
    bool isSubordination(int nationID) const;
    // The nation's master, or -1.
    int getSubordination(int nationID) const;
    // The tie from a to b as a castle icon type: 0 own, 1 none, 2 allied,
    // 3 a is b's master, 4 tied through a master, 5 vassal tie while a has a
    // master (shown like 3).
    int isRelation(int a, int b) const;
    // The name of a state; -1 shows the name of 0. "" outside the names.
    std::string getState(int state) const;

    // Either order: the first record gets the value; without one a new record
    // is appended (ID max + 1, state -1).
    void setValue(int a, int b, unsigned char value);
    // As stored only: every record (a, b) gets the state; without one a new
    // record is appended (ID 0, value 50). A record (b, a) keeps its state.
    void setState(int a, int b, DiplomacyState state);
    // The remove operations take records out of the table; they stay alive
    // (kept by the table) until it is cleared.
    void remove(int nationID);
    void remove(int a, int b, bool ordered);
    void remove(Diplomacy* record) { records.takeOut(record); }

private:
    Diplomacy* find(int a, int b, bool ordered) const;

    RecordList<Diplomacy> records;
    std::vector<std::string> stateNames;
};

}  // namespace Zandrel::Vantora::Diplomacy
