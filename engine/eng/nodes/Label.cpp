#include "eng/nodes/Label.h"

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
    if (dimensions_.width > 0.f && dimensions_.height > 0.f) {
        setContentSize(dimensions_);
        return;
    }
    const Size measured = font.measure(text_, fontSize_, dimensions_.width);
    if (dimensions_.width > 0.f)
        setContentSize({dimensions_.width, measured.height});
    else
        setContentSize(measured);
}

void Label::setString(const std::string& text) {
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
}

void Label::draw(Renderer& renderer, const Affine& world) {
    if (fontGeneration_ != Font::instance().generation()) relayout();
    const Size& size = getContentSize();
    renderer.drawText(world, {0.f, 0.f, size.width, size.height}, text_, fontSize_, hAlign_,
                      vAlign_, dimensions_.width > 0.f, modulate(textColor_, displayedColor()));
}

}  // namespace eng
