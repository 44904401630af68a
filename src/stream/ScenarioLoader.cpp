/*
 * Reads a scenario into locals, hands it over once it has been parsed and checked, and then
 * adjusts the persons to the starting year. The closing pass works on the pipe's databases, so it
 * must follow adopt().
 */
#include "stream/ScenarioLoader.h"

#include "eng/core/Diagnostics.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathwayDatabase.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/DiplomacyDatabase.h"
#include "world/FactionDatabase.h"
#include "world/HumanDatabase.h"
#include "world/NationDatabase.h"
#include "world/Scenario.h"

namespace Zandrel::Vantora::Stream {

bool ScenarioLoader::load(const std::string& path, Scenario::Scenario* scenario, DatabasePipe* pipe,
                          bool headerOnly) {
    // A null pipe is accepted when just the header is wanted.
    if (!scenario || (!headerOnly && !pipe)) return false;
    if (!open(path)) {
        eng::report("scenario file cannot be read: %s", path.c_str());
        return false;
    }
    Scenario::Scenario header;
    readScenario(header);
    WorldLists lists;
    if (!headerOnly) {
        readWorld(lists, header.getBeginYear(), false);
        if (isClean()) validate(lists);
    }
    // Both modes meet here, so a damaged header is caught even when the lists were not read.
    if (!isClean()) {
        fail("the file ends inside the header");
        eng::report("scenario file damaged: %s: %s", path.c_str(), getProblem().c_str());
        finish();
        return false;
    }
    finish();
    *scenario = header;
    if (headerOnly) return true;
    adopt(lists, pipe->getCastleDatabase(), pipe->getNationDatabase(), pipe->getHumanDatabase(),
          pipe->getCastlePathwayDatabase(), pipe->getFactionDatabase(), pipe->getCountryDatabase(),
          pipe->getDiplomacyDatabase());
    clearMasterComingOfAge(pipe, header.getBeginYear());
    return true;
}

void ScenarioLoader::clearMasterComingOfAge(DatabasePipe* pipe, int beginYear) {
    if (!pipe) return;
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    const Nation::NationDatabase* nations = pipe->getNationDatabase();
    const int count = humans->getCount();
    for (int i = 0; i < count; ++i) {
        Human::Human* h = humans->getHuman(i);
        const int age = beginYear - h->getBorn();
        // A birth year after the start counts as age 0. For a start in 1560, someone born in 1545
        // is 15 and affected, someone born in 1544 is not.
        if ((age < 0 ? 0 : age) <= 15 && !nations->isHead(h->getHumanID())) h->rouninn();
    }
    // A second walk, so deaths are applied after the first rule has run for everybody. A death
    // year equal to the starting year already counts.
    for (int i = 0; i < count; ++i) {
        Human::Human* h = humans->getHuman(i);
        if (h->getDeath() <= beginYear) h->dead();
    }
}

}  // namespace Zandrel::Vantora::Stream
