/*
 * Shows a rectangle of a texture stretched over the node's content size. Loading by file name goes
 * through the texture cache and ends in the same setter as a texture given directly, which in turn
 * resets the rectangle and the content size.
 */
#include "eng/nodes/Sprite.h"

#include "eng/render/TextureCache.h"

namespace eng {

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createAutoreleased<Sprite>(file);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createAutoreleased<Sprite>(texture);
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::init(const std::string& file) {
    return init() && setTexture(file);
}

bool Sprite::init(Texture* texture) {
    if (!init() || !texture) return false;
    setTexture(texture);
    return true;
}

bool Sprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::instance().get(file);
    // Leaves before anything is changed, so the old image, rectangle and size stay together.
    if (!texture) return false;
    setTexture(texture);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    setTextureRect(texture ? Rect(0.f, 0.f, static_cast<float>(texture->width()),
                                  static_cast<float>(texture->height()))
                           : Rect());
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    // Overwrites a content size set earlier; to stretch the image, set the size after the texture
    // or rectangle.
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const Affine& world) {
    if (!texture_) return;
    const Size& size = getContentSize();
    renderer.drawTexture(*texture_, rect_, world, {0.f, 0.f, size.width, size.height},
                         displayedColor(), sampling_);
}

}  // namespace eng
