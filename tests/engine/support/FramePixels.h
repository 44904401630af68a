#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "eng/render/Renderer.h"

// The RGBA bytes of the renderer's current frame, row after row; empty when
// the frame cannot be read.
inline std::vector<std::uint8_t> framePixels(eng::Renderer& renderer) {
    std::vector<std::uint8_t> out;
    SDL_Surface* s = renderer.readFrame();
    if (!s) return out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        out.insert(out.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return out;
}
