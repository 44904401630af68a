/*
 * Answers the castle queries by walking the list from front to back, with no index.
 */
#include "world/CastleDatabase.h"

namespace Zandrel::Vantora::Castle {

// When an ID is repeated, the first castle in the list wins.
Castle* CastleDatabase::getCastleByID(int castleID) const {
    for (Castle* c : castles.items()) {
        if (c->getCastleID() == castleID) return c;
    }
    return nullptr;
}

int CastleDatabase::getCountByNationID(int nationID) const {
    int n = 0;
    for (Castle* c : castles.items()) {
        if (c->getNationID() == nationID) ++n;
    }
    return n;
}

void CastleDatabase::createCastlesByNationID(std::vector<Castle*>* out, int nationID) const {
    if (!out) return;
    for (Castle* c : castles.items()) {
        // Hands out the list's own pointers, not copies.
        if (c->getNationID() == nationID) out->push_back(c);
    }
}

}  // namespace Zandrel::Vantora::Castle
