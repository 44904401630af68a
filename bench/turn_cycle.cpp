// The month cycle of a headless main screen of scenario 1, played by nation
// 58: the time of every frame of a month in which every nation passes (the
// player's turn is ended with endPlayerTurn, so no save is written in the
// measured frames), the change from December to January (the month update,
// the year update and the year log), and the automatic save alone.
//
// Counters, in milliseconds: worst_ms (the slowest frame of all the months,
// the first, cold one included), com_median_ms (the median frame that starts
// a computer nation's turn), month_ms (the median frame, or end of the
// player's turn, that runs the month update; in January with the year
// update and its log), frames (frames from one player's turn to the next, on
// average).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/DeveloperStart.h"
#include "eng/app/App.h"
#include "eng/core/Diagnostics.h"
#include "eng/platform/Files.h"
#include "eng/testing/Driver.h"
#include "lib/ResourceConstants.h"
#include "turn/ComTurn.h"
#include "turn/NationTurnCycle.h"
#include "ui/dialog/SaveDialog.h"
#include "ui/framework/DialogBase.h"
#include "ui/framework/DialogQueue.h"
#include "ui/scene/MainScene.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace {

using namespace Zandrel::Vantora;
using Clock = std::chrono::steady_clock;

constexpr int kPlayer = 58;
// A month has about 85 frames; a cycle that stalls is cut off here.
constexpr int kMaxFramesPerMonth = 2000;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The running game, entered, at the player's first turn.
class Scenario1Game {
public:
    Scenario1Game() {
        eng::Files::instance().setSearchPaths(
            {std::string(VANTORA_BUILD_ASSETS) + "/", std::string(VANTORA_SOURCE_ASSETS) + "/"});
        NewGame game;
        std::string error;
        if (!openLanguageFile() || !prepareNewGame(kPlayer, game, error)) return;
        app.setNewGame(std::move(game));
        if (!driver.launch(app)) return;
        driver.frames(1);
        scene = Scene::MainScene::getCurrent();
        cycle = scene ? dynamic_cast<Turn::NationTurnCycle*>(
                            scene->getChildByName(Resource::kNodeTurnCycle))
                      : nullptr;
        if (cycle) ready = cycle->isPlayerTurn();
    }

    // One frame, timed.
    double step() {
        const Clock::time_point start = Clock::now();
        eng::App::instance().stepFrame();
        return millisecondsSince(start);
    }

    // Closes the front dialog (the year log, an event window) as its button
    // would, timed.
    double closeFrontDialog() {
        auto* dialog = dynamic_cast<DialogBase*>(scene->getDialogQueue()->front());
        if (!dialog) return 0.0;
        const Clock::time_point start = Clock::now();
        dialog->close();
        return millisecondsSince(start);
    }

    eng::testing::Driver driver;
    AppDelegate app;
    Scene::MainScene* scene = nullptr;
    Turn::NationTurnCycle* cycle = nullptr;
    bool ready = false;
};

// What one month of frames took.
struct MonthTimes {
    std::vector<double> all;
    std::vector<double> computerStarts;
    double monthUpdate = 0.0;
    int frames = 0;
};

// From the player's turn to his next one: his end of turn, then the frames.
bool playMonth(Scenario1Game& game, MonthTimes& times) {
    PlayerAttribute* attribute = game.scene->getPlayerAttribute();
    const int month = attribute->getMonth();

    Clock::time_point start = Clock::now();
    game.cycle->endPlayerTurn();
    double ended = millisecondsSince(start);
    times.all.push_back(ended);
    if (attribute->getMonth() != month) times.monthUpdate = ended;

    for (int frame = 0; frame < kMaxFramesPerMonth; ++frame) {
        if (game.cycle->isPlayerTurn()) return true;
        if (!game.scene->getDialogQueue()->empty()) {
            // A window waits for the player: the year log of January.
            times.all.push_back(game.closeFrontDialog());
            continue;
        }
        const Turn::NationTurn* before = game.cycle->getCurrentTurn();
        const int beforeNation = before ? before->getNationID() : 0;
        const int beforeMonth = attribute->getMonth();
        const double ms = game.step();
        ++times.frames;
        times.all.push_back(ms);
        const Turn::NationTurn* now = game.cycle->getCurrentTurn();
        if (attribute->getMonth() != beforeMonth) {
            times.monthUpdate = ms;
        } else if (now == game.cycle->getComTurn() && now->getNationID() != beforeNation) {
            times.computerStarts.push_back(ms);
        }
    }
    return false;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(benchmark::State& state, const std::vector<MonthTimes>& months) {
    double worst = 0.0;
    std::vector<double> monthUpdates;
    std::vector<double> computerStarts;
    double frames = 0;
    for (const MonthTimes& m : months) {
        for (double ms : m.all)
            worst = std::max(worst, ms);
        monthUpdates.push_back(m.monthUpdate);
        computerStarts.insert(computerStarts.end(), m.computerStarts.begin(),
                              m.computerStarts.end());
        frames += m.frames;
    }
    state.counters["worst_ms"] = worst;
    state.counters["com_median_ms"] = median(computerStarts);
    state.counters["month_ms"] = median(monthUpdates);
    state.counters["frames"] =
        frames / static_cast<double>(std::max<std::size_t>(1, months.size()));
}

void BM_MonthOfTurns(benchmark::State& state) {
    Scenario1Game game;
    if (!game.ready) {
        state.SkipWithError("the main scene of scenario 1 could not be started");
        return;
    }
    PlayerAttribute* attribute = game.scene->getPlayerAttribute();
    const int year = attribute->getYear();
    std::vector<MonthTimes> months;
    for (auto _ : state) {
        // Months within one year, so no year update comes in.
        state.PauseTiming();
        attribute->setYear(year);
        attribute->setMonth(4);
        state.ResumeTiming();
        MonthTimes times;
        if (!playMonth(game, times)) {
            state.SkipWithError("the month did not come back to the player's turn");
            return;
        }
        months.push_back(times);
    }
    report(state, months);
}
BENCHMARK(BM_MonthOfTurns)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_DecemberToJanuary(benchmark::State& state) {
    Scenario1Game game;
    if (!game.ready) {
        state.SkipWithError("the main scene of scenario 1 could not be started");
        return;
    }
    PlayerAttribute* attribute = game.scene->getPlayerAttribute();
    const int year = attribute->getYear();
    std::vector<MonthTimes> months;
    for (auto _ : state) {
        state.PauseTiming();
        attribute->setYear(year);
        attribute->setMonth(12);
        state.ResumeTiming();
        MonthTimes times;
        if (!playMonth(game, times)) {
            state.SkipWithError("January did not come back to the player's turn");
            return;
        }
        months.push_back(times);
    }
    report(state, months);
}
BENCHMARK(BM_DecemberToJanuary)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_AutomaticSave(benchmark::State& state) {
    Scenario1Game game;
    if (!game.ready) {
        state.SkipWithError("the main scene of scenario 1 could not be started");
        return;
    }
    const std::string path = Stream::SaveData::getAutoSaveFullFilename();
    for (auto _ : state) {
        if (!SaveDialog::save(path)) {
            state.SkipWithError("the automatic save could not be written");
            return;
        }
    }
}
BENCHMARK(BM_AutomaticSave)->Unit(benchmark::kMillisecond);

}  // namespace
