// One month's worth of the economy and person rules (points, money, food,
// wandering, recovery) over the packaged scenario 1, and over a generated
// world of 60 nations, 200 castles and 800 persons.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "eng/core/Ref.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathway.h"
#include "world/CastlePathwayDatabase.h"
#include "world/CastlePathwayNode.h"
#include "world/Country.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace {

using namespace Zandrel::Vantora;
namespace Util = Zandrel::Util;

// Castles are dealt out three to a nation, so kNations * 3 must not exceed kCastles: 60 nations
// hold castles 1 to 180 and the last 20 stay without one. Heads and officers are placed by the
// same rule of three.
constexpr int kNations = 60;
constexpr int kCastles = 200;
constexpr int kPersons = 800;
constexpr int kProvinces = 68;
constexpr int kYear = 1560;

// A world laid out like a scenario: castles on a ring with a few cross
// roads, every nation holding a run of castles, its head and officers in
// them, and masterless persons spread over the map.
class GeneratedWorld {
public:
    // Every figure is drawn from one generator with a fixed seed, and mt19937 yields the same
    // sequence everywhere, so each benchmark starts from the same world. Adding, dropping or
    // moving a layout() call shifts all later draws and gives a different world, whose times can't
    // be compared with earlier ones.
    GeneratedWorld() {
#ifdef VANTORA_SOURCE_ASSETS
        Zandrel::Lib::LangUtil::openStringLanguageFile(std::string(VANTORA_SOURCE_ASSETS) +
                                                       "/Lng/jp.json");
#endif
        pipe = DatabasePipe::create();
        attribute = PlayerAttribute::create(pipe.get());
        std::mt19937 layout(12345);

        for (int p = 1; p <= kProvinces; ++p) {
            auto* country = new Country::Country();
            country->setCountryID(p);
            // The second draw happens only when the first isn't a multiple of three, so the number
            // of draws differs between provinces. About a third get 0 outright.
            country->setMine(static_cast<unsigned char>(layout() % 3 == 0 ? 0 : layout() % 120));
            country->setSea(static_cast<unsigned char>(layout() % 4));
            pipe->getCountryDatabase()->add(country);
        }
        for (int c = 1; c <= kCastles; ++c) {
            auto* castle = new Castle::Castle();
            castle->setCastleID(c);
            // Integer division groups the castles: 1 to 3 give nation 1, 4 gives 3 / 3 + 1 = 2,
            // and 180 gives 179 / 3 + 1 = 60. Castles 181 to 200 get 0, no nation.
            castle->setNationID(c <= kNations * 3 ? (c - 1) / 3 + 1 : 0);
            castle->setCountryID(static_cast<int>(layout() % kProvinces) + 1);
            castle->setTownValue(static_cast<int>(layout() % 200));
            castle->setApprovalRate(static_cast<unsigned char>(layout() % 101));
            castle->setFarms(static_cast<unsigned char>(layout() % 256));
            castle->setFood(static_cast<int>(layout() % 600));
            pipe->getCastleDatabase()->add(castle);
        }
        auto* nodes = new std::vector<CastlePathway::CastlePathwayNode*>();
        auto addRoad = [&](int from, int to) {
            auto* road = new CastlePathway::CastlePathway();
            // The id comes from the count before this road is added, so it has to be read ahead of
            // add().
            road->setPathwayID(pipe->getCastlePathwayDatabase()->getCount() + 1);
            road->setCastleID(from);
            road->setCastleID2(to);
            road->setCost(static_cast<int>(layout() % 5) + 1);
            pipe->getCastlePathwayDatabase()->add(road);
        };
        // The modulo closes the ring: castle 199 leads to 200, and 200 % 200 + 1 leads back to 1.
        // Every castle is therefore connected to every other whatever the cross roads turn out to
        // be.
        for (int c = 1; c <= kCastles; ++c)
            addRoad(c, c % kCastles + 1);
        // Castles 1, 5, 9 up to 197 each start one cross road, 50 on top of the 200 of the ring.
        for (int c = 1; c <= kCastles; c += 4)
            addRoad(c, static_cast<int>(layout() % kCastles) + 1);
        for (int c = 1; c <= kCastles; ++c) {
            auto* node = new CastlePathway::CastlePathwayNode();
            node->setCastleID(c);
            nodes->push_back(node);
        }
        pipe->getCastlePathwayDatabase()->setResources(nodes);

        for (int id = 1; id <= kPersons; ++id) {
            auto* human = new Human::Human();
            human->setHumanID(id);
            human->setNowYear(kYear);
            // The draw of 0 to 49 gives birth years 1546 down to 1497, which makes everyone 14 to
            // 63 years old in kYear.
            human->setBorn(static_cast<short>(kYear - 14 - static_cast<int>(layout() % 50)));
            human->setState(layout() % 10 == 0 ? Human::HumanStatus::UnhealthyA
                                               : Human::HumanStatus::Normal);
            human->setGovernment(static_cast<unsigned char>(layout() % 100 + 1));
            human->setOfficialPay(static_cast<int>(layout() % 30) + 5);
            human->setAllegiance(static_cast<unsigned char>(layout() % 100));
            // Persons 1 to 60 share their number with their nation, which setHeadID(n) relies on
            // when the nations are made below.
            if (id <= kNations) {
                // The heads.
                human->setMasterID(id);
                // The first castle of the nation's run: head 2 stands in castle 4, head 60 in 178.
                // This must agree with the way setNationID was dealt out above.
                human->setCastleID((id - 1) * 3 + 1);
            } else if (id <= 700) {
                const int nation = static_cast<int>(layout() % kNations) + 1;
                human->setMasterID(nation);
                // One of the three castles of the officer's own nation; for nation 60 that is 178,
                // 179 or 180.
                human->setCastleID((nation - 1) * 3 + 1 + static_cast<int>(layout() % 3));
            } else {
                // Persons 701 to 800 get no setMasterID call, and may stand in any castle, owned
                // or not.
                human->setCastleID(static_cast<int>(layout() % kCastles) + 1);
            }
            pipe->getHumanDatabase()->add(human);
        }
        for (int n = 1; n <= kNations; ++n) {
            auto* nation = new Nation::Nation();
            nation->setNationID(n);
            nation->setHeadID(n);
            nation->setName("Nation" + std::to_string(n));
            nation->setFame(static_cast<unsigned char>(layout() % 100));
            nation->setMoney(static_cast<int>(layout() % 5000));
            pipe->getNationDatabase()->add(nation);
        }
        attribute->setSelectNation(1);
        Util::Utility::resetRandom();
    }

    // The references are dropped by hand because members are destroyed only after this body, which
    // would be after the drain. The attribute goes first, as it was created from the pipe.
    ~GeneratedWorld() {
        attribute = nullptr;
        pipe = nullptr;
        eng::AutoreleasePool::instance().drain();
    }

    eng::RefPtr<DatabasePipe> pipe;
    eng::RefPtr<PlayerAttribute> attribute;
};

// The rules of a month update in their order; money in March and September,
// food in October, so a month is weighed with all of them.
template <class World>
void runMonth(benchmark::State& state, World& world) {
    // The world is built before the loop and so isn't timed. It isn't rebuilt between passes
    // either: each one works on what the last left behind.
    for (auto _ : state) {
        Nation::NationUtil::addPoint(world.attribute.get(), world.pipe.get());
        Nation::NationUtil::addMoney(world.attribute.get(), world.pipe.get());
        Nation::NationUtil::addFood(world.attribute.get(), world.pipe->getCastleDatabase());
        Human::HumanUtil::shuffleRouninn(world.attribute.get(), world.pipe.get());
        Human::HumanUtil::repairHuman(world.pipe->getHumanDatabase());
        // Makes the compiler assume all memory is read here, so it can't drop the rules' writes as
        // unused.
        benchmark::ClobberMemory();
    }
}

void BM_MonthRules(benchmark::State& state) {
    GeneratedWorld world;
    runMonth(state, world);
}
BENCHMARK(BM_MonthRules);

// The start of scenario 1 as the build packages it, played by nation 58.
struct Scenario1World {
    Scenario1World() {
        Zandrel::Lib::LangUtil::openStringLanguageFile(std::string(VANTORA_SOURCE_ASSETS) +
                                                       "/Lng/jp.json");
        pipe = DatabasePipe::create();
        loaded = pipe && pipe->load(std::string(VANTORA_BUILD_ASSETS) + "/Data/scenario1.vtx");
        // After a failed load the attribute stays null, so a caller must check `loaded` before
        // handing this world to runMonth.
        if (loaded) {
            attribute = PlayerAttribute::create(pipe.get());
            attribute->setSelectNation(58);
        }
        Util::Utility::resetRandom();
    }
    ~Scenario1World() {
        attribute = nullptr;
        pipe = nullptr;
        eng::AutoreleasePool::instance().drain();
    }
    eng::RefPtr<DatabasePipe> pipe;
    eng::RefPtr<PlayerAttribute> attribute;
    bool loaded = false;
};

void BM_MonthRulesScenario1(benchmark::State& state) {
    Scenario1World world;
    if (!world.loaded) {
        state.SkipWithError("build/assets/Data/scenario1.vtx could not be loaded");
        // SkipWithError only marks the run and doesn't leave the function; without the return the
        // lines below would still use the pipe.
        return;
    }
    // The counters show the size of the loaded scenario beside its time, to set against the 800
    // persons and 200 castles of the generated world.
    state.counters["persons"] = world.pipe->getHumanDatabase()->getCount();
    state.counters["castles"] = world.pipe->getCastleDatabase()->getCount();
    runMonth(state, world);
}
BENCHMARK(BM_MonthRulesScenario1);

// This and the benchmarks below time one rule of runMonth each, on a generated world of their own,
// so their figures show which rule a change in the whole month comes from.
void BM_AddPoint(benchmark::State& state) {
    GeneratedWorld world;
    for (auto _ : state)
        Nation::NationUtil::addPoint(world.attribute.get(), world.pipe.get());
}
BENCHMARK(BM_AddPoint);

void BM_AddMoney(benchmark::State& state) {
    GeneratedWorld world;
    for (auto _ : state)
        Nation::NationUtil::addMoney(world.attribute.get(), world.pipe.get());
}
BENCHMARK(BM_AddMoney);

void BM_AddFood(benchmark::State& state) {
    GeneratedWorld world;
    for (auto _ : state)
        Nation::NationUtil::addFood(world.attribute.get(), world.pipe->getCastleDatabase());
}
BENCHMARK(BM_AddFood);

void BM_ShuffleRouninn(benchmark::State& state) {
    GeneratedWorld world;
    for (auto _ : state)
        Human::HumanUtil::shuffleRouninn(world.attribute.get(), world.pipe.get());
}
BENCHMARK(BM_ShuffleRouninn);

// The first pass meets the roughly one in ten persons generated as UnhealthyA; later passes meet
// the states that earlier ones left.
void BM_RepairHuman(benchmark::State& state) {
    GeneratedWorld world;
    for (auto _ : state)
        Human::HumanUtil::repairHuman(world.pipe->getHumanDatabase());
}
BENCHMARK(BM_RepairHuman);

}  // namespace
