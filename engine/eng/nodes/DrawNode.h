#pragma once

#include <vector>

#include "eng/scene/Node.h"

namespace eng {

// Shapes kept until cleared and drawn in the order they were added: thick
// segments with round caps, dots and solid rectangles. Their colours are
// multiplied by the node's displayed colour.
class DrawNode : public Node {
public:
    static DrawNode* create();

    // A band 2 x radius wide from `from` to `to`, with round caps.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4B color);
    void drawDot(Vec2 centre, float radius, Color4B color);
    // The rectangle between two corners.
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4B color);
    void clear() {
        shapes_.clear();
        drawnRectChanged();
    }
    std::size_t shapeCount() const { return shapes_.size(); }

    // While the renderer culls, shapes outside the clip are skipped.
    void draw(Renderer& renderer, const Affine& world) override;
    // The bounds of the shapes (and of the content rectangle).
    bool drawnRect(Rect& local) const override;

private:
    struct Shape {
        enum class Kind { Segment, Dot, Rect } kind;
        Vec2 a;
        Vec2 b;
        float radius;
        Color4B color;
        Rect bounds() const;
    };
    void add(const Shape& shape);
    std::vector<Shape> shapes_;
};

}  // namespace eng
