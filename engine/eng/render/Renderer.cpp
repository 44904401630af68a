/*
 * Draws shapes, images, text and clipped or off-screen content through SDL, into a memory surface
 * when headless or a resizable window otherwise. Callers work with y pointing up; toRender and the
 * axis-aligned copy turn it over for SDL, using the height of the current target. Most drawing
 * ends in drawSdlTexture or drawTriangles, with text reaching the former through a cache of white
 * textures that are tinted when drawn. A stack of clips and a stack of targets are shared by all
 * drawing: each target sets aside the clips of the one below it, so pushes and pops must nest. A
 * frame runs from beginFrame to endFrame, and a window's pixels have to be read before endFrame
 * presents them.
 */
#include "eng/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "eng/core/Diagnostics.h"
#include "eng/render/Texture.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

SDL_Color sdlColor(Color4B c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

}  // namespace

// Returns null for a non-positive size or when SDL refuses either the surface or the renderer. An
// early return destroys r, so the destructor releases whatever was made up to that point.
std::unique_ptr<Renderer> Renderer::createHeadless(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<Renderer> r(new Renderer());
    r->width_ = width;
    r->height_ = height;
    // ARGB8888, as the textures are: the format SDL's software copies and
    // blended fills have fast paths for. Frames are handed out as RGBA32.
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface_) {
        report("eng: cannot create the frame surface: %s", SDL_GetError());
        return nullptr;
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        report("eng: cannot create the software renderer: %s", SDL_GetError());
        return nullptr;
    }
    // Untextured geometry uses the renderer's own blend mode, which SDL starts as none; without
    // this a translucent fill would overwrite what lies below it. The rest of the code relies on
    // blending being the resting state.
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

// Opens video, a window and a renderer in that order, storing each in r as soon as it exists, so
// that a failure at any step lets the destructor undo just the earlier ones.
std::unique_ptr<Renderer> Renderer::createWindowed(const std::string& title) {
    std::unique_ptr<Renderer> r(new Renderer());
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            report("eng: cannot start video: %s", SDL_GetError());
            return nullptr;
        }
        // Set only when this call started video itself, so that the destructor does not shut down
        // a subsystem somebody else started.
        r->ownsVideo_ = true;
    }
    // Without a display SDL falls back to a driver that draws nowhere; a
    // window nobody can see would leave the game running unseen. Those
    // drivers are only for callers that ask for them by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    // A variable that is set but empty counts as not asked for.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && *asked)) {
        report("eng: no display found (set DISPLAY or WAYLAND_DISPLAY to run in a window)");
        return nullptr;
    }
    // Start at the largest 16:9 size that fits the usable screen area.
    int w = kDesignWidth / 2;
    // Half the design size is what remains when the display's usable area cannot be read.
    int h = kDesignHeight / 2;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // One factor for both axes keeps the shape. It leaves a tenth of the tighter axis free for
        // window borders, and the cap of 1 stops the window from opening larger than the design
        // size on a big screen.
        const float s = std::min({0.9f * static_cast<float>(usable.w) / kDesignWidth,
                                  0.9f * static_cast<float>(usable.h) / kDesignHeight, 1.f});
        w = std::max(160, static_cast<int>(kDesignWidth * s));
        h = std::max(90, static_cast<int>(kDesignHeight * s));
    }
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                  h, SDL_WINDOW_RESIZABLE);
    if (!r->window_) {
        report("eng: cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED);
    // Without an accelerated renderer the window falls back to SDL's software one; only when both
    // fail is the window given up.
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) {
        report("eng: cannot create a renderer: %s", SDL_GetError());
        return nullptr;
    }
    // From here on SDL scales and centres design units into the window by itself, so drawing code
    // needs no knowledge of the window's size. windowToDesign has to apply the same fit in reverse
    // for positions given in window units.
    SDL_RenderSetLogicalSize(r->renderer_, kDesignWidth, kDesignHeight);
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    return r;
}

// The order matters: textures belong to the renderer, and destroying the renderer destroys them
// too, so the cached ones go first while their pointers are still valid. The renderer in turn goes
// before the surface or window it draws on, and video is shut down last.
Renderer::~Renderer() {
    for (auto& [key, cached] : textCache_)
        if (cached.texture) SDL_DestroyTexture(cached.texture);
    textCache_.clear();
    if (renderer_) {
        // Must come before the renderer is destroyed, while the pointer still names a live
        // renderer.
        Texture::forgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Resets all state a previous frame may have left, including targets and clips that were pushed
// and never popped, then clears to opaque black.
void Renderer::beginFrame() {
    presented_ = false;
    if (!targets_.empty()) {
        targets_.clear();
        // The clear below works on the current target, so drawing has to return to the screen
        // first; otherwise a leftover texture would be cleared instead of the frame.
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// After a present the back buffer's content is undefined, so presented_ makes readFrame refuse
// until the next beginFrame. Headless there is nothing to present, but queued draws must still be
// run for the surface to hold the finished frame.
void Renderer::endFrame() {
    if (window_) {
        SDL_RenderPresent(renderer_);
        presented_ = true;
    } else {
        SDL_RenderFlush(renderer_);
    }
}

// The height that y is turned over against. It changes with every push and pop of a target, so a y
// converted for one target is wrong for another.
int Renderer::targetHeight() const {
    return targets_.empty() ? height_ : targets_.back().height;
}

// Applies the transform and then turns y over: on a target 720 high, a world y of 100 becomes 620
// from the top.
void Renderer::toRender(const Affine& world, Vec2 local, float& x, float& y) const {
    const Vec2 p = world.apply(local);
    x = p.x;
    y = static_cast<float>(targetHeight()) - p.y;
}

Viewport Renderer::showAll(float windowWidth, float windowHeight, float designWidth,
                           float designHeight) {
    Viewport v;
    if (windowWidth <= 0.f || windowHeight <= 0.f || designWidth <= 0.f || designHeight <= 0.f)
        return v;
    v.scale = std::min(windowWidth / designWidth, windowHeight / designHeight);
    v.width = designWidth * v.scale;
    v.height = designHeight * v.scale;
    v.x = (windowWidth - v.width) / 2.f;
    v.y = (windowHeight - v.height) / 2.f;
    return v;
}

// Undoes the fit of showAll and turns y up again. Points on the bars are not clamped, so they come
// out as coordinates outside the design area. Headless there is no scaling, only the turn of y.
Vec2 Renderer::windowToDesign(float windowX, float windowY) const {
    if (!window_) return {windowX, static_cast<float>(height_) - windowY};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Viewport v = showAll(static_cast<float>(w), static_cast<float>(h),
                               static_cast<float>(width_), static_cast<float>(height_));
    if (v.scale <= 0.f) return {};
    return {(windowX - v.x) / v.scale, static_cast<float>(height_) - (windowY - v.y) / v.scale};
}

// --- read back ---------------------------------------------------------------

SDL_Surface* Renderer::readFrame() {
    // The caller owns the returned surface and frees it. Headless it is a converted copy of the
    // whole frame; with a window it is the show-all area at the output's own resolution, so its
    // size need not equal the design size.
    if (!renderer_) return nullptr;
    SDL_RenderFlush(renderer_);
    if (surface_) return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    if (presented_) {
        report("eng: the window's frame was already presented; read it before");
        return nullptr;
    }
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0 || outW <= 0 || outH <= 0)
        return nullptr;
    // Reading without a rectangle gives the show-all viewport; the buffer is
    // as large as the whole output so that it always fits.
    SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!full) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, full->pixels,
                             full->pitch) != 0) {
        SDL_FreeSurface(full);
        return nullptr;
    }
    const Viewport v = showAll(static_cast<float>(outW), static_cast<float>(outH),
                               static_cast<float>(width_), static_cast<float>(height_));
    // Cutting the fraction off keeps the copy within the rows and columns that were read, and the
    // clamp keeps it at least one pixel wide and high in a very small window.
    const int vw = std::clamp(static_cast<int>(v.width), 1, outW);
    const int vh = std::clamp(static_cast<int>(v.height), 1, outH);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, vw, vh, 32, SDL_PIXELFORMAT_RGBA32);
    if (frame) {
        SDL_Rect src{0, 0, vw, vh};
        // A copy without blending carries the alpha values over unchanged; blending would mix the
        // pixels into the empty new surface.
        SDL_SetSurfaceBlendMode(full, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(full, &src, frame, nullptr);
    }
    SDL_FreeSurface(full);
    return frame;
}

// Returns false both when no frame can be read and when the file cannot be written, and reports
// either case. The frame is a copy of its own and is freed here on both outcomes.
bool Renderer::savePng(const std::string& path) {
    SDL_Surface* frame = readFrame();
    if (!frame) {
        report("eng: cannot read the frame for \"%s\": %s", path.c_str(), SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(frame, path.c_str()) == 0;
    if (!ok) report("eng: cannot write \"%s\": %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(frame);
    return ok;
}

Color4B Renderer::pixelAt(float designX, float designY) {
    // Written as a negated range test so that a coordinate that is not a number fails it too and
    // gives transparent black, as any point outside the frame does.
    if (!(designX >= 0.f && designY >= 0.f && designX < static_cast<float>(width_) &&
          designY < static_cast<float>(height_)))
        return {0, 0, 0, 0};
    SDL_Surface* frame = nullptr;
    SDL_Surface* own = nullptr;
    // Headless the live surface is read in place, which is cheap. With a window each call reads
    // back and copies the whole frame, and only that copy, kept in own, is freed at the end.
    if (surface_) {
        SDL_RenderFlush(renderer_);
        frame = surface_;
    } else {
        own = frame = readFrame();
    }
    if (!frame) return {0, 0, 0, 0};
    // A window's frame may be larger or smaller than the design area, so the position is scaled to
    // the frame's own pixels.
    const float sx = static_cast<float>(frame->w) / static_cast<float>(width_);
    const float sy = static_cast<float>(frame->h) / static_cast<float>(height_);
    const int col = std::clamp(static_cast<int>(designX * sx), 0, frame->w - 1);
    // A design y of 0 lands one past the last row: with 100 rows it gives 100, which the clamp
    // brings back to 99.
    const int row =
        std::clamp(static_cast<int>((static_cast<float>(height_) - designY) * sy), 0, frame->h - 1);
    // Both possible formats, ARGB8888 and RGBA32, hold four bytes per pixel. SDL_GetRGBA sorts out
    // the channel order from the surface's format, so the two cases can share this code.
    const auto* p = static_cast<const std::uint8_t*>(frame->pixels) + row * frame->pitch + col * 4;
    Uint32 value = 0;
    std::memcpy(&value, p, sizeof value);
    Color4B c;
    SDL_GetRGBA(value, frame->format, &c.r, &c.g, &c.b, &c.a);
    if (own) SDL_FreeSurface(own);
    return c;
}

// --- drawing -----------------------------------------------------------------

bool Renderer::clippedAway() const {
    // An empty clip list means no clipping, while a clip without area means that nothing shows.
    // applyClip does not pass the second case on to SDL, so each drawing method has to ask here
    // before it draws.
    if (clips_.empty()) return false;
    const Rect& c = clips_.back();
    return c.size.width <= 0.f || c.size.height <= 0.f;
}

// Tries the fast fill first, which needs full opacity and a transform without rotation or skew.
// When fillOpaqueRect returns false it has drawn nothing, and the same rectangle goes out as two
// triangles.
void Renderer::fillRect(const Affine& world, const Rect& local, Color4B color) {
    if (!renderer_ || color.a == 0 || clippedAway()) return;
    if (color.a == 255 && world.b == 0.f && world.c == 0.f && fillOpaqueRect(world, local, color))
        return;
    const Vec2 corners[4] = {{local.minX(), local.minY()},
                             {local.maxX(), local.minY()},
                             {local.maxX(), local.maxY()},
                             {local.minX(), local.maxY()}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        toRender(world, corners[i], v[i].position.x, v[i].position.y);
        v[i].color = sdlColor(color);
        v[i].tex_coord = {0.f, 0.f};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

// Returns true when the rectangle has been dealt with, and false when the caller still has to draw
// it.
bool Renderer::fillOpaqueRect(const Affine& world, const Rect& local, Color4B color) {
    // SDL's software renderer rasterises triangles far slower than it fills
    // a rectangle. When every edge lies on a whole pixel (or a hair past one,
    // as sums of floats do) both cover the same pixels, and an opaque fill
    // leaves the same colour; anything else takes the triangles.
    float x0, y0, x1, y1;
    toRender(world, {local.minX(), local.maxY()}, x0, y0);
    toRender(world, {local.maxX(), local.minY()}, x1, y1);
    // A negative scale mirrors the rectangle, which swaps its edges; they are put in order so that
    // the width and height below come out positive.
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    // Accepts a fraction just above a whole pixel only: 10.0005 passes, 9.9995 has a fraction of
    // 0.9995 and goes to the triangles. The bound on the size keeps the conversions to int in
    // range, and an edge that is not a number fails as well.
    const auto onPixel = [](float e) { return std::fabs(e) < 1e6f && e - std::floor(e) < 1e-3f; };
    if (!onPixel(x0) || !onPixel(y0) || !onPixel(x1) || !onPixel(y1)) return false;
    const int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
    const int ix1 = static_cast<int>(std::floor(x1)), iy1 = static_cast<int>(std::floor(y1));
    if (ix1 <= ix0 || iy1 <= iy0) return true;  // no pixel inside
    const SDL_Rect rect{ix0, iy0, ix1 - ix0, iy1 - iy0};
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &rect);
    // Back to the resting state, so that later translucent triangles blend.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

// Sets the scale mode only when it differs, since a change costs a flush of the queue and
// alternating modes on one texture would flush at each draw. If the current mode cannot be read,
// it is set anyway.
void Renderer::applySampling(SDL_Texture* texture, Sampling sampling) {
    const SDL_ScaleMode want =
        sampling == Sampling::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode have = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(texture, &have) == 0 && have == want) return;
    // Queued draws read the mode when they run: flush them first so the
    // change only affects this draw and those after it.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, want);
}

// Picks the blend mode and hands over to drawSdlTexture, which also copes with a null texture.
// Render targets keep the blend mode they already have. The mode is set again on each call because
// the same texture may be drawn opaque once and faded the next time.
void Renderer::drawTexture(Texture& texture, const Rect& source, const Affine& world,
                           const Rect& local, Color4B color, Sampling sampling) {
    if (!renderer_) return;
    SDL_Texture* t = texture.sdlTexture(renderer_);
    // An opaque image drawn opaque is copied, not blended: the same pixels,
    // several times faster on the software renderer. The mode is taken with
    // each queued draw.
    if (t && !texture.isTarget())
        SDL_SetTextureBlendMode(
            t, texture.opaque() && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    drawSdlTexture(t, texture.size(), source, world, local, color, sampling);
}

// The common end of image and text drawing. Source is in texels with y running down from the
// image's top, local is in units with y running up. Without rotation or skew it becomes a plain
// copy; otherwise it becomes two textured triangles.
void Renderer::drawSdlTexture(SDL_Texture* texture, Size texelSize, const Rect& source,
                              const Affine& world, const Rect& local, Color4B color,
                              Sampling sampling) {
    if (!renderer_ || !texture || color.a == 0 || clippedAway()) return;
    if (texelSize.width <= 0.f || texelSize.height <= 0.f) return;
    applySampling(texture, sampling);
    if (world.b == 0.f && world.c == 0.f) {
        // Axis-aligned (the common case): a plain copy, which every SDL
        // renderer samples exactly, mirrored when the scale is negative.
        float x0 = world.a * local.minX() + world.tx;
        float x1 = world.a * local.maxX() + world.tx;
        const float h = static_cast<float>(targetHeight());
        // Turning y over makes the rectangle's upper edge, maxY, the smaller render y. With a
        // positive scale yTop is thus already less than yBottom, and only a negative world.d swaps
        // them.
        float yTop = h - (world.d * local.maxY() + world.ty);
        float yBottom = h - (world.d * local.minY() + world.ty);
        int flip = SDL_FLIP_NONE;
        if (x1 < x0) {
            std::swap(x0, x1);
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (yBottom < yTop) {
            std::swap(yTop, yBottom);
            flip |= SDL_FLIP_VERTICAL;
        }
        // SDL copies take whole texels as their source, so a fractional source rectangle is
        // rounded here; the triangle path below keeps the fraction.
        SDL_Rect src{static_cast<int>(std::lround(source.minX())),
                     static_cast<int>(std::lround(source.minY())),
                     static_cast<int>(std::lround(source.size.width)),
                     static_cast<int>(std::lround(source.size.height))};
        SDL_FRect dst{x0, yTop, x1 - x0, yBottom - yTop};
        if (src.w <= 0 || src.h <= 0 || dst.w <= 0.f || dst.h <= 0.f) return;
        // Only the headless software surface needs the cut. Mirrored copies skip it, because the
        // cut pairs the left end of the source with the left end of the destination, which a flip
        // reverses.
        if (surface_ && flip == SDL_FLIP_NONE && !cropToTarget(src, dst)) return;
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        // The software renderer takes a slower path for every Ex copy.
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
        else
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // On this path the tint travels in the vertex colours, so the modulation left by an earlier
    // copy of this texture is set back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const float u0 = source.minX() / texelSize.width;
    const float u1 = source.maxX() / texelSize.width;
    const float vTop = source.minY() / texelSize.height;
    const float vBottom = source.maxY() / texelSize.height;
    const Vec2 corners[4] = {{local.minX(), local.minY()},
                             {local.maxX(), local.minY()},
                             {local.maxX(), local.maxY()},
                             {local.minX(), local.maxY()}};
    // Same order as the corners: the first two are the lower edge in local units, which pairs with
    // the bottom of the image, the larger v.
    const SDL_FPoint uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        toRender(world, corners[i], v[i].position.x, v[i].position.y);
        v[i].color = sdlColor(color);
        v[i].tex_coord = uv[i];
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, idx, 6);
}

// Narrows src and dst together, in place, and leaves both untouched when no cut is needed. False
// means there is nothing to draw and the caller drops the copy.
bool Renderer::cropToTarget(SDL_Rect& src, SDL_FRect& dst) const {
    // SDL's software renderer scales a copy that crosses the edge of its
    // surface into a temporary surface of the whole destination size first:
    // a zoomed map tile would cost a full-size image per frame. Cut the
    // copy to the texels that reach the surface (one spare on each side for
    // linear sampling). SDL truncates the destination to whole pixels; the
    // cut works on those, keeps every end that is not cut and rounds a cut
    // end to a whole pixel, so the mapping moves by half a pixel at most
    // and only near the surface's edge.
    const int tw = targets_.empty() ? width_ : targets_.back().width;
    const int th = targetHeight();
    // A copy whose ends lie a billion pixels out (scales of scales) is not
    // drawn: nothing of that size shows anything, and its ends do not fit
    // the whole numbers below. A copy with an end that is not a number at
    // all fails the same test.
    constexpr float kFar = 1e9f;
    // Each value stays below a billion, so a start plus a length stays below two billion and still
    // fits an int in the sums that follow.
    const auto near = [](float v) { return std::fabs(v) < kFar; };
    if (!near(dst.x) || !near(dst.y) || !near(dst.w) || !near(dst.h)) return false;
    const int x0 = static_cast<int>(dst.x), y0 = static_cast<int>(dst.y);
    const int w0 = static_cast<int>(dst.w), h0 = static_cast<int>(dst.h);
    // Copies wholly inside the target leave here unchanged, fractions included. Only those
    // crossing an edge pay for the cut.
    if (x0 >= 0 && y0 >= 0 && x0 + w0 <= tw && y0 + h0 <= th) return true;
    if (w0 <= 0 || h0 <= 0) return false;
    if (src.w == w0 && src.h == h0) return true;  // unscaled: SDL clips it exactly
    // One axis: texels [t0, t1) of n over pixels [p0, p0 + len), cut to [0, limit).
    const auto cut = [](int p0, int len, int n, int limit, int& t0, int& t1, int& q0, int& q1) {
        // With 64 texels over 512 pixels from -256 and a limit of 100, k is 0.125. The left cut
        // gives texel 31 at pixel -8, the right cut texel 46 at pixel 112. That leaves 15 texels
        // over 120 pixels, still 8 pixels each.
        const double k = static_cast<double>(n) / len;  // texels per pixel
        t0 = 0;
        t1 = n;
        q0 = p0;
        q1 = p0 + len;
        if (q0 < 0) {
            // The floor and the extra texel make the cut start at or before the first visible
            // texel. The pixel end is then worked out from the chosen texel, not set to 0, because
            // otherwise the image would shift and stretch against its uncut place.
            t0 = std::max(0, static_cast<int>(std::floor(-p0 * k)) - 1);
            q0 = p0 + static_cast<int>(std::lround(t0 / k));
        }
        if (q1 > limit) {
            t1 = std::min(n, static_cast<int>(std::ceil((limit - p0) * k)) + 1);
            q1 = p0 + static_cast<int>(std::lround(t1 / k));
        }
        // Also rejects a copy that lies entirely beside the target, where no texels or pixels are
        // left on this axis.
        return t0 < t1 && q0 < q1 && q0 < limit && q1 > 0;
    };
    int tx0, tx1, qx0, qx1, ty0, ty1, qy0, qy1;
    if (!cut(x0, w0, src.w, tw, tx0, tx1, qx0, qx1) || !cut(y0, h0, src.h, th, ty0, ty1, qy0, qy1))
        return false;
    src = SDL_Rect{src.x + tx0, src.y + ty0, tx1 - tx0, ty1 - ty0};
    dst = SDL_FRect{static_cast<float>(qx0), static_cast<float>(qy0), static_cast<float>(qx1 - qx0),
                    static_cast<float>(qy1 - qy0)};
    return true;
}

// Draws up to nine pieces: corners keep their inset size, edges stretch along one axis and the
// middle along both. Each piece is a separate drawTexture call with the same transform, so
// rotation and clipping work as for a plain image.
void Renderer::drawNineSlice(Texture& texture, const Rect& source, const Slice& slice,
                             const Affine& world, const Rect& local, Color4B color,
                             Sampling sampling) {
    if (slice.empty()) {
        drawTexture(texture, source, world, local, color, sampling);
        return;
    }
    float l = std::max(0.f, slice.left), r = std::max(0.f, slice.right);
    float t = std::max(0.f, slice.top), b = std::max(0.f, slice.bottom);
    // Texel columns and rows (rows run down from the image's top).
    const float sx[4] = {source.minX(), source.minX() + l, source.maxX() - r, source.maxX()};
    const float sy[4] = {source.minY(), source.minY() + t, source.maxY() - b, source.maxY()};
    // Shrink the insets when the target is smaller than they are.
    const float w = local.size.width, h = local.size.height;
    // With left and right insets of 20 and a width of 30, k is 0.75 and both become 15. They then
    // meet exactly, and the middle column has no width and is skipped. Shrinking in proportion
    // keeps the two sides from overlapping.
    if (l + r > w && l + r > 0.f) {
        const float k = w / (l + r);
        l *= k;
        r *= k;
    }
    if (t + b > h && t + b > 0.f) {
        const float k = h / (t + b);
        t *= k;
        b *= k;
    }
    const float lx[4] = {local.minX(), local.minX() + l, local.maxX() - r, local.maxX()};
    // Local rows from the top down, to pair with the texel rows.
    const float ly[4] = {local.maxY(), local.maxY() - t, local.minY() + b, local.minY()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const Rect dst{lx[col], ly[row + 1], lx[col + 1] - lx[col], ly[row] - ly[row + 1]};
            if (src.size.width <= 0.f || src.size.height <= 0.f || dst.size.width <= 0.f ||
                dst.size.height <= 0.f)
                continue;
            drawTexture(texture, src, world, dst, color, sampling);
        }
    }
}

// Takes three points per triangle, with no sharing between triangles.
void Renderer::drawTriangles(const Affine& world, const std::vector<Vec2>& points, Color4B color) {
    if (!renderer_ || color.a == 0 || clippedAway() || points.size() < 3) return;
    // Points left over after the last full triangle are ignored: of 8 points, 6 are drawn.
    const std::size_t n = points.size() - points.size() % 3;
    std::vector<SDL_Vertex> v(n);
    for (std::size_t i = 0; i < n; ++i) {
        toRender(world, points[i], v[i].position.x, v[i].position.y);
        v[i].color = sdlColor(color);
        v[i].tex_coord = {0.f, 0.f};
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(n), nullptr, 0);
}

namespace {

// Appends a fan of triangles for the arc around `centre` from angle a0 to a1.
void appendFan(std::vector<Vec2>& out, Vec2 centre, float radius, float a0, float a1, int steps) {
    // Adds three points per step. The end angle of one step and the start angle of the next come
    // from the same formula, so neighbouring triangles share their edge. An a1 below a0 simply
    // sweeps the other way round.
    for (int i = 0; i < steps; ++i) {
        const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
        const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(steps);
        out.push_back(centre);
        out.push_back({centre.x + radius * std::cos(t0), centre.y + radius * std::sin(t0)});
        out.push_back({centre.x + radius * std::cos(t1), centre.y + radius * std::sin(t1)});
    }
}

}  // namespace

// A closed fan of 32 triangles. The radius is in local units, so the transform scales it and may
// stretch the dot into an ellipse.
void Renderer::drawDot(const Affine& world, Vec2 centre, float radius, Color4B color) {
    if (radius <= 0.f) return;
    std::vector<Vec2> points;
    appendFan(points, centre, radius, 0.f, 2.f * kPi, 32);
    drawTriangles(world, points, color);
}

// A thick line with round ends, built as one list of triangles and sent in a single draw. Care is
// taken not to cover a pixel area twice, because a translucent colour would show darker there.
void Renderer::drawSegment(const Affine& world, Vec2 from, Vec2 to, float radius, Color4B color) {
    if (radius <= 0.f) return;
    const Vec2 d = to - from;
    const float len = d.length();
    // Two equal points have no direction, and the division by the length below would fail, so they
    // become a dot.
    if (len <= 0.f) {
        drawDot(world, from, radius, color);
        return;
    }
    // At right angles to the line and as long as the radius: going from (0, 0) to (10, 0) with
    // radius 2 it is (0, 2). Adding and subtracting it gives the two long sides of the band.
    const Vec2 n{-d.y / len * radius, d.x / len * radius};
    // The band in short pieces: a software renderer walks the bounding box
    // of every triangle, and a long slanting band's two triangles would each
    // span most of the screen. The pieces share their edges, so nothing is
    // covered twice.
    const int pieces = std::max(1, static_cast<int>(std::ceil(len / kSegmentPiece)));
    std::vector<Vec2> points;
    // Six points per piece of the band, plus 96 for the two half discs of 16 triangles each.
    points.reserve(static_cast<std::size_t>(pieces) * 6 + 96);
    for (int i = 0; i < pieces; ++i) {
        const Vec2 p0 = from + d * (static_cast<float>(i) / static_cast<float>(pieces));
        // The last piece ends at the given point itself, not at a computed one that may be off by
        // rounding, so it meets the half disc there.
        const Vec2 p1 = i + 1 == pieces
                            ? to
                            : from + d * (static_cast<float>(i + 1) / static_cast<float>(pieces));
        const Vec2 a = p0 + n, b = p1 + n, c = p1 - n, e = p0 - n;
        points.insert(points.end(), {a, b, c, a, c, e});
    }
    // Half discs at both ends, so nothing is covered twice.
    const float angle = std::atan2(n.y, n.x);
    appendFan(points, to, radius, angle, angle - kPi, 16);
    appendFan(points, from, radius, angle, angle + kPi, 16);
    drawTriangles(world, points, color);
}

// --- text --------------------------------------------------------------------

const Renderer::CachedText& Renderer::textTexture(const std::string& text, float size,
                                                  float wrapWidth, HAlign hAlign) {
    // Looks the text up and renders it only on a miss. The key holds what shapes the pixels: font
    // generation, size, wrap width, line alignment and the text. Colour and vertical placement are
    // left out because they are applied when drawing, so a text that fades or changes colour
    // reuses one texture. The returned entry should be used at once, as a later call may trim it
    // away.
    Font& font = Font::instance();
    std::string key;
    key.reserve(text.size() + 48);
    char head[64];
    // Sizes and widths are compared to three decimals, so 20.0001 and 20.0004 share an entry. The
    // text comes last, after a fixed number of separators, so a bar within the text cannot make
    // two keys collide.
    std::snprintf(head, sizeof head, "%d|%.3f|%.3f|%d|", font.generation(),
                  static_cast<double>(size), static_cast<double>(wrapWidth),
                  static_cast<int>(hAlign));
    key += head;
    key += text;
    auto it = textCache_.find(key);
    if (it == textCache_.end()) {
        CachedText cached;
        ++textRenders_;
        const TextLayout layout = font.layout(text, size, wrapWidth);
        cached.width = std::ceil(layout.size.width);
        cached.height = std::ceil(layout.size.height);
        // When there is no surface the entry is still stored, with a null texture. That remembers
        // the outcome, so the layout is not repeated on each draw; drawText skips such entries.
        if (SDL_Surface* white = font.renderWhite(layout, size, hAlign)) {
            cached.texture = SDL_CreateTextureFromSurface(renderer_, white);
            if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(white);
        }
        // Trimmed before the new entry goes in: it has not been given its use number yet and could
        // be the first to be dropped.
        trimTextCache();
        it = textCache_.emplace(std::move(key), cached).first;
    }
    // A counter that rises with each lookup, hits included, gives every entry a distinct place in
    // the order of use.
    it->second.lastUse = ++textUses_;
    return it->second;
}

void Renderer::trimTextCache() {
    if (textCache_.size() < kTextCacheLimit) return;
    // Drop the least recently used half.
    std::vector<std::uint64_t> uses;
    uses.reserve(textCache_.size());
    for (const auto& [key, cached] : textCache_)
        uses.push_back(cached.lastUse);
    // Finds the middle use number without a full sort. With uses 1 to 8 the cut is 5, so entries 1
    // to 4 go and 5 to 8 stay. Dropping half at once means the next trim is many new texts away.
    std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2),
                     uses.end());
    const std::uint64_t cut = uses[uses.size() / 2];
    // Draws already queued may use a texture that is about to be destroyed, so they are run first.
    SDL_RenderFlush(renderer_);
    for (auto it = textCache_.begin(); it != textCache_.end();) {
        if (it->second.lastUse < cut) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textCache_.erase(it);
        } else {
            ++it;
        }
    }
}

// Wraps to the box's width only when asked; a wrap width of 0 means that lines break at line feeds
// alone. The box places the text but does not cut it, so text larger than the box runs over unless
// a clip is pushed.
void Renderer::drawText(const Affine& world, const Rect& box, const std::string& text, float size,
                        HAlign hAlign, VAlign vAlign, bool wrap, Color4B color) {
    if (!renderer_ || text.empty() || size <= 0.f || color.a == 0 || clippedAway()) return;
    const CachedText& cached = textTexture(text, size, wrap ? box.size.width : 0.f, hAlign);
    if (!cached.texture) return;
    drawSdlTexture(cached.texture, {cached.width, cached.height},
                   {0.f, 0.f, cached.width, cached.height}, world,
                   placeText(box, {cached.width, cached.height}, hAlign, vAlign), color,
                   Sampling::Linear);
}

// Rounds the size up just as textTexture does, so that at scale 1 one texel covers one unit.
// Starts from left and top and overrides those for the other alignments. Text too tall for the box
// hangs out below with Top and above with Bottom.
Rect Renderer::placeText(const Rect& box, Size measured, HAlign hAlign, VAlign vAlign) {
    const float w = std::ceil(measured.width);
    const float h = std::ceil(measured.height);
    float x = box.minX();
    if (hAlign == HAlign::Center) x = box.minX() + (box.size.width - w) / 2.f;
    if (hAlign == HAlign::Right) x = box.maxX() - w;
    // With y pointing up, the top of the box is maxY. For Middle, a box from 10 with height 101
    // and text 20 high gives 50.5, which rounds to 51.
    float y = box.maxY() - h;
    if (vAlign == VAlign::Middle) y = box.minY() + (box.size.height - h) / 2.f;
    if (vAlign == VAlign::Bottom) y = box.minY();
    // Whole design units keep glyphs sharp when nothing scales them.
    return {std::round(x), std::round(y), w, h};
}

// --- clipping ----------------------------------------------------------------

Rect Renderer::currentClip() const {
    // In the units of the current target with y up. Without a clip it is the whole target, so
    // there is always a rectangle to intersect with.
    if (!clips_.empty()) return clips_.back();
    return {0.f, 0.f, static_cast<float>(targets_.empty() ? width_ : targets_.back().width),
            static_cast<float>(targetHeight())};
}

// For leaving out things that cannot show. The clip is widened by one unit on each side because
// applyClip rounds it to whole pixels and may let through slightly more than the exact rectangle.
bool Renderer::visible(const Rect& worldBounds) const {
    const Rect c = currentClip();
    if (c.size.width <= 0.f || c.size.height <= 0.f) return false;
    return Rect(c.minX() - 1.f, c.minY() - 1.f, c.size.width + 2.f, c.size.height + 2.f)
        .intersects(worldBounds);
}

// Hands the top of the clip stack to SDL. Has to run after each change of the clips or the target,
// since the turn of y depends on the target's height.
void Renderer::applyClip() {
    if (!renderer_) return;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    if (c.size.width <= 0.f || c.size.height <= 0.f) return;  // nothing is drawn at all
    const float h = static_cast<float>(targetHeight());
    // Both ends are rounded, not the start and the width, so clips that touch still touch in
    // pixels. A clip from 10 to 10.4 would round to no width; the minimum of 1 keeps a thin clip
    // from vanishing.
    const int x0 = static_cast<int>(std::lround(c.minX()));
    const int x1 = static_cast<int>(std::lround(c.maxX()));
    const int y0 = static_cast<int>(std::lround(h - c.maxY()));
    const int y1 = static_cast<int>(std::lround(h - c.minY()));
    const SDL_Rect rect{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// Intersects with the clip already in force, so a nested clip can only shrink the visible area.
// The result is pushed even when it has no area, so each push still needs its popClip.
void Renderer::pushClip(const Affine& world, const Rect& local) {
    Rect r = world.applyToRect(local);
    r = r.intersection(currentClip());
    clips_.push_back(r);
    applyClip();
}

void Renderer::popClip() {
    // A pop without a push is ignored.
    if (clips_.empty()) return;
    clips_.pop_back();
    applyClip();
}

// --- render targets ------------------------------------------------------------

SDL_Texture* Renderer::createTarget(int width, int height) {
    // Returns null on a bad size or a failure. The renderer keeps no list of these textures;
    // pushTarget only borrows one until it is popped.
    if (!renderer_ || width <= 0 || height <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                       width, height);
    if (!t) {
        report("eng: cannot create a %dx%d render target: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Sends drawing into the texture until popTarget. On false nothing has been pushed, so the caller
// must not pop. The checks come before any change to the stacks for that reason.
bool Renderer::pushTarget(SDL_Texture* target, bool clear) {
    if (!renderer_ || !target) return false;
    int w = 0, h = 0;
    if (SDL_QueryTexture(target, nullptr, nullptr, &w, &h) != 0) return false;
    if (SDL_SetRenderTarget(renderer_, target) != 0) return false;
    Target t;
    t.texture = target;
    t.width = w;
    t.height = h;
    // The outer clips are stored with the new target, which starts with none: they are in the
    // units of the outer target and would cut wrongly here. popTarget swaps them back.
    t.clips.swap(clips_);
    targets_.push_back(std::move(t));
    applyClip();
    if (clear) {
        // Clears to transparent, not black, so that the parts left undrawn let the background
        // through when the texture is drawn later.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
    }
    return true;
}

bool Renderer::pushTarget(Texture& target, bool clear) {
    if (!renderer_ || !target.isTarget()) return false;
    return pushTarget(target.sdlTexture(renderer_), clear);
}

void Renderer::popTarget() {
    if (targets_.empty()) return;
    // The clips are taken back before the entry holding them is removed. Clips pushed on the inner
    // target and never popped are dropped with it.
    clips_.swap(targets_.back().clips);
    targets_.pop_back();
    SDL_SetRenderTarget(renderer_, targets_.empty() ? nullptr : targets_.back().texture);
    // Comes after the target has been removed, so the restored clip is turned over against the
    // outer target's height and not the inner one's.
    applyClip();
}

}  // namespace eng
