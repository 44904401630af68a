#pragma once

// Pictures made and read in the renderer's tests.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "eng/core/Math.h"
#include "eng/core/Ref.h"
#include "eng/render/Renderer.h"
#include "eng/render/Texture.h"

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

// A w x h texture whose texel (x, y), counted from the top left, is texel(x, y).
inline eng::RefPtr<eng::Texture> textureOf(int w, int h,
                                           const std::function<eng::Color4B(int, int)>& texel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const eng::Color4B c = texel(x, y);
            auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    return eng::RefPtr<eng::Texture>(eng::Texture::createFromSurface(s));
}

// Whether two colours agree within `tolerance` on every channel.
inline ::testing::AssertionResult nearColour(eng::Color4B actual, eng::Color4B expected,
                                             int tolerance) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ","
               << int(actual.a) << ") want (" << int(expected.r) << "," << int(expected.g) << ","
               << int(expected.b) << "," << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}
