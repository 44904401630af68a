#pragma once

#include <string>

#include "eng/scene/Node.h"
#include "world/WorldForward.h"

namespace Zandrel::Vantora {

// The world of one game: the scenario header and the seven databases, owned
// by this node (named "DatabasePipe"). The language file must be open before
// the first pipe is made: the person and relation tables read their names
// from it.
class DatabasePipe : public eng::Node {
public:
    // Null when the pipe cannot be made or initialised.
    static DatabasePipe* create();

    DatabasePipe();
    bool init() override;

    // Loads a whole scenario file. On success the new header replaces the
    // old one; on failure the header and the world stay as they were.
    bool load(const std::string& path);

    // Null until a scenario is loaded through the pipe (and after a save load).
    virtual Scenario::Scenario* getScenario() const { return scenario; }
    virtual Castle::CastleDatabase* getCastleDatabase() const { return castleDatabase; }
    virtual CastlePathway::CastlePathwayDatabase* getCastlePathwayDatabase() const {
        return castlePathwayDatabase;
    }
    virtual Country::CountryDatabase* getCountryDatabase() const { return countryDatabase; }
    virtual Diplomacy::DiplomacyDatabase* getDiplomacyDatabase() const { return diplomacyDatabase; }
    virtual Faction::FactionDatabase* getFactionDatabase() const { return factionDatabase; }
    virtual Human::HumanDatabase* getHumanDatabase() const { return humanDatabase; }
    virtual Nation::NationDatabase* getNationDatabase() const { return nationDatabase; }
    virtual Stream::SaveDataWriter* getSaveDataWriter() const { return saveDataWriter; }

    Stream::ScenarioLoader* getScenarioLoader() const { return scenarioLoader; }

protected:
    ~DatabasePipe() override;

private:
    Scenario::Scenario* scenario = nullptr;
    Castle::CastleDatabase* castleDatabase = nullptr;
    CastlePathway::CastlePathwayDatabase* castlePathwayDatabase = nullptr;
    Country::CountryDatabase* countryDatabase = nullptr;
    Diplomacy::DiplomacyDatabase* diplomacyDatabase = nullptr;
    Faction::FactionDatabase* factionDatabase = nullptr;
    Human::HumanDatabase* humanDatabase = nullptr;
    Nation::NationDatabase* nationDatabase = nullptr;
    Stream::SaveDataWriter* saveDataWriter = nullptr;
    Stream::ScenarioLoader* scenarioLoader = nullptr;
};

}  // namespace Zandrel::Vantora
