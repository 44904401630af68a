// The layout file: any text as a layout file. A file that parses builds its
// node tree, which runs in a scene with its timeline bound and playing, and
// draws headless frames.

#include <cstddef>
#include <cstdint>
#include <string>

#include "eng/app/App.h"
#include "eng/core/Ref.h"
#include "eng/layout/LayoutLoader.h"
#include "eng/layout/Timeline.h"
#include "eng/platform/Files.h"
#include "eng/render/Renderer.h"
#include "eng/scene/Scene.h"
#include "support/Sanitizers.h"

namespace {

void drawFrame(eng::App& app) {
    eng::Renderer* renderer = app.renderer();
    eng::Scene* scene = app.runningScene();
    if (!renderer || !scene) return;
    renderer->beginFrame();
    scene->visit(*renderer, eng::Affine::identity());
    renderer->endFrame();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Images named in a file come from the packaged assets.
    eng::Files::instance().setSearchPaths({std::string(VANTORA_SOURCE_ASSETS) + "/"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every input starts with a fresh application and renderer (so the
    // renderer's text cache holds only this input's texts) on a small frame:
    // the drawing code is the same at every size.
    eng::App& app = eng::App::instance();
    app.shutdown();
    app.initHeadless(480, 270);
    eng::LayoutLoader& loader = eng::LayoutLoader::instance();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string name = "Layer/Fuzz.lyb";
    if (eng::Node* root = loader.loadUIFromText(text, name)) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(root);
        app.runScene(scene);
        app.stepFrame();
        drawFrame(app);
        if (eng::Timeline* timeline = loader.loadTimelineFromText(text, name)) {
            root->runAction(timeline);
            timeline->play(0, true);
            for (int i = 0; i < 3; ++i)
                app.stepFrame();
            drawFrame(app);
            timeline->pauseAt(timeline->getEndFrame());
            drawFrame(app);
        }
    }
    loader.clearCache();
    eng::AutoreleasePool::instance().drain();
    return 0;
}
