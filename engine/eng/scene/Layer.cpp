/*
 * Builds containers the size of the visible area and fills one with a colour at draw time, using
 * the cascaded tint and alpha.
 */
#include "eng/scene/Layer.h"

#include "eng/app/App.h"
#include "eng/render/Renderer.h"

namespace eng {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.f, 0.f});
    setContentSize(App::visibleSize());
    return true;
}

ColorLayer* ColorLayer::create(Color4B color) {
    const Size size = App::visibleSize();
    return createAutoreleased<ColorLayer>(color, size.width, size.height);
}

ColorLayer* ColorLayer::create(Color4B color, float width, float height) {
    return createAutoreleased<ColorLayer>(color, width, height);
}

bool ColorLayer::init(Color4B color, float width, float height) {
    if (!Layer::init()) return false;
    // Replaces the visible size set by Layer::init, so it has to come after that call.
    setContentSize({width, height});
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Affine& world) {
    const Color4B color = displayedColor();
    // The alpha is the cascaded one, so a fully transparent parent also skips the fill.
    if (color.a == 0) return;
    const Size& size = getContentSize();
    renderer.fillRect(world, {0.f, 0.f, size.width, size.height}, color);
}

}  // namespace eng
