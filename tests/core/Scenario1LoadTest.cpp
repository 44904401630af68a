// The packaged scenario 1, read with the game's own loader: every reference
// between its records resolves and the closing pass leaves a playable start.
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "WorldFixture.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathwayDatabase.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/DiplomacyDatabase.h"
#include "world/FactionDatabase.h"
#include "world/HumanDatabase.h"
#include "world/NationDatabase.h"
#include "world/Scenario.h"

namespace Zandrel::Vantora {
namespace {

using Pipe = eng::RefPtr<DatabasePipe>;

// GoogleTest builds a new fixture for each test, so the scenario is read from disk again every
// time. A test may therefore change the loaded records, as the first one does when it ages people,
// without disturbing the others.
class PackagedScenario1 : public testing::Test {
protected:
    void SetUp() override {
        // The databases read their name tables as they are made, so the language file has to be
        // open before the pipe is created.
        TestSupport::openTestLanguage();
        pipe = Pipe(DatabasePipe::create());
        // A fatal failure here leaves SetUp before the null pipe is used on the next line, and
        // GoogleTest then skips the test body.
        ASSERT_NE(pipe.get(), nullptr);
        ASSERT_TRUE(pipe->load(std::string(VANTORA_BUILD_ASSETS) + "/Data/scenario1.vtx"))
            << "the build writes the scenario into " VANTORA_BUILD_ASSETS "/Data";
    }
    // The pool is drained while the pipe is still held. The fixture, and the reference in it, is
    // destroyed only after TearDown returns.
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }

    Pipe pipe;
};

// Checks the bulk count against the count for a single castle, in both directions. The ages are
// shifted first so that the two are compared on more than the freshly loaded state.
TEST_F(PackagedScenario1, MasterlessCountsOfAllCastlesAreThoseOfEachCastle) {
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    // Some persons aged into the count and some out of it.
    for (int i = 0; i < humans->getCount(); i += 7)
        humans->getHuman(i)->setNowYear(humans->getHuman(i)->getNowYear() + 5);
    const std::unordered_map<int, int> counts = humans->getRouninnCountsByCastle();
    // An empty map would let the next loop pass without comparing anything.
    ASSERT_FALSE(counts.empty());
    for (const auto& [castleID, count] : counts)
        EXPECT_EQ(count, humans->getRouninnCountByCastleID(castleID)) << castleID;
    // The loop above sees only castles that have an entry. This one starts from the castles, so a
    // castle left out of the map must count 0 when asked singly.
    for (int i = 0; i < castles->getCount(); ++i) {
        const int id = castles->getCastle(static_cast<unsigned int>(i))->getCastleID();
        const auto at = counts.find(id);
        EXPECT_EQ(at == counts.end() ? 0 : at->second, humans->getRouninnCountByCastleID(id)) << id;
    }
}

TEST_F(PackagedScenario1, OpensOnTheNationOfTheSelectionScreen) {
    const Nation::Nation* first = pipe->getNationDatabase()->getNationByID(58);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->getName().empty());
    EXPECT_GT(pipe->getCastleDatabase()->getCountByNationID(58), 0);
    EXPECT_LT(pipe->getScenario()->getBeginYear(), pipe->getScenario()->getEndYear());
}

TEST_F(PackagedScenario1, EveryNationHasALivingHeadAndACastle) {
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    // Without at least one nation the loop would prove nothing.
    ASSERT_GT(nations->getCount(), 0);
    for (int i = 0; i < nations->getCount(); ++i) {
        const Nation::Nation* n = nations->getNation(static_cast<unsigned int>(i));
        const Human::Human* head = humans->getHumanByID(n->getHeadID());
        // This has to be an ASSERT, because the head is dereferenced right below.
        ASSERT_NE(head, nullptr) << n->getName();
        EXPECT_TRUE(head->isEnableHuman()) << n->getName();
        // A head serves his own nation: his master ID is the ID of the nation that names him.
        EXPECT_EQ(head->getMasterID(), n->getNationID()) << n->getName();
        EXPECT_GT(pipe->getCastleDatabase()->getCountByNationID(n->getNationID()), 0)
            << n->getName();
    }
}

// Castles must be present, but the loops over roads, relations and factions accept an empty
// database: they check only the records that are there.
TEST_F(PackagedScenario1, EveryCastleRoadAndRelationNamesWhatExists) {
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    ASSERT_GT(castles->getCount(), 0);
    for (int i = 0; i < castles->getCount(); ++i) {
        const Castle::Castle* c = castles->getCastle(static_cast<unsigned int>(i));
        EXPECT_NE(pipe->getCountryDatabase()->getCountryByID(c->getCountryID()), nullptr)
            << c->getCastleName();
        // Nation 0 marks a castle without an owner, so it is accepted without a lookup.
        EXPECT_TRUE(c->getNationID() == 0 ||
                    pipe->getNationDatabase()->getNationByID(c->getNationID()) != nullptr)
            << c->getCastleName();
        // Every castle lies on the road graph.
        EXPECT_NE(pipe->getCastlePathwayDatabase()->getNode(c->getCastleID()), nullptr)
            << c->getCastleName();
    }
    CastlePathway::CastlePathwayDatabase* roads = pipe->getCastlePathwayDatabase();
    for (int i = 0; i < roads->getCount(); ++i) {
        const CastlePathway::CastlePathway* r = roads->getCastlePathway(i);
        // Both ends of a road must be real castles.
        EXPECT_NE(castles->getCastleByID(r->getCastleID()), nullptr) << r->getPathwayID();
        EXPECT_NE(castles->getCastleByID(r->getCastleID2()), nullptr) << r->getPathwayID();
    }
    Diplomacy::DiplomacyDatabase* relations = pipe->getDiplomacyDatabase();
    for (int i = 0; i < relations->getCount(); ++i) {
        const Diplomacy::Diplomacy* d = relations->getAliance(static_cast<unsigned int>(i));
        EXPECT_NE(pipe->getNationDatabase()->getNationByID(d->getNationID()), nullptr);
        EXPECT_NE(pipe->getNationDatabase()->getNationByID(d->getNationID2()), nullptr);
    }
    Faction::FactionDatabase* factions = pipe->getFactionDatabase();
    for (int i = 0; i < factions->getCount(); ++i) {
        const Faction::Faction* f = factions->getFaction(static_cast<unsigned int>(i));
        EXPECT_NE(pipe->getHumanDatabase()->getHumanByID(f->getHeadHumanID()), nullptr);
    }
}

// Master, parent and faction may be 0 for none. The castle has no such exception, so every person
// must be in an existing one.
TEST_F(PackagedScenario1, EveryPersonNamesWhatExistsAndChildrenStartMasterless) {
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    ASSERT_GT(humans->getCount(), 0);
    for (int i = 0; i < humans->getCount(); ++i) {
        const Human::Human* h = humans->getHuman(i);
        const std::string who = h->getName();
        EXPECT_NE(pipe->getCastleDatabase()->getCastleByID(h->getCastleID()), nullptr) << who;
        EXPECT_TRUE(h->getMasterID() == 0 ||
                    pipe->getNationDatabase()->getNationByID(h->getMasterID()) != nullptr)
            << who;
        EXPECT_TRUE(h->getParentID() == 0 || humans->getHumanByID(h->getParentID()) != nullptr)
            << who;
        EXPECT_TRUE(h->getFactionID() == 0 ||
                    pipe->getFactionDatabase()->getFactionByID(h->getFactionID()) != nullptr)
            << who;
        // The limit includes 15: a person of 15 must have master 0, while one of 16 is not
        // checked. Heads are exempt at any age, since a nation's head must keep that nation as his
        // master.
        if (h->getAge() <= 15 && !pipe->getNationDatabase()->isHead(h->getHumanID())) {
            EXPECT_EQ(h->getMasterID(), 0) << who;
        }
    }
}

}  // namespace
}  // namespace Zandrel::Vantora
