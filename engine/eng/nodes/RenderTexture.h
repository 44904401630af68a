#pragma once

#include "eng/core/Ref.h"
#include "eng/render/Texture.h"
#include "eng/scene/Node.h"

namespace eng {

// A node that shows an offscreen image which other nodes are drawn into.
// The image's own space has its origin at its lower left, y up, one unit per
// texel. Anchored at its lower left; the content size is the image size.
class RenderTexture : public Node {
public:
    // Null for a size of 0.
    static RenderTexture* create(int width, int height);
    using Node::init;
    bool init(int width, int height);

    // Draws `content` (with its own transform) into the image; with `clear`
    // the image is emptied first. False when the renderer cannot draw into
    // textures.
    bool render(Renderer& renderer, Node* content, bool clear = true);
    // Drawing between begin and end goes into the image.
    bool begin(Renderer& renderer, bool clear = true);
    void end(Renderer& renderer);
    Texture* getTexture() const { return texture_.get(); }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    RefPtr<Texture> texture_;
    bool drawing_ = false;
};

}  // namespace eng
