#pragma once

#include <optional>
#include <string>

#include "eng/ui/UiTypes.h"
#include "eng/ui/Widget.h"

namespace eng {

class Texture;

// A container with an optional background (a colour, or an image that may
// be nine-sliced) that may cut its children to its rectangle. Panels are
// anchored at their lower-left corner and take no touch unless asked to
// (modal blockers, touch areas).
class Panel : public Widget {
public:
    static Panel* create();
    Panel();
    bool init() override;

    void setBackGroundColor(Color4B color);
    std::optional<Color4B> getBackGroundColor() const { return bgColor_; }
    // A missing image is reported once and draws nothing.
    void setBackGroundImage(const std::string& path, const SliceInsets& slice = {});
    const std::string& getBackGroundImage() const { return bgImage_; }
    void clearBackGround();

    void setClippingEnabled(bool clip) { clip_ = clip; }
    bool isClippingEnabled() const { return clip_; }
    bool clipsChildren() const override { return clip_; }

    void visit(Renderer& renderer, const Affine& parentWorld) override;
    void draw(Renderer& renderer, const Affine& world) override;

private:
    std::optional<Color4B> bgColor_;
    std::string bgImage_;
    RefPtr<Texture> bgTexture_;
    SliceInsets slice_;
    bool clip_ = false;
};

}  // namespace eng
