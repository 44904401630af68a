// The committed pictures of the strategic map agree with the map projection:
// the tiles cover the map space, the land mask has the documented scale, and
// the reference places land where the documented formula puts them, on land
// in both the mask and the picture.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <rapidjson/document.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Both folders hang off the VANTORA_SOURCE_ASSETS definition, so the tests read the files in the
// source tree whatever the working directory is. The tool folder is a sibling of the assets,
// reached through "..".
const std::string kToolDir = std::string(VANTORA_SOURCE_ASSETS) + "/../tools/map/";
const std::string kImageDir = std::string(VANTORA_SOURCE_ASSETS) + "/Image/map/";
constexpr int kTileCols = 2;
constexpr int kTileRows = 2;
// One mask pixel stands for a square of 8 by 8 map pixels, so a map coordinate divided by 8 gives
// its mask coordinate.
constexpr int kMaskScale = 8;
constexpr int kMaxTexture = 4096;

// Gives false for a file that cannot be opened, text that does not parse, or a top level that is
// not an object. Parse copies the strings into the document, so the temporary text may go out of
// scope.
bool readJson(const std::string& path, rapidjson::Document& doc) {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    doc.Parse(text.str().c_str());
    return !doc.HasParseError() && doc.IsObject();
}

struct Projection {
    int width = 0;
    int height = 0;
    double lon0 = 0, lat0 = 0, rotationDeg = 0, scale = 0, x0 = 0, y0 = 0;
};

struct MapPoint {
    double x;
    double y;
};

// A file that cannot be read leaves width and height at 0, which is what the tests check before
// they use the result. Once it is read, the named keys must exist; the two sizes must be integers,
// while GetDouble also takes whole numbers.
Projection loadProjection() {
    rapidjson::Document doc;
    Projection p;
    if (!readJson(kToolDir + "projection.json", doc)) return p;
    p.width = doc["map_width"].GetInt();
    p.height = doc["map_height"].GetInt();
    p.lon0 = doc["lon0"].GetDouble();
    p.lat0 = doc["lat0"].GetDouble();
    p.rotationDeg = doc["rotation_deg"].GetDouble();
    p.scale = doc["scale"].GetDouble();
    p.x0 = doc["x0"].GetDouble();
    p.y0 = doc["y0"].GetDouble();
    return p;
}

// The rotated spherical Mercator of tools/map/README.md.
MapPoint project(const Projection& p, double lat, double lon) {
    constexpr double d = std::numbers::pi / 180.0;
    // The Mercator ordinate is 0 at the equator, positive to the north and negative to the south,
    // and grows without limit towards the poles.
    const auto mercator = [](double latDeg) {
        return std::log(std::tan(std::numbers::pi / 4.0 + latDeg * d / 2.0));
    };
    // u runs east and v north from the reference point, both unscaled. At lat0, lon0 both are 0,
    // so that place lands exactly on x0, y0.
    const double u = (lon - p.lon0) * d;
    const double v = mercator(lat) - mercator(p.lat0);
    const double c = std::cos(p.rotationDeg * d);
    const double s = std::sin(p.rotationDeg * d);
    // Picture y grows downwards, hence the minus before v * c. With no rotation this is x0 + scale
    // * u and y0 - scale * v, so north is up; a positive angle turns the map clockwise in the
    // picture.
    return {p.x0 + p.scale * (u * c + v * s), p.y0 + p.scale * (u * s - v * c)};
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Loads a picture as 8-bit RGBA so pixels can be read directly.
Surface loadRgba(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    // RGBA32 names the byte order in memory, so red is the first byte on any machine and pixelAt
    // can index the channels. The conversion makes a new surface, and the loaded one is freed on
    // return. A failure at either step gives null.
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

SDL_Color pixelAt(const SDL_Surface* s, int x, int y) {
    // The pitch is a row's length in bytes and may be more than four times the width, so rows must
    // be stepped by it. Nothing checks x and y here; callers keep them inside the surface.
    const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    const Uint8* px = row + static_cast<size_t>(x) * 4;
    return SDL_Color{px[0], px[1], px[2], px[3]};
}

std::string tileName(int col, int row) {
    return kImageDir + "japan_" + std::to_string(col) + "_" + std::to_string(row) + ".png";
}

// The four tiles side by side: the colour at a map pixel.
class MapPicture {
public:
    // Call this once and before at(). Tiles are appended row by row, which is the order at()
    // relies on, and the tile size comes from the projection, not from the pictures;
    // TilesCoverTheMapAndFitATexture checks that the two agree.
    bool load(const Projection& p) {
        for (int r = 0; r < kTileRows; ++r) {
            for (int c = 0; c < kTileCols; ++c) {
                Surface tile = loadRgba(tileName(c, r));
                if (!tile) return false;
                tiles_.push_back(std::move(tile));
            }
        }
        tileW_ = p.width / kTileCols;
        tileH_ = p.height / kTileRows;
        return true;
    }
    // With tiles of 1000 by 1000, map pixel 1500, 200 falls in column 1, row 0: index 1 in the
    // list, at 500, 200 within that tile.
    SDL_Color at(int x, int y) const {
        const int c = x / tileW_;
        const int r = y / tileH_;
        return pixelAt(tiles_[static_cast<size_t>(r * kTileCols + c)].get(), x - c * tileW_,
                       y - r * tileH_);
    }

private:
    std::vector<Surface> tiles_;
    int tileW_ = 1;
    int tileH_ = 1;
};

// Land is drawn green to ochre, the sea blue.
bool looksLikeLand(SDL_Color c) {
    // Blue must be strictly the weakest channel, so greys, black and white do not count as land.
    return c.g > c.b && c.r > c.b;
}

bool maskIsLand(const SDL_Surface* mask, int i, int j) {
    // Red alone decides, because the mask holds only pure black and white, as
    // LandMaskIsPureBlackAndWhiteAtAnEighth demands.
    return pixelAt(mask, i, j).r == 255;
}

struct ReferencePlace {
    std::string name;
    double lat, lon, x, y;
    int posx, posy;
};

// GoogleTest finds this function by argument-dependent lookup and prints the place's name for the
// parameter instead of its raw bytes.
void PrintTo(const ReferencePlace& place, std::ostream* os) {
    *os << place.name;
}

std::vector<ReferencePlace> loadReferencePlaces() {
    std::vector<ReferencePlace> places;
    rapidjson::Document doc;
    if (!readJson(kToolDir + "reference_points.json", doc)) return places;
    for (const auto& p : doc["points"].GetArray()) {
        // The braces fill ReferencePlace by position, so this order must follow the order of its
        // fields.
        places.push_back({p["name"].GetString(), p["lat"].GetDouble(), p["lon"].GetDouble(),
                          p["x"].GetDouble(), p["y"].GetDouble(), p["posx"].GetInt(),
                          p["posy"].GetInt()});
    }
    return places;
}

class MapPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        projection_ = loadProjection();
        // A fatal failure in SetUp keeps the test body from running, so no test here works with an
        // empty projection.
        ASSERT_GT(projection_.width, 0) << "cannot read projection.json";
        ASSERT_GT(projection_.height, 0);
    }
    Projection projection_;
};

TEST_F(MapPictureTest, TilesCoverTheMapAndFitATexture) {
    for (int r = 0; r < kTileRows; ++r) {
        for (int c = 0; c < kTileCols; ++c) {
            SCOPED_TRACE(tileName(c, r));
            Surface tile = loadRgba(tileName(c, r));
            ASSERT_TRUE(tile) << IMG_GetError();
            // Multiplying up shows a remainder that dividing would hide: a map 8001 wide with
            // tiles of 4000 fails here, though 8001 / 2 is 4000.
            EXPECT_EQ(tile->w * kTileCols, projection_.width);
            EXPECT_EQ(tile->h * kTileRows, projection_.height);
            EXPECT_LE(tile->w, kMaxTexture);
            EXPECT_LE(tile->h, kMaxTexture);
        }
    }
}

TEST_F(MapPictureTest, MiniMapHasTheMapsShape) {
    Surface mini = loadRgba(kImageDir + "minimap.png");
    ASSERT_TRUE(mini) << IMG_GetError();
    // Cross-multiplying compares the two shapes in whole numbers, without rounding: 300 by 200
    // matches 6000 by 4000, as both products are 1200000.
    EXPECT_EQ(static_cast<long>(mini->w) * projection_.height,
              static_cast<long>(mini->h) * projection_.width);
    EXPECT_LE(mini->w, kMaxTexture);
}

TEST_F(MapPictureTest, LandMaskIsPureBlackAndWhiteAtAnEighth) {
    Surface mask = loadRgba(kToolDir + "landmask.png");
    ASSERT_TRUE(mask) << IMG_GetError();
    ASSERT_EQ(mask->w * kMaskScale, projection_.width);
    ASSERT_EQ(mask->h * kMaskScale, projection_.height);
    int land = 0;
    int other = 0;
    for (int j = 0; j < mask->h; ++j) {
        for (int i = 0; i < mask->w; ++i) {
            const SDL_Color c = pixelAt(mask.get(), i, j);
            const bool pure = c.r == c.g && c.g == c.b && (c.r == 0 || c.r == 255);
            if (!pure) {
                ADD_FAILURE() << "grey mask pixel at " << i << ", " << j;
                // Stops at the first grey pixel, since a wrongly scaled mask could otherwise
                // report a failure for nearly each of its pixels.
                return;
            }
            (c.r == 255 ? land : other) += 1;
        }
    }
    EXPECT_GT(land, 0);
    EXPECT_GT(other, land);  // Japan is narrow: most of the map is sea
}

// The game reads the mask from its packaged pictures: the same file.
TEST_F(MapPictureTest, ThePackagedLandMaskIsTheToolsMask) {
    const auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string tool = bytes(kToolDir + "landmask.png");
    // A file that cannot be opened reads as an empty string, so without this check two missing
    // files would compare as equal.
    ASSERT_FALSE(tool.empty());
    // Comparing inside EXPECT_TRUE keeps the bytes of both pictures out of the failure message.
    EXPECT_TRUE(tool == bytes(kImageDir + "landmask.png"));
}

// Well inside the mask's land the picture shows land; this catches a mask
// or a picture left behind when the other was redrawn.
TEST_F(MapPictureTest, PictureIsLandWhereTheMaskIsLand) {
    Surface mask = loadRgba(kToolDir + "landmask.png");
    ASSERT_TRUE(mask);
    MapPicture picture;
    ASSERT_TRUE(picture.load(projection_));
    int checked = 0;
    // The outermost ring of the mask is left out so that the 3 by 3 neighbourhood below stays
    // within it.
    for (int j = 1; j + 1 < mask->h; ++j) {
        for (int i = 1; i + 1 < mask->w; ++i) {
            // Only a mask pixel whose eight neighbours are land too is compared. Along the coast
            // one mask pixel can cover both land and sea of the picture.
            bool interior = true;
            for (int dj = -1; dj <= 1 && interior; ++dj) {
                for (int di = -1; di <= 1 && interior; ++di) {
                    interior = maskIsLand(mask.get(), i + di, j + dj);
                }
            }
            if (!interior) continue;
            ++checked;
            // Samples the middle of the square: mask pixel 10 covers map pixels 80 to 87 and is
            // looked up at 84.
            const int x = i * kMaskScale + kMaskScale / 2;
            const int y = j * kMaskScale + kMaskScale / 2;
            const SDL_Color c = picture.at(x, y);
            if (!looksLikeLand(c)) {
                ADD_FAILURE() << "map pixel " << x << ", " << y << " is not drawn as land";
                return;
            }
        }
    }
    // Without any interior land the loops would check nothing and the test would pass.
    EXPECT_GT(checked, 0);
}

class ReferencePlaceTest : public ::testing::TestWithParam<ReferencePlace> {};

TEST_P(ReferencePlaceTest, LiesWhereTheFormulaPutsItOnLand) {
    const ReferencePlace& place = GetParam();
    const Projection projection = loadProjection();
    ASSERT_GT(projection.width, 0);

    const MapPoint p = project(projection, place.lat, place.lon);
    EXPECT_NEAR(p.x, place.x, 0.01);
    EXPECT_NEAR(p.y, place.y, 0.01);
    // The stored integers come from the rounded position less a fixed offset: an x of 1234.6
    // rounds to 1235 and gives a posx of 1205.
    EXPECT_EQ(std::lround(p.x) - 30, place.posx);
    EXPECT_EQ(std::lround(p.y) - 35, place.posy);

    // Here the pixel that contains the point is wanted, so the position is rounded down: 1234.6
    // lies in pixel 1234, not 1235.
    const int x = static_cast<int>(std::floor(p.x));
    const int y = static_cast<int>(std::floor(p.y));
    // These must be fatal, because the mask and tile reads below do not check their bounds.
    ASSERT_GE(x, 0);
    ASSERT_GE(y, 0);
    ASSERT_LT(x, projection.width);
    ASSERT_LT(y, projection.height);

    Surface mask = loadRgba(kToolDir + "landmask.png");
    ASSERT_TRUE(mask);
    EXPECT_TRUE(maskIsLand(mask.get(), x / kMaskScale, y / kMaskScale));

    const int tileW = projection.width / kTileCols;
    const int tileH = projection.height / kTileRows;
    // Division picks the tile and the remainder the pixel within it, the same split as in
    // MapPicture::at, but only the one tile needed is loaded.
    Surface tile = loadRgba(tileName(x / tileW, y / tileH));
    ASSERT_TRUE(tile);
    EXPECT_TRUE(looksLikeLand(pixelAt(tile.get(), x % tileW, y % tileH)));
}

// The names from the JSON file become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Places, ReferencePlaceTest, ::testing::ValuesIn(loadReferencePlaces()),
                         [](const ::testing::TestParamInfo<ReferencePlace>& param) {
                             return param.param.name;
                         });

}  // namespace
