/*
 * Plays one scenario headless, with no nation given to a player, and gathers what happened into a
 * GameResult. GameRunner::play loads a new world, builds the game layer over it, launches it under
 * a test driver and steps single frames until the wanted months are played, the world check
 * reports a violation or a month takes too long. After each frame it compares the world with what
 * it noted before, to count months, castle changes and the winner. formatSummary turns the result
 * into text.
 */
#include "GameRunner.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "SimLayer.h"
#include "WorldCheck.h"
#include "battle/BattleDialog.h"
#include "command/Command.h"
#include "eng/app/App.h"
#include "eng/app/AppHandler.h"
#include "eng/core/Diagnostics.h"
#include "eng/core/Ref.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Driver.h"
#include "lib/Utility.h"
#include "stream/SaveDataWriter.h"
#include "turn/ComTurn.h"
#include "turn/NationTurn.h"
#include "turn/NationTurnCycle.h"
#include "turn/UpdateMonthTurn.h"
#include "turn/UpdateYearTurn.h"
#include "ui/scene/MainScene.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"
#include "world/Scenario.h"

namespace Zandrel::Vantora::Sim {

namespace {

// The new-game options' first difficulty, as a new game starts.
constexpr int kFirstDifficultyIndex = 1;

// Launches straight into a scene that was built beforehand, so the world, the player's state and
// the layer are ready before the first frame.
class SceneHandler : public eng::AppHandler {
public:
    explicit SceneHandler(eng::Scene* first) : scene(first) {}
    bool applicationDidFinishLaunching() override {
        eng::App::instance().runScene(scene);
        return true;
    }

private:
    eng::Scene* scene;  // not owned
};

std::string className(const eng::Node& node) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. When it fails,
    // the mangled name is used, so the result is still usable in a message.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
    std::string kind = status == 0 && name ? name.get() : typeid(node).name();
    const std::string prefix = "Zandrel::Vantora::";
    if (kind.rfind(prefix, 0) == 0) kind.erase(0, prefix.size());
    return kind;
}

std::string date(int year, int month) {
    char text[32];
    // Pads the month to two digits: year 1560 and month 3 give "1560-03".
    std::snprintf(text, sizeof text, "%d-%02d", year, month);
    return text;
}

std::string nationName(DatabasePipe* pipe, int nationID) {
    Nation::Nation* nation = pipe->getNationDatabase()->getNationByID(nationID);
    // An ID without a record gives "?", so a message can still be built about a nation that is not
    // in the database.
    return nation ? nation->getName() : "?";
}

// "the turn of NAME (ID)", "the month update", "the year update".
std::string describeTurn(DatabasePipe* pipe, const Turn::NationTurnCycle* cycle) {
    const Turn::NationTurn* turn = cycle ? cycle->getCurrentTurn() : nullptr;
    if (!turn) return "the start";
    // The month and year updates are told apart by object identity, not by a nation ID. The casts
    // bring both sides to the same base pointer type before they are compared.
    if (turn == static_cast<const Turn::NationTurn*>(cycle->getMonthTurn()))
        return "the month update";
    if (turn == static_cast<const Turn::NationTurn*>(cycle->getYearTurn()))
        return "the year update";
    return "the turn of " + nationName(pipe, turn->getNationID()) + " (" +
           std::to_string(turn->getNationID()) + ")";
}

// The turn, its phase and every command it waits for.
std::string describeWait(DatabasePipe* pipe, const Turn::NationTurnCycle* cycle) {
    std::string text = describeTurn(pipe, cycle);
    const Turn::NationTurn* turn = cycle ? cycle->getCurrentTurn() : nullptr;
    if (!turn) return text;
    text += " in phase " + std::to_string(turn->getPhase());
    const Turn::ComTurn* com = cycle->getComTurn();
    // Pending commands are listed only while the computer's turn is the current one. For another
    // turn the list would say nothing about what holds up the game, so the text ends here.
    if (turn != com || com->getPendingCommands().empty()) return text + ", no pending command";
    text += ", pending:";
    for (eng::Node* node : com->getPendingCommands()) {
        text += " " + className(*node);
        // A pending node that is no Command is still listed by its class, only without a phase.
        if (auto* command = dynamic_cast<const Command::Command*>(node))
            text += " (phase " + std::to_string(static_cast<int>(command->getPhase())) + ")";
    }
    return text;
}

// The nation whose own and vassals' castles are every castle with an owner;
// 0 when there is none. A vassal is read as the end-of-game test reads it:
// the first record (winner, nation) in state 2, else the first record
// (nation, winner) in state 3.
int findWinner(DatabasePipe* pipe) {
    // Works in three steps: count the castles of each owner, index the diplomacy records by
    // ordered pair, then add the vassals' castles to each nation's own and compare the sum with
    // all owned castles.
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    std::unordered_map<int, int> held;
    int owned = 0;
    for (int i = 0; i < castles->getCount(); ++i) {
        const int owner = castles->getCastle(static_cast<unsigned>(i))->getNationID();
        // Castles without an owner are left out of the total too, so they do not stand in the way
        // of a winner.
        if (owner == 0) continue;
        ++held[owner];
        ++owned;
    }
    if (owned == 0) return 0;
    std::unordered_map<long long, int> firstState;
    Diplomacy::DiplomacyDatabase* relations = pipe->getDiplomacyDatabase();
    for (int i = 0; i < relations->getCount(); ++i) {
        const Diplomacy::Diplomacy* d = relations->getAliance(static_cast<unsigned>(i));
        // Packs the ordered pair into 64 bits, the first nation in the high half, so (58, 2) and
        // (2, 58) are different keys. The unsigned cast keeps a negative second ID from spreading
        // its sign bits into the high half.
        const long long key = (static_cast<long long>(d->getNationID()) << 32) ^
                              static_cast<unsigned>(d->getNationID2());
        // emplace leaves an existing entry alone, so of several records for the same pair the
        // first one counts. Assigning through [] would let the last one win.
        firstState.emplace(key, d->getDiplomacyState());
    }
    auto state = [&](int a, int b) {
        const auto found =
            firstState.find((static_cast<long long>(a) << 32) ^ static_cast<unsigned>(b));
        // Stands for "no record" and equals neither of the two states it is compared with.
        return found == firstState.end() ? -100 : found->second;
    };
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    for (int i = 0; i < nations->getCount(); ++i) {
        const int winner = nations->getNation(static_cast<unsigned>(i))->getNationID();
        int total = held[winner];
        // A nation needs a castle of its own to win; one that has only its vassals' castles is
        // passed over.
        if (total == 0) continue;
        for (int k = 0; k < nations->getCount(); ++k) {
            const int other = nations->getNation(static_cast<unsigned>(k))->getNationID();
            if (other == winner) continue;
            if (state(winner, other) ==
                    static_cast<int>(Diplomacy::DiplomacyState::SubordinateSecond) ||
                state(other, winner) ==
                    static_cast<int>(Diplomacy::DiplomacyState::SubordinateFirst))
                total += held[other];
        }
        // With 3 owned castles, a nation holding 2 whose vassal holds 1 reaches 2 + 1 = 3 and
        // wins. Only direct vassals are added, not the vassals of vassals. If several nations
        // qualify, the first in database order is returned.
        if (total == owned) return winner;
    }
    return 0;
}

// Fills in the final state of the world. It adds to the counters and lists of `result`, so it must
// run once per game.
void collectEnd(DatabasePipe* pipe, GameResult& result) {
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    std::unordered_map<int, int> held;
    for (int i = 0; i < castles->getCount(); ++i) {
        const int owner = castles->getCastle(static_cast<unsigned>(i))->getNationID();
        if (owner == 0)
            ++result.unownedCastles;
        else
            ++held[owner];
    }
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    for (int i = 0; i < nations->getCount(); ++i) {
        const Nation::Nation* n = nations->getNation(static_cast<unsigned>(i));
        // A nation without castles gets a line too, with 0; formatSummary leaves it out of its
        // list of nations left.
        GameResult::NationLine line{n->getNationID(), n->getName(), held[n->getNationID()]};
        result.nations.push_back(line);
        const Human::Human* head = humans->getHumanByID(n->getHeadID());
        // Counts as headless when the head's ID finds no person or finds one that is no longer
        // enabled. These lines stay in database order, as only the other list is sorted.
        if (!head || !head->isEnableHuman()) result.headless.push_back(line);
    }
    // The stable sort keeps nations with equal castle counts in database order, so the same end
    // state always prints the same list.
    std::stable_sort(result.nations.begin(), result.nations.end(),
                     [](const auto& a, const auto& b) { return a.castles > b.castles; });
}

}  // namespace

GameResult GameRunner::play(const GameOptions& options) {
    GameResult result;
    result.seed = options.seed;
    result.gameIndex = options.gameIndex;
    const std::string where = "game " + std::to_string(options.gameIndex) + " (seed " +
                              std::to_string(options.seed) + ")";

    eng::testing::Options driverOptions;
    driverOptions.writableDir = options.writableDir;
    eng::testing::Driver driver(driverOptions);

    // A fresh world and player's state per game, so that no game leaves
    // anything to the next.
    eng::RefPtr<DatabasePipe> pipe(DatabasePipe::create());
    bool loaded = false;
    std::string problem;
    {
        // The loader names its problem in a diagnostic line; it goes into
        // the run's one line instead.
        eng::DiagnosticCapture capture;
        // The order matters: each step needs the one before it, and a load that leaves no scenario
        // counts as failed, since the set-up below reads the scenario at once.
        loaded = pipe && pipe->load(options.scenarioPath) && pipe->getScenario();
        // Only the first captured line is kept, as the message has room for one cause.
        if (!capture.lines().empty()) problem = capture.lines().front();
    }
    if (!loaded) {
        result.outcome = GameResult::Outcome::LoadFailed;
        result.message = "the scenario " + options.scenarioPath + " cannot be loaded" +
                         (problem.empty() ? "" : " (" + problem + ")");
        return result;
    }
    eng::RefPtr<PlayerAttribute> attribute(PlayerAttribute::create(pipe.get()));
    if (!attribute) {
        result.outcome = GameResult::Outcome::LoadFailed;
        result.message = "the player's state cannot be made";
        return result;
    }
    Scenario::Scenario* scenario = pipe->getScenario();
    // The all-computer switch: nation -1 is nobody's (see kNoPlayerNation).
    attribute->setSelectNation(kNoPlayerNation);
    attribute->setGameOption(scenario, 0, 0);
    // The calendar starts at the scenario's own begin date; the first date of the result is read
    // back from here later.
    attribute->setYear(scenario->getBeginYear());
    attribute->setMonth(scenario->getBeginMonth());
    attribute->setLimitYearAndMonth(scenario->getEndYear(), scenario->getEndMonth());
    attribute->setDifficulty(kFirstDifficultyIndex);
    attribute->setVirtualHumanCreate(options.inventedPersons);

    // Declared before the scope that points to it, so it is destroyed after the scope has ended.
    Command::HeadlessCommandServices services(pipe.get(), attribute.get());
    Command::CommandServices::Scope scope(&services);

    eng::Scene* scene = SimLayer::createScene(pipe.get(), attribute.get());
    SimLayer* layer = SimLayer::of(scene);
    // Without the layer there is nothing to step or to check, so this ends the game before
    // anything is launched.
    if (!layer) {
        result.outcome = GameResult::Outcome::LoadFailed;
        result.message =
            "the game layer cannot be built over " + std::string(Scene::MainScene::kLayout);
        return result;
    }
    // The lambda holds references to this function's locals, so it may be called only while play
    // is running.
    services.setBattleRunner([&](const Command::HeadlessCommandServices::BattleRequest& battle) {
        ++result.invasions;
        // A runner given in the options takes the place of the battle screen altogether and has to
        // handle the whole request itself, `onEnd` included. The invasion is counted in both
        // cases.
        if (options.battleRunner) {
            options.battleRunner(battle);
            return;
        }
        Battle::BattleDialog* screen = layer->getBattleDialog();
        screen->setAttacker(battle.attackerNationID, battle.attackers);
        screen->setDefender(battle.defenderNationID, battle.defenders);
        screen->initBattle(battle.castleID, true, battle.onEnd);
    });

    // srand48(seed)'s state: the same seed gives the same game.
    Util::Utility::resetRandom((static_cast<std::uint64_t>(options.seed) << 16) | 0x330E);

    // First and last date start out equal, so a game that ends before its first frame still
    // reports a proper date.
    result.firstYear = result.lastYear = attribute->getYear();
    result.firstMonth = result.lastMonth = attribute->getMonth();
    WorldCheck checker;
    // Records the failure but does not leave the function; each caller has to return or break
    // itself, or go on to the end on purpose.
    auto fail = [&](GameResult::Outcome outcome, const std::string& text) {
        result.outcome = outcome;
        result.message = text;
    };
    // Checks once before any frame has run, so a violation found here comes from the scenario or
    // the set-up and not from play. This path returns without collectEnd, so the result has no
    // nation lines.
    if (options.check) {
        const std::string violation = checker.check(pipe.get(), layer);
        if (!violation.empty()) {
            fail(GameResult::Outcome::Violation, "violation in " + where + " at " +
                                                     date(result.firstYear, result.firstMonth) +
                                                     " at the start: " + violation);
            return result;
        }
    }

    SceneHandler handler(scene);
    if (!driver.launch(handler)) {
        fail(GameResult::Outcome::LoadFailed, "the headless application did not launch");
        return result;
    }

    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    // The last seen owner of each castle, by its position in the database. The loop below compares
    // against it after each frame.
    std::vector<int> owners;
    for (int i = 0; i < castles->getCount(); ++i)
        owners.push_back(castles->getCastle(static_cast<unsigned>(i))->getNationID());
    auto noteWinner = [&] {
        const int winner = findWinner(pipe.get());
        // An unchanged winner keeps its date, so the date tells since when the present winner has
        // held everything. A winner of 1570-04 who loses that state and regains it in 1572-01 is
        // reported from 1572-01.
        if (winner == result.winnerID) return;
        result.winnerID = winner;
        result.winnerName = winner ? nationName(pipe.get(), winner) : "";
        result.winnerYear = result.lastYear;
        result.winnerMonth = result.lastMonth;
    };
    // Run before the first frame, so a scenario that begins already won is dated at its start.
    noteWinner();

    const int totalMonths = options.months;
    Stream::SaveData* header = attribute->getSaveDataHeader();
    // The count at the start is the baseline; only changes from it are counted as months played.
    int turnCount = header->getTurnCount();
    long monthFrames = 0;
    // With 0 months asked for, no frame is stepped and the result describes the starting world.
    while (result.months < totalMonths) {
        if (options.beforeFrame) options.beforeFrame(layer);
        driver.frames(1);
        if (options.afterFrame) options.afterFrame(layer);
        ++result.frames;
        ++monthFrames;
        // Nobody reads the screen calls of the commands.
        services.clearJournal();

        // Read before the winner is looked for, because noteWinner takes its date from these two
        // fields.
        result.lastYear = attribute->getYear();
        result.lastMonth = attribute->getMonth();
        // Every month update counts one more month played.
        if (header->getTurnCount() != turnCount) {
            turnCount = header->getTurnCount();
            ++result.months;
            // The stall limit applies to each month by itself, not to the whole game.
            monthFrames = 0;
            // The winner is looked for once a month, so a state that comes and goes within one
            // month is not noted.
            noteWinner();
        }
        for (int i = 0; i < castles->getCount(); ++i) {
            const int owner = castles->getCastle(static_cast<unsigned>(i))->getNationID();
            // Compares the owners between frames: a castle lost in one frame and retaken in a
            // later one counts twice, while a change undone within the same frame is not seen.
            if (owner == owners[static_cast<std::size_t>(i)]) continue;
            owners[static_cast<std::size_t>(i)] = owner;
            ++result.castlesChanged;
        }
        if (options.check) {
            // Comes after the counting, so the months and castle changes of the failing frame are
            // in the result as well.
            const std::string violation = checker.check(pipe.get(), layer);
            if (!violation.empty()) {
                fail(GameResult::Outcome::Violation,
                     "violation in " + where + " at " + date(result.lastYear, result.lastMonth) +
                         " after " + describeTurn(pipe.get(), layer->getTurnCycle()) + ": " +
                         violation);
                // Leaves the loop rather than the function, so the events and the end state are
                // still collected for a failed game.
                break;
            }
        }
        // With a limit of 100, the 101st frame without a new month ends the game. A frame that
        // brings the month has reset the counter to 0 above and cannot trip this.
        if (monthFrames > options.stallFrames) {
            fail(GameResult::Outcome::Stalled,
                 "stalled in " + where + " at " + date(result.lastYear, result.lastMonth) + ": " +
                     std::to_string(options.stallFrames) + " frames without a new month, " +
                     describeWait(pipe.get(), layer->getTurnCycle()));
            break;
        }
    }

    result.events = layer->getEventCounts();
    result.eventTotal = layer->getEventTotal();
    collectEnd(pipe.get(), result);
    // Only a game played to its end is saved. When writing fails, the outcome changes to
    // SaveFailed but everything collected so far stays in the result.
    if (result.outcome == GameResult::Outcome::Done && !options.savePath.empty()) {
        Stream::SaveDataWriter writer;
        if (!writer.write(options.savePath, attribute->getSaveDataHeader(), pipe.get()))
            fail(GameResult::Outcome::SaveFailed,
                 "the end of " + where + " cannot be saved to " + options.savePath);
    }
    return result;
}

std::string formatSummary(const GameResult& r) {
    // Years are shown only for whole ones: 24 gives "2 years (24 months)" and 30 gives "30
    // months". The test for more than 0 is needed because 0 % 12 is 0 too, which would print "0
    // years".
    const std::string played =
        r.months % 12 == 0 && r.months > 0
            ? std::to_string(r.months / 12) + " years (" + std::to_string(r.months) + " months)"
            : std::to_string(r.months) + " months";
    std::string out = "game " + std::to_string(r.gameIndex) + ", seed " + std::to_string(r.seed) +
                      ": " + played + ", " + date(r.firstYear, r.firstMonth) + " to " +
                      date(r.lastYear, r.lastMonth) + "\n";
    int left = 0;
    std::string list;
    // Keeps the order of collectEnd, so the nation with the most castles comes first.
    for (const auto& n : r.nations) {
        if (n.castles == 0) continue;
        ++left;
        list += (list.empty() ? "" : ", ") + n.name + " (" + std::to_string(n.nationID) + ") " +
                std::to_string(n.castles);
    }
    out += "  nations left: " + std::to_string(left) + ": " + list + "\n";
    out += "  castles without owner: " + std::to_string(r.unownedCastles) + "\n";
    std::string headless;
    for (const auto& n : r.headless)
        headless +=
            (headless.empty() ? "" : ", ") + n.name + " (" + std::to_string(n.nationID) + ")";
    out += "  headless nations: " + (headless.empty() ? std::string("none") : headless) + "\n";
    // A winner ID of 0 means nobody, in keeping with what findWinner returns.
    out += "  winner: " +
           (r.winnerID ? r.winnerName + " (" + std::to_string(r.winnerID) + ") from " +
                             date(r.winnerYear, r.winnerMonth)
                       : std::string("none")) +
           "\n";
    std::string kinds;
    for (const auto& [title, count] : r.events)
        kinds += (kinds.empty() ? "" : ", ") + title + " " + std::to_string(count);
    // The bracket is dropped when no kind of event was counted, which avoids an empty "()".
    out += "  events: " + std::to_string(r.eventTotal) + (kinds.empty() ? "" : " (" + kinds + ")") +
           "\n";
    out += "  invasions: " + std::to_string(r.invasions) +
           ", castles that changed owner: " + std::to_string(r.castlesChanged) + "\n";
    return out;
}

}  // namespace Zandrel::Vantora::Sim
