/*
 * Creates, fills and destroys the world of one game. The constructor makes the empty databases and
 * the file helpers, load fills them through the scenario loader, and the destructor frees them
 * together with the header.
 */
#include "world/DatabasePipe.h"

#include <new>

#include "stream/SaveDataWriter.h"
#include "stream/ScenarioLoader.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathwayDatabase.h"
#include "world/CountryDatabase.h"
#include "world/DiplomacyDatabase.h"
#include "world/FactionDatabase.h"
#include "world/HumanDatabase.h"
#include "world/NationDatabase.h"
#include "world/Scenario.h"

namespace Zandrel::Vantora {

DatabasePipe* DatabasePipe::create() {
    auto* pipe = new (std::nothrow) DatabasePipe();
    if (!pipe) return nullptr;
    if (!pipe->init()) {
        // The new node still holds its first reference, so release() destroys it.
        pipe->release();
        return nullptr;
    }
    pipe->autorelease();
    return pipe;
}

DatabasePipe::DatabasePipe()
    : saveDataWriter(new Stream::SaveDataWriter()), scenarioLoader(new Stream::ScenarioLoader()) {
    // Made here and not in load, so the getters return databases even before a scenario is loaded.
    castleDatabase = new Castle::CastleDatabase();
    castlePathwayDatabase = new CastlePathway::CastlePathwayDatabase();
    countryDatabase = new Country::CountryDatabase();
    diplomacyDatabase = new Diplomacy::DiplomacyDatabase();
    factionDatabase = new Faction::FactionDatabase();
    humanDatabase = new Human::HumanDatabase();
    nationDatabase = new Nation::NationDatabase();
}

DatabasePipe::~DatabasePipe() {
    // Node-based databases have protected destructors and go through release(); the header and the
    // plain classes are deleted.
    delete scenario;
    castleDatabase->release();
    castlePathwayDatabase->release();
    delete countryDatabase;
    delete diplomacyDatabase;
    factionDatabase->release();
    humanDatabase->release();
    nationDatabase->release();
    delete saveDataWriter;
    delete scenarioLoader;
}

bool DatabasePipe::init() {
    if (!Node::init()) return false;
    setName("DatabasePipe");
    return true;
}

bool DatabasePipe::load(const std::string& path) {
    // The loader fills a separate header, so a failed load discards only that one and
    // getScenario() keeps returning the old.
    auto* fresh = new Scenario::Scenario();
    if (!scenarioLoader->load(path, fresh, this, false)) {
        delete fresh;
        return false;
    }
    // Pointers to the old header obtained from getScenario() dangle after this; deleting null on
    // the first load does nothing.
    delete scenario;
    scenario = fresh;
    return true;
}

}  // namespace Zandrel::Vantora
