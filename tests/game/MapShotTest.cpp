// The map check picture: the packaged scenario's castles lie inside the map,
// and a drawn region is written at the size its scale gives, with each
// castle's dot in its owner's colour at the castle's centre.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "MapShot.h"
#include "eng/core/Diagnostics.h"
#include "eng/core/Ref.h"
#include "eng/platform/Files.h"
#include "eng/render/TextureCache.h"
#include "support/TempDir.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"

namespace Zandrel::Vantora {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface loadRgba(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

eng::Color4B pixelAt(const SDL_Surface* s, int x, int y) {
    const auto* px = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch +
                     static_cast<size_t>(x) * 4;
    return {px[0], px[1], px[2], px[3]};
}

class MapShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The search paths belong to the one Files instance the whole process shares, so they are
        // saved before useGameAssets and put back in TearDown for the tests that follow.
        savedPaths = eng::Files::instance().searchPaths();
        MapShot::useGameAssets();
        ASSERT_FALSE(folder.path().empty());
        std::string error;
        pipe = MapShot::loadScenario(error);
        ASSERT_TRUE(pipe) << error;
    }
    // This runs even when SetUp stopped at a fatal failure, so pipe may still be null. The
    // scenario is let go first and the pool drained after the cache is cleared, so that whatever
    // those steps autorelease goes too.
    void TearDown() override {
        pipe.reset();
        eng::TextureCache::instance().clear();
        eng::AutoreleasePool::instance().drain();
        eng::Files::instance().setSearchPaths(savedPaths);
    }

    std::vector<std::string> savedPaths;
    Zandrel::TestSupport::TempDir folder;
    eng::RefPtr<DatabasePipe> pipe;
};

TEST_F(MapShotTest, EveryCastleCentreLiesInsideTheMap) {
    const Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    ASSERT_GT(castles->getCount(), 0);
    for (int i = 0; i < castles->getCount(); ++i) {
        const Castle::Castle* c = castles->getCastle(static_cast<unsigned int>(i));
        const eng::Vec2 p = MapShot::castleCentre(c->getPosx(), c->getPosy());
        // The upper bounds are exclusive: a centre at exactly kMapWidth would already be one pixel
        // outside.
        EXPECT_TRUE(p.x >= 0.f && p.x < MapShot::kMapWidth && p.y >= 0.f &&
                    p.y < MapShot::kMapHeight)
            << c->getCastleName() << " at " << p.x << ", " << p.y;
    }
}

TEST_F(MapShotTest, WholeMapFitsTheDesignSizeAndBadViewsAreRefused) {
    float scale = 0.f;
    int w = 0, h = 0;
    std::string error;
    // A default View shows the whole map. At a scale of 0.3, 1920 by 1080 stands for 6400 by 3600
    // map pixels.
    ASSERT_TRUE(MapShot::layout(MapShot::View{}, scale, w, h, error)) << error;
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    EXPECT_FLOAT_EQ(scale, 0.3f);

    MapShot::View outside;
    // This region runs from 6000 to 6800 in x, past the map's right edge at 6400.
    outside.region = {6000.f, 0.f, 800.f, 100.f};
    EXPECT_FALSE(MapShot::layout(outside, scale, w, h, error));
    EXPECT_FALSE(error.empty());
    MapShot::View huge;
    // Four times the whole map would be 25600 by 14400 pixels, which layout turns down.
    huge.scale = 4.f;
    EXPECT_FALSE(MapShot::layout(huge, scale, w, h, error));
}

// A small region around the first castle: the picture has the region's size
// times the scale, and every castle whose dot lies well inside it shows its
// owner's colour at its centre (no other castle's dot comes near it).
TEST_F(MapShotTest, DrawnRegionShowsTheCastlesInTheirOwnersColours) {
    const Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    ASSERT_GT(castles->getCount(), 0);
    const Castle::Castle* first = castles->getCastle(0);
    const eng::Vec2 centre = MapShot::castleCentre(first->getPosx(), first->getPosy());
    MapShot::View view;
    // Rounding down starts the region on a whole map pixel. The first castle then lies just past
    // 200, 150 within it, which the scale brings to picture pixel 50, 37.
    view.region = {std::floor(centre.x) - 200.f, std::floor(centre.y) - 150.f, 400.f, 300.f};
    view.scale = 0.25f;  // dots without names
    const std::string out = folder.file("region.png");
    std::string error;
    ASSERT_TRUE(MapShot::drawMap(*pipe, view, out, error)) << error;

    Surface picture = loadRgba(out);
    ASSERT_TRUE(picture) << IMG_GetError();
    // 400 by 300 map pixels at 0.25 give 100 by 75.
    ASSERT_EQ(picture->w, 100);
    ASSERT_EQ(picture->h, 75);

    int checked = 0;
    for (int i = 0; i < castles->getCount(); ++i) {
        const Castle::Castle* c = castles->getCastle(static_cast<unsigned int>(i));
        const eng::Vec2 p = MapShot::castleCentre(c->getPosx(), c->getPosy());
        // A castle counts as alone when every other centre is more than 40 map pixels away, which
        // is 10 pixels in this picture. The castle itself is passed over by its index, as its
        // distance is 0.
        bool alone = true;
        for (int k = 0; k < castles->getCount() && alone; ++k) {
            const Castle::Castle* o = castles->getCastle(static_cast<unsigned int>(k));
            const eng::Vec2 q = MapShot::castleCentre(o->getPosx(), o->getPosy());
            alone = k == i || (q - p).length() > 40.f;
        }
        const int px = static_cast<int>(std::floor((p.x - view.region.minX()) * view.scale));
        const int py = static_cast<int>(std::floor((p.y - view.region.minY()) * view.scale));
        // The margin of four pixels drops dots at the border, and with them the castles outside
        // the region, whose coordinates come out negative or too large. It also keeps the pixel
        // read below within the picture.
        if (!alone || px < 4 || py < 4 || px >= picture->w - 4 || py >= picture->h - 4) continue;
        ++checked;
        const eng::Color4B want = MapShot::nationColor(c->getNationID());
        const eng::Color4B got = pixelAt(picture.get(), px, py);
        // Each colour channel may be off by 2; alpha is not compared.
        EXPECT_NEAR(got.r, want.r, 2) << c->getCastleName();
        EXPECT_NEAR(got.g, want.g, 2) << c->getCastleName();
        EXPECT_NEAR(got.b, want.b, 2) << c->getCastleName();
    }
    // Makes sure the loop compared at least one castle instead of skipping them all.
    EXPECT_GT(checked, 0);
}

TEST_F(MapShotTest, UnwritableFileIsAFailureWithAMessage) {
    MapShot::View view;
    view.region = {0.f, 0.f, 100.f, 100.f};
    view.scale = 0.1f;
    std::string error;
    // The capture has to exist before drawMap runs in order to hold the message that call reports.
    eng::DiagnosticCapture diagnostics;
    EXPECT_FALSE(MapShot::drawMap(*pipe, view, folder.file("no/such/folder/x.png"), error));
    EXPECT_FALSE(error.empty());
    // The expected text stops right after the path, without the closing quote, so the test does
    // not depend on how the message goes on.
    EXPECT_TRUE(diagnostics.contains("eng: cannot write \"" + folder.file("no/such/folder/x.png")))
        << diagnostics.text();
}

// The colours need no scenario, so this is a plain test without the fixture's loading.
TEST(MapShotColours, NationsGetDistinctColoursAndNoOwnerIsGrey) {
    const eng::Color4B none = MapShot::nationColor(0);
    EXPECT_EQ(none.r, none.g);
    EXPECT_EQ(none.g, none.b);
    // Checks ids 1 to 99 for not being grey and compares each with the next one, up to 100. Only
    // neighbouring ids are compared, so two nations further apart may share a colour without
    // failing here.
    for (int id = 1; id < 100; ++id) {
        const eng::Color4B c = MapShot::nationColor(id);
        EXPECT_FALSE(c.r == c.g && c.g == c.b) << id;
        EXPECT_NE(c, MapShot::nationColor(id + 1)) << id;
    }
}

}  // namespace
}  // namespace Zandrel::Vantora
