/*
 * Checks a grid of land and water cells that decides whether a map point is on land and whether a
 * line between two points runs mostly over water, and the function that cuts such a line into
 * dashes. The mask is either filled by hand through assign or loaded from a picture, and a failed
 * attempt leaves it unloaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/core/Diagnostics.h"
#include "lib/LandMask.h"
#include "support/TempDir.h"

namespace {

using Zandrel::Lib::LandMask;
namespace SeaLane = Zandrel::Lib::SeaLane;

// A mask of 4 by 2 cells of 1600 map pixels: land in the left half of the
// upper row and in the whole lower row but its right cell.
LandMask fixture() {
    LandMask mask;
    // Cells are listed row by row from the top, each row from the left.
    mask.assign(4, 2, {1, 1, 0, 0, 1, 1, 1, 0});
    return mask;
}

TEST(LandMask, LooksUpTheCellOfAMapPoint) {
    const LandMask mask = fixture();
    ASSERT_TRUE(mask.isLoaded());
    struct Case {
        eng::Vec2 at;
        bool land;
    };
    // A cell covers its lower edge but not its upper one: 3199 falls in column 1 and is land, 3200
    // in column 2 and is water. Points outside the grid, and points that are not a number, count
    // as not land.
    const Case cases[] = {
        {{0.f, 0.f}, true},       {{3199.f, 1599.f}, true},  {{3200.f, 0.f}, false},
        {{4000.f, 2000.f}, true}, {{4800.f, 2000.f}, false}, {{-1.f, 10.f}, false},
        {{10.f, 3200.f}, false},  {{NAN, 10.f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mask.isLand(c.at), c.land) << c.at.x << "," << c.at.y;
}

TEST(LandMask, ALineMostlyOverWaterIsASeaLane) {
    const LandMask mask = fixture();
    struct Case {
        const char* what;
        eng::Vec2 from, to;
        bool sea;
    };
    // At y 800 the land ends at x 3200. The third line has 800 of its 2000 pixels over water and
    // stays a road, while the fourth has 1200 of 1600. A line without length is judged by its
    // single point.
    const Case cases[] = {
        {"all on land", {100.f, 100.f}, {3000.f, 2500.f}, false},
        {"all at sea", {3300.f, 100.f}, {6300.f, 1500.f}, true},
        {"a quarter at sea", {2000.f, 800.f}, {4000.f, 800.f}, false},
        {"three quarters at sea", {2800.f, 800.f}, {4400.f, 800.f}, true},
        {"one point", {3300.f, 100.f}, {3300.f, 100.f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mask.isSeaLane(c.from, c.to), c.sea) << c.what;
    // Without a mask every road is a road.
    EXPECT_FALSE(LandMask().isSeaLane({3300.f, 100.f}, {6300.f, 1500.f}));
}

TEST(LandMask, AMissingOrDamagedPictureIsReportedAndLeavesNoMask) {
    Zandrel::TestSupport::TempDir dir;
    dir.write("damaged.png", std::string("not a picture"));
    for (const std::string& path : {dir.file("missing.png"), dir.file("damaged.png")}) {
        // The capture must exist before the load, or the message would be missed.
        eng::DiagnosticCapture capture;
        LandMask mask;
        EXPECT_FALSE(mask.load(path));
        EXPECT_FALSE(mask.isLoaded());
        EXPECT_TRUE(capture.contains("land mask: cannot read")) << capture.text();
    }
    // Cells that do not fill the size give no mask.
    LandMask wrong;
    wrong.assign(4, 2, {1, 1, 1});
    EXPECT_FALSE(wrong.isLoaded());
}

TEST(SeaLaneDashes, DashesAndGapsAlongTheLineTheLastCutAtItsEnd) {
    struct Case {
        eng::Vec2 from, to;
        std::vector<std::pair<float, float>> along;  // distances from `from`
    };
    // A dash of 22 and a gap of 14 repeat every 36 pixels, so dashes start at 0, 36 and 72. On the
    // line of 80 the third would end at 94 and is cut at 80. A line without length has no dashes.
    const Case cases[] = {
        {{0.f, 0.f}, {100.f, 0.f}, {{0.f, 22.f}, {36.f, 58.f}, {72.f, 94.f}}},
        {{0.f, 0.f}, {0.f, 80.f}, {{0.f, 22.f}, {36.f, 58.f}, {72.f, 80.f}}},
        {{5.f, 5.f}, {5.f, 5.f}, {}},
    };
    for (const Case& c : cases) {
        const auto dashes = SeaLane::dashes(c.from, c.to, 22.f, 14.f);
        ASSERT_EQ(dashes.size(), c.along.size());
        for (std::size_t i = 0; i < dashes.size(); ++i) {
            EXPECT_NEAR((dashes[i].first - c.from).length(), c.along[i].first, 1e-3f);
            EXPECT_NEAR((dashes[i].second - c.from).length(), c.along[i].second, 1e-3f);
        }
    }
}

}  // namespace
