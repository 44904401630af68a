#pragma once

#include "eng/core/Math.h"
#include "eng/render/Renderer.h"
#include "eng/ui/UiTypes.h"

namespace eng {

class Texture;

// Draws `source` of the texture onto `local`, nine-sliced when the insets
// are not empty.
inline void drawImage(Renderer& renderer, Texture& texture, const Rect& source,
                      const SliceInsets& insets, const Affine& world, const Rect& local,
                      Color4B color, Sampling sampling) {
    if (insets.empty()) {
        renderer.drawTexture(texture, source, world, local, color, sampling);
        return;
    }
    Slice slice;
    slice.left = insets.left;
    slice.right = insets.right;
    slice.top = insets.top;
    slice.bottom = insets.bottom;
    renderer.drawNineSlice(texture, source, slice, world, local, color, sampling);
}

}  // namespace eng
