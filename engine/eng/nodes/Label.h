#pragma once

#include <string>

#include "eng/render/Font.h"
#include "eng/scene/Node.h"

namespace eng {

// A line or block of text in the system font. Without dimensions the
// content size is the measured text; with a width the text wraps to it, and
// with a height too the text is aligned inside that box. The drawn colour is
// the text colour times the node's displayed colour (tint x opacity).
// Anchored at its centre by default.
class Label : public Node {
public:
    static Label* create(const std::string& text, float fontSize);
    static Label* create(const std::string& text, float fontSize, const Size& dimensions,
                         HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
    using Node::init;
    bool init(const std::string& text, float fontSize, const Size& dimensions, HAlign hAlign,
              VAlign vAlign);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // (0,0): fit the text. A width wraps; a height of 0 fits the wrapped text.
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setAlignment(HAlign hAlign, VAlign vAlign);
    HAlign getHorizontalAlignment() const { return hAlign_; }
    VAlign getVerticalAlignment() const { return vAlign_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }

    void draw(Renderer& renderer, const Affine& world) override;
    // The box together with the text as drawn, which may overflow it.
    bool drawnRect(Rect& local) const override;

private:
    void relayout();

    std::string text_;
    float fontSize_ = 24.f;
    Size dimensions_;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    Color4B textColor_{255, 255, 255, 255};
    Size measured_;
    int fontGeneration_ = -1;
};

}  // namespace eng
