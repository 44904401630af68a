#include "world/CastlePathwayDatabase.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "world/CastleDatabase.h"

namespace Zandrel::Vantora::CastlePathway {

namespace {

constexpr int kCostLimit = 10;

// The value of the first entry of each castle ID, `none` for an ID without
// entry. Scenario castle IDs are small numbers, so a table indexed by ID
// answers at once; IDs outside that range fall back to a sorted search.
template <class Value>
class FirstByID {
public:
    FirstByID(std::vector<std::pair<int, Value>> entries, Value missing) : none(missing) {
        int most = -1;
        bool small = true;
        for (const auto& entry : entries) {
            if (entry.first < 0 || entry.first > kTableLimit) small = false;
            most = std::max(most, entry.first);
        }
        if (small) {
            table.assign(static_cast<std::size_t>(most + 1), missing);
            filled.assign(static_cast<std::size_t>(most + 1), false);
            for (const auto& entry : entries) {
                const auto at = static_cast<std::size_t>(entry.first);
                if (filled[at]) continue;
                filled[at] = true;
                table[at] = entry.second;
            }
            useTable = true;
            return;
        }
        sorted = std::move(entries);
        // Stable: the first entry of an ID stays first.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
    }

    Value operator[](int id) const {
        if (useTable) {
            return id >= 0 && static_cast<std::size_t>(id) < table.size()
                       ? table[static_cast<std::size_t>(id)]
                       : none;
        }
        const auto found = std::lower_bound(
            sorted.begin(), sorted.end(), id,
            [](const std::pair<int, Value>& entry, int key) { return entry.first < key; });
        return found != sorted.end() && found->first == id ? found->second : none;
    }

private:
    static constexpr int kTableLimit = 1 << 16;
    Value none;
    bool useTable = false;
    std::vector<Value> table;
    std::vector<bool> filled;
    std::vector<std::pair<int, Value>> sorted;
};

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
    std::vector<std::pair<int, int>> ownerList;
    ownerList.reserve(static_cast<std::size_t>(castles->getCount()));
    for (int i = 0; i < castles->getCount(); ++i) {
        const Castle::Castle* c = castles->getCastle(static_cast<unsigned int>(i));
        ownerList.emplace_back(c->getCastleID(), c->getNationID());
    }
    // A node without a castle belongs to no nation the search can have (-1).
    const FirstByID<int> owners(std::move(ownerList), -1);
    for (CastlePathwayNode* n : nodes.items())
        n->setNationID(owners[n->getCastleID()]);
    if (cache.empty()) {
        for (CastlePathwayNode* n : nodes.items()) {
            if (n->getNationID() == nation) cache.push_back(n);
        }
    }

    // Each road both ways, roads in order and then again reversed, as
    // (from, to, cost) between nodes of the nation: the nodes and their
    // nations do not change during the search, so they are looked up once
    // instead of on every pass.
    struct Step {
        CastlePathwayNode* from;
        CastlePathwayNode* to;
        int cost;
    };
    std::vector<std::pair<int, CastlePathwayNode*>> cached;
    cached.reserve(cache.size());
    for (CastlePathwayNode* n : cache)
        cached.emplace_back(n->getCastleID(), n);
    // The first of an ID, as getNodeByCache answers.
    const FirstByID<CastlePathwayNode*> nodeOf(std::move(cached), nullptr);
    const int r = roads.count();
    const std::vector<CastlePathway*>& list = roads.items();
    std::vector<Step> steps;
    steps.reserve(static_cast<std::size_t>(2 * r));
    for (int i = 0; i < 2 * r; ++i) {
        const CastlePathway* road = list[static_cast<std::size_t>(i < r ? i : i - r)];
        CastlePathwayNode* u = nodeOf[i < r ? road->getCastleID() : road->getCastleID2()];
        CastlePathwayNode* v = nodeOf[i < r ? road->getCastleID2() : road->getCastleID()];
        if (!u || !v) continue;
        if (u->getNationID() != nation || v->getNationID() != nation) continue;
        steps.push_back({u, v, road->getCost()});
    }

    bool changed = true;
    while (changed) {
        changed = false;
        for (const Step& step : steps) {
            CastlePathwayNode* u = step.from;
            CastlePathwayNode* v = step.to;
            if (!u->getSrc()) continue;
            // Summed wide: a road of any cost a file can hold is simply
            // beyond the limit.
            const long long c = static_cast<long long>(u->getTotalCost()) + step.cost;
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
