/*
 * Measures text when its content, size or box changes and hands it to the renderer on each draw.
 * Each layout records the font generation it was measured with. draw compares that with the
 * current generation, so after a font change a label keeps its old size until it is next drawn.
 */
#include "eng/nodes/Label.h"

#include <algorithm>

#include "eng/render/Renderer.h"

namespace eng {

Label* Label::create(const std::string& text, float fontSize) {
    return create(text, fontSize, {}, HAlign::Left, VAlign::Top);
}

Label* Label::create(const std::string& text, float fontSize, const Size& dimensions, HAlign hAlign,
                     VAlign vAlign) {
    return createAutoreleased<Label>(text, fontSize, dimensions, hAlign, vAlign);
}

bool Label::init(const std::string& text, float fontSize, const Size& dimensions, HAlign hAlign,
                 VAlign vAlign) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    relayout();
    return true;
}

void Label::relayout() {
    Font& font = Font::instance();
    fontGeneration_ = font.generation();
    measured_ = font.measure(text_, fontSize_, dimensions_.width);
    drawnRectChanged();
    // The box is used as it stands only when both sides are set. {200, 0} with wrapped text 180 x
    // 60 gives 200 x 60, while {0, 50} gives the measured size and its height is ignored.
    if (dimensions_.width > 0.f && dimensions_.height > 0.f) {
        setContentSize(dimensions_);
        return;
    }
    if (dimensions_.width > 0.f)
        setContentSize({dimensions_.width, measured_.height});
    else
        setContentSize(measured_);
}

bool Label::drawnRect(Rect& local) const {
    Node::drawnRect(local);
    if (text_.empty()) return true;
    // Relaid out at the next draw: unknown until then.
    if (fontGeneration_ != Font::instance().generation()) return false;
    local = local.unionWith(Renderer::placeText(local, measured_, hAlign_, vAlign_));
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text again costs no measuring.
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    relayout();
}

void Label::setDimensions(const Size& dimensions) {
    dimensions_ = dimensions;
    relayout();
}

void Label::setAlignment(HAlign hAlign, VAlign vAlign) {
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    // Alignment moves the text without changing its measured size, so the bounds are renewed but
    // no layout is needed.
    drawnRectChanged();
}

void Label::draw(Renderer& renderer, const Affine& world) {
    // Must come before the content size is read, since a new layout may change it.
    if (fontGeneration_ != Font::instance().generation()) relayout();
    const Size& size = getContentSize();
    renderer.drawText(world, {0.f, 0.f, size.width, size.height}, text_, fontSize_, hAlign_,
                      vAlign_, dimensions_.width > 0.f, modulate(textColor_, displayedColor()));
}

}  // namespace eng
