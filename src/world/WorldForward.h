#pragma once

// Forward declarations of the world's records, databases and game-state
// nodes, for headers that only pass pointers to them.

namespace Zandrel::Vantora {
class DatabasePipe;
class PlayerAttribute;
namespace Castle {
class Castle;
class CastleDatabase;
}  // namespace Castle
namespace CastlePathway {
class CastlePathway;
class CastlePathwayNode;
class CastlePathwayDatabase;
}  // namespace CastlePathway
namespace Country {
class Country;
class CountryDatabase;
}  // namespace Country
namespace Diplomacy {
class Diplomacy;
class DiplomacyDatabase;
}  // namespace Diplomacy
namespace Faction {
class Faction;
class FactionDatabase;
}  // namespace Faction
namespace Human {
class Human;
class HumanDatabase;
}  // namespace Human
namespace Nation {
class Nation;
class NationDatabase;
}  // namespace Nation
namespace Scenario {
class Scenario;
}
namespace Stream {
class SaveData;
class SaveDataWriter;
class ScenarioLoader;
}  // namespace Stream
}  // namespace Zandrel::Vantora
