/*
 * Answers questions about treaties by walking one record list from front to back, and edits that
 * list. Pair queries use matches, which decides whether the stored order of the two nations
 * counts, while getSubordination reads the direction of a vassalage from states 2 and 3.
 * isRelation combines both into one number.
 */
#include "world/DiplomacyDatabase.h"

#include <algorithm>

#include "lib/LangUtil.h"

namespace Zandrel::Vantora::Diplomacy {

namespace {

bool matches(const Diplomacy* d, int a, int b, bool ordered) {
    if (d->getNationID() == a && d->getNationID2() == b) return true;
    return !ordered && d->getNationID() == b && d->getNationID2() == a;
}

bool isTie(int state) {
    return state == 1 || state == 2 || state == 3;
}

}  // namespace

DiplomacyDatabase::DiplomacyDatabase() {
    Lib::LangUtil::getStringArray(&stateNames, "DiplomacyState");
}

DiplomacyDatabase::~DiplomacyDatabase() = default;

Diplomacy* DiplomacyDatabase::getAlianceByID(int diplomacyID) const {
    for (Diplomacy* d : records.items()) {
        if (d->getDiplomacyID() == diplomacyID) return d;
    }
    return nullptr;
}

int DiplomacyDatabase::getMaxID() const {
    int max = 0;
    for (Diplomacy* d : records.items())
        max = std::max(max, d->getDiplomacyID());
    return max;
}

Diplomacy* DiplomacyDatabase::find(int a, int b, bool ordered) const {
    for (Diplomacy* d : records.items()) {
        if (matches(d, a, b, ordered)) return d;
    }
    return nullptr;
}

int DiplomacyDatabase::getRelationValue(int a, int b) const {
    const Diplomacy* d = find(a, b, false);
    return d ? d->getValue() : 50;
}

int DiplomacyDatabase::getStateByNationID(int a, int b, bool ordered) const {
    const Diplomacy* d = find(a, b, ordered);
    return d ? d->getDiplomacyState() : -1;
}

bool DiplomacyDatabase::isAliance(int a, int b) const {
    for (Diplomacy* d : records.items()) {
        // Looks past records of the pair in other states, so it can be true while
        // getStateByNationID, which stops at the first match, reports something else.
        if (matches(d, a, b, false) && d->getDiplomacyState() == 1) return true;
    }
    return false;
}

bool DiplomacyDatabase::isNormal(int a, int b) const {
    bool any = false;
    for (Diplomacy* d : records.items()) {
        if (!matches(d, a, b, false)) continue;
        any = true;
        if (d->getDiplomacyState() == 0) return true;
    }
    return !any;
}

bool DiplomacyDatabase::isSubordination(int nationID) const {
    return getSubordination(nationID) != -1;
}

int DiplomacyDatabase::getSubordination(int nationID) const {
    for (Diplomacy* d : records.items()) {
        // Position and state go together: in a record (4, 7), state 3 makes 7 the master of 4, and
        // state 2 makes 4 the master of 7.
        if (d->getNationID() == nationID && d->getDiplomacyState() == 3) return d->getNationID2();
        if (d->getNationID2() == nationID && d->getDiplomacyState() == 2) return d->getNationID();
    }
    return -1;
}

int DiplomacyDatabase::isRelation(int a, int b) const {
    if (a == b) return 0;
    const int s = getStateByNationID(a, b, false);
    if (s == 1) return 2;
    // The state alone does not tell which side a is on, because the lookup ignores order. With one
    // record (1, 2) in state 2, isRelation(1, 2) gives 3 and isRelation(2, 1) gives 5.
    if (s == 2 || s == 3) return getSubordination(a) == -1 ? 3 : 5;
    int result = 1;
    const int ma = getSubordination(a);
    // Reached only without a direct tie. If 7 is the master of 4 and allied with 9, isRelation(4,
    // 9) finds the tie (7, 9) and gives 4.
    if (ma != -1 && isTie(getStateByNationID(ma, b, false))) result = 4;
    const int mb = getSubordination(b);
    if (mb != -1 && isTie(getStateByNationID(ma, mb, false))) result = 4;
    if (mb != -1 && isTie(getStateByNationID(mb, a, false))) result = 4;
    return result;
}

std::string DiplomacyDatabase::getState(int state) const {
    // Names sit one place after their state: 0 reads entry 1 and 3 reads entry 4, so entry 0 is
    // never shown.
    const int index = state == -1 ? 1 : state + 1;
    if (index < 0 || static_cast<std::size_t>(index) >= stateNames.size()) return "";
    return stateNames[static_cast<std::size_t>(index)];
}

void DiplomacyDatabase::setValue(int a, int b, unsigned char value) {
    if (Diplomacy* d = find(a, b, false)) {
        d->setValue(static_cast<char>(value));
        return;
    }
    auto* d = new Diplomacy();
    d->setDiplomacyID(getMaxID() + 1);
    d->setNationID(a);
    d->setNationID2(b);
    d->setValue(static_cast<char>(value));
    d->setDiplomacyState(DiplomacyState::None);
    records.add(d);
}

void DiplomacyDatabase::setState(int a, int b, DiplomacyState state) {
    bool any = false;
    for (Diplomacy* d : records.items()) {
        // Order matters because states 2 and 3 name a side. If only (b, a) exists, a second record
        // is appended behind it, and unordered lookups still answer from the older one.
        if (matches(d, a, b, true)) {
            d->setDiplomacyState(state);
            any = true;
        }
    }
    if (any) return;
    auto* d = new Diplomacy();
    d->setDiplomacyID(0);
    d->setNationID(a);
    d->setNationID2(b);
    d->setValue(50);
    d->setDiplomacyState(state);
    records.add(d);
}

void DiplomacyDatabase::remove(int nationID) {
    // Matches are gathered first so that takeOut does not change the list while the loop walks it.
    std::vector<Diplomacy*> named;
    for (Diplomacy* d : records.items()) {
        if (d->getNationID() == nationID || d->getNationID2() == nationID) named.push_back(d);
    }
    for (Diplomacy* d : named)
        records.takeOut(d);
}

void DiplomacyDatabase::remove(int a, int b, bool ordered) {
    if (Diplomacy* d = find(a, b, ordered)) records.takeOut(d);
}

}  // namespace Zandrel::Vantora::Diplomacy
