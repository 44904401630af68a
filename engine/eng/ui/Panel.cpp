/*
 * Draws a container's background and, when asked, clips what is drawn within it. The background is
 * either a colour or an image: both setters go through clearBackGround(), so setting one drops the
 * other. visit() puts the clip around the normal traversal, during which draw() paints the
 * background over the whole content size.
 */
#include "eng/ui/Panel.h"

#include "eng/render/Renderer.h"
#include "eng/render/TextureCache.h"
#include "eng/ui/WidgetDraw.h"

namespace eng {

Panel::Panel() = default;

Panel* Panel::create() {
    return createAutoreleased<Panel>();
}

bool Panel::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0.f, 0.f});
    return true;
}

void Panel::setBackGroundColor(Color4B color) {
    clearBackGround();
    bgColor_ = color;
}

void Panel::setBackGroundImage(const std::string& path, const SliceInsets& slice) {
    clearBackGround();
    bgImage_ = path;
    slice_ = slice;
    if (!path.empty()) bgTexture_ = TextureCache::instance().get(path);
}

void Panel::clearBackGround() {
    bgColor_.reset();
    bgImage_.clear();
    bgTexture_.reset();
    slice_ = {};
}

void Panel::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!clip_ || !isVisible()) {
        Widget::visit(renderer, parentWorld);
        return;
    }
    // This transform serves the clip only. Widget::visit takes the parent's transform and must not
    // be given this one, or the panel's own transform would count twice.
    const Affine world = parentWorld * nodeToParentTransform();
    const Size& s = getContentSize();
    renderer.pushClip(world, Rect(0.f, 0.f, s.width, s.height));
    Widget::visit(renderer, parentWorld);
    renderer.popClip();
}

void Panel::draw(Renderer& renderer, const Affine& world) {
    const Size& s = getContentSize();
    const Rect local(0.f, 0.f, s.width, s.height);
    if (bgColor_) {
        renderer.fillRect(world, local, modulate(*bgColor_, displayedColor()));
    } else if (bgTexture_) {
        drawImage(renderer, *bgTexture_,
                  Rect(0.f, 0.f, bgTexture_->size().width, bgTexture_->size().height), slice_,
                  world, local, displayedColor(), Sampling::Linear);
    }
}

}  // namespace eng
