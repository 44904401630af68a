/*
 * Checks the conventions of the engine's affine, colour and rectangle maths on small numeric
 * cases. Transforms are judged by where they send a point or a rectangle, colours by their channel
 * products, and rectangles by their exact origin and size. The tests share no state, so they can
 * run in any order.
 */
#include <gtest/gtest.h>

#include "eng/core/Math.h"

namespace {

TEST(Affine, ComposeAppliesRightOperandFirstAndInverts) {
    const eng::Affine scale{2.f, 0.f, 0.f, 3.f, 0.f, 0.f};
    const eng::Affine move = eng::Affine::translation(10.f, 20.f);
    const eng::Affine both = move * scale;  // scale, then move
    // Scaling first takes (1, 1) to (2, 3), and the move then gives (12, 23). Applied the other
    // way round, the result would be (22, 63).
    const eng::Vec2 p = both.apply({1.f, 1.f});
    EXPECT_FLOAT_EQ(p.x, 12.f);
    EXPECT_FLOAT_EQ(p.y, 23.f);
    const eng::Vec2 back = both.inverse().apply(p);
    EXPECT_NEAR(back.x, 1.f, 1e-5f);
    EXPECT_NEAR(back.y, 1.f, 1e-5f);
}

TEST(Color, ModulateMultipliesChannels) {
    struct Case {
        eng::Color4B tint, text, expected;
    };
    const Case cases[] = {
        {{255, 255, 0}, {255, 255, 255}, {255, 255, 0}},  // yellow over white shows yellow
        {{255, 255, 0}, {255, 0, 0}, {255, 0, 0}},        // yellow over red stays red
        {{255, 255, 255, 128}, {10, 20, 30, 255}, {10, 20, 30, 128}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eng::modulate(c.tint, c.text), c.expected);
}

TEST(Rect, IntersectionOfDisjointRectsIsEmpty) {
    const eng::Rect a{0, 0, 10, 10};
    const eng::Rect b{20, 20, 5, 5};
    EXPECT_FALSE(a.intersects(b));
    // Only the size of an empty intersection is checked; its origin is left open.
    EXPECT_EQ(a.intersection(b).size, eng::Size(0, 0));
    EXPECT_EQ(a.intersection({5, 5, 10, 10}), eng::Rect(5, 5, 5, 5));
}

}  // namespace

namespace {

TEST(Affine, RectBoundsCoverEveryCornerAfterRotation) {
    // A quarter turn about the origin maps (x, y) to (y, -x).
    const eng::Affine quarter{0.f, -1.f, 1.f, 0.f, 0.f, 0.f};
    // The source spans x 10 to 40 and y 20 to 60, so (y, -x) spans x 20 to 60 and y -40 to -10.
    const eng::Rect r = quarter.applyToRect({10.f, 20.f, 30.f, 40.f});
    EXPECT_NEAR(r.minX(), 20.f, 1e-5f);
    EXPECT_NEAR(r.maxX(), 60.f, 1e-5f);
    EXPECT_NEAR(r.minY(), -40.f, 1e-5f);
    EXPECT_NEAR(r.maxY(), -10.f, 1e-5f);
}

}  // namespace

namespace {

TEST(Rect, UnionHoldsBothRectangles) {
    struct Case {
        eng::Rect a, b, expected;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {0, 0, 15, 15}},     // overlapping
        {{0, 0, 10, 10}, {-20, 30, 5, 5}, {-20, 0, 30, 35}},  // apart
        {{0, 0, 10, 10}, {2, 2, 3, 3}, {0, 0, 10, 10}},       // one inside the other
    };
    for (const auto& c : cases) {
        // Both orders are checked because the union must not depend on which rectangle comes
        // first.
        EXPECT_EQ(c.a.unionWith(c.b), c.expected);
        EXPECT_EQ(c.b.unionWith(c.a), c.expected);
    }
}

}  // namespace
