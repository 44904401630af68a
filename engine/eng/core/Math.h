/*
 * Value types for 2D geometry and colour: points, sizes, rectangles, 8-bit colours and affine
 * transforms. Operations return new values, apart from the compound assignments on Vec2.
 * Rectangles are stored as origin and size, with their edges derived on demand, and transforms map
 * them by way of their corners. Equality is exact, also for floats.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

// Design coordinates: x to the right, y up, in units of the 1920x1080 design area.
struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    // All four edges are inclusive, so a point on the border shared by two adjacent rectangles
    // lies in both.
    constexpr bool contains(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Touching counts as meeting: spans 0..10 and 10..20 intersect, although their intersection
    // has width 0.
    constexpr bool intersects(const Rect& o) const {
        return !(o.minX() > maxX() || o.maxX() < minX() || o.minY() > maxY() || o.maxY() < minY());
    }
    // The overlap of two rectangles (empty size when they do not meet).
    Rect intersection(const Rect& o) const {
        const float x0 = std::max(minX(), o.minX());
        const float y0 = std::max(minY(), o.minY());
        const float x1 = std::min(maxX(), o.maxX());
        const float y1 = std::min(maxY(), o.maxY());
        // Each axis is clamped separately. Spans 0..10 and 15..25 give x0 = 15 and x1 = 10, so the
        // width becomes 0 instead of -5, while the height may still be positive.
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    // The smallest rectangle holding both.
    Rect unionWith(const Rect& o) const {
        // An empty rectangle still counts by its position: a default Rect extends the union to the
        // point (0, 0).
        const float x0 = std::min(minX(), o.minX());
        const float y0 = std::min(minY(), o.minY());
        return {x0, y0, std::max(maxX(), o.maxX()) - x0, std::max(maxY(), o.maxY()) - y0};
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    static constexpr Color3B yellow() { return {255, 255, 0}; }
    static constexpr Color3B red() { return {255, 0, 0}; }
    static constexpr Color3B green() { return {0, 255, 0}; }
};

struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    constexpr bool operator==(const Color4B&) const = default;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa = 255)
        : r(pr), g(pg), b(pb), a(pa) {}
    // Explicit, so a colour without alpha does not turn into an opaque one unnoticed.
    constexpr explicit Color4B(Color3B c, std::uint8_t pa = 255) : r(c.r), g(c.g), b(c.b), a(pa) {}
    constexpr Color3B rgb() const { return {r, g, b}; }
};

// Component-wise product of two colours, each channel scaled to 0..255.
constexpr std::uint8_t mul255(std::uint8_t a, std::uint8_t b) {
    // Adding 127 rounds to the nearest value instead of down: 100 * 130 = 13000 gives 13127 / 255
    // = 51, where plain division gives 50. A factor of 255 leaves the other channel unchanged, so
    // modulating with opaque white changes nothing.
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127u) / 255u);
}
constexpr Color4B modulate(Color4B a, Color4B b) {
    return {mul255(a.r, b.r), mul255(a.g, b.g), mul255(a.b, b.b), mul255(a.a, b.a)};
}

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    static constexpr Affine identity() { return {}; }
    static constexpr Affine translation(float x, float y) { return {1.f, 0.f, 0.f, 1.f, x, y}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this ∘ o: first o, then this.
    constexpr Affine operator*(const Affine& o) const {
        // Order matters. With this a move by 10 in x and o a scale by 2, x = 1 becomes 2 and then
        // 12; swapped, it becomes 11 and then 22.
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        const float det = a * d - b * c;
        // A transform that flattens the plane has no inverse; callers get the identity instead of
        // a division by zero.
        if (det == 0.f) return identity();
        const float inv = 1.f / det;
        // The translation is undone through the inverted linear part. For scale 2 with tx = 10,
        // det is 4 and the result has a = 0.5 and tx = -5, which takes 12 back to 1.
        return {
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    // The axis-aligned bounds of a rectangle after this transform.
    Rect applyToRect(const Rect& r) const {
        // All four corners are needed because rotation or a negative scale can make any of them
        // the extreme one. With a = -1, the span 0..10 maps to -10..0, and taking the minimum
        // keeps the width at 10. For a rotated rectangle the bounds can be larger than the shape
        // itself.
        const Vec2 corners[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                                 apply({r.maxX(), r.maxY()}), apply({r.minX(), r.maxY()})};
        float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
        for (const Vec2& p : corners) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace eng
