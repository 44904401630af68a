#pragma once

#include <array>
#include <string>
#include <vector>

#include "MapProjection.h"
#include "ScenarioData.h"
#include "Table.h"

namespace Zandrel::Vantora::ScenarioTool {

// The land of the strategic map, asked for one map pixel at a time.
class LandMask {
public:
    virtual ~LandMask() = default;
    virtual bool isLand(double x, double y) const = 0;
};

// The land mask of the map: one mask pixel stands for a square of map pixels.
class MaskLand : public LandMask {
public:
    MaskLand(const MaskImage& image, int mapWidth)
        : mask(image),
          cell(image.getWidth() > 0 ? static_cast<double>(mapWidth) / image.getWidth() : 1.0) {}
    bool isLand(double x, double y) const override;

private:
    const MaskImage& mask;
    double cell;
};

// The source tables of one scenario, one per record kind.
struct SourceTables {
    Table header;
    Table provinces;
    Table nations;
    Table castles;
    Table roads;
    Table relations;
    Table factions;
    Table persons;
};

// The file names of the tables inside a scenario's source folder.
struct SourceFiles {
    static constexpr const char* header = "header.tsv";
    static constexpr const char* provinces = "provinces.tsv";
    static constexpr const char* nations = "nations.tsv";
    static constexpr const char* castles = "castles.tsv";
    static constexpr const char* roads = "roads.tsv";
    static constexpr const char* relations = "relations.tsv";
    static constexpr const char* factions = "factions.tsv";
    static constexpr const char* persons = "persons.tsv";
};

// Each table of a scenario with its file name, in reading order.
struct SourceEntry {
    Table* table;
    const char* file;
};
inline std::array<SourceEntry, 8> sourceEntries(SourceTables& tables) {
    return {{{&tables.header, SourceFiles::header},
             {&tables.provinces, SourceFiles::provinces},
             {&tables.nations, SourceFiles::nations},
             {&tables.castles, SourceFiles::castles},
             {&tables.roads, SourceFiles::roads},
             {&tables.relations, SourceFiles::relations},
             {&tables.factions, SourceFiles::factions},
             {&tables.persons, SourceFiles::persons}}};
}

// What the compiler knows beyond the file: the island of every castle (by
// position in the castle list) and whether each road crosses the sea.
struct CompileInfo {
    std::vector<std::string> castleKeys;
    std::vector<std::string> castleIslands;
    std::vector<bool> seaRoads;
    // How far each castle's icon was moved from where its place projects
    // (map pixels, across plus down).
    std::vector<int> castleShifts;
};

// Icons are 60 by 70 map pixels and take touches over all of that: no two
// icons may share any of it, which then holds at every zoom (the map scales
// as a whole). An icon stands on land when its centre and the middle of its
// foot (the castle picture's base, kIconFoot below its top edge) are land.
inline constexpr int kIconWidth = 60;
inline constexpr int kIconHeight = 70;
inline constexpr int kIconFoot = 60;
// A castle right on the shore may fall on a sea pixel of the coarse mask; its
// icon is moved inland by at most this many map pixels.
inline constexpr int kShoreSnap = 40;

// At most this many officers of one nation stand in a castle at the start.
inline constexpr int kMaxOfficersPerCastle = 8;
// Roads cost from 1 to this; the road search cuts a way that costs more.
inline constexpr int kMaxRoadCost = 10;
// The nation-selection screen opens on this nation.
inline constexpr int kFirstChoiceNationID = 58;

bool loadSourceTables(const std::string& folder, SourceTables& tables,
                      std::vector<std::string>& errors);

// Builds the scenario from its tables. Every problem found is appended to
// errors as "table:line (key): problem"; the result is true only without any.
// A null land mask skips the land test.
bool compileScenario(const SourceTables& tables, const MapProjection& projection,
                     const LandMask* land, ScenarioData& data, CompileInfo& info,
                     std::vector<std::string>& errors);

// Whether two icons at these top-left corners cover any part of each other.
bool iconsOverlap(int posx1, int posy1, int posx2, int posy2);
bool iconStandsOnLand(const LandMask& land, int posx, int posy);

// The icon centre of a castle whose place projects to a map pixel.
struct IconSpot {
    int x = 0;
    int y = 0;
};
// Moves icon centres the fewest pixels it can so that every icon lies on the
// map, stands on land (a null mask: anywhere) and covers no other. Castles it
// cannot place stay where they ended up, for the caller's checks to report.
std::vector<IconSpot> placeIcons(std::vector<IconSpot> centre, const LandMask* land, int mapWidth,
                                 int mapHeight);

}  // namespace Zandrel::Vantora::ScenarioTool
