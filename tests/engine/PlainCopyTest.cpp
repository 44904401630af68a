// An unmirrored axis-aligned image is drawn with SDL's plain copy; the frame
// must be the one its rotating copy (at no angle) gives.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "eng/core/Ref.h"
#include "eng/render/Renderer.h"
#include "eng/render/Texture.h"
#include "support/Pixels.h"

namespace {

using eng::Affine;
using eng::Color4B;
using eng::Rect;

// A checked image; with `holes`, every third texel is half transparent.
eng::RefPtr<eng::Texture> checks(int w, int h, bool holes) {
    return textureOf(w, h, [&](int x, int y) {
        const bool on = ((x / 3) + (y / 3)) % 2 == 0;
        // Red and blue swap in squares of three texels, while green climbs by 4 a column to 156 at
        // x 39, so it fits a byte and no two columns look alike. A copy shifted or flipped
        // sideways by a single texel therefore changes the frame.
        return Color4B(on ? 240 : 30, static_cast<std::uint8_t>(x * 4), on ? 60 : 200,
                       holes && (x + y) % 3 == 0 ? 128 : 255);
    });
}

struct PlainCase {
    const char* name;
    // x and y place the image's lower left corner, with y counted upwards; scale applies to both
    // axes alike.
    float x, y, scale;
    Color4B tint;
    eng::Sampling sampling;
    bool holes;
};

class PlainCopy : public ::testing::TestWithParam<PlainCase> {
protected:
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

TEST_P(PlainCopy, GivesTheRotatingCopysFrame) {
    const PlainCase& c = GetParam();
    const auto image = checks(40, 30, c.holes);
    const auto frame = [&](bool rotating) {
        std::vector<std::uint8_t> out;
        auto r = eng::Renderer::createHeadless(200, 150);
        // An empty result stands for a missing renderer. The ASSERT below stops on it, since two
        // empty frames would compare equal.
        if (!r) return out;
        r->beginFrame();
        // The green lower half lies under the image, so translucent texels have a colour to blend
        // with that differs from the bare frame.
        r->fillRect(Affine::identity(), Rect(0.f, 0.f, 200.f, 75.f), {20, 120, 60, 255});
        const Rect source(0.f, 0.f, 40.f, 30.f), local(0.f, 0.f, 40.f, 30.f);
        eng::Affine world = Affine::translation(c.x, c.y);
        world.a = world.d = c.scale;
        if (rotating) {
            // What the renderer would hand SDL for this draw, as a rotating copy.
            SDL_Texture* t = image->sdlTexture(r->sdl());
            // Blending may be off only when neither the texels nor the tint let anything through;
            // a tint alpha of 150 takes the blending branch even for an opaque image.
            SDL_SetTextureBlendMode(
                t, image->opaque() && c.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, c.sampling == eng::Sampling::Nearest ? SDL_ScaleModeNearest
                                                                            : SDL_ScaleModeLinear);
            SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(t, c.tint.a);
            const SDL_Rect src{0, 0, 40, 30};
            // SDL counts y down from the top, so the upper edge is the frame height less the
            // image's top: unscaled at y 30 this is 150 - (30 + 30) = 90.
            const SDL_FRect dst{c.x, 150.f - (c.y + 30.f * c.scale), 40.f * c.scale,
                                30.f * c.scale};
            SDL_RenderCopyExF(r->sdl(), t, &src, &dst, 0.0, nullptr, SDL_FLIP_NONE);
        } else {
            r->drawTexture(*image, source, world, local, c.tint, c.sampling);
        }
        r->endFrame();
        return framePixels(*r);
    };
    const std::vector<std::uint8_t> plain = frame(false);
    ASSERT_FALSE(plain.empty());
    EXPECT_TRUE(plain == frame(true));
}

// The cases cover what could make the two copies round or blend apart: a fractional place, a tint
// with alpha, zoom under both samplings, and shrinking. The name becomes part of the test's name,
// so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Copies, PlainCopy,
    ::testing::Values(
        PlainCase{"unscaled", 20, 30, 1.f, {255, 255, 255, 255}, eng::Sampling::Linear, false},
        PlainCase{
            "fractional", 20.6f, 30.3f, 1.f, {255, 255, 255, 255}, eng::Sampling::Linear, false},
        PlainCase{
            "tintedTranslucent", 20, 30, 1.f, {200, 100, 255, 150}, eng::Sampling::Linear, true},
        PlainCase{"zoomedLinear", 15, 25, 1.3f, {255, 255, 255, 255}, eng::Sampling::Linear, false},
        PlainCase{"zoomedNearestWithHoles",
                  15,
                  25,
                  2.2f,
                  {255, 255, 255, 255},
                  eng::Sampling::Nearest,
                  true},
        PlainCase{"shrunk", 60, 40, 0.7f, {255, 200, 200, 255}, eng::Sampling::Linear, true}),
    [](const ::testing::TestParamInfo<PlainCase>& param) { return std::string(param.param.name); });

}  // namespace
