/*
 * Holds the world's persons and answers the counts and soldier totals by scanning the whole list
 * each time. Most totals filter on a nation, castle or faction and then ask isCountable, which
 * looks the person up again by ID; masterless persons are tested by isCountedRouninn instead.
 * sortHuman orders a caller's list with the help of the nation table, and the name getters read
 * arrays loaded by the constructor.
 */
#include "world/HumanDatabase.h"

#include <algorithm>

#include "lib/LangUtil.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora::Human {

namespace {

std::string nameAt(const std::vector<std::string>& names, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return "";
    return names[static_cast<std::size_t>(index)];
}

bool isCountedRouninn(const Human* h) {
    // Uses the person's own age, without the lookup by ID that isCountable makes.
    return h->isRouninn() && h->getAge() > 15 && h->isEnableHuman();
}

}  // namespace

HumanDatabase::HumanDatabase() {
    Lib::LangUtil::getStringArray(&equipNames, "Equipment");
    Lib::LangUtil::getStringArray(&stateNames, "HumanStatus");
    Lib::LangUtil::getStringArray(&postNames, "HumanPost");
}

Human* HumanDatabase::getHuman(int position) const {
    // Must come before the cast, which would turn -1 into a huge position.
    if (position < 0) return nullptr;
    return humans.at(static_cast<std::size_t>(position));
}

Human* HumanDatabase::getHumanByID(int humanID) const {
    for (Human* h : humans.items()) {
        if (h->getHumanID() == humanID) return h;
    }
    return nullptr;
}

int HumanDatabase::getMaxID() const {
    int max = 0;
    for (Human* h : humans.items())
        max = std::max(max, h->getHumanID());
    return max;
}

bool HumanDatabase::isAdult(Human* human, int year) const {
    // Someone born in 1544 is adult from 1560 on, whatever the month. An unknown ID arrives here
    // as null and counts as not adult.
    return human && year >= human->getBorn() + 16;
}

bool HumanDatabase::isAgingStart(Human* human, int year) const {
    return human && year >= human->getBorn() + 40;
}

// In play by the person's own state; adult by looking the person up again by
// its ID, in its own year. When IDs repeat (a save file may hold such a
// list), the first person with the ID decides whether every person of that ID
// is adult.
bool HumanDatabase::isCountable(const Human* h) const {
    return h->isEnableHuman() && isAdult(h->getHumanID(), h->getNowYear());
}

int HumanDatabase::getRouninnCountByCastleID(int castleID) const {
    int n = 0;
    for (Human* h : humans.items()) {
        if (h->getCastleID() == castleID && isCountedRouninn(h)) ++n;
    }
    return n;
}

std::unordered_map<int, int> HumanDatabase::getRouninnCountsByCastle() const {
    std::unordered_map<int, int> counts;
    for (Human* h : humans.items()) {
        // A castle's entry starts at 0 on first use. Persons with castle ID 0 are gathered under
        // key 0 like the rest.
        if (isCountedRouninn(h)) ++counts[h->getCastleID()];
    }
    return counts;
}

int HumanDatabase::getCountByNationID(int nationID) const {
    int n = 0;
    for (Human* h : humans.items()) {
        // The test against 0 makes a query for nation 0 give 0 instead of the number of masterless
        // persons. isCountable stands last because it scans the list again.
        if (h->getMasterID() == nationID && h->getMasterID() != 0 && isCountable(h)) ++n;
    }
    return n;
}

int HumanDatabase::getCountMilitaryPowerByCastleID(int castleID) const {
    int sum = 0;
    for (Human* h : humans.items()) {
        if (h->getCastleID() == castleID && h->getMasterID() != 0 && !h->isDead() && isCountable(h))
            sum += h->getMilitaryPower();
    }
    return sum;
}

int HumanDatabase::getCountMilitaryPowerByNationID(int nationID) const {
    int sum = 0;
    for (Human* h : humans.items()) {
        // Nation 0 is not shut out here, so asking for it sums the soldiers of masterless adults.
        if (h->getMasterID() == nationID && isCountable(h)) sum += h->getMilitaryPower();
    }
    return sum;
}

int HumanDatabase::getCountMilitaryPowerByFactionID(int factionID) const {
    int sum = 0;
    for (Human* h : humans.items()) {
        if (h->getFactionID() == factionID && isCountable(h)) sum += h->getMilitaryPower();
    }
    return sum;
}

int HumanDatabase::getCountByToCastleID(int nationID, int castleID) const {
    int n = 0;
    for (Human* h : humans.items()) {
        if (h->getMasterID() == nationID && h->getToCastleID() == castleID && isCountable(h)) ++n;
    }
    return n;
}

int HumanDatabase::getCountByFactionID(int factionID) const {
    int n = 0;
    for (Human* h : humans.items()) {
        if (h->getFactionID() == factionID && isCountable(h)) ++n;
    }
    return n;
}

bool HumanDatabase::isReserved(int nationID) const {
    for (Human* h : humans.items()) {
        // Looser than the counts: a person who is inactive, retired or under age still reserves,
        // as only the dead are passed over.
        if (h->getMasterID() == nationID && !h->isDead() && h->getToCastleID() != 0) return true;
    }
    return false;
}

void HumanDatabase::resetWork() {
    for (Human* h : humans.items()) {
        // Applies to everyone in the list, including the dead and those not in play.
        h->setWork(false);
        h->setToCastleID(0);
    }
}

void HumanDatabase::sortHuman(Nation::NationDatabase* nations, std::vector<Human*>* list) const {
    if (!nations || !list) return;
    // Lower ranks come first. A head whose parent is no head gets 0, a head with a head as parent
    // 1, another child of a head 2, and everyone else 3; null entries also get 3, so they mix with
    // the last group.
    auto rank = [nations](const Human* h) {
        if (!h) return 3;
        const bool head = nations->isHead(h->getHumanID());
        const bool child = nations->isHead(h->getParentID());
        if (head) return child ? 1 : 0;
        return child ? 2 : 3;
    };
    // std::sort may reorder equal ranks, so callers cannot rely on the earlier order within a
    // group.
    std::sort(list->begin(), list->end(),
              [&rank](const Human* a, const Human* b) { return rank(a) < rank(b); });
}

std::string HumanDatabase::getStateNameByState(int state) const {
    return nameAt(stateNames, state);
}

std::string HumanDatabase::getEqipNameByEqip(int kind) const {
    return nameAt(equipNames, kind);
}

std::string HumanDatabase::getHumanPost(HumanPost post) const {
    return nameAt(postNames, static_cast<int>(post));
}

}  // namespace Zandrel::Vantora::Human
