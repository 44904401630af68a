#pragma once

#include <string>

#include "eng/render/Renderer.h"
#include "eng/ui/UiTypes.h"
#include "eng/ui/Widget.h"

namespace eng {

class Texture;

// A picture. Loading an image sets the size to the image's; a texture
// rectangle selects part of the image and sets the size to the part's.
// With nine-slice insets the image stretches to whatever size is set.
// Sampling (linear or nearest) is this view's own, not the texture's.
class ImageView : public Widget {
public:
    static ImageView* create(const std::string& path = "");
    ImageView();
    bool init() override;
    bool init(const std::string& path);

    // A missing image is reported once; the view then draws nothing and
    // keeps its size.
    void loadTexture(const std::string& path);
    const std::string& getImagePath() const { return path_; }
    bool hasTexture() const { return static_cast<bool>(texture_); }

    // In texels, y down from the image's top.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    void setSlice(const SliceInsets& slice) { slice_ = slice; }
    const SliceInsets& getSlice() const { return slice_; }
    void setSampling(Sampling sampling) { sampling_ = sampling; }
    Sampling getSampling() const { return sampling_; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    std::string path_;
    RefPtr<Texture> texture_;
    Rect rect_;
    SliceInsets slice_;
    Sampling sampling_ = Sampling::Linear;
};

}  // namespace eng
