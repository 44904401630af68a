#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zandrel::Vantora::ScenarioTool {

// The records of a scenario file, field for field as the file stores them.

struct ScenarioHeader {
    int scenarioID = 0;
    std::string title;
    int beginYear = 0;
    int beginMonth = 0;
    int endYear = 0;
    int endMonth = 0;
    std::string description;
};

struct NationRecord {
    int nationID = 0;
    std::string name;
    int headID = 0;
    int fame = 0;
    int money = 0;
    int point = 0;
};

struct PersonRecord {
    int humanID = 0;
    int masterID = 0;
    int factionID = 0;
    int parentID = 0;
    std::string familyName;
    std::string firstName;
    int born = 0;
    int death = 0;
    int power = 0;
    int diplomacy = 0;
    int intellect = 0;
    int government = 0;
    int popularity = 0;
    int militaryPower = 0;
    int fightingSpirit = 0;
    int equipment = 0;
    int equipmentLevel = 0;
    int allegiance = 0;
    int officialPay = 0;
    int state = 1;
    int type = 0;
    int post = 0;
    int aiType = 0;
    int castleID = 0;
};

struct CastleRecord {
    int castleID = 0;
    std::string castleName;
    int durability = 0;
    int maxDurability = 0;
    int option = 0;
    int townValue = 0;
    int farms = 0;
    int food = 0;
    int maxFood = 0;
    int approvalRate = 0;
    int posx = 0;
    int posy = 0;
    int countryID = 0;
    int nationID = 0;
    int castleGraphic = 0;
    int type = 0;
};

struct RoadRecord {
    int pathwayID = 0;
    int cost = 0;
    int castleID = 0;
    int castleID2 = 0;
};

struct RelationRecord {
    int diplomacyID = 0;
    int nationID = 0;
    int nationID2 = 0;
    int value = 50;
    int diplomacyState = -1;
};

struct ProvinceRecord {
    int countryID = 0;
    std::string name;
    int sea = 0;
    int mine = 0;
    int qualityOfSoldier = 0;
};

struct FactionRecord {
    int factionID = 0;
    int headHumanID = 0;
};

struct ScenarioData {
    ScenarioHeader header;
    std::vector<NationRecord> nations;
    std::vector<PersonRecord> persons;
    std::vector<CastleRecord> castles;
    std::vector<RoadRecord> roads;
    std::vector<RelationRecord> relations;
    std::vector<ProvinceRecord> provinces;
    std::vector<FactionRecord> factions;
};

// Serialises a scenario in the file layout: little-endian numbers, texts as an
// int32 byte count followed by UTF-8 bytes, lists as an int32 count followed
// by their records.
std::vector<std::uint8_t> encodeScenario(const ScenarioData& data);
bool writeScenarioFile(const ScenarioData& data, const std::string& path, std::string& error);

// Reads a scenario file back; false with a message when the bytes end early,
// a count or a length is negative, or bytes are left over.
bool decodeScenario(const std::vector<std::uint8_t>& bytes, ScenarioData& data, std::string& error);
bool readScenarioFile(const std::string& path, ScenarioData& data, std::string& error);

}  // namespace Zandrel::Vantora::ScenarioTool
