#pragma once

#include <string>

#include "eng/core/Ref.h"
#include "eng/render/Renderer.h"
#include "eng/render/Texture.h"
#include "eng/scene/Node.h"

namespace eng {

// An image, or a rectangle of one, drawn over the content size and tinted by
// the node's displayed colour. Anchored at its centre by default.
class Sprite : public Node {
public:
    // A sprite without an image (draws nothing until one is set).
    static Sprite* create();
    // The image through the texture cache; null when it cannot be loaded
    // (reported once on stderr).
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);

    bool init() override;
    bool init(const std::string& file);
    bool init(Texture* texture);

    // A new image: the texture rectangle becomes the whole image and the
    // content size the image's size. False (and the old image kept) when the
    // file cannot be loaded.
    bool setTexture(const std::string& file);
    // Null clears the image (size 0).
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }

    // The drawn part of the image in texels (origin at the image's top
    // left); the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    // Nearest or linear sampling for this sprite only; other users of the
    // same cached texture keep theirs.
    void setSampling(Sampling sampling) { sampling_ = sampling; }
    Sampling getSampling() const { return sampling_; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    Sampling sampling_ = Sampling::Linear;
};

}  // namespace eng
