/*
 * Redirects drawing into a texture between begin and end, then shows that texture as an ordinary
 * node. drawing_ pairs the two calls: it refuses a nested begin, makes a stray end harmless and
 * keeps the node from being drawn while its image is the target.
 */
#include "eng/nodes/RenderTexture.h"

#include "eng/render/Renderer.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
    if (!Node::init()) return false;
    texture_ = Texture::createTarget(width, height);
    if (!texture_) return false;
    setContentSize(texture_->size());
    return true;
}

bool RenderTexture::begin(Renderer& renderer, bool clear) {
    if (drawing_ || !texture_) return false;
    // A refused push leaves drawing_ false, so a later end pops nothing.
    drawing_ = renderer.pushTarget(*texture_, clear);
    return drawing_;
}

void RenderTexture::end(Renderer& renderer) {
    if (!drawing_) return;
    drawing_ = false;
    renderer.popTarget();
}

bool RenderTexture::render(Renderer& renderer, Node* content, bool clear) {
    if (!begin(renderer, clear)) return false;
    // The identity matrix leaves the content's own transform to place it in the image. Null
    // content with clear just empties the image.
    if (content) content->visit(renderer, Affine::identity());
    end(renderer);
    return true;
}

void RenderTexture::draw(Renderer& renderer, const Affine& world) {
    if (!texture_ || drawing_) return;  // never draw the image into itself
    const Size size = texture_->size();
    renderer.drawTexture(*texture_, {0.f, 0.f, size.width, size.height}, world,
                         {0.f, 0.f, getContentSize().width, getContentSize().height},
                         displayedColor());
}

}  // namespace eng
