// vantora-layoutshot LAYOUT OUT.png [--frame N]
//
// Loads a layout file (any path: a packaged one under assets/ or a sample
// such as docs/ui-kit/dialog.lyb) strictly, puts its tree on an empty
// 1920 by 1080 scene and writes the frame as PNG, headless (no display, no
// sound device). With --frame N a layout with a timeline is shown paused at
// timeline frame N. Images are looked up like the game's: the build tree's
// assets/ first, the repository's second. A layout that fails the strict
// check, or names a missing picture, is reported on stderr; the first makes
// the tool fail, the second only warns.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "eng/app/App.h"
#include "eng/core/Ref.h"
#include "eng/layout/LayoutLoader.h"
#include "eng/layout/Timeline.h"
#include "eng/platform/Files.h"
#include "eng/scene/Scene.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: vantora-layoutshot LAYOUT OUT.png [--frame N]\n");
    return 2;
}

bool parseFrame(const char* text, int& frame) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || n < 0 || n > 1000000) return false;
    frame = static_cast<int>(n);
    return true;
}

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string layout;
    std::string out;
    int frame = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frame") == 0) {
            if (i + 1 >= argc || !parseFrame(argv[i + 1], frame)) return usage();
            ++i;
        } else if (argv[i][0] == '-') {
            return usage();
        } else if (layout.empty()) {
            layout = argv[i];
        } else if (out.empty()) {
            out = argv[i];
        } else {
            return usage();
        }
    }
    if (layout.empty() || out.empty()) return usage();

    std::string text;
    if (!readFile(layout, text)) {
        std::fprintf(stderr, "vantora-layoutshot: cannot read %s\n", layout.c_str());
        return 1;
    }
    eng::Files::instance().setSearchPaths({VANTORA_BUILD_ASSETS, VANTORA_SOURCE_ASSETS});
    eng::App& app = eng::App::instance();
    if (!app.initHeadless()) {
        std::fprintf(stderr, "vantora-layoutshot: no headless renderer\n");
        return 1;
    }
    int code = 1;
    {
        eng::LayoutLoader& loader = eng::LayoutLoader::instance();
        eng::RefPtr<eng::Node> root = loader.loadUIFromText(text, layout);
        if (!root) {
            std::fprintf(stderr, "vantora-layoutshot: %s\n", loader.lastError().c_str());
        } else {
            eng::Scene* scene = eng::Scene::create();
            scene->addChild(root.get());
            if (frame >= 0) {
                eng::Timeline* timeline = loader.loadTimelineFromText(text, layout);
                if (timeline) {
                    root->runAction(timeline);
                    timeline->pauseAt(frame);
                } else {
                    std::fprintf(stderr, "vantora-layoutshot: %s has no timeline\n",
                                 layout.c_str());
                }
            }
            app.runScene(scene);
            app.stepFrame();
            app.stepFrame();
            if (app.screenshot(out)) code = 0;
        }
    }
    app.shutdown();
    if (code == 0) std::printf("%s\n", out.c_str());
    return code;
}
