#pragma once

#include "eng/scene/Node.h"

namespace eng {

// A full-screen container: size = visible size, anchor (0,0).
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

// A layer filled with one colour; its opacity is the colour's alpha and
// cascades like any other node's.
class ColorLayer : public Layer {
public:
    using Layer::init;
    static ColorLayer* create(Color4B color);
    static ColorLayer* create(Color4B color, float width, float height);
    bool init(Color4B color, float width, float height);

    void draw(Renderer& renderer, const Affine& world) override;
};

}  // namespace eng
