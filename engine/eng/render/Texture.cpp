/*
 * Keeps an image in memory as ARGB8888 pixels, or only a size for a render target, and makes the
 * SDL texture when sdlTexture is first asked for it. An object holds at most one upload, tied to
 * one renderer. Both init paths enter the object in a shared list of live textures and the
 * destructor takes it out. forgetRenderer walks that list, which has to happen while the renderer
 * still exists, because SDL frees a renderer's textures along with it.
 */
#include "eng/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace eng {

namespace {
// The pixel format of every texture, the format of SDL's fastest software
// copies and blends.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Never destroyed: textures held by other statics (the texture cache) die
// after this function's statics would, at the end of the program.
std::vector<Texture*>& liveTextures() {
    static auto* live = new std::vector<Texture*>();
    return *live;
}
}  // namespace

void Texture::forgetRenderer(SDL_Renderer* renderer) {
    for (Texture* t : liveTextures())
        t->dropUpload(renderer);
}

Texture* Texture::createFromFile(const std::string& fullPath) {
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface) return nullptr;
    return createAutoreleased<Texture>(surface, fullPath);
}

Texture* Texture::createFromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    return createAutoreleased<Texture>(surface, std::string());
}

bool Texture::init(SDL_Surface* surface, const std::string& path) {
    if (!surface) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return false;
    pixels_ = rgba;
    opaque_ = true;
    const Uint32 alpha = rgba->format->Amask;
    for (int y = 0; y < rgba->h && opaque_; ++y) {
        // Rows are stepped by pitch, since SDL may pad a row beyond width x 4 bytes.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + x * 4, sizeof pixel);
            // One pixel below full alpha settles it: 0x80FFFFFF masked with 0xFF000000 gives
            // 0x80000000, so the image is not opaque and both loops stop.
            if ((pixel & alpha) != alpha) {
                opaque_ = false;
                break;
            }
        }
    }
    path_ = path;
    width_ = rgba->w;
    height_ = rgba->h;
    liveTextures().push_back(this);
    return true;
}

Texture* Texture::createTarget(int width, int height) {
    auto* texture = new Texture();
    if (!texture->initTarget(width, height)) {
        texture->release();
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

bool Texture::initTarget(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    target_ = true;
    width_ = width;
    height_ = height;
    liveTextures().push_back(this);
    return true;
}

Texture::~Texture() {
    auto& live = liveTextures();
    // Without this, forgetRenderer would call into a destroyed object. It removes nothing when
    // init failed before registering.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (uploaded_) SDL_DestroyTexture(uploaded_);
    if (pixels_) SDL_FreeSurface(pixels_);
}

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer) {
    if (!renderer || (!pixels_ && !target_)) return nullptr;
    if (uploaded_ && uploadedFor_ == renderer) return uploaded_;
    // An SDL texture works only with the renderer that made it, so a different renderer replaces
    // the upload. A target starts again transparent then, as it has no pixels to restore from.
    if (uploaded_) SDL_DestroyTexture(uploaded_);
    if (target_) {
        uploaded_ =
            SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (uploaded_) {
            // Start transparent.
            SDL_Texture* previous = SDL_GetRenderTarget(renderer);
            // This can run in the middle of a frame, so the draw colour and the previous target
            // are put back after the clear.
            if (SDL_SetRenderTarget(renderer, uploaded_) == 0) {
                Uint8 r, g, b, a;
                SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
                SDL_RenderClear(renderer);
                SDL_SetRenderDrawColor(renderer, r, g, b, a);
                SDL_SetRenderTarget(renderer, previous);
            }
        }
    } else {
        uploaded_ = SDL_CreateTextureFromSurface(renderer, pixels_);
    }
    // After a failure both pointers are null, so the next call tries again.
    uploadedFor_ = uploaded_ ? renderer : nullptr;
    if (uploaded_) ++uploads_;
    if (uploaded_) SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
    return uploaded_;
}

void Texture::dropUpload(SDL_Renderer* renderer) {
    if (uploaded_ && uploadedFor_ == renderer) {
        SDL_DestroyTexture(uploaded_);
        uploaded_ = nullptr;
        uploadedFor_ = nullptr;
    }
}

}  // namespace eng
