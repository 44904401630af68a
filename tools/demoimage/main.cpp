// vantora-demo-image OUT.png: draws the emblem shown by the engine demo
// scene: a cream plaque with a dark red rim, a red sun and three bands.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
};

// Coverage of a pixel by a shape given as a signed distance (negative inside).
float coverage(float distance) {
    // The edge is a ramp one pixel wide: a distance of -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

Rgba over(Rgba top, float alpha, Rgba under) {
    const float a = alpha * static_cast<float>(top.a) / 255.f;
    auto mix = [&](std::uint8_t t, std::uint8_t u) {
        return static_cast<std::uint8_t>(std::lround(t * a + u * (1.f - a)));
    };
    // Opacity grows with each layer: an opaque shape at coverage 0.5 over an empty pixel gives
    // 0.5, stored as 128, and over an opaque pixel it stays 255.
    const float outA = a + static_cast<float>(under.a) / 255.f * (1.f - a);
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b),
            static_cast<std::uint8_t>(std::lround(outA * 255.f))};
}

// Signed distance to a square with rounded corners, centred on the origin. With half 124 and
// radius 28, the point (124, 0) has qx = 28 and qy = -96, so the result is 28 + 0 - 28 = 0, on the
// edge; the centre gives -96 - 28 = -124.
float roundedBox(float x, float y, float half, float radius) {
    const float qx = std::fabs(x) - half + radius;
    const float qy = std::fabs(y) - half + radius;
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

Rgba pixel(float x, float y) {
    // Centred coordinates, y down.
    const float cx = x - 128.f, cy = y - 128.f;
    Rgba c{0, 0, 0, 0};
    // Layers go from back to front. The cream box is 14 units smaller on each side than the red
    // one, and what it leaves uncovered is the rim.
    c = over({120, 20, 24, 255}, coverage(roundedBox(cx, cy, 124.f, 28.f)), c);
    c = over({246, 236, 210, 255}, coverage(roundedBox(cx, cy, 110.f, 18.f)), c);
    // As y points down, adding 22 moves the sun's centre up, to y = 106.
    c = over({200, 30, 36, 255}, coverage(std::hypot(cx, cy + 22.f) - 58.f), c);
    for (int i = 0; i < 3; ++i) {
        // The bands are centred 62, 76 and 90 below the middle and are 8 high, which leaves gaps
        // of 6.
        const float bandY = 62.f + 14.f * static_cast<float>(i);
        const float d = std::max(std::fabs(cx) - 70.f, std::fabs(cy - bandY) - 4.f);
        c = over({40, 30, 30, 255}, coverage(d), c);
    }
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantora-demo-image OUT.png\n");
        return 2;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        std::fprintf(stderr, "vantora-demo-image: %s\n", SDL_GetError());
        return 1;
    }
    for (int y = 0; y < 256; ++y) {
        // Rows are found by pitch, in bytes, since SDL may pad a row beyond its 256 * 4 bytes of
        // pixels.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < 256; ++x) {
            // Adding 0.5 samples the middle of the pixel, which keeps the picture symmetrical
            // about 128.
            const Rgba c = pixel(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // SDL_PIXELFORMAT_RGBA32 means this byte order in memory on little- and big-endian
            // machines alike.
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    const bool ok = IMG_SavePNG(s, argv[1]) == 0;
    if (!ok)
        std::fprintf(stderr, "vantora-demo-image: cannot write %s: %s\n", argv[1], IMG_GetError());
    SDL_FreeSurface(s);
    return ok ? 0 : 1;
}
