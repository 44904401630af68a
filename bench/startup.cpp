// A cold start of the game, headless: from setting up the engine to the
// first drawn frame of the title screen. Each run empties the texture cache
// and the parsed-layout cache first, so every picture and layout is read
// from the disk again; writing no picture file, it times no PNG encoding.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/AppDelegate.h"
#include "app/AppSetup.h"
#include "eng/app/App.h"
#include "eng/layout/LayoutLoader.h"
#include "eng/render/Renderer.h"
#include "eng/render/TextureCache.h"
#include "eng/scene/Scene.h"
#include "ui/framework/SceneBase.h"
#include "ui/scene/TitleScene.h"

namespace {

// At most this many frames until the title runs: it enters in the frame
// after the launch.
constexpr int kFrameLimit = 10;

void BM_ColdStartToTitle(benchmark::State& state) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "vantora-bench-startup-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    eng::App& app = eng::App::instance();
    for (auto _ : state) {
        state.PauseTiming();
        eng::TextureCache::instance().clear();
        eng::LayoutLoader::instance().clearCache();
        state.ResumeTiming();

        bool ok = Zandrel::Vantora::setUpEngine(folder) && app.initHeadless();
        Zandrel::Vantora::AppDelegate delegate;
        ok = ok && app.launch(delegate);
        int frames = 0;
        while (ok && frames < kFrameLimit &&
               !dynamic_cast<Zandrel::Vantora::Scene::TitleScene*>(
                   Zandrel::Vantora::Scene::SceneBase::getCurrentLayer())) {
            app.stepFrame();
            ++frames;
        }
        ok = ok && frames < kFrameLimit && app.renderer();
        if (ok) {
            eng::Renderer& renderer = *app.renderer();
            renderer.beginFrame();
            app.runningScene()->visit(renderer, eng::Affine::identity());
            renderer.endFrame();
        }

        state.PauseTiming();
        app.shutdown();
        if (!ok) {
            state.SkipWithError("the title did not come");
            break;
        }
        state.ResumeTiming();
    }
    std::error_code removed;
    std::filesystem::remove_all(folder, removed);
    eng::TextureCache::instance().clear();
}
BENCHMARK(BM_ColdStartToTitle)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7);

}  // namespace
