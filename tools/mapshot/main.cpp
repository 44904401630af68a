// vantora-mapshot OUT.png [--region x y w h] [--scale S]
//
// Loads the packaged scenario with the game's loader and draws the strategic
// map with every road and castle on it, headless, into a PNG: the whole map
// fitted into 1920 by 1080 by default, or a region given in map pixels
// (x right, y down, 6400 by 3600), at S picture pixels per map pixel.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "MapShot.h"
#include "eng/core/Ref.h"
#include "eng/render/TextureCache.h"
#include "world/DatabasePipe.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: vantora-mapshot OUT.png [--region x y w h] [--scale S]\n"
                 "  region in map pixels of the 6400 by 3600 map (y down); S picture pixels per\n"
                 "  map pixel (default: fit into 1920 by 1080)\n");
    return 2;
}

bool parseNumber(const char* text, float& value) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    const float v = std::strtof(text, &end);
    if (errno != 0 || *end != '\0') return false;
    value = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Zandrel::Vantora;
    std::string out;
    MapShot::View view;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--region") == 0) {
            if (i + 4 >= argc) return usage();
            float v[4];
            for (int k = 0; k < 4; ++k) {
                if (!parseNumber(argv[i + 1 + k], v[k])) return usage();
            }
            view.region = {v[0], v[1], v[2], v[3]};
            i += 4;
        } else if (std::strcmp(argv[i], "--scale") == 0) {
            if (i + 1 >= argc || !parseNumber(argv[i + 1], view.scale) || !(view.scale > 0.f))
                return usage();
            ++i;
        } else if (out.empty() && argv[i][0] != '-') {
            out = argv[i];
        } else {
            return usage();
        }
    }
    if (out.empty()) return usage();

    MapShot::useGameAssets();
    std::string error;
    int code = 1;
    {
        eng::RefPtr<DatabasePipe> pipe = MapShot::loadScenario(error);
        if (pipe && MapShot::drawMap(*pipe, view, out, error)) code = 0;
    }
    eng::TextureCache::instance().clear();
    eng::AutoreleasePool::instance().drain();
    if (code != 0) {
        std::fprintf(stderr, "vantora-mapshot: %s\n", error.c_str());
        return code;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
