// An opaque axis-aligned fill is drawn as a rectangle fill when it can be;
// the frame must be the one the two triangles of the general path give.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "eng/render/Renderer.h"
#include "support/Pixels.h"

namespace {

using eng::Affine;
using eng::Color4B;
using eng::Rect;
using eng::Vec2;

// One rectangle to draw by both paths. world maps local to the frame, so a case can place its
// edges on whole pixels, between them, mirrored or beyond the frame.
struct FillCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and free of
    // spaces and punctuation.
    const char* name;
    Affine world;
    Rect local;
    Color4B colour;
    bool clipped;  // under a clip from (35.3, 20.6) to (180, 140)
};

// Draws the case by one of the two paths, with everything else the same, and returns the pixels.
// The result is empty if no renderer could be created.
std::vector<std::uint8_t> frameOf(const FillCase& c, bool asTriangles) {
    std::vector<std::uint8_t> out;
    auto r = eng::Renderer::createHeadless(240, 180);
    if (!r) return out;
    r->beginFrame();
    // Fills half of the 180 rows, so that a case can lie over two different backgrounds and
    // blending differences show.
    r->fillRect(Affine::identity(), Rect(0.f, 0.f, 240.f, 90.f), {20, 120, 60, 255});
    if (c.clipped) r->pushClip(Affine::identity(), Rect(35.3f, 20.6f, 144.7f, 119.4f));
    if (asTriangles) {
        const Rect& l = c.local;
        // The corners in order round the rectangle. The triangles a, b, d and a, d, e share the
        // diagonal from a to d and together cover it once.
        const Vec2 a{l.minX(), l.minY()}, b{l.maxX(), l.minY()}, d{l.maxX(), l.maxY()},
            e{l.minX(), l.maxY()};
        r->drawTriangles(c.world, {a, b, d, a, d, e}, c.colour);
    } else {
        r->fillRect(c.world, c.local, c.colour);
    }
    if (c.clipped) r->popClip();
    r->endFrame();
    return framePixels(*r);
}

class OpaqueFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(OpaqueFill, CoversThePixelsOfItsTriangles) {
    const std::vector<std::uint8_t> fill = frameOf(GetParam(), false);
    const std::vector<std::uint8_t> triangles = frameOf(GetParam(), true);
    // Without a renderer both frames would be empty and compare as equal, so this keeps the test
    // from passing on nothing.
    ASSERT_FALSE(fill.empty());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < fill.size() && i < triangles.size(); ++i)
        differ += fill[i] != triangles[i];
    EXPECT_EQ(differ, 0u);
}

const Color4B kOpaque{230, 40, 90, 255};

// The "whole" cases end on pixel borders: scaledWhole runs in x from 2 * 3 + 10 = 16 to 2 * 43 +
// 10 = 96 and in y from 12 to 57. The others test the rounding: nearCentres puts its left edge at
// 20.5, exactly on a pixel centre, and thinnerThanAPixel spans 50.2 to 50.4, which contains no
// centre. The translucent case has alpha 128, so it is not an opaque fill, yet must match as well.
INSTANTIATE_TEST_SUITE_P(
    Fills, OpaqueFill,
    ::testing::Values(
        FillCase{"whole", Affine::translation(20, 30), {0, 0, 100, 50}, kOpaque, false},
        FillCase{"nearlyWhole",
                 Affine::translation(20.0001f, 29.9999f),
                 {0, 0, 100, 50},
                 kOpaque,
                 false},
        FillCase{"nearlyWholeBelow",
                 Affine::translation(19.9999f, 30.0001f),
                 {0, 0, 100, 50},
                 kOpaque,
                 false},
        FillCase{"scaledWhole", {2.f, 0, 0, 1.5f, 10.f, 6.f}, {3, 4, 40, 30}, kOpaque, false},
        FillCase{"mirroredWhole", {-1.f, 0, 0, -1.f, 200.f, 170.f}, {0, 0, 60, 40}, kOpaque, false},
        FillCase{
            "wholeOffTheFrame", Affine::translation(-30.f, 150.f), {0, 0, 100, 50}, kOpaque, false},
        FillCase{"fractions",
                 Affine::translation(20.3f, 30.7f),
                 {0.2f, 0.9f, 99.3f, 50.6f},
                 kOpaque,
                 false},
        FillCase{
            "nearCentres", Affine::translation(20.5f, 30.495f), {0, 0, 100, 50}, kOpaque, false},
        FillCase{"scaled", {2.f, 0, 0, 1.5f, 10.25f, 5.75f}, {3, 4, 40.1f, 30.2f}, kOpaque, false},
        FillCase{"mirrored", {-1.f, 0, 0, -1.f, 200.4f, 170.2f}, {0, 0, 60, 40}, kOpaque, false},
        FillCase{
            "offTheFrame", Affine::translation(-30.6f, 150.2f), {0, 0, 100, 50}, kOpaque, false},
        FillCase{"thinnerThanAPixel",
                 Affine::translation(50.2f, 60.f),
                 {0, 0, 0.2f, 30},
                 kOpaque,
                 false},
        FillCase{"underAClip", Affine::translation(10.4f, 10.6f), {0, 0, 200, 150}, kOpaque, true},
        FillCase{"translucent",
                 Affine::translation(20.3f, 30.7f),
                 {0, 0, 100, 50},
                 {230, 40, 90, 128},
                 false}),
    [](const ::testing::TestParamInfo<FillCase>& param) { return std::string(param.param.name); });

}  // namespace
