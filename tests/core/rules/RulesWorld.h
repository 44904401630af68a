#pragma once

// A small world built in code for the rule tests: three nations, a handful of
// castles, provinces, roads and persons, with the random generator reset and
// its requests logged.

#include <string>
#include <vector>

#include "core/WorldFixture.h"
#include "eng/core/Ref.h"
#include "lib/Utility.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathway.h"
#include "world/CastlePathwayDatabase.h"
#include "world/CastlePathwayNode.h"
#include "world/Country.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::RulesTest {

// The game year of the world; persons are born relative to it.
constexpr int kYear = 1560;

class RulesWorld {
public:
    RulesWorld() {
        pipe = DatabasePipe::create();
        attribute = PlayerAttribute::create(pipe.get());
        Util::Utility::resetRandom();
        Util::Utility::setRandomLogging(true);
    }
    ~RulesWorld() {
        Util::Utility::setRandomLogging(false);
        Util::Utility::resetRandom();
        attribute = nullptr;
        pipe = nullptr;
        eng::AutoreleasePool::instance().drain();
    }
    RulesWorld(const RulesWorld&) = delete;
    RulesWorld& operator=(const RulesWorld&) = delete;

    Castle::CastleDatabase* castles() const { return pipe->getCastleDatabase(); }
    Country::CountryDatabase* countries() const { return pipe->getCountryDatabase(); }
    Human::HumanDatabase* humans() const { return pipe->getHumanDatabase(); }
    Nation::NationDatabase* nations() const { return pipe->getNationDatabase(); }
    CastlePathway::CastlePathwayDatabase* roads() const { return pipe->getCastlePathwayDatabase(); }

    Nation::Nation* addNation(int id, int headID, const std::string& name, int fame = 0,
                              int money = 0, int point = 0) {
        auto* nation = new Nation::Nation();
        nation->setNationID(id);
        nation->setHeadID(headID);
        nation->setName(name);
        nation->setFame(static_cast<unsigned char>(fame));
        nation->setMoney(money);
        nation->setPoint(point);
        nations()->add(nation);
        return nation;
    }

    Castle::Castle* addCastle(int id, int nationID, int countryID = 0) {
        auto* castle = new Castle::Castle();
        castle->setCastleID(id);
        castle->setCastleName("Castle" + std::to_string(id));
        castle->setNationID(nationID);
        castle->setCountryID(countryID);
        castles()->add(castle);
        return castle;
    }

    Country::Country* addCountry(int id, int mine, int sea = 0) {
        auto* country = new Country::Country();
        country->setCountryID(id);
        country->setMine(static_cast<unsigned char>(mine));
        country->setSea(static_cast<unsigned char>(sea));
        countries()->add(country);
        return country;
    }

    // A road; the road nodes are rebuilt as the loader builds them.
    void addRoad(int from, int to, int cost = 1) {
        auto* road = new CastlePathway::CastlePathway();
        road->setPathwayID(roads()->getCount() + 1);
        road->setCastleID(from);
        road->setCastleID2(to);
        road->setCost(cost);
        roads()->add(road);
        rebuildNodes();
    }

    // An enabled adult of 45 (current abilities equal the full ones).
    Human::Human* addHuman(int id, int masterID, int castleID, int age = 45) {
        auto* human = new Human::Human();
        human->setHumanID(id);
        human->setMasterID(masterID);
        human->setCastleID(castleID);
        human->setFamilyName("Family" + std::to_string(id));
        human->setFirstName("Given");
        human->setNowYear(kYear);
        human->setBorn(static_cast<short>(kYear - age));
        human->setState(Human::HumanStatus::Normal);
        humans()->add(human);
        return human;
    }

    // The player's nation and the save header's difficulty.
    void setPlayer(int nationID, int difficulty = 2) {
        attribute->setSelectNation(nationID);
        attribute->getSaveDataHeader()->setDifficulty(difficulty);
    }

    // The n of every draw since the world was made.
    static std::vector<int> draws() { return Util::Utility::getRandomRequests(); }

    eng::RefPtr<DatabasePipe> pipe;
    eng::RefPtr<PlayerAttribute> attribute;

private:
    void rebuildNodes() {
        auto* nodes = new std::vector<CastlePathway::CastlePathwayNode*>();
        auto addNode = [nodes](int castleID) {
            for (auto* node : *nodes) {
                if (node->getCastleID() == castleID) return;
            }
            auto* node = new CastlePathway::CastlePathwayNode();
            node->setCastleID(castleID);
            nodes->push_back(node);
        };
        for (int i = 0; i < roads()->getCount(); ++i) {
            addNode(roads()->getCastlePathway(i)->getCastleID());
            addNode(roads()->getCastlePathway(i)->getCastleID2());
        }
        roads()->setResources(nodes);
    }
};

// A rules world on the test language file (a world that needs the packaged
// language file opens that before a plain RulesWorld instead).
class TestLanguageWorld : private TestSupport::TestLanguage, public RulesWorld {};

}  // namespace Zandrel::Vantora::RulesTest
