/*
 * Builds scenario and save files in memory from plain rows, so that a test knows every byte it
 * feeds to a reader. A header encoder writes the fields before the lists, then encodeWorld writes
 * the seven lists, and sampleWorld supplies rows whose IDs refer to each other. The format has no
 * field tags, so the order of the chained calls is the file layout, and one field too many or too
 * few shifts everything after it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zandrel::TestSupport {

// Little-endian bytes written field by field, independently of the game's
// own writer, straight from the file layout.
class Bytes {
public:
    // Works on the unsigned value, so negative numbers shift cleanly. The lowest byte goes first:
    // 1560 is 0x618 and becomes 18 06 00 00. Returning the object lets calls be chained in file
    // order.
    Bytes& i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int s = 0; s < 32; s += 8)
            data.push_back(static_cast<unsigned char>((u >> s) & 0xFF));
        return *this;
    }
    // The year 1534 is 0x5FE and becomes FE 05.
    Bytes& i16(std::int16_t v) {
        const auto u = static_cast<std::uint16_t>(v);
        data.push_back(static_cast<unsigned char>(u & 0xFF));
        data.push_back(static_cast<unsigned char>(u >> 8));
        return *this;
    }
    // Keeps the low eight bits only, so -1 and 255 give the same byte.
    Bytes& u8(int v) {
        data.push_back(static_cast<unsigned char>(v));
        return *this;
    }
    // Writes the length in bytes as 32 bits, then the characters with no terminator. "Oda" takes
    // seven bytes, and an empty string takes four zero bytes.
    Bytes& str(const std::string& s) {
        i32(static_cast<std::int32_t>(s.size()));
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    std::size_t size() const { return data.size(); }

    std::vector<unsigned char> data;
};

struct NationRow {
    int id;
    std::string name;
    int head, fame, money, point;
};

// sampleWorld fills this struct by position, so a member inserted in the middle moves all later
// values there.
struct HumanRow {
    int id, master, faction, parent;
    std::string family, first;
    int born, death;
    int power, diplomacy, intellect, government, popularity;
    int militaryPower, fightingSpirit;
    // The experience goes into the save form only, like the two fields at the end.
    int equipment, equipmentLevel, equipmentExp;
    int allegiance, officialPay;
    int state, type, post, aiType, castle;
    int work, toCastle;  // save form only
};

struct CastleRow {
    int id;
    std::string name;
    int durability, maxDurability, option, townValue, farms, food, maxFood, approval;
    int posx, posy, country, nation, graphic, type;
};

struct RoadRow {
    int id, cost, a, b;
};

struct RelationRow {
    // Both are written as unsigned bytes, so a state of -1 is given here as 255.
    int id, a, b, value, state;  // bytes as stored
};

struct CountryRow {
    int id;
    std::string name;
    int sea, mine, quality;
};

struct FactionRow {
    int id, head;
};

// Every list of a file, as the rows the file holds.
struct WorldRows {
    std::vector<NationRow> nations;
    std::vector<HumanRow> humans;
    std::vector<CastleRow> castles;
    std::vector<RoadRow> roads;
    std::vector<RelationRow> relations;
    std::vector<CountryRow> countries;
    std::vector<FactionRow> factions;
};

struct ScenarioHeaderRow {
    int id = 1;
    std::string title = "Owari";
    // The scenario header stores each month in one byte, while the save header stores its months
    // in 32 bits.
    int beginYear = 1560, beginMonth = 5, endYear = 1600, endMonth = 12;
    std::string description = "A scenario";
};

struct SaveHeaderRow {
    int dataVersion = 0, scenarioID = 1;
    std::string scenarioName = "Owari";
    int selectNation = 1, nowYear = 1561, nowMonth = 7, score = 3, turnCount = 14, difficulty = 2;
    std::string cacheName = "Oda";
    int cacheCastles = 2, cacheMoney = 1234, cacheFame = 56, humanFilter = 0;
    int gunryakuDifficulty = 9, endYear = 1600, endMonth = 12;
    std::string gunryakuValue = "gv";
    int questRoutCount = 17;
    // The length of the option block in bytes, and the value of its first byte.
    int optionLength = 40, virtualCreate = 1;
    // Runs against the order of the nations in sampleWorld, so a stored order can be told from
    // plain list order.
    std::vector<int> nationOrder = {2, 1};
};

// Each list starts with its count in 32 bits, so an empty list is four zero bytes. The save flag
// changes the person records only, which grow by nine bytes each.
inline void encodeWorld(Bytes& b, const WorldRows& w, bool save) {
    b.i32(static_cast<int>(w.nations.size()));
    for (const NationRow& n : w.nations)
        b.i32(n.id).str(n.name).i32(n.head).u8(n.fame).i32(n.money).i32(n.point);
    b.i32(static_cast<int>(w.humans.size()));
    // Person 100 of the sample takes 61 bytes in a scenario and 70 in a save.
    for (const HumanRow& h : w.humans) {
        b.i32(h.id).i32(h.master).i32(h.faction).i32(h.parent).str(h.family).str(h.first);
        b.i16(static_cast<std::int16_t>(h.born)).i16(static_cast<std::int16_t>(h.death));
        b.u8(h.power).u8(h.diplomacy).u8(h.intellect).u8(h.government).u8(h.popularity);
        b.i32(h.militaryPower).i32(h.fightingSpirit).u8(h.equipment).u8(h.equipmentLevel);
        // The extra field sits between the equipment level and the allegiance, not at the end of
        // the record, so a save cannot be read as a scenario record with a tail.
        if (save) b.i32(h.equipmentExp);
        b.u8(h.allegiance).i32(h.officialPay).u8(h.state).u8(h.type).u8(h.post).u8(h.aiType);
        b.i32(h.castle);
        if (save) b.u8(h.work).i32(h.toCastle);
    }
    b.i32(static_cast<int>(w.castles.size()));
    for (const CastleRow& c : w.castles) {
        b.i32(c.id).str(c.name).i32(c.durability).i32(c.maxDurability).u8(c.option);
        b.i32(c.townValue).u8(c.farms).i32(c.food).i32(c.maxFood).u8(c.approval);
        b.i32(c.posx).i32(c.posy).i32(c.country).i32(c.nation).u8(c.graphic).u8(c.type);
    }
    b.i32(static_cast<int>(w.roads.size()));
    for (const RoadRow& r : w.roads)
        b.i32(r.id).i32(r.cost).i32(r.a).i32(r.b);
    b.i32(static_cast<int>(w.relations.size()));
    for (const RelationRow& r : w.relations)
        b.i32(r.id).i32(r.a).i32(r.b).u8(r.value).u8(r.state);
    b.i32(static_cast<int>(w.countries.size()));
    for (const CountryRow& c : w.countries)
        b.i32(c.id).str(c.name).u8(c.sea).u8(c.mine).u8(c.quality);
    b.i32(static_cast<int>(w.factions.size()));
    for (const FactionRow& f : w.factions)
        b.i32(f.id).i32(f.head);
}

inline Bytes encodeScenario(const ScenarioHeaderRow& h, const WorldRows& w) {
    Bytes b;
    b.i32(h.id).str(h.title).i32(h.beginYear).u8(h.beginMonth).i32(h.endYear).u8(h.endMonth);
    b.str(h.description);
    encodeWorld(b, w, false);
    return b;
}

inline void encodeSaveHeader(Bytes& b, const SaveHeaderRow& h) {
    b.i32(h.dataVersion).i32(h.scenarioID).str(h.scenarioName).i32(h.selectNation);
    b.i32(h.nowYear).i32(h.nowMonth).i32(h.score).i32(h.turnCount).i32(h.difficulty);
    b.str(h.cacheName).i32(h.cacheCastles).i32(h.cacheMoney).i32(h.cacheFame);
    b.u8(h.humanFilter).i32(h.gunryakuDifficulty).i32(h.endYear).i32(h.endMonth);
    b.str(h.gunryakuValue).i32(h.questRoutCount);
    b.i32(h.optionLength);
    // A length of 40 gives the virtualCreate byte and 39 zeros. With a length of 0 nothing is
    // written, not even that first byte.
    for (int i = 0; i < h.optionLength; ++i)
        b.u8(i == 0 ? h.virtualCreate : 0);
    b.i32(static_cast<int>(h.nationOrder.size()));
    for (int id : h.nationOrder)
        b.i32(id);
}

inline Bytes encodeSave(const SaveHeaderRow& h, const WorldRows& w) {
    Bytes b;
    encodeSaveHeader(b, h);
    encodeWorld(b, w, true);
    return b;
}

// A small world: two nations, seven persons, three castles joined by three
// roads, two relations, one province, one faction.
inline WorldRows sampleWorld() {
    WorldRows w;
    w.nations = {{1, "Oda", 100, 30, 500, 20}, {2, "Imagawa", 200, 10, 300, 5}};
    // Gives all persons the same values apart from the arguments. The family name and the military
    // power contain the ID, so person 102 is "F102" with 1102 soldiers and a mixed-up record
    // shows.
    auto person = [](int id, int master, int faction, int parent, int born, int death) {
        HumanRow h{id,  master, faction, parent,    "F" + std::to_string(id),
                   "G", born,   death,   60,        61,
                   62,  63,     64,      1000 + id, 90,
                   2,   3,      45,      70,        120,
                   1,   0,      0,       0,         10,
                   0,   0};
        return h;
    };
    w.humans = {
        person(100, 1, 7, 0, 1534, 1582),    // head of nation 1
        person(200, 2, 0, 0, 1550, 1600),    // head of nation 2, ten years old
        person(101, 1, 7, 100, 1545, 1600),  // fifteen: masterless after a scenario load
        person(102, 1, 0, 100, 1544, 1600),  // sixteen: keeps his master
        person(103, 1, 0, 100, 1570, 1640),  // not yet born
        person(104, 2, 0, 0, 1500, 1560),    // dies in the first year
        person(105, 0, 0, 0, 1530, 1590),
    };
    // These are positions in the list, not IDs: 1 is person 200, 2 is 101, 3 is 102, 4 is 103 and
    // 6 is 105. Reordering the persons above would hand these values to others.
    w.humans[1].post = 2;
    w.humans[2].post = 1;
    // The work flag and the target castle reach the file only when it is written as a save.
    w.humans[3].work = 1;
    w.humans[3].toCastle = 12;
    w.humans[4].equipment = 5;
    w.humans[4].state = 0;
    w.humans[6].type = 1;
    w.humans[6].aiType = 3;
    w.castles = {{10, "Kiyosu", 500, 800, 1, 300, 40, 200, 900, 60, 100, 200, 5, 1, 2, 1},
                 {11, "Nagoya", 400, 700, 2, 250, 30, 150, 800, 50, 130, 210, 5, 1, 1, 0},
                 {12, "Sunpu", 600, 900, 0, 350, 50, 250, 999, 70, 300, 260, 5, 2, 3, 2}};
    w.roads = {{1, 3, 10, 11}, {2, 4, 11, 12}, {3, 2, 12, 10}};
    // The two records cover the same pair in opposite orders. The bytes 255 and 200 lie above 127,
    // so a signed and an unsigned reading give different numbers.
    w.relations = {{1, 1, 2, 60, 255}, {2, 2, 1, 200, 1}};
    w.countries = {{5, "Owari", 1, 2, 3}};
    // Faction 7 is headed by person 101, and persons 100 and 101 carry its ID.
    w.factions = {{7, 101}};
    return w;
}

}  // namespace Zandrel::TestSupport
