// vantora-frontshot OUTDIR
// vantora-frontshot --centre SCREEN PATH
//
// Drives the game's front end headless through the real application handler
// (a software renderer, silent sound), each screen in a fresh temporary
// writable folder, and writes OUTDIR/SCREEN.png for every screen and state
// of its list. With --centre it walks to SCREEN only and prints the centre
// of the node at PATH (a driver path such as "~/Title/Title") in design
// units, x then y (y up), for scripts that click the real window.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "FrontScreens.h"
#include "app/AppDelegate.h"
#include "app/AppSetup.h"
#include "eng/scene/Node.h"
#include "eng/testing/Driver.h"

namespace {

using Zandrel::Vantora::FrontShot::Screen;

int usage() {
    std::fprintf(stderr, "usage: vantora-frontshot OUTDIR | --centre SCREEN PATH\nscreens:");
    for (const Screen& s : Zandrel::Vantora::FrontShot::screens())
        std::fprintf(stderr, " %s", s.name);
    std::fprintf(stderr, "\n");
    return 2;
}

// Walks to the screen in a fresh folder; then writes the picture into
// `out` when it is set, or prints the centre of the node at `path`.
bool runScreen(const Screen& screen, const std::string& out, const std::string& path) {
    std::string scratch =
        (std::filesystem::temp_directory_path() / "vantora-frontshot-XXXXXX").string();
    if (!::mkdtemp(scratch.data())) {
        std::fprintf(stderr, "vantora-frontshot: cannot make a temporary folder: %s\n",
                     std::strerror(errno));
        return false;
    }
    bool ok = false;
    std::string error = "the data folder cannot be made";
    if (Zandrel::Vantora::setUpEngine(scratch)) {
        eng::testing::Options options;
        options.writableDir = scratch;
        constexpr const char* kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
        if (std::filesystem::exists(kFont)) options.fontPath = kFont;
        eng::testing::Driver driver(options);
        Zandrel::Vantora::AppDelegate app;
        Zandrel::Vantora::FrontShot::Run run{driver, app, ""};
        bool reached = screen.prepare(run);
        if (reached && !driver.launch(app)) {
            run.error = "the game did not launch";
            reached = false;
        }
        reached = reached && screen.reach(run);
        if (reached && !out.empty()) {
            ok = driver.screenshot(out);
            if (!ok) run.error = "cannot write " + out;
        } else if (reached) {
            if (eng::Node* node = driver.find(path)) {
                const eng::Size size = node->getContentSize();
                const eng::Vec2 centre =
                    node->convertToWorldSpace({size.width / 2, size.height / 2});
                std::printf("%.1f %.1f\n", centre.x, centre.y);
                ok = true;
            } else {
                run.error = "no node " + path + " on " + screen.name;
            }
        }
        error = run.error;
    }
    if (!ok) std::fprintf(stderr, "vantora-frontshot: %s: %s\n", screen.name, error.c_str());
    std::error_code removed;
    std::filesystem::remove_all(scratch, removed);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const auto& screens = Zandrel::Vantora::FrontShot::screens();
    if (argc == 4 && std::strcmp(argv[1], "--centre") == 0) {
        for (const Screen& s : screens) {
            if (s.name == std::string(argv[2])) return runScreen(s, "", argv[3]) ? 0 : 1;
        }
        return usage();
    }
    if (argc != 2 || argv[1][0] == '-') return usage();
    const std::filesystem::path dir(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int failures = 0;
    for (const Screen& s : screens) {
        const std::string file = (dir / (std::string(s.name) + ".png")).string();
        if (runScreen(s, file, "")) {
            std::printf("%s\n", file.c_str());
        } else {
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
