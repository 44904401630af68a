// An image without transparency is copied rather than blended when it is
// drawn opaque; the frame must be the one blending gives.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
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

// A gradient image; alpha 255 everywhere unless `hole` leaves one texel clear.
eng::RefPtr<eng::Texture> gradient(int w, int h, bool hole) {
    // Red varies along x, green along y and blue along both, so a shifted or differently filtered
    // copy changes the bytes. The products stay below 255: for w = 90 the last column gives 89 *
    // 255 / 90 = 252.
    return textureOf(w, h, [&](int x, int y) {
        return Color4B(
            static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h),
            static_cast<std::uint8_t>((x + y) % 256), hole && x == 0 && y == 0 ? 0 : 255);
    });
}

TEST(OpaqueImage, IsKnownFromItsPixels) {
    EXPECT_TRUE(gradient(8, 8, false)->opaque());
    // One clear texel out of 64 is enough to make the image count as not opaque.
    EXPECT_FALSE(gradient(8, 8, true)->opaque());
    eng::AutoreleasePool::instance().drain();
}

// One way of drawing the image; the name labels the test and its failure message.
struct CopyCase {
    const char* name;
    float scale;
    float rotation;  // degrees, clockwise
    Color4B tint;
    eng::Sampling sampling;
};

class OpaqueCopy : public ::testing::TestWithParam<CopyCase> {
protected:
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

TEST_P(OpaqueCopy, GivesTheBlendedFrame) {
    const CopyCase& c = GetParam();
    const auto image = gradient(90, 70, false);
    ASSERT_TRUE(image->opaque());
    // Renders the same scene by either path, with only the draw call differing. A renderer that
    // cannot be created gives an empty result.
    const auto frame = [&](bool blended) {
        auto r = eng::Renderer::createHeadless(320, 240);
        std::vector<std::uint8_t> out;
        if (!r) return out;
        r->beginFrame();
        // The coloured background shows through wherever the image is blended, so a wrong copy
        // would stand out.
        r->fillRect(Affine::identity(), Rect(0.f, 0.f, 320.f, 240.f), {30, 90, 160, 255});
        const double rad = static_cast<double>(c.rotation) * 3.14159265358979 / 180.0;
        const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
        // Clockwise with y up: at 30 degrees and scale 1, local +x maps to about (0.87, -0.5). The
        // image's origin lands at (60, 50).
        const Affine world{cs * c.scale, -sn * c.scale, sn * c.scale, cs * c.scale, 60.f, 50.f};
        const Rect source(0.f, 0.f, 90.f, 70.f), local(0.f, 0.f, 90.f, 70.f);
        if (blended) {
            SDL_Texture* t = image->sdlTexture(r->sdl());
            // The reference frame sets blending on the SDL texture itself and bypasses
            // drawTexture, which picks its own way to draw.
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            r->drawSdlTexture(t, image->size(), source, world, local, c.tint, c.sampling);
        } else {
            r->drawTexture(*image, source, world, local, c.tint, c.sampling);
        }
        r->endFrame();
        return framePixels(*r);
    };
    const std::vector<std::uint8_t> copied = frame(false);
    const std::vector<std::uint8_t> blended = frame(true);
    // Two empty results would compare equal, so the test must first know that a frame was made.
    ASSERT_FALSE(copied.empty());
    // The comparison is byte for byte, with no tolerance.
    EXPECT_TRUE(copied == blended) << c.name;
}

// The translucent row has a tint alpha of 128, so copying it would show the image at full
// strength. GoogleTest needs the names to be unique and made of letters, digits or underscores, as
// they become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Draws, OpaqueCopy,
    ::testing::Values(
        CopyCase{"unscaled", 1.f, 0.f, {255, 255, 255, 255}, eng::Sampling::Linear},
        CopyCase{"tinted", 1.f, 0.f, {200, 120, 255, 255}, eng::Sampling::Linear},
        CopyCase{"zoomedLinear", 1.3f, 0.f, {255, 255, 255, 255}, eng::Sampling::Linear},
        CopyCase{"shrunkNearest", 0.8f, 0.f, {255, 255, 255, 255}, eng::Sampling::Nearest},
        CopyCase{"translucent", 1.2f, 0.f, {255, 255, 255, 128}, eng::Sampling::Linear},
        CopyCase{"rotated", 1.f, 30.f, {255, 255, 255, 255}, eng::Sampling::Linear}),
    [](const ::testing::TestParamInfo<CopyCase>& param) { return std::string(param.param.name); });

}  // namespace
