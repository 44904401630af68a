#pragma once

#include <string>
#include <vector>

#include "stream/Stream.h"
#include "world/WorldForward.h"

namespace Zandrel::Util {
class BinaryReader;
}

namespace Zandrel::Vantora::Stream {

class SaveData;

// The seven record lists of a file, read before any database is touched.
// Records still here when the object dies are deleted with it.
struct WorldLists {
    WorldLists();
    WorldLists(const WorldLists&) = delete;
    WorldLists& operator=(const WorldLists&) = delete;
    ~WorldLists();

    std::vector<Nation::Nation*>* nations;
    std::vector<Human::Human*>* humans;
    std::vector<Castle::Castle*>* castles;
    std::vector<CastlePathway::CastlePathway*>* roads;
    std::vector<CastlePathway::CastlePathwayNode*>* nodes;
    std::vector<Diplomacy::Diplomacy*>* relations;
    std::vector<Country::Country*>* countries;
    std::vector<Faction::Faction*>* factions;
};

// The section readers shared by the scenario and save loaders. Each reads at
// the current position of the reader of the load in progress. A list is read
// whole before its database is touched: only a section that read cleanly
// replaces the database's records.
class Loader : public Stream {
public:
    Loader() = default;

    void loadHeader(SaveData* header, bool full);
    void loadScenario(Scenario::Scenario* scenario);
    void loadNation(Nation::NationDatabase* database);
    void loadHuman(Human::HumanDatabase* database, int nowYear, bool isSave);
    void loadCastle(Castle::CastleDatabase* database);
    void loadCastlePathway(CastlePathway::CastlePathwayDatabase* database);
    void loadDiplomacy(Diplomacy::DiplomacyDatabase* database);
    void loadCountry(Country::CountryDatabase* database);
    void loadFaction(Faction::FactionDatabase* database);

protected:
    ~Loader();

    // Opens the file into a new reader; false when it is missing or empty.
    bool open(const std::string& path);
    // Drops the reader of the load in progress.
    void finish();
    // True while nothing has gone wrong in the load in progress.
    bool isClean() const;
    // Marks the load as failed, naming the first problem.
    void fail(const std::string& what);
    const std::string& getProblem() const { return problem; }

    // Reads the seven lists in file order (persons in save or scenario form).
    void readWorld(WorldLists& lists, int nowYear, bool isSave);
    // Checks the references and values that the rules rely on.
    void validate(const WorldLists& lists);
    // Hands every list to its database (the old records are deleted) and
    // empties the road search cache.
    static void adopt(WorldLists& lists, Castle::CastleDatabase* castles,
                      Nation::NationDatabase* nations, Human::HumanDatabase* humans,
                      CastlePathway::CastlePathwayDatabase* roads,
                      Faction::FactionDatabase* factions, Country::CountryDatabase* countries,
                      Diplomacy::DiplomacyDatabase* relations);

    void readHeader(SaveData& header, bool full);
    void readScenario(Scenario::Scenario& scenario);
    // A list count: not negative, and not more records than bytes can hold.
    int readCount(int minimumRecordSize, const char* section);
    void readNations(std::vector<Nation::Nation*>& out);
    void readHumans(std::vector<Human::Human*>& out, int nowYear, bool isSave);
    void readCastles(std::vector<Castle::Castle*>& out);
    void readRoads(std::vector<CastlePathway::CastlePathway*>& out);
    void readRelations(std::vector<Diplomacy::Diplomacy*>& out);
    void readCountries(std::vector<Country::Country*>& out);
    void readFactions(std::vector<Faction::Faction*>& out);
    // One node per castle that ends a road, in order of first appearance.
    static void buildNodes(const std::vector<CastlePathway::CastlePathway*>& roads,
                           std::vector<CastlePathway::CastlePathwayNode*>& nodes);

    Util::BinaryReader* reader = nullptr;

private:
    std::string problem;
};

}  // namespace Zandrel::Vantora::Stream
