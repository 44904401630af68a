// The computer player over whole all-computer games of scenario 1, played by
// the headless runner of vantora-sim (no checks).
//
// BM_ComputerNationTurn: the first ten years of seeds 1 to 3; every frame in
// which the computer turn took up a new nation while no month update ran is
// timed (the turn does its whole analysis and every command that does not
// wait within that frame). Counters: median_ms and worst_ms of those turns,
// turns (how many).
//
// BM_HundredYears: 100 years of seed 1, one iteration, wall time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "GameRunner.h"
#include "SimLayer.h"
#include "app/AppSetup.h"
#include "app/DeveloperStart.h"
#include "eng/core/Diagnostics.h"
#include "eng/platform/Files.h"
#include "turn/ComTurn.h"
#include "turn/NationTurnCycle.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace {

using namespace Zandrel::Vantora;
using Clock = std::chrono::steady_clock;

// The engine over the packaged assets, the language file open and a
// temporary writable folder, for as long as the object lives.
class Engine {
public:
    Engine() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vantora-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder = pattern;
        ready = !folder.empty() && setUpEngine(folder) && openLanguageFile();
    }
    ~Engine() {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    bool ready = false;

private:
    std::string folder;
};

Sim::GameOptions scenario1(std::uint32_t seed, int years) {
    Sim::GameOptions o;
    o.scenarioPath = eng::Files::instance().fullPath(kScenario1File);
    o.seed = seed;
    o.months = 12 * years;
    return o;
}

void BM_ComputerNationTurn(benchmark::State& state) {
    Engine engine;
    if (!engine.ready) {
        state.SkipWithError("the engine or the language file could not be set up");
        return;
    }
    std::vector<double> turns;
    for (auto _ : state) {
        turns.clear();
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            Sim::GameOptions o = scenario1(seed, 10);
            int nation = 0;
            int turnCount = 0;
            Clock::time_point start;
            o.beforeFrame = [&](Sim::SimLayer* layer) {
                Turn::NationTurnCycle* cycle = layer->getTurnCycle();
                nation = cycle ? cycle->getComTurn()->getNationID() : 0;
                turnCount = layer->getPlayerAttribute()->getSaveDataHeader()->getTurnCount();
                start = Clock::now();
            };
            o.afterFrame = [&](Sim::SimLayer* layer) {
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                Turn::NationTurnCycle* cycle = layer->getTurnCycle();
                if (!cycle) return;
                const bool newNation = cycle->getComTurn()->getNationID() != nation;
                const bool monthUpdate =
                    layer->getPlayerAttribute()->getSaveDataHeader()->getTurnCount() != turnCount;
                if (newNation && !monthUpdate) turns.push_back(ms);
            };
            const Sim::GameResult r = Sim::GameRunner::play(o);
            if (r.outcome != Sim::GameResult::Outcome::Done) {
                state.SkipWithError(r.message.c_str());
                return;
            }
        }
    }
    if (turns.empty()) {
        state.SkipWithError("no computer turn was timed");
        return;
    }
    std::sort(turns.begin(), turns.end());
    state.counters["median_ms"] = turns[turns.size() / 2];
    state.counters["worst_ms"] = turns.back();
    state.counters["turns"] = static_cast<double>(turns.size());
}
BENCHMARK(BM_ComputerNationTurn)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HundredYears(benchmark::State& state) {
    Engine engine;
    if (!engine.ready) {
        state.SkipWithError("the engine or the language file could not be set up");
        return;
    }
    for (auto _ : state) {
        const Sim::GameResult r = Sim::GameRunner::play(scenario1(1, 100));
        if (r.outcome != Sim::GameResult::Outcome::Done) {
            state.SkipWithError(r.message.c_str());
            return;
        }
        state.counters["months"] = r.months;
    }
}
BENCHMARK(BM_HundredYears)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
