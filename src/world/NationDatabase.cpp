/*
 * Finds nations by scanning the record list from front to back and shuffles the month's turn
 * order. A lookup gives the first match or null, so removing an ID the list does not hold changes
 * nothing.
 */
#include "world/NationDatabase.h"

#include <algorithm>

#include "lib/Utility.h"

namespace Zandrel::Vantora::Nation {

Nation* NationDatabase::getNationByID(int nationID) const {
    for (Nation* n : nations.items()) {
        if (n->getNationID() == nationID) return n;
    }
    return nullptr;
}

Nation* NationDatabase::getNationByHeadID(int humanID) const {
    for (Nation* n : nations.items()) {
        if (n->getHeadID() == humanID) return n;
    }
    return nullptr;
}

int NationDatabase::getMaxNationID() const {
    int max = 0;
    for (Nation* n : nations.items())
        max = std::max(max, n->getNationID());
    return max;
}

void NationDatabase::remove(int nationID) {
    if (Nation* n = getNationByID(nationID)) nations.takeOut(n);
}

void NationDatabase::createNationTurn() {
    const std::vector<Nation*>& list = nations.items();
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i)
        list[static_cast<std::size_t>(i)]->setTurnIndex(i);
    // A swap only exchanges two positions, so they stay a permutation of 0..count-1, even when j
    // equals i. With three nations and draws 2, 2, 0, the positions 0,1,2 become 2,1,0, then
    // 2,0,1, then 1,0,2.
    for (int i = 0; i < count; ++i) {
        const int j = Util::Utility::random(count);
        Nation* a = list[static_cast<std::size_t>(i)];
        Nation* b = list[static_cast<std::size_t>(j)];
        const int t = a->getTurnIndex();
        a->setTurnIndex(b->getTurnIndex());
        b->setTurnIndex(t);
    }
}

}  // namespace Zandrel::Vantora::Nation
