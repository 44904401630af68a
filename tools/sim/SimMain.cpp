/*
 * Runs a batch of simulated games from the command line and turns their results into text and an
 * exit code. The arguments are parsed completely before anything is created on disk; then come the
 * scratch folder, the engine, the scenario path and the save folder, each of which can end the run
 * early. The games follow one after another in the same scratch folder, each with its own seed.
 * The first game that does not end as Done stops the batch, so the closing totals appear only when
 * every game finished.
 */
#include "SimMain.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "GameRunner.h"
#include "app/AppSetup.h"
#include "app/DeveloperStart.h"
#include "eng/platform/Files.h"

namespace Zandrel::Vantora::Sim {

namespace {

// The ranges and defaults in this text are written by hand: a change to the number table in parse
// or to the defaults in Arguments must be repeated here.
const char* const kUsage =
    "usage: vantora-sim [--scenario PATH] [--years N] [--seed S] [--games G] [--check]\n"
    "                   [--invented-persons] [--save-dir DIR] [--stall-frames F]\n"
    "\n"
    "Plays whole games headless with every nation in computer hands and prints a\n"
    "summary of each: the dates, the nations left with their castles, the winner,\n"
    "the random events, the invasions and the castles that changed owner.\n"
    "\n"
    "  --scenario PATH     the scenario file (default: the packaged Data/scenario1.vtx)\n"
    "  --years N           years per game, 1..1000 (default 50): 12 x N month updates\n"
    "  --seed S            the first game's seed, 0..4294967295 (default 1); game g\n"
    "                      (from 0) plays seed S + g. The same seed plays the same game\n"
    "  --games G           games to play, 1..100000 (default 1)\n"
    "  --check             check the world at the start and after every frame; the\n"
    "                      first violation ends the run\n"
    "  --invented-persons  invent persons at the year updates, as the new-game option\n"
    "  --save-dir DIR      write each game's end state to DIR/seed-S.vtx (DIR is made)\n"
    "  --stall-frames F    a month lasting more than F frames ends the run as stalled,\n"
    "                      100..10000000 (default 20000); always on\n"
    "  --help              this text\n"
    "\n"
    "The player's nation of these games is -1, which no nation has: every nation\n"
    "plays the computer turn, every battle is fought unseen, and no proposal,\n"
    "demand or event asks anybody. Such a save has no player's nation.\n"
    "\n"
    "Exit codes: 0 done; 1 a violation or a stall; 2 a usage error; 3 the scenario\n"
    "cannot be loaded or a save cannot be written.\n";

// The starting values are the defaults for options that are not given. An empty scenario stands
// for the packaged one, and an empty saveDir for no saving.
struct Arguments {
    std::string scenario;
    long years = 50;
    unsigned long long seed = 1;
    long games = 1;
    bool check = false;
    bool invented = false;
    std::string saveDir;
    long stallFrames = kDefaultStallFrames;
    bool help = false;
};

// Accepts a plain decimal number within low..high, both included, and leaves value untouched
// otherwise.
bool parseNumber(const char* text, unsigned long long low, unsigned long long high,
                 unsigned long long& value) {
    // strtoull itself would skip leading blanks and take a sign, turning "-1" into a huge number,
    // so the first character must be a digit. This also refuses a null or empty text.
    if (!text || *text < '0' || *text > '9') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long n = std::strtoull(text, &end, 10);
    // errno catches numbers too large for the type, which is why it is cleared before the call;
    // the end pointer catches trailing characters, as in "12x".
    if (errno != 0 || *end != '\0' || n < low || n > high) return false;
    value = n;
    return true;
}

// Empty when the arguments are sound, else the one line naming the fault.
std::string parse(int argc, const char* const* argv, Arguments& args) {
    struct NumberOption {
        const char* name;
        unsigned long long low, high;
        std::function<void(unsigned long long)> store;
    };
    // One row per option that takes a number, with its inclusive limits. The limits also keep the
    // casts to long in the store functions from losing anything.
    const NumberOption numbers[] = {
        {"--years", 1, 1000, [&](unsigned long long n) { args.years = static_cast<long>(n); }},
        {"--seed", 0, 4294967295ULL, [&](unsigned long long n) { args.seed = n; }},
        {"--games", 1, 100000, [&](unsigned long long n) { args.games = static_cast<long>(n); }},
        {"--stall-frames", 100, 10000000,
         [&](unsigned long long n) { args.stallFrames = static_cast<long>(n); }},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Null when the option is the last argument; the branches that need a value test for it.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--help" || arg == "-h") {
            args.help = true;
            continue;
        }
        if (arg == "--check") {
            args.check = true;
            continue;
        }
        if (arg == "--invented-persons") {
            args.invented = true;
            continue;
        }
        if (arg == "--scenario" || arg == "--save-dir") {
            // An empty path is refused because later code reads an empty string as "option not
            // given".
            if (!value || !*value) return arg + " needs a path";
            (arg == "--scenario" ? args.scenario : args.saveDir) = value;
            // Steps over the value, so that it is not read as an option in the next round. When an
            // option is repeated, the last value wins.
            ++i;
            continue;
        }
        bool known = false;
        for (const NumberOption& option : numbers) {
            if (arg != option.name) continue;
            known = true;
            unsigned long long n = 0;
            // For "--years 0" this gives: --years needs a number from 1 to 1000, not "0". With no
            // value at all the last part is left out.
            if (!parseNumber(value, option.low, option.high, n))
                return arg + " needs a number from " + std::to_string(option.low) + " to " +
                       std::to_string(option.high) +
                       (value ? ", not \"" + std::string(value) + "\"" : "");
            option.store(n);
            ++i;
        }
        if (!known) return "unknown option \"" + arg + "\"";
    }
    return {};
}

}  // namespace

int runSim(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    Arguments args;
    const std::string problem = parse(argc, argv, args);
    if (!problem.empty()) {
        std::fprintf(err, "vantora-sim: %s\n%s", problem.c_str(), kUsage);
        return kExitUsage;
    }
    // Tested after the problems, so "--help --foo" still ends as a usage error.
    if (args.help) {
        std::fputs(kUsage, out);
        return kExitDone;
    }

    // mkdtemp replaces the six X in place, so the path has to be a writable string, and scratch
    // names the real folder only after the call.
    std::string scratch = (std::filesystem::temp_directory_path() / "vantora-sim-XXXXXX").string();
    if (!::mkdtemp(scratch.data())) {
        std::fprintf(err, "vantora-sim: cannot make a temporary folder: %s\n",
                     std::strerror(errno));
        return kExitFiles;
    }
    // Removes the folder on every return below, early ones included. The error_code form of
    // remove_all keeps a failed removal from throwing out of the destructor.
    struct RemoveScratch {
        std::string path;
        ~RemoveScratch() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } removeScratch{scratch};
    // No stored setting of the user is read or written.
    if (!setUpEngine(scratch) || !openLanguageFile()) {
        std::fprintf(err, "vantora-sim: the engine or the language file could not be set up\n");
        return kExitFiles;
    }

    std::string scenario = args.scenario;
    // The packaged scenario is looked up through the engine's files, so this has to come after
    // setUpEngine. A path given by the user is passed on as it is.
    if (scenario.empty()) {
        eng::Files& files = eng::Files::instance();
        if (!files.exists(kScenario1File)) {
            std::fprintf(err, "vantora-sim: no scenario file %s (build the project first)\n",
                         kScenario1File.c_str());
            return kExitFiles;
        }
        scenario = files.fullPath(kScenario1File);
    }
    // Done before the first game, so that an unusable folder is reported at once and not after a
    // whole game has been played.
    if (!args.saveDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(args.saveDir, ec);
        if (ec || !std::filesystem::is_directory(args.saveDir)) {
            std::fprintf(err, "vantora-sim: cannot make the save folder %s\n",
                         args.saveDir.c_str());
            return kExitFiles;
        }
    }

    long months = 0, events = 0, invasions = 0, changed = 0, won = 0;
    for (long g = 0; g < args.games; ++g) {
        GameOptions options;
        options.scenarioPath = scenario;
        options.months = 12 * static_cast<int>(args.years);
        // Seeds past 4294967295 wrap, as the generator keeps 32 bits of one.
        options.seed = static_cast<std::uint32_t>(args.seed + static_cast<unsigned long long>(g));
        options.gameIndex = static_cast<int>(g);
        options.check = args.check;
        options.inventedPersons = args.invented;
        options.stallFrames = args.stallFrames;
        options.writableDir = scratch;
        // The name carries the seed after wrapping: with --seed 4294967295 --games 2 the files are
        // seed-4294967295.vtx and seed-0.vtx.
        if (!args.saveDir.empty())
            options.savePath = (std::filesystem::path(args.saveDir) /
                                ("seed-" + std::to_string(options.seed) + ".vtx"))
                                   .string();
        const GameResult result = GameRunner::play(options);
        // A load or save failure prints only its message, while a violation or a stall prints the
        // summary of the game so far as well. Either way the remaining games are not played.
        switch (result.outcome) {
            case GameResult::Outcome::LoadFailed:
            case GameResult::Outcome::SaveFailed:
                std::fprintf(err, "vantora-sim: %s\n", result.message.c_str());
                return kExitFiles;
            case GameResult::Outcome::Violation:
            case GameResult::Outcome::Stalled:
                std::fputs(formatSummary(result).c_str(), out);
                std::fflush(out);
                std::fprintf(err, "vantora-sim: %s\n", result.message.c_str());
                return kExitViolation;
            case GameResult::Outcome::Done:
                break;
        }
        std::fputs(formatSummary(result).c_str(), out);
        // Flushed after each game, so that a long run shows its progress and finished summaries
        // are not held back in the buffer.
        std::fflush(out);
        months += result.months;
        events += result.eventTotal;
        invasions += result.invasions;
        changed += result.castlesChanged;
        if (result.winnerID != 0) ++won;
    }
    if (args.games > 1)
        std::fprintf(out,
                     "all %ld games: %ld months, %ld events, %ld invasions, %ld castles changed "
                     "owner, %ld won\n",
                     args.games, months, events, invasions, changed, won);
    return kExitDone;
}

}  // namespace Zandrel::Vantora::Sim
