#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "eng/core/Math.h"
#include "eng/render/Font.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace eng {

class Texture;

// How a texture is sampled when it is drawn scaled. Set per draw, so it never
// leaks to other users of a cached texture.
enum class Sampling { Linear, Nearest };

// Insets of a nine-slice image, in texels of the source rectangle.
struct Slice {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
    bool empty() const { return left <= 0.f && right <= 0.f && top <= 0.f && bottom <= 0.f; }
};

// The letterboxed area that shows the whole design area in a window.
struct Viewport {
    float x = 0.f;  // window units, from the left
    float y = 0.f;  // window units, from the top
    float width = 0.f;
    float height = 0.f;
    float scale = 1.f;  // window units per design unit
};

// Draws in design coordinates (x right, y up, 1920 by 1080 for the screen)
// through SDL's 2D renderer, either into a resizable window (show-all: the
// whole design area, aspect kept, black bars) or headless into a software
// surface that needs no display. Both modes run the same drawing code.
//
// Every draw takes the world transform of the node that draws and a rectangle
// in that node's local space; the renderer turns design y-up into SDL's y-down
// itself. Colours are vertex colours: a texture's pixels are multiplied by
// them (tint x opacity), solid fills use them as they are. All drawing blends
// with straight alpha.
//
// State kept between draws within a frame: the clip stack and the render
// target stack. Both are empty at beginFrame.
class Renderer {
public:
    static constexpr int kDesignWidth = 1920;
    static constexpr int kDesignHeight = 1080;

    // No video initialisation and no display: an ARGB8888 surface and SDL's
    // software renderer. Null when SDL cannot make them.
    static std::unique_ptr<Renderer> createHeadless(int width = kDesignWidth,
                                                    int height = kDesignHeight);
    // Initialises SDL video and opens a resizable window sized to fit the
    // screen, with an accelerated renderer (software as a fallback) showing
    // the design area with show-all scaling. Null (and one line on stderr)
    // when no window can be opened.
    static std::unique_ptr<Renderer> createWindowed(const std::string& title);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool headless() const { return window_ == nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdl() const { return renderer_; }
    // The size of the drawing area in design units.
    Size designSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    // Starts a frame: clears to opaque black and empties the clip and target
    // stacks.
    void beginFrame();
    // Ends a frame: presents it in a window (nothing to do headless).
    void endFrame();

    // Writes the last drawn frame as PNG. Headless: the surface; windowed:
    // the pixels read back from the window's design area, which must happen
    // before endFrame: after a present the window's pixels are undefined, so
    // reading them fails (false, null) until the next beginFrame.
    bool savePng(const std::string& path);
    // The colour of the frame at a design point (y up). Transparent black
    // outside the drawing area. For tests and tools.
    Color4B pixelAt(float designX, float designY);
    // A copy of the current frame (RGBA32); the caller frees it.
    SDL_Surface* readFrame();

    // Window units (y down, as in mouse events) to design units (y up),
    // through the show-all viewport. Headless: just the y flip.
    Vec2 windowToDesign(float windowX, float windowY) const;
    // The show-all viewport for a window of this size.
    static Viewport showAll(float windowWidth, float windowHeight, float designWidth = kDesignWidth,
                            float designHeight = kDesignHeight);

    // --- drawing -----------------------------------------------------------

    // A solid rectangle (local space) under the transform.
    void fillRect(const Affine& world, const Rect& local, Color4B color);
    // The texels of `source` (texel rectangle, y down from the image's top)
    // mapped onto `local` (y up), modulated by `color`.
    void drawTexture(Texture& texture, const Rect& source, const Affine& world, const Rect& local,
                     Color4B color, Sampling sampling = Sampling::Linear);
    // The same for a raw SDL texture (render targets, text); `texelSize` is
    // its size in texels.
    void drawSdlTexture(SDL_Texture* texture, Size texelSize, const Rect& source,
                        const Affine& world, const Rect& local, Color4B color,
                        Sampling sampling = Sampling::Linear);
    // Nine-slice: the corners keep their size, the edges stretch along one
    // axis and the centre along both. When `local` is smaller than the
    // insets, the insets shrink proportionally.
    void drawNineSlice(Texture& texture, const Rect& source, const Slice& slice,
                       const Affine& world, const Rect& local, Color4B color,
                       Sampling sampling = Sampling::Linear);
    // A thick segment: a band 2 x radius wide with round caps, drawn in
    // pieces of at most kSegmentPiece units along its length.
    static constexpr float kSegmentPiece = 32.f;
    void drawSegment(const Affine& world, Vec2 from, Vec2 to, float radius, Color4B color);
    // A filled circle.
    void drawDot(const Affine& world, Vec2 centre, float radius, Color4B color);
    // Solid triangles, three points each (local space).
    void drawTriangles(const Affine& world, const std::vector<Vec2>& points, Color4B color);

    // --- text --------------------------------------------------------------

    // Text in the system font, aligned inside `box` (local space). With
    // `wrap`, lines are wrapped to the box's width; "\n" always breaks. The
    // glyphs are rendered white once per (text, size, wrap width, alignment)
    // and cached; `color` (text colour x tint x opacity) is the vertex
    // colour. Text outside the box is not cut off. Nothing is drawn without
    // a font.
    void drawText(const Affine& world, const Rect& box, const std::string& text, float size,
                  HAlign hAlign, VAlign vAlign, bool wrap, Color4B color);
    // Where drawText puts a text of this measured size inside `box`.
    static Rect placeText(const Rect& box, Size measured, HAlign hAlign, VAlign vAlign);
    // Cached text textures (for tests of the cache bound).
    std::size_t cachedTextCount() const { return textCache_.size(); }
    // How many times glyphs were laid out and rendered into a new texture
    // (cache misses), since the renderer was made.
    std::uint64_t textRenders() const { return textRenders_; }
    static constexpr std::size_t kTextCacheLimit = 512;

    // --- clipping ----------------------------------------------------------

    // Limits drawing to the axis-aligned bounds of `local` under `world`,
    // intersected with the clip already in force. Pops in reverse order.
    void pushClip(const Affine& world, const Rect& local);
    void popClip();
    bool clipping() const { return !clips_.empty(); }
    // The clip in force, in design units of the current target.
    Rect currentClip() const;
    // Whether anything drawn inside these world bounds can be seen (culling):
    // they meet the clip in force grown by one unit, which covers SDL's
    // rounding of coordinates to pixels.
    bool visible(const Rect& worldBounds) const;
    // Nodes skip the drawing of what lies outside the clip (on by default;
    // off draws everything, for comparisons).
    void setCulling(bool enabled) { culling_ = enabled; }
    bool culling() const { return culling_; }

    // --- render targets ----------------------------------------------------

    // A texture that can be drawn into (RGBA, transparent). Null on failure.
    // The caller destroys it with SDL_DestroyTexture before the renderer goes.
    SDL_Texture* createTarget(int width, int height);
    // Redirects drawing into the target (its own design space: origin at its
    // lower-left, y up, one unit per texel), optionally clearing it to
    // transparent. Targets nest; the clip stack is saved and emptied.
    bool pushTarget(SDL_Texture* target, bool clear = true);
    // The same for a target texture (Texture::createTarget).
    bool pushTarget(Texture& target, bool clear = true);
    void popTarget();

private:
    Renderer() = default;
    struct Target {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::vector<Rect> clips;
    };

    // The y-down render position of a design point of the current target.
    void toRender(const Affine& world, Vec2 local, float& x, float& y) const;
    void applySampling(SDL_Texture* texture, Sampling sampling);
    // An axis-aligned opaque fill as a rectangle fill; false when it must
    // be drawn as triangles.
    bool fillOpaqueRect(const Affine& world, const Rect& local, Color4B color);
    void applyClip();
    // Headless: cuts a scaled copy to the part that reaches the target;
    // false when nothing of it does.
    bool cropToTarget(SDL_Rect& src, SDL_FRect& dst) const;
    bool clippedAway() const;
    int targetHeight() const;

    struct CachedText {
        SDL_Texture* texture = nullptr;  // null when the text renders to nothing
        float width = 0.f;
        float height = 0.f;
        std::uint64_t lastUse = 0;
    };
    const CachedText& textTexture(const std::string& text, float size, float wrapWidth,
                                  HAlign hAlign);
    void trimTextCache();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless frame
    int width_ = kDesignWidth;
    int height_ = kDesignHeight;
    bool ownsVideo_ = false;
    bool presented_ = false;   // windowed: the frame has gone to the screen
    std::vector<Rect> clips_;  // world rectangles, each already intersected
    std::vector<Target> targets_;
    std::unordered_map<std::string, CachedText> textCache_;
    std::uint64_t textUses_ = 0;
    std::uint64_t textRenders_ = 0;
    bool culling_ = true;
};

}  // namespace eng
