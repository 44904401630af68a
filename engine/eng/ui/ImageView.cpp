/*
 * Draws a chosen part of a cached texture into the view's content rectangle, with the size
 * following the last image or part selected.
 */
#include "eng/ui/ImageView.h"

#include "eng/render/TextureCache.h"
#include "eng/ui/WidgetDraw.h"

namespace eng {

ImageView::ImageView() = default;

ImageView* ImageView::create(const std::string& path) {
    return createAutoreleased<ImageView>(path);
}

bool ImageView::init() {
    return init("");
}

bool ImageView::init(const std::string& path) {
    if (!Widget::init()) return false;
    if (!path.empty()) loadTexture(path);
    return true;
}

void ImageView::loadTexture(const std::string& path) {
    path_ = path;
    texture_ = path.empty() ? nullptr : TextureCache::instance().get(path);
    // The old texture is already dropped here, while the rectangle and size stay as they were.
    if (!texture_) return;
    rect_ = Rect(0.f, 0.f, texture_->size().width, texture_->size().height);
    setContentSize(texture_->size());
}

// Call this after loadTexture, which resets the rectangle to the whole image.
void ImageView::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void ImageView::draw(Renderer& renderer, const Affine& world) {
    if (!texture_) return;
    const Size& s = getContentSize();
    drawImage(renderer, *texture_, rect_, slice_, world, Rect(0.f, 0.f, s.width, s.height),
              displayedColor(), sampling_);
}

}  // namespace eng
