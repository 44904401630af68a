#pragma once

#include <string>

#include "stream/Loader.h"

namespace Zandrel::Vantora::Stream {

// Reads save files: the save header, then the seven lists.
class SaveDataLoader : public Loader {
public:
    SaveDataLoader() = default;
    ~SaveDataLoader() = default;

    // Reads only the header. False for a missing, empty or damaged header;
    // the given header is then untouched.
    bool loadHeaderOnly(const std::string& path, SaveData* header);
    // Reads the whole save. False for a missing, empty or damaged file; then
    // the header and every database are untouched, so the game in progress
    // goes on as it was.
    bool load(const std::string& path, SaveData* header, Castle::CastleDatabase* castles,
              Nation::NationDatabase* nations, Human::HumanDatabase* humans,
              CastlePathway::CastlePathwayDatabase* roads, Faction::FactionDatabase* factions,
              Country::CountryDatabase* countries, Diplomacy::DiplomacyDatabase* relations);
};

}  // namespace Zandrel::Vantora::Stream
