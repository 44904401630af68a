#pragma once

#include <string>

#include "eng/render/Font.h"
#include "eng/ui/Widget.h"

namespace eng {

// A text in the system font. Without a text area its size follows the text;
// with one, lines wrap to the area's width (Japanese may break between any
// two characters) and the text is aligned inside it. The drawn colour is the
// text colour times the cascaded tint and opacity.
class Text : public Widget {
public:
    static Text* create(const std::string& text = "", float fontSize = 24.f);
    Text();
    bool init() override;
    bool init(const std::string& text, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }
    // A zero size returns to a size that follows the text; a zero height
    // follows the wrapped text's height.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return area_; }
    void setTextHorizontalAlignment(HAlign align) {
        hAlign_ = align;
        drawnRectChanged();
    }
    HAlign getTextHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(VAlign align) {
        vAlign_ = align;
        drawnRectChanged();
    }
    VAlign getTextVerticalAlignment() const { return vAlign_; }

    void draw(Renderer& renderer, const Affine& world) override;
    // The text area together with the text as drawn, which may overflow it.
    bool drawnRect(Rect& local) const override;

private:
    bool hasArea() const { return area_.width > 0.f || area_.height > 0.f; }
    void updateSize();

    std::string text_;
    float fontSize_ = 24.f;
    Color4B textColor_{255, 255, 255, 255};
    Size area_;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    Size measured_;
    int fontGeneration_ = -1;
};

}  // namespace eng
