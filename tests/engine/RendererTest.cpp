/*
 * Draws into an offscreen renderer and reads single pixels back to check where shapes land and
 * what colour they get. The shared fixture opens a frame before each test; tests with several
 * cases begin a new one per case, so earlier drawing does not show through. Positions are design
 * units on a 1920 by 1080 area with y pointing up. The last two tests do without the fixture: one
 * draws the same texture with two renderers in turn, the other checks the letterbox arithmetic
 * alone.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <limits>

#include "eng/core/Diagnostics.h"
#include "eng/core/Ref.h"
#include "eng/render/Renderer.h"
#include "eng/render/Texture.h"
#include "support/Pixels.h"
#include "support/TempDir.h"

namespace {

using eng::Affine;
using eng::Color4B;
using eng::Rect;
using Zandrel::TestSupport::TempDir;

// A texture from a row-major list of RGBA pixels.
eng::RefPtr<eng::Texture> makeTexture(int w, int h, const std::vector<Color4B>& pixels) {
    // The list is read one row after another, so texel (x, y) is entry y * w + x and the list must
    // hold at least w * h colours.
    return textureOf(w, h, [&](int x, int y) { return pixels[static_cast<size_t>(y * w + x)]; });
}

::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 1) {
    return nearColour(actual, expected, tolerance);
}

// Gives its tests a renderer with a frame already begun, so they can draw at once. After a test
// the renderer goes first, and then the pool lets go of what was autoreleased.
class HeadlessRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        r = eng::Renderer::createHeadless();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use r
        // unchecked.
        ASSERT_TRUE(r);
        r->beginFrame();
    }
    void TearDown() override {
        r.reset();
        eng::AutoreleasePool::instance().drain();
    }
    std::unique_ptr<eng::Renderer> r;
    // What pixelAt gives where nothing has been drawn.
    const Color4B black{0, 0, 0, 255};
};

TEST_F(HeadlessRenderer, FillRectLandsWhereTheTransformPutsIt) {
    struct Case {
        Affine world;
        Rect local;
        eng::Vec2 inside;
        eng::Vec2 outside;
    };
    // The numbers are a, b, c, d and the translation: a point maps to (a*x + c*y + tx, b*x + d*y +
    // ty). Here a local 10 by 10 square covers 500 to 540 both ways, so 538 is inside and 545 is
    // outside.
    const Affine scaled{4.f, 0.f, 0.f, 4.f, 500.f, 500.f};
    // A point (x, y) goes to (1000 - y, 100 + x), so the 100 by 20 rectangle covers x 980 to 1000
    // and y 100 to 200. Turned the other way it would miss the probe at (990, 150).
    const Affine turned{0.f, 1.f, -1.f, 0.f, 1000.f, 100.f};  // 90 degrees counter-clockwise
    const Case cases[] = {
        {Affine::identity(), {100, 100, 200, 100}, {150, 150}, {150, 250}},
        {Affine::identity(), {100, 100, 200, 100}, {299, 199}, {301, 150}},
        {scaled, {0, 0, 10, 10}, {538, 538}, {545, 520}},
        {turned, {0, 0, 100, 20}, {990, 150}, {1010, 150}},
    };
    const Color4B red{255, 0, 0, 255};
    for (const Case& c : cases) {
        r->beginFrame();
        r->fillRect(c.world, c.local, red);
        EXPECT_TRUE(near(r->pixelAt(c.inside.x, c.inside.y), red))
            << c.inside.x << "," << c.inside.y;
        EXPECT_TRUE(near(r->pixelAt(c.outside.x, c.outside.y), black))
            << c.outside.x << "," << c.outside.y;
    }
}

TEST_F(HeadlessRenderer, DesignYPointsUp) {
    r->fillRect(Affine::identity(), {0, 0, 1920, 10}, {0, 255, 0, 255});
    r->endFrame();
    SDL_Surface* frame = r->readFrame();
    ASSERT_NE(frame, nullptr);
    // The band at design y 0..10 is the bottom rows of the image.
    const auto* bottom = static_cast<std::uint8_t*>(frame->pixels) + (frame->h - 1) * frame->pitch;
    const auto* top = static_cast<std::uint8_t*>(frame->pixels);
    // Byte 1 is the green channel of the row's first pixel: full in the green band, 0 in the black
    // at the top.
    EXPECT_EQ(bottom[1], 255);
    EXPECT_EQ(top[1], 0);
    SDL_FreeSurface(frame);
}

TEST_F(HeadlessRenderer, VertexColourModulatesTexture) {
    // A text's colour times its cascaded tint, drawn over a white glyph-free
    // area, must show the component-wise product.
    auto white = makeTexture(4, 4, std::vector<Color4B>(16, Color4B{255, 255, 255, 255}));
    ASSERT_TRUE(white);
    struct Case {
        Color4B tint;
        Color4B text;
    };
    const Case cases[] = {
        {{255, 255, 0, 255}, {255, 255, 255, 255}},  // yellow row over white text: yellow
        {{255, 255, 0, 255}, {255, 0, 0, 255}},      // yellow over red: stays red
        {{255, 255, 255, 255}, {0, 200, 0, 255}},     {{128, 128, 128, 255}, {200, 100, 50, 255}},
        {{255, 255, 255, 128}, {255, 255, 255, 255}},  // half opacity over black
    };
    for (const Case& c : cases) {
        r->beginFrame();
        // The tint and the text colour are multiplied channel by channel. For {128, 128, 128} and
        // {200, 100, 50} this gives about {100, 50, 25}.
        const Color4B drawn = eng::modulate(c.tint, c.text);
        r->drawTexture(*white, {0, 0, 4, 4}, Affine::identity(), {100, 100, 400, 400}, drawn);
        // Over black, blending leaves the colour times its alpha, and the frame itself stays
        // opaque: white at alpha 128 reads as about {128, 128, 128, 255}. The tolerance of 2
        // allows for the products being rounded at separate steps.
        const Color4B expected{eng::mul255(drawn.r, drawn.a), eng::mul255(drawn.g, drawn.a),
                               eng::mul255(drawn.b, drawn.a), 255};
        EXPECT_TRUE(near(r->pixelAt(300, 300), expected, 2));
    }
    // Two colours from one texture in one frame: each draw keeps its own.
    r->beginFrame();
    // The colour is set on the shared texture and not on the copy, so the second draw must not
    // recolour the first.
    r->drawTexture(*white, {0, 0, 4, 4}, Affine::identity(), {0, 0, 100, 100}, {255, 0, 0, 255});
    r->drawTexture(*white, {0, 0, 4, 4}, Affine::identity(), {200, 0, 100, 100}, {0, 0, 255, 255});
    EXPECT_TRUE(near(r->pixelAt(50, 50), {255, 0, 0, 255}));
    EXPECT_TRUE(near(r->pixelAt(250, 50), {0, 0, 255, 255}));
}

TEST_F(HeadlessRenderer, CopiesFarBeyondTheFrameAreSkipped) {
    // Scales of scales put a copy's ends beyond what whole pixels can hold,
    // or make them no number at all; such a copy draws nothing (and the
    // next one still draws).
    auto white = makeTexture(2, 2, std::vector<Color4B>(4, Color4B{255, 255, 255, 255}));
    ASSERT_TRUE(white);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first puts the far end at 1e10 * 100 = 1e12 and the second starts at -3e9, both beyond a
    // 32-bit int; the third has NaN for its x scale.
    const Affine transforms[] = {
        {1e10f, 0.f, 0.f, 1e10f, 0.f, 0.f},
        {1.f, 0.f, 0.f, 1.f, -3e9f, 0.f},
        {nan, 0.f, 0.f, 1.f, 0.f, 0.f},
    };
    for (const Affine& world : transforms) {
        r->beginFrame();
        r->drawTexture(*white, {0, 0, 2, 2}, world, {0, 0, 100, 100}, {255, 255, 255, 255});
        r->drawTexture(*white, {0, 0, 2, 2}, Affine::identity(), {0, 0, 10, 10}, {255, 0, 0, 255});
        EXPECT_TRUE(near(r->pixelAt(5, 5), {255, 0, 0, 255}));
        // A huge copy cut down to the frame would turn this point white, so black shows that it
        // was dropped whole.
        EXPECT_TRUE(near(r->pixelAt(500, 500), black));
    }
}

TEST_F(HeadlessRenderer, ClipStackNestsAndPops) {
    const Color4B green{0, 255, 0, 255};
    r->pushClip(Affine::identity(), {0, 0, 100, 100});
    // A new clip can only narrow the one below it. Its own area is 50 to 150, but with the first
    // at 0 to 100 what remains is 50 to 100: (75, 75) is drawn, while (25, 25) and (125, 125) are
    // each inside just one of the two.
    r->pushClip(Affine::translation(50, 50), {0, 0, 100, 100});  // meets the first at 50..100
    r->fillRect(Affine::identity(), {0, 0, 1920, 1080}, green);
    EXPECT_TRUE(near(r->pixelAt(75, 75), green));
    EXPECT_TRUE(near(r->pixelAt(25, 25), black));
    EXPECT_TRUE(near(r->pixelAt(125, 125), black));
    // Popping brings back the first clip as it was, so (25, 25) can be drawn again and (125, 125)
    // still cannot.
    r->popClip();
    const Color4B blue{0, 0, 255, 255};
    r->fillRect(Affine::identity(), {0, 0, 1920, 1080}, blue);
    EXPECT_TRUE(near(r->pixelAt(25, 25), blue));
    EXPECT_TRUE(near(r->pixelAt(125, 125), black));
    r->popClip();
    r->fillRect(Affine::identity(), {0, 0, 1920, 1080}, green);
    EXPECT_TRUE(near(r->pixelAt(1500, 900), green));
}

TEST_F(HeadlessRenderer, DisjointClipsDrawNothing) {
    r->pushClip(Affine::identity(), {0, 0, 100, 100});
    r->pushClip(Affine::identity(), {500, 500, 100, 100});
    // The two clips share no area, so even a rectangle as large as the frame counts as not
    // visible, and the fill leaves both clips' own areas black.
    EXPECT_FALSE(r->visible({0, 0, 1920, 1080}));
    r->fillRect(Affine::identity(), {0, 0, 1920, 1080}, {255, 0, 0, 255});
    EXPECT_TRUE(near(r->pixelAt(50, 50), black));
    EXPECT_TRUE(near(r->pixelAt(550, 550), black));
    // One pop per push; with both gone the frame itself is the limit, and x 3000 lies beyond its
    // 1920.
    r->popClip();
    r->popClip();
    EXPECT_TRUE(r->visible({0, 0, 10, 10}));
    EXPECT_FALSE(r->visible({3000, 0, 10, 10}));
}

TEST_F(HeadlessRenderer, RotatedTextureCoversItsTurnedRect) {
    auto white = makeTexture(2, 2, std::vector<Color4B>(4, Color4B{255, 255, 255, 255}));
    ASSERT_TRUE(white);
    const Affine turned{0.f, 1.f, -1.f, 0.f, 1000.f, 100.f};  // 90 degrees counter-clockwise
    // The 200 by 40 rectangle turns to cover x 960 to 1000 and y 100 to 300. The black probes lie
    // just past its right side, at x 1020, and past its upper end, at y 320.
    r->drawTexture(*white, {0, 0, 2, 2}, turned, {0, 0, 200, 40}, {0, 255, 0, 255});
    EXPECT_TRUE(near(r->pixelAt(980, 200), {0, 255, 0, 255}, 2));
    EXPECT_TRUE(near(r->pixelAt(1020, 200), black));
    EXPECT_TRUE(near(r->pixelAt(980, 320), black));
}

TEST_F(HeadlessRenderer, SamplingIsPerDrawAndDoesNotLeak) {
    // Two texels, black and white, stretched to 200 units: nearest gives a
    // hard edge in the middle, linear a ramp.
    auto tex = makeTexture(2, 1, {{0, 0, 0, 255}, {255, 255, 255, 255}});
    ASSERT_TRUE(tex);
    using S = eng::Sampling;
    // The scale mode is a setting of the SDL texture that lasts until it is changed, so both
    // orders are tried: neither draw may take on the other's sampling.
    const S orders[2][2] = {{S::Nearest, S::Linear}, {S::Linear, S::Nearest}};
    for (const auto& order : orders) {
        r->beginFrame();
        r->drawTexture(*tex, {0, 0, 2, 1}, Affine::identity(), {0, 0, 200, 100},
                       {255, 255, 255, 255}, order[0]);
        r->drawTexture(*tex, {0, 0, 2, 1}, Affine::identity(), {0, 200, 200, 100},
                       {255, 255, 255, 255}, order[1]);
        // The first draw fills y 0 to 100 and the second 200 to 300, so draw i is probed at 50 or
        // 250.
        for (int i = 0; i < 2; ++i) {
            const float y = i == 0 ? 50.f : 250.f;
            const Color4B left = r->pixelAt(80, y);
            if (order[i] == S::Nearest) {
                // The texels meet at x 100, so under nearest sampling 80 is fully black and 120
                // fully white.
                EXPECT_EQ(left.r, 0);
                EXPECT_EQ(r->pixelAt(120, y).r, 255);
            } else {
                // The texel centres lie at x 50 and 150, so linear sampling at 80 is 30 % of the
                // way to white, about 76. The wide bounds just tell a ramp from a hard edge.
                EXPECT_GT(left.r, 20);
                EXPECT_LT(left.r, 235);
            }
        }
    }
}

TEST_F(HeadlessRenderer, NineSliceKeepsCornersAndStretchesTheRest) {
    const Color4B R{255, 0, 0, 255}, G{0, 255, 0, 255}, B{0, 0, 255, 255};
    auto tex = makeTexture(3, 3, {R, G, R, G, B, G, R, G, R});
    ASSERT_TRUE(tex);
    // With insets of 1 the corners keep their one-unit size while the rest stretches to fill x 100
    // to 400 and y 100 to 300. That leaves edges 298 and 198 long and a blue middle between them.
    r->drawNineSlice(*tex, {0, 0, 3, 3}, {1, 1, 1, 1}, Affine::identity(), {100, 100, 300, 200},
                     {255, 255, 255, 255}, eng::Sampling::Nearest);
    struct Probe {
        float x, y;
        Color4B expected;
    };
    // The half-unit probes fall inside the one-unit corners and edges. Blue at x 102 shows that
    // the left edge has not been stretched across, and black at x 99 that nothing spills outside.
    const Probe probes[] = {
        {100.5f, 100.5f, R}, {399.5f, 299.5f, R}, {250, 100.5f, G}, {100.5f, 200, G},
        {250, 200, B},       {102, 200, B},       {99, 200, black},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(near(r->pixelAt(p.x, p.y), p.expected)) << p.x;
}

TEST_F(HeadlessRenderer, SegmentIsABandWithRoundCaps) {
    const Color4B grey{200, 200, 200, 255};
    // The 5 is the distance covered on either side of the line, not the full width: y 503.5 is
    // covered and 507 is not.
    r->drawSegment(Affine::identity(), {100, 500}, {300, 500}, 5.f, grey);
    struct Probe {
        float x, y;
        bool covered;
    };
    // The caps reach 5 past the ends, so x 303 is covered and 307 is not. The last probe is about
    // 5.3 from the end point (300, 500): a square cap would cover it, a round one does not.
    const Probe probes[] = {{200, 500, true}, {200, 503.5f, true}, {200, 507, false},
                            {303, 500, true}, {307, 500, false},   {97, 500, true},
                            {93, 500, false}, {303.5f, 504, false}};
    for (const Probe& p : probes)
        EXPECT_TRUE(near(r->pixelAt(p.x, p.y), p.covered ? grey : black, 40)) << p.x << "," << p.y;
}

TEST_F(HeadlessRenderer, RenderTargetKeepsDesignOrientation) {
    SDL_Texture* target = r->createTarget(100, 100);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(r->pushTarget(target));
    // While a target is pushed, the clip is that target's own area and drawing uses its
    // coordinates.
    EXPECT_EQ(r->currentClip(), Rect(0, 0, 100, 100));
    r->fillRect(Affine::identity(), {0, 0, 100, 50}, {255, 0, 0, 255});  // lower half
    // The target must be popped before it is drawn, so that the copy lands in the frame and not in
    // the target itself.
    r->popTarget();
    r->drawSdlTexture(target, {100, 100}, {0, 0, 100, 100}, Affine::translation(500, 500),
                      {0, 0, 100, 100}, {255, 255, 255, 255});
    // The red half was filled at the target's y 0 to 50, so after moving by 500 it must show at
    // 500 to 550. An image flipped on the way would show red at 575 instead.
    EXPECT_TRUE(near(r->pixelAt(550, 525), {255, 0, 0, 255}));
    EXPECT_TRUE(near(r->pixelAt(550, 575), black));  // transparent part of the target
    // The test owns the target and destroys it while the renderer is alive; SDL destroys a
    // renderer's textures along with it, so doing this later would be too late.
    SDL_DestroyTexture(target);
}

TEST_F(HeadlessRenderer, SavePngWritesAReadableImage) {
    TempDir tmp;
    r->fillRect(Affine::identity(), {0, 0, 960, 1080}, {10, 120, 250, 255});
    r->endFrame();
    const std::string path = tmp.path() + "frame.png";
    ASSERT_TRUE(r->savePng(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // Converting fixes the byte order to red, green, blue, alpha whatever format the loader chose,
    // which the byte reads below depend on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 1920);
    EXPECT_EQ(rgba->h, 1080);
    // Row 500, column 100, at four bytes a pixel. The fill ends at x 960, so column 100 is
    // coloured and column 1500 is black.
    const auto* left = static_cast<std::uint8_t*>(rgba->pixels) + 500 * rgba->pitch + 100 * 4;
    const auto* right = static_cast<std::uint8_t*>(rgba->pixels) + 500 * rgba->pitch + 1500 * 4;
    EXPECT_TRUE(near({left[0], left[1], left[2], left[3]}, {10, 120, 250, 255}));
    EXPECT_TRUE(near({right[0], right[1], right[2], right[3]}, black));
    SDL_FreeSurface(rgba);

    // The capture starts after the good write, so what it holds comes from the failing one.
    eng::DiagnosticCapture diagnostics;
    EXPECT_FALSE(r->savePng(tmp.path() + "no/such/folder/frame.png"));
    EXPECT_TRUE(
        diagnostics.contains("eng: cannot write \"" + tmp.path() + "no/such/folder/frame.png\""))
        << diagnostics.text();
}

TEST_F(HeadlessRenderer, HeadlessWindowPointsOnlyFlipY) {
    // The headless window has the design size, so no scaling takes place: the window's top left
    // (0, 0) is design (0, 1080).
    EXPECT_EQ(r->windowToDesign(0, 0), eng::Vec2(0, 1080));
    EXPECT_EQ(r->windowToDesign(1920, 1080), eng::Vec2(1920, 0));
    EXPECT_EQ(r->window(), nullptr);
}

TEST(TextureUpload, SurvivesTheRendererThatFirstDrewIt) {
    auto tex = makeTexture(2, 2, std::vector<Color4B>(4, Color4B{0, 200, 0, 255}));
    ASSERT_TRUE(tex);
    for (int round = 0; round < 2; ++round) {
        // The renderer dies at the end of the round while the texture lives on. An SDL texture
        // belongs to the renderer that made it, so the second round cannot draw with the first
        // round's upload.
        auto r = eng::Renderer::createHeadless(100, 100);
        ASSERT_TRUE(r);
        r->beginFrame();
        r->drawTexture(*tex, {0, 0, 2, 2}, Affine::identity(), {0, 0, 100, 100},
                       {255, 255, 255, 255});
        EXPECT_TRUE(near(r->pixelAt(50, 50), {0, 200, 0, 255})) << "round " << round;
    }
    eng::AutoreleasePool::instance().drain();
}

TEST(ShowAll, ViewportKeepsAspectWithBars) {
    struct Case {
        float w, h;
        eng::Viewport expected;
    };
    // The scale is the smaller of width / 1920 and height / 1080, and the space left over is split
    // evenly. For 1280 by 1024 the scale is 2/3, the picture is 720 high and the bars are (1024 -
    // 720) / 2 = 152; for 2560 by 1080 it is 1, with side bars of 320.
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080, 1}},
        {960, 540, {0, 0, 960, 540, 0.5f}},
        {1280, 1024, {0, 152, 1280, 720, 2.f / 3.f}},
        {2560, 1080, {320, 0, 1920, 1080, 1}},
    };
    for (const Case& c : cases) {
        const eng::Viewport v = eng::Renderer::showAll(c.w, c.h);
        EXPECT_NEAR(v.x, c.expected.x, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(v.y, c.expected.y, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(v.width, c.expected.width, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(v.height, c.expected.height, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(v.scale, c.expected.scale, 1e-5) << c.w << "x" << c.h;
    }
}

}  // namespace
