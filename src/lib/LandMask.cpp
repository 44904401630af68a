/*
 * Turns a picture into a grid of land and water cells and answers questions about map points from
 * it. load() reduces each pixel to 0 or 1 and passes the grid to assign(), which also fixes the
 * cell size used by isLand(). isSeaLane() samples isLand() along a line, and dashes() cuts a line
 * into pieces without using the mask.
 */
#include "lib/LandMask.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "eng/core/Diagnostics.h"

namespace Zandrel::Lib {

bool LandMask::load(const std::string& fullPath) {
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) {
        eng::report("land mask: cannot read %s", fullPath.c_str());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        eng::report("land mask: cannot convert %s", fullPath.c_str());
        return false;
    }
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(rgba->w) *
                                    static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, as SDL may pad them beyond four bytes per pixel. The first
        // byte of each pixel is red, which is enough for a grey picture.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            cells[static_cast<std::size_t>(y * rgba->w + x)] = row[4 * x] >= 128 ? 1 : 0;
    }
    SDL_UnlockSurface(rgba);
    const int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    assign(w, h, std::move(cells));
    return true;
}

void LandMask::assign(int width, int height, std::vector<std::uint8_t> cells) {
    // A grid whose size does not match its cells unloads the mask, so isLand() can index without a
    // further check.
    if (width <= 0 || height <= 0 ||
        cells.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        width_ = height_ = 0;
        cells_.clear();
        return;
    }
    width_ = width;
    height_ = height;
    // Cells are square, sized by the width alone: 1600 cells across make each one 4 map pixels.
    cell_ = kMapWidth / static_cast<float>(width);
    cells_ = std::move(cells);
}

bool LandMask::isLand(eng::Vec2 p) const {
    // NaN would pass the range test below, since its comparisons are all false, and then be cast
    // to an index.
    if (!isLoaded() || !std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    const float fx = std::floor(p.x / cell_), fy = std::floor(p.y / cell_);
    if (fx < 0.f || fy < 0.f || fx >= static_cast<float>(width_) ||
        fy >= static_cast<float>(height_))
        return false;
    const auto i = static_cast<std::size_t>(fy) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(fx);
    return cells_[i] != 0;
}

bool LandMask::isSeaLane(eng::Vec2 from, eng::Vec2 to) const {
    // Needed because isLand() answers false without a mask, which would count every sample as
    // water.
    if (!isLoaded()) return false;
    // One look per half cell along the line.
    const float length = (to - from).length();
    // With 4-pixel cells a line of 100 gives 51 samples, 2 pixels apart. At least two are taken,
    // so the division by samples - 1 is never by zero.
    const int samples = std::max(2, static_cast<int>(std::ceil(length / (cell_ / 2.f))) + 1);
    int water = 0;
    for (int i = 0; i < samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples - 1);
        if (!isLand(from + (to - from) * t)) ++water;
    }
    // An exact half is not enough: 26 of 51 samples make a sea lane, 25 of 50 do not.
    return 2 * water > samples;
}

namespace SeaLane {

std::vector<std::pair<eng::Vec2, eng::Vec2>> dashes(eng::Vec2 from, eng::Vec2 to, float dash,
                                                    float gap) {
    std::vector<std::pair<eng::Vec2, eng::Vec2>> out;
    const float length = (to - from).length();
    // Written as negated comparisons so that NaN is refused too. A positive dash also guarantees
    // that the loop advances.
    if (!(length > 0.f) || !(dash > 0.f) || !(gap >= 0.f)) return out;
    const eng::Vec2 step = (to - from) * (1.f / length);
    // A length of 80 with dash 22 and gap 14 gives 0 to 22, 36 to 58 and 72 to 80.
    for (float at = 0.f; at < length; at += dash + gap)
        out.emplace_back(from + step * at, from + step * std::min(at + dash, length));
    return out;
}

}  // namespace SeaLane

}  // namespace Zandrel::Lib
