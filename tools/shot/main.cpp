// vantora-shot OUT.png [--frames N] [--new-game NATION] [--end-turns K]
//              [--save PATH] [--tree]
//
// Launches the game's application handler headless (a software renderer, no
// display, silent sound), steps N frames (default 60) and writes the frame as
// PNG. Settings and saves go to a fresh temporary folder that is removed
// afterwards, so the picture never depends on the user's files.
//
//   --new-game NATION  start a new game of scenario 1 with that nation in the
//                      main screen (as `vantora --new-game`); the tutorial of
//                      that first game is read to its end, a tap a page,
//                      before the frames are stepped
//   --end-turns K      after the frames, end the player's turn K times through
//                      the real "TurnEnd" button (and Yes on its question),
//                      each time running the computer turns and the month
//                      update to the player's next turn and answering every
//                      box with its first button; the picture is taken after
//                      the K-th month
//   --save PATH        at the end, write the game in progress to PATH with the
//                      game's own save writer (exit 1 when that fails)
//   --tree             print the running scene's node tree, one node a line:
//                      its path step (name, or #i), kind and visibility
#include <cxxabi.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <typeinfo>

#include "PlayMonths.h"
#include "app/AppDelegate.h"
#include "app/AppSetup.h"
#include "app/DeveloperStart.h"
#include "eng/app/App.h"
#include "eng/scene/Node.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Driver.h"
#include "ui/dialog/SaveDialog.h"

namespace {

constexpr long kMaxFrames = 30L * 60 * 60;  // an hour of game time
constexpr long kMaxMonths = 12L * 100;

int usage() {
    std::fprintf(stderr,
                 "usage: vantora-shot OUT.png [--frames N] [--new-game NATION] [--end-turns K] "
                 "[--save PATH] [--tree]   (0 <= N <= %ld, 0 <= K <= %ld)\n",
                 kMaxFrames, kMaxMonths);
    return 2;
}

bool parseCount(const char* text, long limit, long& count) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || n < 0 || n > limit) return false;
    count = n;
    return true;
}

// The node's class, without the game's and the engine's namespaces.
std::string kindOf(const eng::Node& node) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
    std::string kind = status == 0 && name ? name.get() : typeid(node).name();
    for (const char* prefix : {"Zandrel::Vantora::", "eng::"}) {
        if (kind.rfind(prefix, 0) == 0) kind.erase(0, std::strlen(prefix));
    }
    return kind;
}

void printTree(const eng::Node& node, const std::string& step, int depth) {
    std::printf("%*s%s  %s%s\n", depth * 2, "", step.c_str(), kindOf(node).c_str(),
                node.isVisible() ? "" : "  hidden");
    const auto& children = node.getChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const eng::Node* child = children[i];
        printTree(*child, child->getName().empty() ? "#" + std::to_string(i) : child->getName(),
                  depth + 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::string savePath;
    long frames = 60;
    long months = 0;
    int nationID = 0;
    bool tree = false;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--frames") == 0) {
            if (!hasValue || !parseCount(argv[i + 1], kMaxFrames, frames)) return usage();
            ++i;
        } else if (std::strcmp(argv[i], "--end-turns") == 0) {
            if (!hasValue || !parseCount(argv[i + 1], kMaxMonths, months)) return usage();
            ++i;
        } else if (std::strcmp(argv[i], "--new-game") == 0) {
            if (!hasValue || !Zandrel::Vantora::parseNationID(argv[i + 1], nationID)) {
                std::fprintf(stderr, "vantora-shot: --new-game needs a nation ID of scenario 1\n");
                return 2;
            }
            ++i;
        } else if (std::strcmp(argv[i], "--save") == 0) {
            if (!hasValue) return usage();
            savePath = argv[++i];
        } else if (std::strcmp(argv[i], "--tree") == 0) {
            tree = true;
        } else if (out.empty() && argv[i][0] != '-') {
            out = argv[i];
        } else {
            return usage();
        }
    }
    if (out.empty()) return usage();

    std::string scratch = (std::filesystem::temp_directory_path() / "vantora-shot-XXXXXX").string();
    if (!::mkdtemp(scratch.data())) {
        std::fprintf(stderr, "vantora-shot: cannot make a temporary folder: %s\n",
                     std::strerror(errno));
        return 1;
    }
    int code = 1;
    if (Zandrel::Vantora::setUpEngine(scratch)) {
        Zandrel::Vantora::AppDelegate delegate;
        bool ready = true;
        if (nationID != 0) {
            Zandrel::Vantora::NewGame game;
            std::string error;
            ready = Zandrel::Vantora::openLanguageFile() &&
                    Zandrel::Vantora::prepareNewGame(nationID, game, error);
            if (!ready) {
                if (!error.empty()) std::fprintf(stderr, "vantora-shot: %s\n", error.c_str());
                code = 2;
            }
            delegate.setNewGame(std::move(game));
        }
        // The driver steps the frames headless and taps through the real
        // touch dispatcher; settings and saves stay in the scratch folder.
        eng::testing::Options options;
        options.writableDir = scratch;
        eng::testing::Driver driver(options);
        eng::App& app = eng::App::instance();
        if (ready && driver.launch(delegate)) {
            std::string error;
            bool played = true;
            if (nationID != 0) {
                driver.frames(1);
                played = Zandrel::Vantora::Shot::readTutorial(driver, error);
                if (!played) std::fprintf(stderr, "vantora-shot: %s\n", error.c_str());
            }
            const bool tutorialRead = played;
            for (long i = 0; played && i < frames && !app.isEnded(); ++i)
                driver.frames(1);
            if (played && months > 0) {
                played = Zandrel::Vantora::Shot::runToPlayerTurn(
                    driver, Zandrel::Vantora::Shot::kMonthFrameLimit, error);
            }
            for (long month = 0; played && month < months; ++month)
                played = Zandrel::Vantora::Shot::playOneMonth(driver, error);
            if (tutorialRead && !played)
                std::fprintf(stderr, "vantora-shot: --end-turns stopped: %s\n", error.c_str());
            if (app.screenshot(out) && played) code = 0;
            if (tree && app.runningScene()) printTree(*app.runningScene(), "/", 0);
            if (!savePath.empty() && !Zandrel::Vantora::SaveDialog::save(savePath)) {
                std::fprintf(stderr, "vantora-shot: the game could not be saved to %s\n",
                             savePath.c_str());
                code = 1;
            }
        } else if (ready) {
            std::fprintf(stderr, "vantora-shot: the game did not launch\n");
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    if (code == 0) std::printf("%s\n", out.c_str());
    return code;
}
