#include "eng/nodes/DrawNode.h"

#include <algorithm>

#include "eng/render/Renderer.h"

namespace eng {

DrawNode* DrawNode::create() {
    return createAutoreleased<DrawNode>();
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4B color) {
    shapes_.push_back({Shape::Kind::Segment, from, to, radius, color});
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4B color) {
    shapes_.push_back({Shape::Kind::Dot, centre, centre, radius, color});
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4B color) {
    shapes_.push_back({Shape::Kind::Rect, origin, destination, 0.f, color});
}

void DrawNode::draw(Renderer& renderer, const Affine& world) {
    const Color4B tint = displayedColor();
    for (const Shape& s : shapes_) {
        const Color4B c = modulate(s.color, tint);
        switch (s.kind) {
            case Shape::Kind::Segment:
                renderer.drawSegment(world, s.a, s.b, s.radius, c);
                break;
            case Shape::Kind::Dot:
                renderer.drawDot(world, s.a, s.radius, c);
                break;
            case Shape::Kind::Rect: {
                const float x0 = std::min(s.a.x, s.b.x), y0 = std::min(s.a.y, s.b.y);
                renderer.fillRect(
                    world, {x0, y0, std::max(s.a.x, s.b.x) - x0, std::max(s.a.y, s.b.y) - y0}, c);
                break;
            }
        }
    }
}

}  // namespace eng
