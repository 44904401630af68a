/*
 * Keeps a text's measured size, content size and drawn bounds in step. Changes to the string, font
 * size or area go through updateSize(), which measures the text and sets the content size;
 * drawnRect() and draw() then place the text in that box by the two alignments.
 */
#include "eng/ui/Text.h"

#include <algorithm>

#include "eng/render/Renderer.h"

namespace eng {

Text::Text() = default;

Text* Text::create(const std::string& text, float fontSize) {
    return createAutoreleased<Text>(text, fontSize);
}

bool Text::init() {
    return init("", 24.f);
}

bool Text::init(const std::string& text, float fontSize) {
    if (!Widget::init()) return false;
    text_ = text;
    fontSize_ = fontSize > 0.f ? fontSize : 24.f;
    updateSize();
    return true;
}

void Text::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateSize();
}

void Text::setFontSize(float size) {
    // Rejects NaN too. Unlike init(), which turns a bad size into 24, this keeps the present one.
    if (!(size > 0.f)) return;
    fontSize_ = size;
    updateSize();
}

void Text::setTextAreaSize(const Size& size) {
    area_ = size;
    updateSize();
}

// An area of 200 by 0 with text measured at 180 by 60 gives a box of 200 by 60.
void Text::updateSize() {
    // The text as drawn, which may overflow a fixed area.
    Font& font = Font::instance();
    fontGeneration_ = font.generation();
    measured_ = font.measure(text_, fontSize_, area_.width);
    // Needed even with a fixed area, where the text can change while the content size stays the
    // same.
    drawnRectChanged();
    if (area_.width > 0.f && area_.height > 0.f) {
        setContentSize(area_);
        return;
    }
    // A box with one side zero follows the text along that side.
    setContentSize({area_.width > 0.f ? area_.width : measured_.width,
                    area_.height > 0.f ? area_.height : measured_.height});
}

bool Text::drawnRect(Rect& local) const {
    Node::drawnRect(local);
    if (text_.empty()) return true;
    // Measured with another font than the one that draws: unknown.
    if (fontGeneration_ != Font::instance().generation()) return false;
    local = local.unionWith(Renderer::placeText(local, measured_, hAlign_, vAlign_));
    return true;
}

void Text::draw(Renderer& renderer, const Affine& world) {
    if (text_.empty()) return;
    const Size& s = getContentSize();
    renderer.drawText(world, Rect(0.f, 0.f, s.width, s.height), text_, fontSize_, hAlign_, vAlign_,
                      hasArea() && area_.width > 0.f, modulate(textColor_, displayedColor()));
}

}  // namespace eng
