/*
 * Everything is parsed into locals, a header copy and a WorldLists, and handed to the caller only
 * after the last check. open() has to succeed before any read, problems collect in the base class
 * until isClean() is asked, and finish() follows on each path where open() succeeded.
 */
#include "stream/SaveDataLoader.h"

#include "eng/core/Diagnostics.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::Stream {

bool SaveDataLoader::loadHeaderOnly(const std::string& path, SaveData* header) {
    if (!header) return false;
    if (!open(path)) return false;
    // Read over a copy: what the file does not hold keeps its value.
    SaveData fresh = *header;
    readHeader(fresh, true);
    // Taken once before finish(), because the result decides both the copy to the caller and the
    // return value.
    const bool clean = isClean();
    if (!clean) {
        fail("the file ends inside the header");
        eng::report("save file damaged: %s: %s", path.c_str(), getProblem().c_str());
    }
    finish();
    if (clean) *header = fresh;
    return clean;
}

bool SaveDataLoader::load(const std::string& path, SaveData* header,
                          Castle::CastleDatabase* castles, Nation::NationDatabase* nations,
                          Human::HumanDatabase* humans, CastlePathway::CastlePathwayDatabase* roads,
                          Faction::FactionDatabase* factions, Country::CountryDatabase* countries,
                          Diplomacy::DiplomacyDatabase* relations) {
    if (!header || !castles || !nations || !humans || !roads || !factions || !countries ||
        !relations)
        return false;
    if (!open(path)) {
        eng::report("save file cannot be read: %s", path.c_str());
        return false;
    }
    SaveData fresh = *header;
    readHeader(fresh, true);
    WorldLists lists;
    // The lists are read with the year from the header just parsed, so the header must come first.
    if (isClean()) readWorld(lists, fresh.getNowYear(), true);
    if (isClean()) validate(lists);
    if (!isClean()) {
        fail("the file ends inside the header");
        eng::report("save file damaged: %s: %s", path.c_str(), getProblem().c_str());
        finish();
        return false;
    }
    finish();
    *header = fresh;
    // Nothing after this can fail, so the header and the databases change together.
    adopt(lists, castles, nations, humans, roads, factions, countries, relations);
    return true;
}

}  // namespace Zandrel::Vantora::Stream
