#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ScenarioData.h"

namespace Zandrel::Vantora::ScenarioTool {
namespace {

using Bytes = std::vector<std::uint8_t>;

ScenarioData oneOfEach() {
    ScenarioData d;
    d.header = ScenarioHeader{1, "AB", 1560, 3, 1615, 5, "d"};
    d.nations.push_back(NationRecord{58, "N", 7, 40, 3000, 150});
    PersonRecord p;
    p.humanID = 7;
    p.masterID = 58;
    p.factionID = 2;
    p.parentID = 3;
    p.familyName = "F";
    p.firstName = "G";
    p.born = 1534;
    p.death = 1582;
    p.power = 85;
    p.diplomacy = 80;
    p.intellect = 92;
    p.government = 90;
    p.popularity = 88;
    p.militaryPower = 2500;
    p.fightingSpirit = 5000;
    p.equipment = 4;
    p.equipmentLevel = 5;
    p.allegiance = 100;
    p.officialPay = 10;
    p.state = 1;
    p.type = 0;
    p.post = 2;
    p.aiType = 0;
    p.castleID = 9;
    d.persons.push_back(p);
    d.castles.push_back(
        CastleRecord{9, "C", 400, 500, 1, 60, 70, 300, 600, 80, 3000, 2000, 4, 58, 3, 2});
    d.roads.push_back(RoadRecord{1, 4, 9, 10});
    d.relations.push_back(RelationRecord{1, 58, 2, 20, -1});
    d.provinces.push_back(ProvinceRecord{4, "P", 60, 5, 35});
    d.factions.push_back(FactionRecord{2, 7});
    return d;
}

// The expected file, written out field by field in the order and widths of
// the scenario layout.
Bytes expectedFile() {
    return Bytes{
        // header: id, title, begin year, begin month, end year, end month, description
        1, 0, 0, 0, 2, 0, 0, 0, 'A', 'B', 0x18, 0x06, 0, 0, 3, 0x4F, 0x06, 0, 0, 5, 1, 0, 0, 0, 'd',
        // nations: count; id, name, head, fame (byte), money, point
        1, 0, 0, 0, 58, 0, 0, 0, 1, 0, 0, 0, 'N', 7, 0, 0, 0, 40, 0xB8, 0x0B, 0, 0, 150, 0, 0, 0,
        // persons: count; id, master, faction, parent, family, first, born, death (int16),
        // five abilities, soldiers, spirit, equipment, level, allegiance, stipend, state, type,
        // post, ai type, castle
        1, 0, 0, 0, 7, 0, 0, 0, 58, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 'F', 1, 0, 0, 0,
        'G', 0xFE, 0x05, 0x2E, 0x06, 85, 80, 92, 90, 88, 0xC4, 0x09, 0, 0, 0x88, 0x13, 0, 0, 4, 5,
        100, 10, 0, 0, 0, 1, 0, 2, 0, 9, 0, 0, 0,
        // castles: count; id, name, durability, max, option, town, farms, food, max food,
        // approval, posx, posy, province, nation, graphic, type
        1, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 'C', 0x90, 0x01, 0, 0, 0xF4, 0x01, 0, 0, 1, 60, 0, 0, 0,
        70, 0x2C, 0x01, 0, 0, 0x58, 0x02, 0, 0, 80, 0xB8, 0x0B, 0, 0, 0xD0, 0x07, 0, 0, 4, 0, 0, 0,
        58, 0, 0, 0, 3, 2,
        // roads: count; id, cost, castle, castle 2
        1, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 9, 0, 0, 0, 10, 0, 0, 0,
        // relations: count; id, nation, nation 2, value (byte), state (byte, 255 = none)
        1, 0, 0, 0, 1, 0, 0, 0, 58, 0, 0, 0, 2, 0, 0, 0, 20, 0xFF,
        // provinces: count; id, name, sea, mine, quality of soldiers
        1, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 'P', 60, 5, 35,
        // factions: count; id, head
        1, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0};
}

TEST(ScenarioEncoding, WritesTheLayoutByteForByte) {
    EXPECT_EQ(encodeScenario(oneOfEach()), expectedFile());
}

TEST(ScenarioEncoding, TextsAreUtf8WithAByteCount) {
    ScenarioData d;
    d.header.title = "桶狭間";
    const Bytes bytes = encodeScenario(d);
    // Three kanji of three bytes each.
    ASSERT_GE(bytes.size(), 17u);
    EXPECT_EQ(bytes[4], 9);
    EXPECT_EQ(bytes[8], 0xE6);
}

TEST(ScenarioDecoding, ReadsBackWhatWasWritten) {
    ScenarioData back;
    std::string error;
    ASSERT_TRUE(decodeScenario(expectedFile(), back, error)) << error;
    EXPECT_EQ(encodeScenario(back), expectedFile());
    EXPECT_EQ(back.relations[0].diplomacyState, -1);
    EXPECT_EQ(back.persons[0].born, 1534);
}

class ScenarioDecodingDamage : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ScenarioDecodingDamage, RefusesAFileCutShort) {
    Bytes bytes = expectedFile();
    bytes.resize(GetParam());
    ScenarioData back;
    std::string error;
    EXPECT_FALSE(decodeScenario(bytes, back, error));
    EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(Cuts, ScenarioDecodingDamage,
                         ::testing::Values(0u, 3u, 10u, 30u, 60u, 100u, 150u, 180u,
                                           expectedFile().size() - 1));

TEST(ScenarioDecoding, RefusesBytesAfterTheLastList) {
    Bytes bytes = expectedFile();
    bytes.push_back(0);
    ScenarioData back;
    std::string error;
    EXPECT_FALSE(decodeScenario(bytes, back, error));
    EXPECT_NE(error.find("left"), std::string::npos);
}

TEST(ScenarioDecoding, RefusesANegativeCount) {
    Bytes bytes = expectedFile();
    // The nation count follows the 25-byte header.
    bytes[25] = 0xFF;
    bytes[26] = 0xFF;
    bytes[27] = 0xFF;
    bytes[28] = 0xFF;
    ScenarioData back;
    std::string error;
    EXPECT_FALSE(decodeScenario(bytes, back, error));
    EXPECT_NE(error.find("negative"), std::string::npos);
}

}  // namespace
}  // namespace Zandrel::Vantora::ScenarioTool
