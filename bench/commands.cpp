// Each of the 29 commands in the computer role on scenario 1: creation, the
// factory's presets, validation, execution and the drain of the frame, on a
// path that passes validation and changes the world. The world is loaded
// afresh outside the timed region before every run; invasions stop at the
// battle (the battle runner does nothing).

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "command/Diplomacy.h"
#include "command/Domestic.h"
#include "command/Gungi.h"
#include "command/HeadlessCommandServices.h"
#include "command/Personnel.h"
#include "command/Plots.h"
#include "command/Tyouhei.h"
#include "eng/core/Ref.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/HumanUtil.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathwayDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"

namespace {

using namespace Zandrel::Vantora;
using Zandrel::Util::Utility;
using Role = Command::Command::Role;
using State = Diplomacy::DiplomacyState;

// Scenario 1 with no player, under headless services.
struct World {
    // When the scenario does not load, `loaded` stays false and the attribute, services and scope
    // stay empty; runCase tests the flag before it uses anything else. Otherwise each object
    // builds on earlier ones: the attribute on the pipe, the services on both, the scope on the
    // services.
    World() {
        pipe = DatabasePipe::create();
        loaded = pipe && pipe->load(std::string(VANTORA_BUILD_ASSETS) + "/Data/scenario1.vtx");
        if (!loaded) return;
        attribute = PlayerAttribute::create(pipe.get());
        attribute->setSelectNation(0);
        services = std::make_unique<Command::HeadlessCommandServices>(pipe.get(), attribute.get());
        services->setBattleRunner([](const Command::HeadlessCommandServices::BattleRequest&) {});
        scope = std::make_unique<Command::CommandServices::Scope>(services.get());
    }
    // Releases the members in the reverse order of their construction. This is done by hand so
    // that the drain comes last: left to themselves, the members would be destroyed after this
    // body, and so after the drain.
    ~World() {
        scope.reset();
        services.reset();
        attribute = nullptr;
        pipe = nullptr;
        // runCase destroys the world while the timer is stopped, so leftovers in the pool are
        // freed here and not in the timed drain of the next run.
        eng::AutoreleasePool::instance().drain();
    }
    // These accessors follow `pipe` without a test, so they are for a world whose `loaded` is
    // true.
    Human::HumanDatabase* humans() const { return pipe->getHumanDatabase(); }
    Castle::CastleDatabase* castles() const { return pipe->getCastleDatabase(); }
    Nation::NationDatabase* nations() const { return pipe->getNationDatabase(); }
    Diplomacy::DiplomacyDatabase* relations() const { return pipe->getDiplomacyDatabase(); }

    eng::RefPtr<DatabasePipe> pipe;
    eng::RefPtr<PlayerAttribute> attribute;
    std::unique_ptr<Command::HeadlessCommandServices> services;
    std::unique_ptr<Command::CommandServices::Scope> scope;
    bool loaded = false;
};

// What one run needs, found outside the timed region.
struct Plan {
    // Null means that no case was found. Otherwise it points into the World it was found in and
    // must not be used after that world is gone.
    Human::Human* officer = nullptr;
    int castleID = 0;
    // The kind of ID depends on the case: a castle, a nation or a human. All are plain ints, so
    // the prepare and make functions of a case have to agree on it.
    int target = 0;
    // Handed to Utility::scriptRandom just before the timed region; a case that sets nothing
    // passes an empty script.
    std::vector<long> script;
};

// Rejects humans without a master, nation heads and those whose parent is a head. The age test is
// strict: 15 fails, 16 passes.
bool isPlainOfficer(World& w, Human::Human* h) {
    return h->isEnableHuman() && h->getMasterID() != 0 && h->getAge() > 15 &&
           !w.nations()->isHead(h->getHumanID()) && !w.nations()->isHead(h->getParentID());
}

// The first plain officer for whom `fits` names a target (0: none).
Plan find(World& w, const std::function<int(Human::Human*)>& fits) {
    // Scans in database order and stops at the first match. `fits` is called for plain officers
    // only, so the predicates can rely on a master ID other than 0.
    for (int i = 0; i < w.humans()->getCount(); ++i) {
        Human::Human* h = w.humans()->getHuman(i);
        if (!isPlainOfficer(w, h)) continue;
        const int target = fits(h);
        if (target == 0) continue;
        Plan plan;
        plan.officer = h;
        plan.castleID = h->getCastleID();
        plan.target = target;
        return plan;
    }
    // The empty plan has a null officer, which is what the callers and runCase test for.
    return {};
}

// A neighbouring castle of another owner the officer's nation has no tie with.
int enemyNeighbour(World& w, Human::Human* h) {
    // Returns the castle ID, or 0 when no neighbour qualifies; `find` reads that 0 as a sign to
    // try the next officer.
    std::vector<int> neighbours;
    w.pipe->getCastlePathwayDatabase()->createNeighboringCastleIDList(&neighbours,
                                                                      h->getCastleID());
    for (int id : neighbours) {
        Castle::Castle* c = w.castles()->getCastleByID(id);
        if (c && c->getNationID() != h->getMasterID() && c->getNationID() != 0 &&
            w.relations()->isRelation(h->getMasterID(), c->getNationID()) == 1)
            return id;
    }
    return 0;
}

// The officer's nation gets money, points and fame to spare.
// Nothing when no officer was found (the run then reports it).
void enrich(World& w, Human::Human* h) {
    if (h == nullptr) return;
    Nation::Nation* n = w.nations()->getNationByID(h->getMasterID());
    if (n == nullptr) return;
    // These values replace what the scenario gave and are not added to it. A case that needs
    // another value has to set it after this call.
    n->setMoney(20000);
    n->setPoint(500);
    n->setFame(50);
    h->setMilitaryPower(1000);
    h->setAllegiance(50);
    h->setWork(false);
}

// The command created and preset as the factory does; timed.
using Make = std::function<Command::Command*(World&, const Plan&)>;
using Prepare = std::function<Plan(World&)>;

// Null when the command could not be created.
template <class T>
Make withOfficer() {
    // The return type is spelled out because the body returns both a null pointer and a T*, from
    // which the compiler could not deduce a single type.
    return [](World&, const Plan& p) -> Command::Command* {
        T* c = T::create(p.officer->getMasterID(), p.castleID, Role::Computer);
        if (c == nullptr) return nullptr;
        c->setSelectedContainer({p.officer});
        return c;
    };
}

// `Set` is a pointer to the setter, fixed at compile time, so one template serves castle, nation
// and human targets. With Gungi and setTargetCastleID, the call below becomes
// c->setTargetCastleID(p.target).
template <class T, auto Set>
Make withTarget() {
    return [](World&, const Plan& p) -> Command::Command* {
        T* c = T::create(p.officer->getMasterID(), p.castleID, Role::Computer);
        if (c == nullptr) return nullptr;
        c->setSelectedContainer({p.officer});
        (c->*Set)(p.target);
        return c;
    };
}

// The 1 is a dummy target, nonzero just so that `find` accepts the first plain officer. The makers
// from withOfficer do not read it.
Plan anyOfficer(World& w) {
    Plan plan = find(w, [](Human::Human*) { return 1; });
    enrich(w, plan.officer);
    plan.script = {50, 1};
    return plan;
}

// No officer of the nation holds a post yet.
Plan noPosts(World& w) {
    Plan plan = anyOfficer(w);
    // The loop below reads the officer's master ID, so an empty plan has to leave here.
    if (plan.officer == nullptr) return plan;
    for (int i = 0; i < w.humans()->getCount(); ++i) {
        Human::Human* h = w.humans()->getHuman(i);
        // Clears the post of everyone under this master, in whatever castle they are, the chosen
        // officer included.
        if (h->getMasterID() == plan.officer->getMasterID()) h->setPost(Human::HumanPost::None);
    }
    return plan;
}

// Picks the first nation in database order that passes the tests for the officer's own nation. The
// subordination test looks at the officer's side alone, so an officer of a subordinate nation
// fails for every candidate and the search moves on to the next officer.
Plan otherNation(World& w) {
    Plan plan = find(w, [&w](Human::Human* h) {
        for (int i = 0; i < w.nations()->getCount(); ++i) {
            const int id = w.nations()->getNation(static_cast<unsigned>(i))->getNationID();
            if (id != h->getMasterID() && !w.relations()->isAliance(h->getMasterID(), id) &&
                w.relations()->getStateByNationID(h->getMasterID(), id, false) < 2 &&
                !w.relations()->isSubordination(h->getMasterID()))
                return id;
        }
        return 0;
    });
    enrich(w, plan.officer);
    plan.script = {0, 50, 0};
    return plan;
}

// The largest nation's officer against a nation of at most a tenth of its
// castles, with the tie `state` written as (acting, target).
Prepare tied(State state) {
    // `state` is captured by value because the returned function is stored in a Case and runs long
    // after `tied` has returned.
    return [state](World& w) {
        int big = 0, most = 0;
        for (int i = 0; i < w.nations()->getCount(); ++i) {
            const int id = w.nations()->getNation(static_cast<unsigned>(i))->getNationID();
            const int count = w.castles()->getCountByNationID(id);
            // The comparison is strict, so of several nations with the same highest count the
            // first in database order is kept. The comma joins both assignments under the one
            // `if`.
            if (count > most) most = count, big = id;
        }
        Plan plan = find(w, [big](Human::Human* h) { return h->getMasterID() == big ? 1 : 0; });
        if (plan.officer == nullptr) return plan;
        for (int i = 0; i < w.nations()->getCount(); ++i) {
            const int id = w.nations()->getNation(static_cast<unsigned>(i))->getNationID();
            // Multiplying avoids the rounding of an integer division: with `most` at 25, a nation
            // of 2 castles passes (20 <= 25) and one of 3 does not (30). The loop does not stop at
            // a match, so the last nation that fits is used.
            if (id != big && w.castles()->getCountByNationID(id) * 10 <= most) plan.target = id;
        }
        if (plan.target == 0) return Plan{};
        w.relations()->setState(big, plan.target, state);
        enrich(w, plan.officer);
        plan.script = {0, 0, 50};
        return plan;
    };
}

// The target is a human ID here: the first entry of the list built for the officer's nation and
// castle. An empty list gives 0 and sends `find` on to the next officer.
Plan neighbourOfficer(World& w) {
    Plan plan = find(w, [&w](Human::Human* h) {
        std::vector<Human::Human*> targets;
        Human::HumanUtil::createHumanListByNeighborhoodCastleId(
            w.humans(), w.nations(), w.pipe->getCastlePathwayDatabase(), &targets, h->getMasterID(),
            h->getCastleID());
        // A castle with a count of 8 still passes; 9 is turned down, even if there are targets
        // nearby.
        if (Human::HumanUtil::getCountByCastleID(w.pipe.get(), h->getCastleID()) > 8) return 0;
        return targets.empty() ? 0 : targets.front()->getHumanID();
    });
    if (plan.officer == nullptr) return plan;
    enrich(w, plan.officer);
    // Lowers the allegiance of the target, while `enrich` set that of the acting officer. The null
    // test above has to come first, since without an officer there is no target to look up.
    w.humans()->getHumanByID(plan.target)->setAllegiance(10);
    plan.script = {0, 0, 0, 0, 50};
    return plan;
}

// Needs no early return for an empty plan: `enrich` ignores a null officer, and runCase reports
// the missing case.
Plan enemyCastle(World& w) {
    Plan plan = find(w, [&w](Human::Human* h) { return enemyNeighbour(w, h); });
    enrich(w, plan.officer);
    plan.script = {2, 50};
    return plan;
}

// `prepare` runs with the timer stopped and may change the world to make the command possible;
// `make` runs inside the timed region, so searches belong in `prepare`.
struct Case {
    const char* name;
    Prepare prepare;
    Make make;
};

// One entry per command; the name becomes the last part of the benchmark's name. A case with
// special needs wraps a shared prepare function in a lambda and adjusts the plan or the world
// afterwards.
std::vector<Case> cases() {
    return {
        {"Shirofushin", anyOfficer, withOfficer<Command::Shirofushin>()},
        {"HyourouBichiku", anyOfficer, withOfficer<Command::HyourouBichiku>()},
        {"MachiToushi", anyOfficer, withOfficer<Command::MachiToushi>()},
        {"Nousagyou", anyOfficer, withOfficer<Command::Nousagyou>()},
        {"Koueki", anyOfficer, withOfficer<Command::Koueki>()},
        {"ShijiJyoushou", anyOfficer, withOfficer<Command::ShijiJyoushou>()},
        {"Tyouhei",
         [](World& w) {
             Plan plan = anyOfficer(w);
             if (plan.officer == nullptr) return plan;
             // Has to follow anyOfficer, whose call to `enrich` sets the fame to 50 and would
             // overwrite this value.
             w.nations()->getNationByID(plan.officer->getMasterID())->setFame(250);
             return plan;
         },
         withOfficer<Command::Tyouhei>()},
        {"Renpei", anyOfficer, withOfficer<Command::Renpei>()},
        {"Gungi", enemyCastle, withTarget<Command::Gungi, &Command::Gungi::setTargetCastleID>()},
        {"Shinkou",
         [](World& w) {
             Plan plan = enemyCastle(w);
             if (plan.officer == nullptr) return plan;
             // The maker below passes no officer to the command, so the officer is tied to the
             // invasion through this destination in the world.
             plan.officer->setToCastleID(plan.target);
             return plan;
         },
         [](World&, const Plan& p) -> Command::Command* {
             // Created with castle 0 and without a selected officer, unlike the other commands
             // here; the target castle is set separately.
             auto* c = Command::Shinkou::create(p.officer->getMasterID(), 0, Role::Computer);
             if (c == nullptr) return nullptr;
             c->setTargetCastleID(p.target);
             c->setBattleEndCallback([]() {});
             return c;
         }},
        {"Move",
         [](World& w) {
             // Looks for a neighbouring castle of the officer's own nation with room left: a count
             // of 7 passes, 8 does not. The script stays empty in this case.
             Plan plan = find(w, [&w](Human::Human* h) {
                 std::vector<int> neighbours;
                 w.pipe->getCastlePathwayDatabase()->createNeighboringCastleIDList(
                     &neighbours, h->getCastleID());
                 for (int id : neighbours) {
                     Castle::Castle* c = w.castles()->getCastleByID(id);
                     if (c && c->getNationID() == h->getMasterID() &&
                         Human::HumanUtil::getCountByCastleID(w.pipe.get(), id) < 8)
                         return id;
                 }
                 return 0;
             });
             enrich(w, plan.officer);
             return plan;
         },
         [](World&, const Plan& p) -> Command::Command* {
             auto* c = Command::Move::create(p.officer->getMasterID(), p.castleID, Role::Computer);
             if (c == nullptr) return nullptr;
             c->setTargetCastleID(p.target);
             c->setSelectedContainer({p.officer});
             return c;
         }},
        {"Touyou",
         [](World& w) {
             // The limit applies to the officer's castle as it is before the recruit is moved in
             // below.
             Plan plan = find(w, [&w](Human::Human* h) {
                 return Human::HumanUtil::getCountByCastleID(w.pipe.get(), h->getCastleID()) <= 8
                            ? 1
                            : 0;
             });
             if (plan.officer == nullptr) return plan;
             enrich(w, plan.officer);
             for (int i = 0; i < w.humans()->getCount(); ++i) {
                 Human::Human* h = w.humans()->getHuman(i);
                 if (h->getMasterID() == 0 && h->isEnableHuman() && h->getAge() > 15) {
                     // Brings the first masterless human who is enabled and over 15 into the
                     // officer's castle, so that both are in one place, and replaces the dummy
                     // target from `find` with that human's ID.
                     h->setCastleID(plan.castleID);
                     plan.target = h->getHumanID();
                     break;
                 }
             }
             plan.script = {0, 50};
             return plan;
         },
         [](World&, const Plan& p) -> Command::Command* {
             auto* c =
                 Command::Touyou::create(p.officer->getMasterID(), p.castleID, Role::Computer);
             if (c == nullptr) return nullptr;
             c->setTargetHumanID(p.target);
             c->setSelectedContainer({p.officer});
             return c;
         }},
        {"Kaiko", anyOfficer, withOfficer<Command::Kaiko>()},
        {"Houroku", anyOfficer, withOfficer<Command::Houroku>()},
        {"Karou", noPosts, withOfficer<Command::Karou>()},
        {"Gunshi", noPosts, withOfficer<Command::Gunshi>()},
        {"Kankeikaizen", otherNation,
         withTarget<Command::Kankeikaizen, &Command::Kankeikaizen::setTargetNationID>()},
        {"DoumeiTeiketsu", otherNation,
         withTarget<Command::DoumeiTeiketsu, &Command::DoumeiTeiketsu::setTargetNationID>()},
        {"DoumeiHaki", tied(State::Aliance),
         withTarget<Command::DoumeiHaki, &Command::DoumeiHaki::setTargetNationID>()},
        {"ZyuzokuYoukyu", tied(State::Aliance),
         withTarget<Command::ZyuzokuYoukyu, &Command::ZyuzokuYoukyu::setTargetNationID>()},
        {"ZyuzokuHaki", tied(State::SubordinateFirst),
         withTarget<Command::ZyuzokuHaki, &Command::ZyuzokuHaki::setTargetNationID>()},
        {"ShinkaYoukyu", tied(State::SubordinateSecond),
         withTarget<Command::ShinkaYoukyu, &Command::ShinkaYoukyu::setTargetNationID>()},
        {"Naiou", neighbourOfficer,
         withTarget<Command::Naiou, &Command::Naiou::setTargetHumanID>()},
        {"Gishin", neighbourOfficer,
         withTarget<Command::Gishin, &Command::Gishin::setTargetHumanID>()},
        {"ShuugekiDokumori", neighbourOfficer,
         withTarget<Command::ShuugekiDokumori, &Command::ShuugekiDokumori::setTargetHumanID>()},
        {"MuhonKousaku", neighbourOfficer,
         withTarget<Command::MuhonKousaku, &Command::MuhonKousaku::setTargetHumanID>()},
        {"MinshuuSendou", enemyCastle,
         withTarget<Command::MinshuuSendou, &Command::MinshuuSendou::setTargetCastleID>()},
        {"Karita", enemyCastle, withTarget<Command::Karita, &Command::Karita::setTargetCastleID>()},
        {"Nemawashi",
         [](World& w) {
             Plan plan = anyOfficer(w);
             // Replaces the script that anyOfficer has just set.
             plan.script = {0, 50, 50};
             return plan;
         },
         withOfficer<Command::Nemawashi>()},
    };
}

// Each iteration builds a world, prepares the plan and sets the random numbers with the timer
// stopped, then creates, validates, executes and drains with it running. A failure is reported
// through SkipWithError and ends the case at once.
void runCase(benchmark::State& state, const Case& c) {
    if (!Zandrel::Lib::LangUtil::openStringLanguageFile(std::string(VANTORA_SOURCE_ASSETS) +
                                                        "/Lng/jp.json")) {
        state.SkipWithError("the language file could not be opened");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that it can be destroyed at a chosen point, before the timer starts
        // again at the end of the iteration.
        auto world = std::make_unique<World>();
        if (!world->loaded) {
            state.SkipWithError("build/assets/Data/scenario1.vtx could not be loaded");
            return;
        }
        const Plan plan = c.prepare(*world);
        if (plan.officer == nullptr) {
            state.SkipWithError("scenario 1 offers no case for this command");
            return;
        }
        // Comes after `prepare`, so that nothing drawn during the setup can use up the script or
        // shift the sequence the command sees.
        Utility::resetRandom();
        Utility::scriptRandom(plan.script);
        state.ResumeTiming();

        // The RefPtr keeps the command alive through the drain below; its phase is still read
        // after that.
        eng::RefPtr<Command::Command> command(c.make(*world, plan));
        if (!command) {
            state.PauseTiming();
            state.SkipWithError("the command could not be created");
            return;
        }
        // Validation is part of the measured work; DoNotOptimize keeps the otherwise unused result
        // from being optimized away.
        benchmark::DoNotOptimize(command->getCommandError());
        command->executeCommand();
        // Counted on purpose: freeing what the command left in the pool is part of the cost of its
        // frame.
        eng::AutoreleasePool::instance().drain();

        state.PauseTiming();
        if (command->getPhase() == Command::Command::Phase::Error) {
            state.SkipWithError("the command was refused");
            return;
        }
        // The command goes before the world, because it was given an officer or a target that
        // belongs to that world.
        command = nullptr;
        world.reset();
        // The timer has to be running when the loop comes round, since the next pass begins with
        // PauseTiming and the library expects a running timer there.
        state.ResumeTiming();
    }
}

// The lambda is called on the spot to initialise this constant, which registers the cases during
// static initialisation, before main runs them. The value itself carries no information.
const bool registered = [] {
    for (const Case& c : cases()) {
        // The Case is captured by copy: the vector from cases() is a temporary that is gone after
        // the loop, whereas the benchmark runs later.
        benchmark::RegisterBenchmark((std::string("BM_Command/") + c.name).c_str(),
                                     [c](benchmark::State& state) { runCase(state, c); })
            ->Iterations(50)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
