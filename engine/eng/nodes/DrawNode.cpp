/*
 * Records segments, dots and rectangles in local coordinates and replays them in insertion order
 * on each draw. The public draw calls all go through add, and Shape::bounds serves both the node's
 * reported rectangle and the per-shape culling, so it must cover everything a shape paints.
 */
#include "eng/nodes/DrawNode.h"

#include <algorithm>

#include "eng/render/Renderer.h"

namespace eng {

DrawNode* DrawNode::create() {
    return createAutoreleased<DrawNode>();
}

void DrawNode::add(const Shape& shape) {
    shapes_.push_back(shape);
    // Announced after the push, because drawnRect reads shapes_.
    drawnRectChanged();
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4B color) {
    add({Shape::Kind::Segment, from, to, radius, color});
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4B color) {
    // The centre fills both points, so bounds needs no special case: centre (5,5) with radius 2
    // gives origin (3,3) and size 4 by 4.
    add({Shape::Kind::Dot, centre, centre, radius, color});
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4B color) {
    add({Shape::Kind::Rect, origin, destination, 0.f, color});
}

Rect DrawNode::Shape::bounds() const {
    // A negative radius counts as zero, so it cannot shrink the box.
    const float r = kind == Kind::Rect ? 0.f : std::max(0.f, radius);
    const float x0 = std::min(a.x, b.x) - r, y0 = std::min(a.y, b.y) - r;
    // x0 and y0 already include the radius, so the size spans both sides: a segment from (0,0) to
    // (10,4) with radius 1 gives {-1, -1, 12, 6}.
    return {x0, y0, std::max(a.x, b.x) + r - x0, std::max(a.y, b.y) + r - y0};
}

bool DrawNode::drawnRect(Rect& local) const {
    // The base class's rectangle is the starting point that the shapes extend; the result is true
    // even without shapes.
    Node::drawnRect(local);
    for (const Shape& s : shapes_)
        local = local.unionWith(s.bounds());
    return true;
}

void DrawNode::draw(Renderer& renderer, const Affine& world) {
    const Color4B tint = displayedColor();
    const bool cull = renderer.culling();
    for (const Shape& s : shapes_) {
        // Bounds are local, so they are moved to world space before the visibility test.
        if (cull && !renderer.visible(world.applyToRect(s.bounds()))) continue;
        const Color4B c = modulate(s.color, tint);
        switch (s.kind) {
            case Shape::Kind::Segment:
                renderer.drawSegment(world, s.a, s.b, s.radius, c);
                break;
            case Shape::Kind::Dot:
                renderer.drawDot(world, s.a, s.radius, c);
                break;
            case Shape::Kind::Rect: {
                // The corners may come in any order: (8,6) and (2,1) become origin (2,1) with size
                // 6 by 5.
                const float x0 = std::min(s.a.x, s.b.x), y0 = std::min(s.a.y, s.b.y);
                renderer.fillRect(
                    world, {x0, y0, std::max(s.a.x, s.b.x) - x0, std::max(s.a.y, s.b.y) - y0}, c);
                break;
            }
        }
    }
}

}  // namespace eng
