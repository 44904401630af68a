// The frames of the long lists on the main screen of scenario 1 (nation 58),
// each stepped and fully drawn headless at 1920 by 1080: the officer browse
// list and the officer picker over every person of the scenario, from the
// frame they are queued until their last row is built, once with the view
// at the top and once kept at the bottom as rows arrive; and the nation
// list's opening frame, which builds 60 rows at once. Every frame is to stay
// within 33 ms. The counters give the slowest frame and the median one.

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
#include "eng/ui/ListView.h"
#include "lib/ResourceConstants.h"
#include "turn/NationTurnCycle.h"
#include "ui/dialog/HumanInfoDialog.h"
#include "ui/dialog/HumanSelectDialog.h"
#include "ui/dialog/NationInfoDialog.h"
#include "ui/scene/MainScene.h"
#include "world/DatabasePipe.h"
#include "world/HumanDatabase.h"

namespace {

using Zandrel::Vantora::HumanDialog;
using Zandrel::Vantora::Scene::MainScene;
using Clock = std::chrono::steady_clock;

constexpr int kPlayer = 58;

// The main screen at the player's first turn, headless.
struct MainScreen {
    MainScreen() {
        eng::Files::instance().setSearchPaths(
            {std::string(VANTORA_BUILD_ASSETS) + "/", std::string(VANTORA_SOURCE_ASSETS) + "/"});
        app.initHeadless();
        std::string error;
        eng::Scene* scene = nullptr;
        if (Zandrel::Vantora::openLanguageFile())
            scene = Zandrel::Vantora::createNewGameScene(kPlayer, error);
        if (!scene || !app.renderer()) {
            failure = scene ? "no renderer" : error;
            return;
        }
        app.runScene(scene);
        for (int i = 0; i < 600 && !playersTurn(); ++i)
            app.stepFrame();
        layer = MainScene::getCurrent();
        if (!layer || !playersTurn()) failure = "the player's turn did not come";
        // A first game's tutorial pages would cover the lists.
        if (eng::Node* tutorial = layer ? layer->getChildByName("Tutorial") : nullptr)
            tutorial->removeFromParent();
    }
    ~MainScreen() {
        app.shutdown();
        eng::TextureCache::instance().clear();
    }
    bool playersTurn() {
        MainScene* main = MainScene::getCurrent();
        auto* cycle = main ? dynamic_cast<Zandrel::Vantora::Turn::NationTurnCycle*>(
                                 main->getChildByName(Zandrel::Vantora::Resource::kNodeTurnCycle))
                           : nullptr;
        return cycle && cycle->isPlayerTurn();
    }
    // One frame, stepped and drawn; its wall time in milliseconds.
    double frame() {
        const auto start = Clock::now();
        app.stepFrame();
        const auto stepped = Clock::now();
        steps.push_back(std::chrono::duration<double, std::milli>(stepped - start).count());
        eng::Renderer& renderer = *app.renderer();
        renderer.beginFrame();
        app.runningScene()->visit(renderer, eng::Affine::identity());
        renderer.endFrame();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        return ms;
    }

    eng::App& app = eng::App::instance();
    MainScene* layer = nullptr;
    // The step (without the draw) of every frame since the last report.
    std::vector<double> steps;
    std::string failure;
};

// The slowest and the median frame, and the slowest step alone (the rows
// built in it, without the draw).
void report(benchmark::State& state, std::vector<double> frames, std::vector<double> steps) {
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    state.counters["slowest_ms"] = frames.back();
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["frames"] = static_cast<double>(frames.size());
    if (!steps.empty())
        state.counters["slowest_step_ms"] = *std::max_element(steps.begin(), steps.end());
}

struct Made {
    HumanDialog* list = nullptr;
    int rows = 0;  // the rows it ends with
};

// Makes and queues the list `make` builds, and steps until its last row is
// there; the first frame includes the making.
void fillList(benchmark::State& state, Made (*make)(MainScreen&), bool keepAtBottom) {
    MainScreen screen;
    if (!screen.failure.empty()) {
        state.SkipWithError(screen.failure.c_str());
        return;
    }
    std::vector<double> all;
    std::vector<double> allSteps;
    for (auto _ : state) {
        const auto start = Clock::now();
        const Made made = make(screen);
        if (!made.list || !made.list->getPage1ListView()) {
            state.SkipWithError("the list was not made");
            return;
        }
        screen.layer->addDialog(made.list);
        std::vector<double> frames;
        screen.steps.clear();
        double queued = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        for (int guard = 0; guard < 5000 && made.list->getLoadedCount() < made.rows; ++guard) {
            if (keepAtBottom) made.list->getPage1ListView()->jumpToBottom();
            frames.push_back(queued + screen.frame());
            queued = 0.0;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        all.insert(all.end(), frames.begin(), frames.end());
        allSteps.insert(allSteps.end(), screen.steps.begin(), screen.steps.end());
        screen.layer->closeDialog();
        screen.frame();
    }
    report(state, all, allSteps);
}

Made browseList(MainScreen&) {
    std::vector<Zandrel::Vantora::Human::Human*> officers;
    HumanDialog::createListFull(&officers);
    return {Zandrel::Vantora::HumanInfoDialog::create(kPlayer), static_cast<int>(officers.size())};
}

Made pickerOfEveryone(MainScreen& screen) {
    auto* humans = screen.layer->getPipe()->getHumanDatabase();
    std::vector<Zandrel::Vantora::Human::Human*> everyone;
    for (int i = 0; i < humans->getCount(); ++i)
        everyone.push_back(humans->getHuman(i));
    return {Zandrel::Vantora::HumanSelectDialog::create(
                kPlayer, everyone, Zandrel::Vantora::Object::HumanInfoPlate::TYPE_A, true),
            static_cast<int>(everyone.size())};
}

void BM_OfficerListAtTop(benchmark::State& state) {
    fillList(state, browseList, false);
}
void BM_OfficerListAtBottom(benchmark::State& state) {
    fillList(state, browseList, true);
}
void BM_OfficerPickerAtTop(benchmark::State& state) {
    fillList(state, pickerOfEveryone, false);
}
void BM_OfficerPickerAtBottom(benchmark::State& state) {
    fillList(state, pickerOfEveryone, true);
}
BENCHMARK(BM_OfficerListAtTop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OfficerListAtBottom)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OfficerPickerAtTop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OfficerPickerAtBottom)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The nation list's opening frame: made (its first 60 rows built), queued,
// stepped and drawn.
void BM_NationListOpeningFrame(benchmark::State& state) {
    MainScreen screen;
    if (!screen.failure.empty()) {
        state.SkipWithError(screen.failure.c_str());
        return;
    }
    std::vector<double> frames;
    std::vector<double> steps;  // the making and the step, without the draw
    for (auto _ : state) {
        const auto start = Clock::now();
        auto* list = Zandrel::Vantora::NationInfoDialog::create(kPlayer);
        if (!list) {
            state.SkipWithError("the list was not made");
            return;
        }
        screen.layer->addDialog(list);
        screen.steps.clear();
        const double made = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        frames.push_back(made + screen.frame());
        steps.push_back(made + screen.steps.front());
        state.SetIterationTime(frames.back() / 1000.0);
        screen.layer->closeDialog();
        screen.frame();
    }
    report(state, frames, steps);
}
BENCHMARK(BM_NationListOpeningFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
