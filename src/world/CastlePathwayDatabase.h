#pragma once

#include <vector>

#include "world/CastlePathway.h"
#include "world/CastlePathwayNode.h"
#include "world/Database.h"
#include "world/RecordList.h"

namespace Zandrel::Vantora::Castle {
class CastleDatabase;
}

namespace Zandrel::Vantora::CastlePathway {

// The roads of the map, the node of every castle that ends a road, and the
// node cache of the nation of the last cost search.
class CastlePathwayDatabase : public Database {
public:
    CastlePathwayDatabase() = default;

    void add(CastlePathway* road) { roads.add(road); }
    int getCount() const { return roads.count(); }
    CastlePathway* getCastlePathway(int position) const;
    CastlePathway* getCastlePathwayByID(int pathwayID) const;
    // Deletes the nodes, then the roads. The cache points into the deleted
    // nodes, so it is emptied with them.
    void clear();
    void setResources(std::vector<CastlePathway*>* list) { roads.adopt(list); }
    void setResources(std::vector<CastlePathwayNode*>* list) {
        cache.clear();
        nodes.adopt(list);
    }
    static void releaseResrouceAll(std::vector<CastlePathway*>* list) {
        RecordList<CastlePathway>::releaseAll(list);
    }
    static void releaseResrouceAll(std::vector<CastlePathwayNode*>* list) {
        RecordList<CastlePathwayNode>::releaseAll(list);
    }

    CastlePathwayNode* getNode(int castleID) const;
    CastlePathwayNode* getNodeByCache(int castleID) const;
    // Every node: unreached, total cost 0.
    void clearCastlePathwayMap();
    void clearCache() { cache.clear(); }
    int getNodeCount() const { return nodes.count(); }
    CastlePathwayNode* getNodeAt(int position) const;

    // The cheapest road cost from start to target through castles of the
    // start castle's nation, at most 10. 0 stands both for "no such way" and
    // for a way of cost 0 (and for start == target); the callers treat 0 as no
    // way. Callers empty the cache first: a filled cache belongs to the
    // nation and owners of the search that filled it.
    int generateCost(Castle::CastleDatabase* castles, int startCastleID, int targetCastleID);
    // Appends each castle joined to the castle by a road, once, in road
    // order, skipping 0 and IDs the list holds already.
    void createNeighboringCastleIDList(std::vector<int>* out, int castleID) const;

protected:
    ~CastlePathwayDatabase() override = default;

private:
    RecordList<CastlePathway> roads;
    RecordList<CastlePathwayNode> nodes;
    std::vector<CastlePathwayNode*> cache;  // not owned
};

}  // namespace Zandrel::Vantora::CastlePathway
