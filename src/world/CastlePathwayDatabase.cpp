#include "world/CastlePathwayDatabase.h"

#include <unordered_map>

#include <algorithm>

#include "world/CastleDatabase.h"

namespace Zandrel::Vantora::CastlePathway {

namespace {

constexpr int kCostLimit = 10;

}  // namespace

CastlePathway* CastlePathwayDatabase::getCastlePathway(int position) const {
    if (position < 0) return nullptr;
    return roads.at(static_cast<std::size_t>(position));
}

CastlePathway* CastlePathwayDatabase::getCastlePathwayByID(int pathwayID) const {
    for (CastlePathway* r : roads.items()) {
        if (r->getPathwayID() == pathwayID) return r;
    }
    return nullptr;
}

void CastlePathwayDatabase::clear() {
    cache.clear();
    nodes.clear();
    roads.clear();
}

CastlePathwayNode* CastlePathwayDatabase::getNode(int castleID) const {
    for (CastlePathwayNode* n : nodes.items()) {
        if (n->getCastleID() == castleID) return n;
    }
    return nullptr;
}

CastlePathwayNode* CastlePathwayDatabase::getNodeByCache(int castleID) const {
    for (CastlePathwayNode* n : cache) {
        if (n->getCastleID() == castleID) return n;
    }
    return nullptr;
}

CastlePathwayNode* CastlePathwayDatabase::getNodeAt(int position) const {
    if (position < 0) return nullptr;
    return nodes.at(static_cast<std::size_t>(position));
}

void CastlePathwayDatabase::clearCastlePathwayMap() {
    for (CastlePathwayNode* n : nodes.items()) {
        n->setSrc(nullptr);
        n->setTotalCost(0);
    }
}

int CastlePathwayDatabase::generateCost(Castle::CastleDatabase* castles, int startCastleID,
                                        int targetCastleID) {
    if (!castles) return 0;
    const Castle::Castle* start = castles->getCastleByID(startCastleID);
    if (!start) return 0;
    const int nation = start->getNationID();

    clearCastlePathwayMap();
    CastlePathwayNode* startNode = getNode(startCastleID);
    if (!startNode) return 0;
    // Any non-null predecessor marks the start as reached; nothing reads it.
    startNode->setSrc(startNode);

    // The owner of each castle ID, the first castle of an ID answering as
    // in getCastleByID; one pass over the castles instead of one per node.
    std::unordered_map<int, int> owners;
    owners.reserve(static_cast<std::size_t>(castles->getCount()));
    for (int i = 0; i < castles->getCount(); ++i) {
        const Castle::Castle* c = castles->getCastle(static_cast<unsigned int>(i));
        owners.emplace(c->getCastleID(), c->getNationID());
    }
    for (CastlePathwayNode* n : nodes.items()) {
        const auto owner = owners.find(n->getCastleID());
        // A node without a castle belongs to no nation the search can have.
        n->setNationID(owner != owners.end() ? owner->second : -1);
    }
    if (cache.empty()) {
        for (CastlePathwayNode* n : nodes.items()) {
            if (n->getNationID() == nation) cache.push_back(n);
        }
    }

    const int r = roads.count();
    const std::vector<CastlePathway*>& list = roads.items();
    bool changed = true;
    while (changed) {
        changed = false;
        for (int i = 0; i < 2 * r; ++i) {
            const CastlePathway* road = list[static_cast<std::size_t>(i < r ? i : i - r)];
            const int from = i < r ? road->getCastleID() : road->getCastleID2();
            const int to = i < r ? road->getCastleID2() : road->getCastleID();
            CastlePathwayNode* u = getNodeByCache(from);
            CastlePathwayNode* v = getNodeByCache(to);
            if (!u || !v) continue;
            if (u->getNationID() != nation || v->getNationID() != nation) continue;
            if (!u->getSrc()) continue;
            // Summed wide: a road of any cost a file can hold is simply
            // beyond the limit.
            const long long c = static_cast<long long>(u->getTotalCost()) + road->getCost();
            if (c > kCostLimit) continue;
            if (!v->getSrc() || c < v->getTotalCost()) {
                v->setSrc(u);
                v->setTotalCost(static_cast<int>(c));
                changed = true;
            }
        }
    }

    const CastlePathwayNode* target = getNodeByCache(targetCastleID);
    return target ? target->getTotalCost() : 0;
}

void CastlePathwayDatabase::createNeighboringCastleIDList(std::vector<int>* out,
                                                          int castleID) const {
    if (!out) return;
    for (const CastlePathway* road : roads.items()) {
        const bool first = road->getCastleID() == castleID;
        const bool second = road->getCastleID2() == castleID;
        if (first == second) continue;
        const int other = first ? road->getCastleID2() : road->getCastleID();
        if (other == 0) continue;
        if (std::find(out->begin(), out->end(), other) != out->end()) continue;
        out->push_back(other);
    }
}

}  // namespace Zandrel::Vantora::CastlePathway
