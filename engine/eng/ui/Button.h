#pragma once

#include <string>

#include "eng/ui/UiTypes.h"
#include "eng/ui/Widget.h"

namespace eng {

class Texture;
class Text;

// A touchable picture with normal, pressed and disabled looks, optionally
// nine-sliced, and a title text centred on it. Loading the normal image sets
// the size to the image's unless the button is nine-sliced. A look that was
// not given falls back to the normal image (greyed when disabled); a button
// without images is a plain filled rectangle.
class Button : public Widget {
public:
    static Button* create(const std::string& normal = "", const std::string& pressed = "",
                          const std::string& disabled = "");
    Button();
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    void loadTextures(const std::string& normal, const std::string& pressed = "",
                      const std::string& disabled = "");
    void setSlice(const SliceInsets& slice) { slice_ = slice; }
    const SliceInsets& getSlice() const { return slice_; }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleColor(Color4B color);
    Color4B getTitleColor() const;
    // The title's text node; null until a title is set.
    Text* getTitleRenderer() const { return title_; }

    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const Affine& world) override;

private:
    Text* ensureTitle();

    RefPtr<Texture> normal_;
    RefPtr<Texture> pressed_;
    RefPtr<Texture> disabled_;
    SliceInsets slice_;
    Text* title_ = nullptr;  // a child
};

}  // namespace eng
