#pragma once

#include <string>

#include "eng/core/Math.h"
#include "eng/core/Ref.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

// An image in memory. The pixels are kept and uploaded lazily to the renderer
// that draws them first; when that renderer goes away the upload is dropped
// and redone for the next renderer.
class Texture : public Ref {
public:
    // Loads an image file (any format SDL2_image reads). Null when the file
    // cannot be read. The object is autoreleased.
    static Texture* createFromFile(const std::string& fullPath);
    // Takes ownership of the surface (converted to ARGB8888); null on failure
    // (the surface is freed either way). Autoreleased.
    static Texture* createFromSurface(SDL_Surface* surface);

    // A texture to draw into (see Renderer::pushTarget): transparent at
    // first, made on the renderer that uses it first. Its content is lost
    // when that renderer goes. Autoreleased; null for a size of 0.
    static Texture* createTarget(int width, int height);
    bool isTarget() const { return target_; }

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // The file it was loaded from (empty for generated images).
    const std::string& path() const { return path_; }

    // The uploaded texture for this renderer, uploading on first use. Null
    // when the upload fails.
    SDL_Texture* sdlTexture(SDL_Renderer* renderer);
    // Forgets the upload made for this renderer.
    void dropUpload(SDL_Renderer* renderer);
    // Every pixel has full alpha (an image without transparency).
    bool opaque() const { return opaque_; }
    // How many times the pixels were uploaded to a renderer.
    int uploadCount() const { return uploads_; }
    // Forgets every live texture's upload for this renderer; the renderer calls
    // it before it is destroyed.
    static void forgetRenderer(SDL_Renderer* renderer);

    // Two-phase creation: takes ownership of the surface.
    bool init(SDL_Surface* surface, const std::string& path);
    bool initTarget(int width, int height);

    Texture() = default;

protected:
    ~Texture() override;

private:
    SDL_Surface* pixels_ = nullptr;
    SDL_Texture* uploaded_ = nullptr;
    SDL_Renderer* uploadedFor_ = nullptr;
    std::string path_;
    bool target_ = false;
    int uploads_ = 0;
    bool opaque_ = false;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace eng
