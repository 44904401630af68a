// Headless frames of the main screen of scenario 1 (nation 58) at 1920 by
// 1080, each one fully drawn: the strategic map at every zoom the game uses,
// over the Kinai and over open sea; a drag across the whole map (from Mutsu
// to Kyushu and back) at each zoom; and the mini map's scrolls from area to
// area. Each frame is timed on its own: "median_ms" is the median frame and
// "slowest_ms" the slowest one (the target is 8 ms for the median of a still
// map, 33 ms for any frame while the map moves).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/DeveloperStart.h"
#include "eng/app/App.h"
#include "eng/platform/Files.h"
#include "eng/render/Renderer.h"
#include "eng/render/TextureCache.h"
#include "eng/scene/Scene.h"
#include "eng/ui/ScrollView.h"
#include "ui/main/JapanMap.h"
#include "ui/main/MiniMap.h"
#include "ui/scene/MainScene.h"

namespace {

using Zandrel::Vantora::JapanMap;

const eng::Vec2 kKinai{3000.f, 2100.f};
const eng::Vec2 kOpenSea{5200.f, 3300.f};  // the Pacific off the Tokai coast
const eng::Vec2 kMutsu{6000.f, 300.f};
const eng::Vec2 kKyushu{300.f, 3000.f};
constexpr int kDragFrames = 90;  // three seconds each way

// The main screen at the player's first turn, drawn one frame at a time.
class MainScreen {
public:
    explicit MainScreen(benchmark::State& state) {
        eng::Files::instance().setSearchPaths(
            {std::string(VANTORA_BUILD_ASSETS) + "/", std::string(VANTORA_SOURCE_ASSETS) + "/"});
        app.initHeadless();
        std::string error;
        eng::Scene* scene = nullptr;
        if (Zandrel::Vantora::openLanguageFile())
            scene = Zandrel::Vantora::createNewGameScene(58, error);
        if (!scene || !app.renderer()) {
            state.SkipWithError(scene ? "no renderer" : error.c_str());
            return;
        }
        app.runScene(scene);
        // The entry, the turn cycle's start, the entry scroll and the first
        // textures.
        for (int i = 0; i < 40; ++i)
            app.stepFrame();
        auto* main = Zandrel::Vantora::Scene::MainScene::getCurrent();
        // A first game's tutorial pages would cover the map: the figures are
        // the map's own.
        if (eng::Node* tutorial = main ? main->getChildByName("Tutorial") : nullptr)
            tutorial->removeFromParent();
        map = main ? main->getJapanMap() : nullptr;
        if (!map || !map->getScrollView()) state.SkipWithError("no map");
    }
    ~MainScreen() {
        app.shutdown();
        eng::TextureCache::instance().clear();
    }
    // One frame stepped (when asked) and drawn; its time in milliseconds.
    double frame(bool step) {
        const auto start = std::chrono::steady_clock::now();
        if (step) app.stepFrame();
        eng::Renderer& renderer = *app.renderer();
        renderer.beginFrame();
        app.runningScene()->visit(renderer, eng::Affine::identity());
        renderer.endFrame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    }

    eng::App& app = eng::App::instance();
    JapanMap* map = nullptr;
};

void report(benchmark::State& state, std::vector<double> times) {
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["slowest_ms"] = times.back();
}

float zoomOf(benchmark::State& state) {
    return static_cast<float>(state.range(0)) / 100.f;
}

// A still map over one place: every iteration one full frame.
void stillMap(benchmark::State& state, eng::Vec2 place) {
    MainScreen screen(state);
    if (!screen.map) return;
    screen.map->setZoomRate(zoomOf(state));
    screen.map->toPosition(place, true);
    screen.frame(false);
    std::vector<double> times;
    for (auto _ : state)
        times.push_back(screen.frame(false));
    report(state, times);
}

void BM_MapOverKinai(benchmark::State& state) {
    stillMap(state, kKinai);
}
void BM_MapOverOpenSea(benchmark::State& state) {
    stillMap(state, kOpenSea);
}

// The map dragged from Mutsu to Kyushu and back, one step a frame.
void BM_MapDragAcross(benchmark::State& state) {
    MainScreen screen(state);
    if (!screen.map) return;
    screen.map->setZoomRate(zoomOf(state));
    std::vector<double> times;
    for (auto _ : state) {
        for (int i = 0; i <= 2 * kDragFrames; ++i) {
            const float t = static_cast<float>(i <= kDragFrames ? i : 2 * kDragFrames - i) /
                            static_cast<float>(kDragFrames);
            screen.map->toPosition(kMutsu + (kKyushu - kMutsu) * t, true);
            times.push_back(screen.frame(true));
        }
    }
    report(state, times);
}

// The mini map's scroll to each area in turn (0.8 s each), at zoom 1.
void BM_MiniMapScrolls(benchmark::State& state) {
    MainScreen screen(state);
    if (!screen.map) return;
    std::vector<double> times;
    for (auto _ : state) {
        for (int area = 0; area < Zandrel::Vantora::MainUI::MiniMap::kAreaCount; ++area) {
            screen.map->toPosition(Zandrel::Vantora::MainUI::MiniMap::getAreaTarget(area), false);
            while (screen.map->getScrollView()->isAutoScrolling())
                times.push_back(screen.frame(true));
        }
    }
    report(state, times);
}

// Every zoom the game uses, in percent.
void zooms(benchmark::internal::Benchmark* b) {
    for (int zoom : {80, 100, 110, 120, 130})
        b->Arg(zoom);
}
BENCHMARK(BM_MapOverKinai)->Apply(zooms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapOverOpenSea)->Apply(zooms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapDragAcross)->Apply(zooms)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MiniMapScrolls)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
