#include "eng/ui/Text.h"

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
    if (!(size > 0.f)) return;
    fontSize_ = size;
    updateSize();
}

void Text::setTextAreaSize(const Size& size) {
    area_ = size;
    updateSize();
}

void Text::updateSize() {
    if (area_.width > 0.f && area_.height > 0.f) {
        setContentSize(area_);
        return;
    }
    // A box with one side zero follows the text along that side.
    const Size measured = Font::instance().measure(text_, fontSize_, area_.width);
    setContentSize({area_.width > 0.f ? area_.width : measured.width,
                    area_.height > 0.f ? area_.height : measured.height});
}

void Text::draw(Renderer& renderer, const Affine& world) {
    if (text_.empty()) return;
    const Size& s = getContentSize();
    renderer.drawText(world, Rect(0.f, 0.f, s.width, s.height), text_, fontSize_, hAlign_, vAlign_,
                      hasArea() && area_.width > 0.f, modulate(textColor_, displayedColor()));
}

}  // namespace eng
