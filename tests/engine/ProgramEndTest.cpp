#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "eng/core/Ref.h"
#include "eng/render/Font.h"
#include "eng/render/Texture.h"
#include "eng/render/TextureCache.h"

namespace {

// What the engine keeps for the whole program (cached images, open fonts)
// must come apart cleanly when the program ends. The child process ends with
// both held and must exit as asked: under the sanitizers a use after free or
// a leak at the end changes how it exits.
TEST(ProgramEndDeathTest, CachedImagesAndOpenFontsEndCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // The cache exists before the first texture, as in the game.
            eng::TextureCache& cache = eng::TextureCache::instance();
            SDL_Surface* pixels =
                SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
            cache.add("generated", eng::Texture::createFromSurface(pixels));
            eng::Font::instance().measure("文字 text", 24.f);
            eng::AutoreleasePool::instance().drain();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
