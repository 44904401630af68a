// Checks on the packaged scenario 1: the file the build wrote is the one its
// tables give, and it holds the world the game needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <set>

#include "Compiler.h"

namespace Zandrel::Vantora::ScenarioTool {
namespace {

constexpr int kMinNations = 60;
constexpr std::size_t kProvinces = 68;
constexpr std::size_t kMinCastles = 150;
constexpr std::size_t kMinPersons = 600;
// Sons of heads who are children at the start and join their fathers later.
constexpr int kMinHeirsToCome = 20;
constexpr int kMinMasterless = 50;

// The file and the compile of its source tables are loaded once and shared by the tests through
// static members, so a test must not change them. Before each test SetUp checks that both worked;
// a failed ASSERT there keeps the test body from running on empty data.
class Scenario1 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        fileOk = readScenarioFile(VANTORA_SCENARIO1_FILE, file, error);
        // Copied now because the loads below reuse the same error text.
        fileError = error;
        std::vector<std::string> errors;
        projection.load(VANTORA_MAP_PROJECTION, error);
        mask.load(VANTORA_MAP_LAND_MASK, error);
        const MaskLand land(mask, projection.getMapWidth());
        // The tables are compiled only if they loaded. The compiler also fills the info with each
        // castle's island and shift, which the file does not hold.
        compiledOk = loadSourceTables(VANTORA_SCENARIO1_SOURCES, tables, errors) &&
                     compileScenario(tables, projection, &land, compiled, info, errors);
        for (const std::string& e : errors)
            compileErrors += e + "\n";
    }
    void SetUp() override {
        ASSERT_TRUE(fileOk) << fileError;
        ASSERT_TRUE(compiledOk) << compileErrors;
    }

    // Only years are compared. With a start in 1560, a birth in 1560 counts as alive, while a
    // death in 1560 counts as dead and one in 1561 as alive.
    static bool aliveAtStart(const PersonRecord& p) {
        return p.born <= file.header.beginYear && p.death > file.header.beginYear;
    }

    static inline ScenarioData file;
    static inline bool fileOk = false;
    static inline std::string fileError;
    static inline SourceTables tables;
    static inline ScenarioData compiled;
    static inline CompileInfo info;
    static inline bool compiledOk = false;
    static inline std::string compileErrors;
    static inline MapProjection projection;
    static inline MaskImage mask;
};

TEST_F(Scenario1, TheBuiltFileIsWhatTheTablesGive) {
    // Comparing the encoded bytes covers every field that is written and the order of each list,
    // without an equality operator for the records. A difference means that the file is out of
    // step with its tables or with the compiler.
    EXPECT_EQ(encodeScenario(file), encodeScenario(compiled));
}

TEST_F(Scenario1, HoldsTheWorldOfTheStartingYear) {
    EXPECT_EQ(file.header.scenarioID, 1);
    EXPECT_FALSE(file.header.title.empty());
    EXPECT_FALSE(file.header.description.empty());
    EXPECT_LT(file.header.beginYear, file.header.endYear);
    EXPECT_GE(static_cast<int>(file.nations.size()), kMinNations);
    EXPECT_EQ(file.provinces.size(), kProvinces);
    EXPECT_GE(file.castles.size(), kMinCastles);
    const auto alive = std::count_if(file.persons.begin(), file.persons.end(),
                                     [](const PersonRecord& p) { return aliveAtStart(p); });
    EXPECT_GE(static_cast<std::size_t>(alive), kMinPersons);
    // Masterless adults who can be recruited from the first month, spread
    // over many castles.
    std::set<int> masterlessCastles;
    int masterless = 0;
    for (const PersonRecord& p : file.persons) {
        // Age is the difference of years, and 15 still counts as a child: with a start in 1560,
        // someone born in 1545 is skipped and someone born in 1544 is counted.
        if (p.masterID != 0 || !aliveAtStart(p) || file.header.beginYear - p.born <= 15) continue;
        ++masterless;
        masterlessCastles.insert(p.castleID);
    }
    EXPECT_GE(masterless, kMinMasterless);
    // The set drops repeated castles, so this asks for 25 different places, half the minimum of 50
    // people.
    EXPECT_GE(static_cast<int>(masterlessCastles.size()), kMinMasterless / 2);
    const bool hasFirstChoice =
        std::any_of(file.nations.begin(), file.nations.end(),
                    [](const NationRecord& n) { return n.nationID == kFirstChoiceNationID; });
    EXPECT_TRUE(hasFirstChoice);
}

TEST_F(Scenario1, SonsOfHeadsComeOfAgeInLaterYears) {
    std::set<int> heads;
    for (const auto& n : file.nations)
        heads.insert(n.headID);
    const int begin = file.header.beginYear;
    const int end = file.header.endYear;
    int heirs = 0;
    // With a start in 1560, a son born in 1550 turns 16 in 1566, so the scenario must last at
    // least until 1566 and his death must fall in 1567 or later. A son born after the start gives
    // a negative age and counts as well. Sons who are heads themselves are left out.
    for (const auto& p : file.persons) {
        // A child at the start who turns 16 before the scenario ends.
        if (heads.count(p.parentID) && begin - p.born <= 15 && p.born + 16 <= end &&
            p.death > p.born + 16 && !heads.count(p.humanID)) {
            ++heirs;
        }
    }
    EXPECT_GE(heirs, kMinHeirsToCome);
}

// The ids are gathered before any reference is checked, because a record may point to one later in
// its own list. A 0 means none for owner, master, parent and faction, but not for a person's
// castle: even the masterless must stand in one.
TEST_F(Scenario1, EveryReferenceResolves) {
    std::set<int> nations, persons, castles, provinces, factions;
    for (const auto& n : file.nations)
        nations.insert(n.nationID);
    for (const auto& p : file.persons)
        persons.insert(p.humanID);
    for (const auto& c : file.castles)
        castles.insert(c.castleID);
    for (const auto& c : file.provinces)
        provinces.insert(c.countryID);
    for (const auto& f : file.factions)
        factions.insert(f.factionID);
    for (const auto& n : file.nations)
        EXPECT_TRUE(persons.count(n.headID)) << n.name;
    for (const auto& c : file.castles) {
        EXPECT_TRUE(provinces.count(c.countryID)) << c.castleName;
        EXPECT_TRUE(c.nationID == 0 || nations.count(c.nationID)) << c.castleName;
    }
    for (const auto& p : file.persons) {
        const std::string who = p.familyName + p.firstName;
        EXPECT_TRUE(p.masterID == 0 || nations.count(p.masterID)) << who;
        EXPECT_TRUE(castles.count(p.castleID)) << who;
        EXPECT_TRUE(p.parentID == 0 || persons.count(p.parentID)) << who;
        EXPECT_TRUE(p.factionID == 0 || factions.count(p.factionID)) << who;
    }
    for (const auto& r : file.roads) {
        EXPECT_TRUE(castles.count(r.castleID) && castles.count(r.castleID2)) << r.pathwayID;
        EXPECT_GE(r.cost, 1);
        EXPECT_LE(r.cost, kMaxRoadCost);
    }
    for (const auto& r : file.relations) {
        EXPECT_TRUE(nations.count(r.nationID) && nations.count(r.nationID2)) << r.diplomacyID;
    }
    for (const auto& f : file.factions)
        EXPECT_TRUE(persons.count(f.headHumanID)) << f.factionID;
}

TEST_F(Scenario1, EveryHeadIsAliveAndEveryCastleHoldsAtMostEightOfficers) {
    std::map<int, const PersonRecord*> byID;
    for (const auto& p : file.persons)
        byID[p.humanID] = &p;
    std::set<int> heads;
    for (const auto& n : file.nations) {
        heads.insert(n.headID);
        // Looking up a missing id adds a null pointer to the map, so the ASSERT has to come before
        // the head is used. The pointers stay valid because the list of persons is not changed.
        const PersonRecord* head = byID[n.headID];
        ASSERT_NE(head, nullptr);
        EXPECT_TRUE(aliveAtStart(*head)) << n.name;
        EXPECT_EQ(head->masterID, n.nationID) << n.name;
    }
    std::map<int, int> officers;
    for (const auto& p : file.persons) {
        if (p.masterID == 0 || !aliveAtStart(p)) continue;
        // Children do not count as officers, except a child who is a head.
        if (!heads.count(p.humanID) && file.header.beginYear - p.born <= 15) continue;
        ++officers[p.castleID];
    }
    for (const auto& [castle, count] : officers) {
        EXPECT_LE(count, kMaxOfficersPerCastle) << "castle " << castle;
    }
}

TEST_F(Scenario1, EachIslandsCastlesFormOneRoadGraph) {
    ASSERT_EQ(info.castleIslands.size(), file.castles.size());
    std::map<int, std::vector<int>> sameIsland;
    for (const auto& r : file.roads) {
        // Castle ids run from 1 in list order, so id 1 is index 0 in the island list.
        const std::size_t a = static_cast<std::size_t>(r.castleID - 1);
        const std::size_t b = static_cast<std::size_t>(r.castleID2 - 1);
        // Links between two islands are left out, so the search below passes only over roads
        // within one island. The roads that remain are entered both ways, whichever end the table
        // names first.
        if (info.castleIslands[a] != info.castleIslands[b]) continue;
        sameIsland[r.castleID].push_back(r.castleID2);
        sameIsland[r.castleID2].push_back(r.castleID);
    }
    std::map<std::string, std::set<int>> byIsland;
    for (std::size_t i = 0; i < file.castles.size(); ++i) {
        byIsland[info.castleIslands[i]].insert(file.castles[i].castleID);
    }
    for (const auto& [island, members] : byIsland) {
        // Starts at the lowest castle id. No island here is empty, since its entry is made
        // together with its first castle.
        std::set<int> seen{*members.begin()};
        std::queue<int> open;
        open.push(*members.begin());
        while (!open.empty()) {
            const int c = open.front();
            open.pop();
            for (int next : sameIsland[c]) {
                // The insert succeeds only the first time a castle is met, so each is queued once
                // and a ring of roads cannot keep the loop going.
                if (seen.insert(next).second) open.push(next);
            }
        }
        EXPECT_EQ(seen, members) << island;
    }
}

TEST_F(Scenario1, EveryIconStandsOnLandAndNoIconCoversAnother) {
    const MaskLand land(mask, projection.getMapWidth());
    for (const auto& c : file.castles) {
        EXPECT_TRUE(iconStandsOnLand(land, c.posx, c.posy)) << c.castleName;
    }
    for (std::size_t i = 0; i < file.castles.size(); ++i) {
        // Starting at i + 1 tests each pair once and never an icon against itself.
        for (std::size_t j = i + 1; j < file.castles.size(); ++j) {
            const auto& a = file.castles[i];
            const auto& b = file.castles[j];
            EXPECT_FALSE(iconsOverlap(a.posx, a.posy, b.posx, b.posy))
                << a.castleName << " / " << b.castleName;
        }
    }
    // The icons stay near their castles' places: within an icon's width.
    ASSERT_EQ(info.castleShifts.size(), file.castles.size());
    for (std::size_t i = 0; i < file.castles.size(); ++i)
        EXPECT_LE(info.castleShifts[i], kIconWidth) << file.castles[i].castleName;
}

TEST_F(Scenario1, FieldsStayInTheirRanges) {
    for (const auto& c : file.castles) {
        // Together with the next line this also keeps the current durability within 999.
        EXPECT_LE(c.durability, c.maxDurability) << c.castleName;
        EXPECT_LE(c.maxDurability, 999) << c.castleName;
        EXPECT_LE(c.food, c.maxFood) << c.castleName;
        EXPECT_LE(c.maxFood, 999) << c.castleName;
        EXPECT_LE(c.option, 3) << c.castleName;
        EXPECT_LE(c.townValue, 100) << c.castleName;
        EXPECT_LE(c.farms, 100) << c.castleName;
        EXPECT_LE(c.approvalRate, 100) << c.castleName;
    }
    for (const auto& p : file.persons) {
        const std::string who = p.familyName + p.firstName;
        for (int ability : {p.power, p.diplomacy, p.intellect, p.government, p.popularity}) {
            EXPECT_GE(ability, 1) << who;
            EXPECT_LE(ability, 100) << who;
        }
        EXPECT_LE(p.equipment, 5) << who;
        EXPECT_GE(p.equipmentLevel, 1) << who;
        EXPECT_LE(p.equipmentLevel, 10) << who;
        EXPECT_LE(p.allegiance, 100) << who;
        EXPECT_LE(p.post, 2) << who;
        EXPECT_LE(p.militaryPower, 10000) << who;
        EXPECT_LE(p.fightingSpirit, 9999) << who;
    }
    for (const auto& n : file.nations) {
        EXPECT_LE(n.money, 99999) << n.name;
        EXPECT_LE(n.point, 999) << n.name;
        EXPECT_LE(n.fame, 100) << n.name;
    }
    for (const auto& r : file.relations) {
        EXPECT_GE(r.value, 0);
        EXPECT_LE(r.value, 100);
        // State -1 means none, so the lower limit lies below 0; in the file it is the byte 255.
        EXPECT_GE(r.diplomacyState, -1);
        EXPECT_LE(r.diplomacyState, 3);
    }
}

}  // namespace
}  // namespace Zandrel::Vantora::ScenarioTool
