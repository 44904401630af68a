// Unseen battles over the real main scene of scenario 1, headless: each
// castle of a computer nation, with its officers as attackers (up to
// eight), against each neighbouring castle of another computer nation.
// One iteration is one matchup: `initBattle` plus the update that fights
// the battle. The world is loaded afresh outside the timing before each.
// Reported: the mean (manual time) and the median over every battle fought.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppSetup.h"
#include "battle/BattleDialog.h"
#include "eng/app/App.h"
#include "eng/core/Ref.h"
#include "eng/scene/Scene.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "rules/HumanUtil.h"
#include "ui/scene/MainScene.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathwayDatabase.h"
#include "world/DatabasePipe.h"
#include "world/PlayerAttribute.h"

namespace {

using namespace Zandrel::Vantora;

// The nation the scenario's selection screen opens on plays; its castles
// take no part.
constexpr int kPlayer = 58;

// Carries IDs and no pointers, because the list is worked out once on the first world while the
// battles run in freshly loaded ones, where the IDs are looked up again.
struct Matchup {
    int castleID;
    int targetID;
    int nationID;
};

// Each call builds a separate world, so what one battle changes does not reach the next. Returns
// null when the scenario file does not load.
eng::RefPtr<DatabasePipe> loadScenario() {
    eng::RefPtr<DatabasePipe> pipe(DatabasePipe::create());
    if (!pipe->load(std::string(VANTORA_BUILD_ASSETS) + "/Data/scenario1.vtx")) return nullptr;
    return pipe;
}

// The pairs are directed: the scanned castle attacks and its neighbour defends. The reverse pair
// enters the list only if the scan of the other castle yields it too.
std::vector<Matchup> matchups(DatabasePipe* pipe) {
    std::vector<Matchup> out;
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* home = castles->getCastle(i);
        const int nation = home->getNationID();
        // Nation 0 and the player drop out as attackers here; the test on the neighbour below
        // drops them as defenders, along with castles of the attacker's own nation.
        if (nation == 0 || nation == kPlayer) continue;
        std::vector<int> neighbours;
        pipe->getCastlePathwayDatabase()->createNeighboringCastleIDList(&neighbours,
                                                                        home->getCastleID());
        for (int id : neighbours) {
            const int owner = castles->getCastleByID(id)->getNationID();
            if (owner != 0 && owner != kPlayer && owner != nation) {
                out.push_back({home->getCastleID(), id, nation});
            }
        }
    }
    return out;
}

void BM_HiddenBattle(benchmark::State& state) {
    // mkdtemp overwrites the six X's in place, hence a mutable string; afterwards it holds the
    // real folder name, which the removal at the end needs.
    std::string writable =
        (std::filesystem::temp_directory_path() / "vantora-bench-battle-XXXXXX").string();
    if (!::mkdtemp(writable.data()) || !setUpEngine(writable)) {
        state.SkipWithError("no writable folder");
        return;
    }
    Zandrel::Lib::LangUtil::openStringLanguageFile(Resource::kLanguageFile);
    eng::App& app = eng::App::instance();
    app.initHeadless();
    eng::RefPtr<DatabasePipe> pipe = loadScenario();
    if (!pipe) {
        state.SkipWithError("build/assets/Data/scenario1.vtx could not be loaded");
        return;
    }
    eng::RefPtr<PlayerAttribute> attribute(PlayerAttribute::create(pipe.get()));
    attribute->setSelectNation(kPlayer);
    eng::Scene* scene = Scene::MainScene::createScene(pipe.get(), attribute.get(), 0, false);
    if (!scene) {
        state.SkipWithError("the main scene could not be built");
        return;
    }
    app.runScene(scene);
    app.stepFrame();
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    Battle::BattleDialog* dialog = main ? main->getBattleDialog() : nullptr;
    if (!dialog) {
        state.SkipWithError("no battle screen");
        return;
    }
    const std::vector<Matchup> list = matchups(pipe.get());
    std::vector<double> times;
    std::size_t next = 0;
    for (auto _ : state) {
        // The index wraps round, but `next` itself keeps growing and, already incremented here,
        // later seeds the random numbers. With 100 matchups the first would be fought with seeds
        // 1, 101, 201 and so on: a repeated pair gets a new seed, while a rerun of the benchmark
        // uses the same ones.
        const Matchup& m = list[next++ % list.size()];
        eng::RefPtr<DatabasePipe> fresh = loadScenario();
        eng::RefPtr<PlayerAttribute> freshAttribute(PlayerAttribute::create(fresh.get()));
        freshAttribute->setSelectNation(kPlayer);
        // The scene and its dialog are built once; only the world under them is exchanged.
        main->setInitData(fresh.get(), freshAttribute.get());
        std::vector<Human::Human*> officers;
        Human::HumanUtil::createListByNationIDAndCastleID(fresh.get(), &officers, m.nationID,
                                                          m.castleID, false);
        if (officers.size() > 8) officers.resize(8);
        // Has to come before createShinkouHuman: the officer list is not handed to that call, and
        // the destination written into the world here is what ties these officers to the target.
        for (Human::Human* h : officers)
            h->setToCastleID(m.targetID);
        std::vector<Human::Human*> attackers;
        Human::HumanUtil::createShinkouHuman(fresh.get(), &attackers, m.nationID, m.targetID);
        const int owner = fresh->getCastleDatabase()->getCastleByID(m.targetID)->getNationID();
        std::vector<Human::Human*> defenders;
        Human::HumanUtil::createListByNationIDAndCastleID(fresh.get(), &defenders, owner,
                                                          m.targetID, false);
        Zandrel::Util::Utility::resetRandom(static_cast<std::uint64_t>(next));
        int ended = 0;

        const auto start = std::chrono::steady_clock::now();
        dialog->setAttacker(m.nationID, attackers);
        dialog->setDefender(owner, defenders);
        // The callback counts in `ended`; no call or more than one by the time `update` returns is
        // reported as an error below.
        dialog->initBattle(m.targetID, true, [&ended]() { ++ended; });
        dialog->update(0.f);
        const auto stop = std::chrono::steady_clock::now();

        const double seconds = std::chrono::duration<double>(stop - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds);
        if (ended != 1) state.SkipWithError("a battle did not end in its update");
    }
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        // For an even count this is the upper of the two middle values: with 600 times, index 300,
        // the 301st smallest. The factor turns seconds into microseconds.
        state.counters["median_us"] = times[times.size() / 2] * 1e6;
        state.counters["matchups"] = static_cast<double>(list.size());
    }
    app.shutdown();
    // The error_code overload keeps a failed removal from throwing.
    std::error_code ec;
    std::filesystem::remove_all(writable, ec);
}
BENCHMARK(BM_HiddenBattle)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
