/*
 * Runs the scenario compiler on small in-memory source tables and on hand-made icon centres, and
 * checks the records it gives and the messages it refuses with. The compile tests start from a
 * fresh copy of the small sources, and some edit its text. One helper then parses the tables,
 * loads the projection and compiles against a given land mask, with the messages of both steps in
 * one list that the tests join and search. The icon tests call the placement directly and need no
 * tables. A list of faults drives one parameterised test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Compiler.h"
#include "SourceFixture.h"

namespace Zandrel::Vantora::ScenarioTool {
namespace {

using Sources = std::map<std::string, std::string>;

// A failed load is reported with EXPECT, because ASSERT cannot stand in a function that returns a
// value. The caller then goes on with whatever the load left in the projection.
MapProjection mapProjection() {
    MapProjection projection;
    std::string error;
    EXPECT_TRUE(projection.load(VANTORA_MAP_PROJECTION, error)) << error;
    return projection;
}

// If parsing fails the compiler is not run, so the errors are then those of the tables alone. The
// mask is handed on by address for this call, so a test may pass a temporary one.
bool compileTexts(const Sources& texts, const LandMask& land, ScenarioData& data,
                  std::vector<std::string>& errors) {
    SourceTables tables;
    if (!Testing::parseSources(texts, tables, errors)) return false;
    CompileInfo info;
    return compileScenario(tables, mapProjection(), &land, data, info, errors);
}

std::string joined(const std::vector<std::string>& errors) {
    std::string all;
    for (const std::string& e : errors)
        all += e + "\n";
    return all;
}

// Replaces the first match only, so the text to find must carry enough of its row to pick the
// right place. When it is missing, ASSERT leaves this helper but not the test, which goes on with
// unchanged sources and the failure recorded.
void replaceIn(Sources& s, const std::string& file, const std::string& from,
               const std::string& to) {
    std::string& text = s[file];
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// The tables name things by key, and the records hold the ids found for them. Castles are numbered
// from 1 by row, so the road from kiyosu to tachibana, the third castle, ends at 3. A relation
// written as 'none' becomes state -1.
TEST(CompileSmallScenario, ValidSourcesGiveTheirRecords) {
    ScenarioData data;
    std::vector<std::string> errors;
    ASSERT_TRUE(compileTexts(Testing::smallSources(), Testing::UniformLand(true), data, errors))
        << joined(errors);
    ASSERT_EQ(data.castles.size(), 3u);
    EXPECT_EQ(data.castles[1].castleID, 2);
    EXPECT_EQ(data.castles[1].countryID, 2);
    EXPECT_EQ(data.castles[1].nationID, 2);
    EXPECT_EQ(data.castles[2].nationID, 58);
    EXPECT_EQ(data.nations[0].nationID, 58);
    EXPECT_EQ(data.nations[0].headID, 1);
    EXPECT_EQ(data.roads[1].castleID2, 3);
    EXPECT_EQ(data.relations[0].diplomacyState, -1);
    EXPECT_EQ(data.persons[0].equipment, 4);
    EXPECT_EQ(data.persons[0].state, 1);
    EXPECT_EQ(data.header.title, "試験");
}

TEST(CompileSmallScenario, IconsSitWhereTheProjectionPutsTheCastles) {
    ScenarioData data;
    std::vector<std::string> errors;
    ASSERT_TRUE(compileTexts(Testing::smallSources(), Testing::UniformLand(true), data, errors))
        << joined(errors);
    const MapProjection projection = mapProjection();
    const MapPoint kiyosu = projection.project(35.216, 136.842);
    // The projection gives the icon's centre, while the record holds its upper left corner, half
    // of the 60 by 70 icon away: a centre at 1000, 900 is stored as 970, 865.
    EXPECT_EQ(data.castles[0].posx, std::lround(kiyosu.x) - 30);
    EXPECT_EQ(data.castles[0].posy, std::lround(kiyosu.y) - 35);
}

TEST(CompileSmallScenario, MovesApartIconsThatWouldCoverEachOther) {
    Sources s = Testing::smallSources();
    // A second castle a kilometre from Kiyosu.
    s[SourceFiles::castles] +=
        "nagoya\t那古野城\towari\toda\t35.210\t136.850\t200\t300\t0\t30\t30\t100\t300\t60\t0\t0\n";
    // Without this road the new castle would be refused as not joined to the others. Its row is
    // the fourth, hence index 3 below.
    s[SourceFiles::roads] += "kiyosu\tnagoya\t1\tland\n";
    ScenarioData data;
    std::vector<std::string> errors;
    ASSERT_TRUE(compileTexts(s, Testing::UniformLand(true), data, errors)) << joined(errors);
    const CastleRecord& a = data.castles[0];
    const CastleRecord& b = data.castles[3];
    EXPECT_FALSE(iconsOverlap(a.posx, a.posy, b.posx, b.posy));
    // Apart along the axis where they overlapped less, by just that much.
    const MapProjection projection = mapProjection();
    const MapPoint pa = projection.project(35.216, 136.842);
    const MapPoint pb = projection.project(35.210, 136.850);
    const int dx = static_cast<int>(std::abs(std::lround(pa.x) - std::lround(pb.x)));
    const int dy = static_cast<int>(std::abs(std::lround(pa.y) - std::lround(pb.y)));
    // Sums how much the distance grew on both axes. The corner offset cancels in the differences,
    // and an axis left alone adds 0. With dx 20 and dy 5 the icons lack 40 pixels across and 65
    // down, so the expected total is 40.
    const int moved = std::abs(a.posx - b.posx) - dx + std::abs(a.posy - b.posy) - dy;
    EXPECT_EQ(moved, std::min(kIconWidth - dx, kIconHeight - dy));
}

// Land in a rectangle of map pixels; sea around it.
class BoxLand : public LandMask {
public:
    BoxLand(double left, double top, double right, double bottom)
        : x0(left), y0(top), x1(right), y1(bottom) {}
    // The right and bottom edges are already sea: with edges at 1000 and 1300, 1000 is land and
    // 1300 is not.
    bool isLand(double x, double y) const override {
        return x >= x0 && x < x1 && y >= y0 && y < y1;
    }

private:
    double x0, y0, x1, y1;
};

TEST(PlaceIcons, FewestPixelsOnLandAndApart) {
    struct Case {
        const char* what;
        std::vector<IconSpot> centres;
        const LandMask* land;
        std::vector<IconSpot> expected;
    };
    const BoxLand island(1000, 1000, 1300, 1300);
    // Centres exactly 60 apart count as clear. Centres at 500 and 520 lack 40 pixels across, so
    // each gives 20 and they end at 480 and 540. At heights 500 and 440 they lack 10 of 70, so
    // each gives 5. In the last case an even split would put the left icon at 985, west of the
    // land that begins at 1000, so the right one takes all 40 and goes from 1025 to 1065.
    const Case cases[] = {
        {"apart already", {{500, 500}, {560, 500}}, nullptr, {{500, 500}, {560, 500}}},
        {"side by side: half each across",
         {{500, 500}, {520, 505}},
         nullptr,
         {{480, 500}, {540, 505}}},
        {"one above the other: half each up and down",
         {{500, 500}, {501, 440}},
         nullptr,
         {{500, 505}, {501, 435}}},
        {"a foot in the sea: up onto the land", {{1150, 1280}}, &island, {{1150, 1274}}},
        {"at the shore only the inland one moves",
         {{1005, 1150}, {1025, 1150}},
         &island,
         {{1005, 1150}, {1065, 1150}}},
    };
    for (const Case& c : cases) {
        const std::vector<IconSpot> got = placeIcons(c.centres, c.land, 6400, 3600);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].x, c.expected[i].x) << c.what << " " << i;
            EXPECT_EQ(got[i].y, c.expected[i].y) << c.what << " " << i;
        }
    }
}

TEST(PlaceIcons, AnIconCaughtBetweenTwoIsFreedUpAndDown) {
    // A column of three, each a pixel too close to the next.
    const std::vector<IconSpot> got =
        placeIcons({{500, 400}, {500, 469}, {500, 538}}, nullptr, 6400, 3600);
    ASSERT_EQ(got.size(), 3u);
    int moved = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].x, 500) << i;  // across would cost 60 pixels
        moved += std::abs(got[i].y - (400 + 69 * static_cast<int>(i)));
    }
    // Each gap is 69 where 70 is needed. Moving the top icon up by 1 and the bottom one down by 1
    // costs 2 in total, so the limit allows one pixel more than the best answer.
    EXPECT_LE(moved, 3);
    EXPECT_GE(got[1].y - got[0].y, kIconHeight);
    EXPECT_GE(got[2].y - got[1].y, kIconHeight);
}

TEST(CompileSmallScenario, RefusesAnIconWhoseFootIsInTheWater) {
    // A strip of land across Kiyosu's icon centre, too narrow to hold its
    // foot as well wherever the icon goes.
    const MapPoint kiyosu = mapProjection().project(35.216, 136.842);
    const double y = std::round(kiyosu.y);
    const BoxLand land(0, y - 5, 6400, y + 10);
    ScenarioData data;
    std::vector<std::string> errors;
    EXPECT_FALSE(compileTexts(Testing::smallSources(), land, data, errors));
    EXPECT_NE(joined(errors).find("castles.tsv:"), std::string::npos);
    EXPECT_NE(joined(errors).find("(kiyosu): its icon at"), std::string::npos) << joined(errors);
    EXPECT_NE(joined(errors).find("does not stand on land"), std::string::npos) << joined(errors);
}

// One way to spoil the small sources. All expected fragments must appear, in any order, and other
// messages may stand beside them. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits and underscores.
struct Fault {
    const char* name;
    std::function<void(Sources&)> change;
    std::vector<std::string> expected;
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe the
// parameter; without it the output would show the struct's raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class CompileRefuses : public ::testing::TestWithParam<Fault> {};

// The mask is land everywhere, so a refusal comes from the edit and not from the coast.
TEST_P(CompileRefuses, NamesTheTableTheRowAndTheProblem) {
    const Fault& fault = GetParam();
    Sources s = Testing::smallSources();
    fault.change(s);
    ScenarioData data;
    std::vector<std::string> errors;
    EXPECT_FALSE(compileTexts(s, Testing::UniformLand(true), data, errors));
    const std::string all = joined(errors);
    for (const std::string& part : fault.expected) {
        EXPECT_NE(all.find(part), std::string::npos) << "missing '" << part << "' in\n" << all;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CompileRefuses,
    ::testing::Values(
        Fault{"unknown_province",
              [](Sources& s) { replaceIn(s, SourceFiles::castles, "\tsuruga\t", "\tsurugaX\t"); },
              {"castles.tsv:3 (sunpu): unknown province 'surugaX'"}},
        Fault{"unknown_castle_of_a_road",
              [](Sources& s) { replaceIn(s, SourceFiles::roads, "kiyosu\tsunpu", "kiyosu\tedo"); },
              {"roads.tsv:2 (kiyosu-edo): unknown castle 'edo'"}},
        Fault{"unknown_owner",
              [](Sources& s) { replaceIn(s, SourceFiles::castles, "\timagawa\t", "\thojo\t"); },
              {"castles.tsv:3 (sunpu): unknown nation 'hojo'"}},
        Fault{"duplicate_nation_id",
              [](Sources& s) { replaceIn(s, SourceFiles::nations, "2\timagawa", "58\timagawa"); },
              {"nations.tsv:3 (imagawa): duplicate nation id 58"}},
        Fault{"duplicate_castle_key",
              [](Sources& s) { replaceIn(s, SourceFiles::castles, "tachibana\t", "sunpu\t"); },
              {"castles.tsv:4 (sunpu): duplicate castle key"}},
        Fault{"duplicate_person_id",
              [](Sources& s) { s[SourceFiles::persons] += Testing::personRow(2, "oda", "kiyosu"); },
              {"persons.tsv:4", "duplicate person id 2"}},
        Fault{
            "option_out_of_range",
            [](Sources& s) { replaceIn(s, SourceFiles::castles, "\t500\t2\t50", "\t500\t7\t50"); },
            {"castles.tsv:4 (tachibana): column 'option' is 7, outside 0..3"}},
        Fault{"road_cost_beyond_the_search_limit",
              [](Sources& s) { replaceIn(s, SourceFiles::roads, "\t8\tsea", "\t11\tsea"); },
              {"roads.tsv:3", "column 'cost' is 11, outside 1..10"}},
        Fault{
            "ability_out_of_range",
            [](Sources& s) { replaceIn(s, SourceFiles::persons, "\t85\t80\t92", "\t101\t80\t92"); },
            {"persons.tsv:2 (1 織田信長): column 'power' is 101, outside 1..100"}},
        Fault{"not_a_number",
              [](Sources& s) { replaceIn(s, SourceFiles::nations, "\t3000\t", "\tmany\t"); },
              {"nations.tsv:2 (oda): column 'money' is not a whole number: 'many'"}},
        Fault{"relation_state_unknown",
              [](Sources& s) { replaceIn(s, SourceFiles::relations, "\tnone", "\tfriends"); },
              {"relations.tsv:2 (oda-imagawa): state must be"}},
        Fault{"head_dead_at_the_start",
              [](Sources& s) { replaceIn(s, SourceFiles::persons, "1519\t1561", "1519\t1560"); },
              {"nations.tsv:3 (imagawa): the head is dead at the start"}},
        Fault{"head_not_yet_born",
              [](Sources& s) { replaceIn(s, SourceFiles::persons, "1534\t1582", "1561\t1582"); },
              {"nations.tsv:2 (oda): the head is not yet born at the start"}},
        Fault{"unknown_head",
              [](Sources& s) { replaceIn(s, SourceFiles::nations, "織田\t1\t", "織田\t9\t"); },
              {"nations.tsv:2 (oda): unknown head 9"}},
        Fault{"no_first_choice_nation",
              [](Sources& s) { replaceIn(s, SourceFiles::nations, "58\toda", "3\toda"); },
              {"nations.tsv: no nation with id 58"}},
        Fault{"nation_without_castle",
              [](Sources& s) {
                  // The new nation needs a head that exists, so person 3 is added as well. That
                  // person stands in kiyosu, which belongs to oda, so hojo still holds no castle.
                  s[SourceFiles::nations] += "3\thojo\t北条\t3\t70\t6500\t250\n";
                  s[SourceFiles::persons] += Testing::personRow(3, "hojo", "kiyosu");
              },
              {"nations.tsv:4 (hojo): the nation holds no castle"}},
        Fault{"too_many_officers_in_a_castle",
              [](Sources& s) {
                  // Ids 10 to 17 add eight officers to person 1, who already stands in kiyosu.
                  // That makes nine, one more than a castle takes.
                  for (int id = 10; id < 18; ++id) {
                      s[SourceFiles::persons] += Testing::personRow(id, "oda", "kiyosu");
                  }
              },
              {"persons.tsv: 9 officers of nation 58 in 清洲城 at the start; at most 8"}},
        Fault{"officer_in_a_castle_of_another_nation",
              [](Sources& s) { s[SourceFiles::persons] += Testing::personRow(3, "oda", "sunpu"); },
              {"persons.tsv:4", "stands in 駿府館, which that nation does not hold"}},
        Fault{"unknown_parent",
              [](Sources& s) {
                  s[SourceFiles::persons] +=
                      Testing::personRow(3, "oda", "kiyosu", 1550, 1600, "99");
              },
              {"persons.tsv:4", "unknown parent 99"}},
        Fault{"heir_in_a_castle_without_owner",
              [](Sources& s) {
                  // The owner '-' means none. Oda still holds kiyosu, so it is not left without a
                  // castle. Person 3, born in 1555, is a son of person 1, the head of oda, and
                  // still a child at the start.
                  replaceIn(s, SourceFiles::castles, "\tchikuzen\toda\t", "\tchikuzen\t-\t");
                  s[SourceFiles::persons] +=
                      Testing::personRow(3, "oda", "tachibana", 1555, 1600, "1");
              },
              {"persons.tsv:4 (3 某某3): a head's son who is a child at the start stands in a "
               "castle without owner"}},
        Fault{"castle_unreachable_on_its_island",
              [](Sources& s) { replaceIn(s, SourceFiles::roads, "kiyosu\tsunpu\t4\tland\n", ""); },
              {"castles.tsv:3 (sunpu): no road on honshu joins it to kiyosu",
               "castles.tsv:3 (sunpu): no road or sea lane joins it to kiyosu"}},
        Fault{"land_road_across_the_sea",
              [](Sources& s) { replaceIn(s, SourceFiles::roads, "\t8\tsea", "\t8\tland"); },
              {"roads.tsv:3 (kiyosu-tachibana): a land road between two islands"}},
        Fault{"missing_column",
              [](Sources& s) { replaceIn(s, SourceFiles::roads, "\tkind\n", "\tsort\n"); },
              {"roads.tsv: missing column 'kind'"}},
        Fault{"unknown_faction",
              [](Sources& s) {
                  // The pattern takes in the castle before the dashes and the ability after them,
                  // so that the second of the three dashes, the faction, is the one replaced.
                  replaceIn(s, SourceFiles::persons, "kiyosu\t-\t-\t-\t85",
                            "kiyosu\t-\tikko\t-\t85");
              },
              {"persons.tsv:2 (1 織田信長): unknown faction 'ikko'"}},
        Fault{"header_field_missing",
              [](Sources& s) { replaceIn(s, SourceFiles::header, "endMonth\t1\n", ""); },
              {"header.tsv: missing field 'endMonth'"}}),
    [](const ::testing::TestParamInfo<Fault>& param) { return std::string(param.param.name); });

TEST(CompileSmallScenario, RefusesCastlesOffTheLand) {
    ScenarioData data;
    std::vector<std::string> errors;
    EXPECT_FALSE(compileTexts(Testing::smallSources(), Testing::UniformLand(false), data, errors));
    const std::string all = joined(errors);
    EXPECT_NE(all.find("castles.tsv:2 (kiyosu): its icon at"), std::string::npos) << all;
    EXPECT_NE(all.find("does not stand on land"), std::string::npos) << all;
}

}  // namespace
}  // namespace Zandrel::Vantora::ScenarioTool
