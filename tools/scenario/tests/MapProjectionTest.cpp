/*
 * Checks the map projection and the land mask against files of the map tools and against tiny
 * inputs made by hand. The projection turns latitude and longitude into map pixels, and the mask
 * tells whether such a pixel is land, so the test of towns and seas needs both loaded and their
 * sizes in step. A failed load stops the test at once, since its later checks rest on the loaded
 * data.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "Compiler.h"
#include "MapProjection.h"

namespace Zandrel::Vantora::ScenarioTool {
namespace {

std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(MapProjection, AgreesWithTheMapToolsReferencePlaces) {
    MapProjection projection;
    std::string error;
    ASSERT_TRUE(projection.load(VANTORA_MAP_PROJECTION, error)) << error;
    rapidjson::Document doc;
    doc.Parse(readText(VANTORA_MAP_REFERENCE_POINTS).c_str());
    // A missing file reads as an empty text, which does not parse to an object, so the test stops
    // here before any member is looked up.
    ASSERT_TRUE(doc.IsObject() && doc.HasMember("points") && doc["points"].IsArray());
    const auto& points = doc["points"].GetArray();
    ASSERT_GT(points.Size(), 0u);
    for (const auto& p : points) {
        const std::string name = p["name"].GetString();
        const MapPoint at = projection.project(p["lat"].GetDouble(), p["lon"].GetDouble());
        EXPECT_NEAR(at.x, p["x"].GetDouble(), 0.01) << name;
        EXPECT_NEAR(at.y, p["y"].GetDouble(), 0.01) << name;
        EXPECT_EQ(std::lround(at.x) - 30, p["posx"].GetInt()) << name;
        EXPECT_EQ(std::lround(at.y) - 35, p["posy"].GetInt()) << name;
    }
}

TEST(MapProjection, RefusesAFileWithoutItsParameters) {
    MapProjection projection;
    std::string error;
    EXPECT_FALSE(projection.parse("{\"lon0\": 136.0}", error));
    EXPECT_NE(error.find("lat0"), std::string::npos);
    EXPECT_FALSE(projection.parse("not json", error));
}

TEST(LandMask, ReadsTheMapToolsMask) {
    MaskImage mask;
    std::string error;
    ASSERT_TRUE(mask.load(VANTORA_MAP_LAND_MASK, error)) << error;
    MapProjection projection;
    ASSERT_TRUE(projection.load(VANTORA_MAP_PROJECTION, error)) << error;
    // One mask cell covers 8 by 8 map pixels, so a map 6400 wide needs a mask 800 wide.
    EXPECT_EQ(mask.getWidth() * 8, projection.getMapWidth());
    EXPECT_EQ(mask.getHeight() * 8, projection.getMapHeight());
    const MaskLand land(mask, projection.getMapWidth());
    struct Place {
        const char* name;
        double lat;
        double lon;
        bool onLand;
    };
    // Inland towns and open sea.
    const Place places[] = {
        {"Matsumoto", 36.238, 137.969, true},        {"Kofu", 35.662, 138.568, true},
        {"Yamagata", 38.255, 140.340, true},         {"Hitoyoshi", 32.210, 130.760, true},
        {"Pacific off Shikoku", 32.5, 134.5, false}, {"Sea of Japan", 38.5, 136.5, false},
        {"Genkai Sea", 34.0, 130.0, false},
    };
    for (const Place& p : places) {
        const MapPoint at = projection.project(p.lat, p.lon);
        EXPECT_EQ(land.isLand(at.x, at.y), p.onLand) << p.name;
    }
}

TEST(LandMask, RefusesWhatIsNotAGreyPng) {
    MaskImage mask;
    std::string error;
    EXPECT_FALSE(mask.decode(std::vector<std::uint8_t>{1, 2, 3}, error));
    EXPECT_NE(error.find("PNG"), std::string::npos);
}

TEST(LandMask, LooksUpTheCellOfAMapPoint) {
    MaskImage mask;
    // 2 by 2 cells, land only in the lower right one.
    mask.assign(2, 2, {0, 0, 0, 255});
    // Two cells across 16 pixels make each cell 8 wide: 7.9 falls in the first and 8.0 in the
    // second. A point at 16.0 would need a third column, which does not exist, and has to count as
    // sea.
    const MaskLand land(mask, 16);
    EXPECT_FALSE(land.isLand(7.9, 7.9));
    EXPECT_TRUE(land.isLand(8.0, 8.0));
    EXPECT_TRUE(land.isLand(15.9, 15.9));
    EXPECT_FALSE(land.isLand(16.0, 8.0));
    EXPECT_FALSE(land.isLand(-1.0, 9.0));
}

}  // namespace
}  // namespace Zandrel::Vantora::ScenarioTool
