#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

#include "WorldFixture.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathwayDatabase.h"

namespace Zandrel::Vantora::CastlePathway {
namespace {

using TestSupport::makeOwned;

struct Road {
    int a, b, cost;
};

// Castles 1..4 (A..D) of nation 1 unless listed in `others`; the nodes are
// built as the road loader builds them: in order of first appearance.
struct Map {
    eng::RefPtr<Castle::CastleDatabase> castles = makeOwned<Castle::CastleDatabase>();
    eng::RefPtr<CastlePathwayDatabase> roads = makeOwned<CastlePathwayDatabase>();

    Map(const std::vector<Road>& list, const std::vector<std::pair<int, int>>& others = {}) {
        for (int id = 1; id <= 4; ++id) {
            int owner = 1;
            for (auto [castle, nation] : others)
                if (castle == id) owner = nation;
            castles->add(TestSupport::castle(id, owner));
        }
        auto* nodes = new std::vector<CastlePathwayNode*>();
        int id = 1;
        for (const Road& r : list) {
            auto* road = new CastlePathway();
            road->setPathwayID(id++);
            road->setCastleID(r.a);
            road->setCastleID2(r.b);
            road->setCost(r.cost);
            roads->add(road);
            for (int end : {r.a, r.b}) {
                bool known = false;
                for (CastlePathwayNode* n : *nodes)
                    known = known || n->getCastleID() == end;
                if (known) continue;
                auto* n = new CastlePathwayNode();
                n->setCastleID(end);
                nodes->push_back(n);
            }
        }
        roads->setResources(nodes);
    }
    int cost(int from, int to) {
        roads->clearCache();
        return roads->generateCost(castles.get(), from, to);
    }
};

constexpr int A = 1, B = 2, C = 3, D = 4;
constexpr int kLargestCost = std::numeric_limits<int>::max();

TEST(GenerateCost, CheapestWayWithinOneNationUpToTen) {
    struct Case {
        std::vector<Road> roads;
        std::vector<std::pair<int, int>> others;
        int from, to, expected;
    };
    const Case cases[] = {
        {{{A, B, 3}, {B, C, 4}}, {}, A, C, 7},
        {{{A, B, 3}, {B, C, 4}}, {}, C, A, 7},
        {{{A, B, 6}, {B, C, 6}}, {}, A, C, 0},
        {{{A, B, 6}, {B, C, 6}}, {}, A, B, 6},
        {{{A, B, 10}}, {}, A, B, 10},
        {{{A, B, 2}, {B, C, 2}}, {{B, 2}}, A, C, 0},
        {{{A, C, 5}, {A, B, 1}, {B, C, 1}}, {}, A, C, 2},
        {{{A, B, 3}}, {}, A, A, 0},
        {{{A, B, 0}}, {}, A, B, 0},
        {{{A, B, 3}}, {}, C, B, 0},        // the start has no road
        {{{A, B, 3}}, {}, 9, B, 0},        // no such castle
        {{{A, B, 3}}, {{B, 2}}, A, B, 0},  // the target is another nation's
        // Reached by the reverse half of a pass, then improved.
        {{{C, B, 4}, {B, A, 4}, {A, C, 9}}, {}, A, C, 8},
        {{{A, B, 4}, {B, C, 4}, {C, D, 1}, {A, D, 2}}, {}, A, C, 3},
        // A road of the largest cost a file can hold is beyond the limit and
        // changes no other way.
        {{{A, B, 1}, {B, C, kLargestCost}}, {}, A, C, 0},
        {{{A, B, 1}, {B, C, kLargestCost}}, {}, A, B, 1},
    };
    for (const Case& c : cases) {
        Map map(c.roads, c.others);
        EXPECT_EQ(map.cost(c.from, c.to), c.expected) << c.from << " -> " << c.to;
    }
}

TEST(GenerateCost, AStaleCacheKeepsTheEarlierOwners) {
    Map map({{A, B, 2}, {B, C, 2}}, {{B, 2}});
    EXPECT_EQ(map.cost(A, C), 0);
    // B joins nation 1, but the cache of the earlier search does not hold it.
    map.castles->getCastleByID(B)->setNationID(1);
    EXPECT_EQ(map.roads->generateCost(map.castles.get(), A, C), 0);
    EXPECT_EQ(map.cost(A, C), 4);
    // C leaves nation 1: the cache still holds it, the nation test skips it.
    map.castles->getCastleByID(C)->setNationID(3);
    EXPECT_EQ(map.roads->generateCost(map.castles.get(), A, C), 0);
    EXPECT_EQ(map.roads->generateCost(map.castles.get(), A, B), 2);
}

TEST(GenerateCost, NodesOfOneCastleInOrderOfFirstAppearance) {
    Map map({{C, A, 1}, {A, B, 1}, {B, C, 1}});
    ASSERT_EQ(map.roads->getNodeCount(), 3);
    EXPECT_EQ(map.roads->getNodeAt(0)->getCastleID(), C);
    EXPECT_EQ(map.roads->getNodeAt(1)->getCastleID(), A);
    EXPECT_EQ(map.roads->getNodeAt(2)->getCastleID(), B);
    EXPECT_EQ(map.roads->getNode(D), nullptr);
    EXPECT_EQ(map.roads->getCastlePathwayByID(2)->getCastleID(), A);
    map.roads->clear();
    EXPECT_EQ(map.roads->getCount(), 0);
    EXPECT_EQ(map.roads->getNodeCount(), 0);
    EXPECT_EQ(map.roads->getNodeByCache(A), nullptr);
}

TEST(NeighboringCastles, OtherEndsOnceInRoadOrder) {
    struct Case {
        std::vector<Road> roads;
        std::vector<int> before, expected;
    };
    const Case cases[] = {
        {{{A, B, 1}, {C, A, 1}, {B, A, 1}}, {}, {B, C}},
        {{{A, 0, 1}, {A, A, 1}, {D, A, 1}}, {}, {D}},
        {{{A, B, 1}, {A, C, 1}}, {C}, {C, B}},
        {{{B, C, 1}}, {7}, {7}},
    };
    for (const Case& c : cases) {
        Map map(c.roads);
        std::vector<int> out = c.before;
        map.roads->createNeighboringCastleIDList(&out, A);
        EXPECT_EQ(out, c.expected);
    }
}

}  // namespace
}  // namespace Zandrel::Vantora::CastlePathway
