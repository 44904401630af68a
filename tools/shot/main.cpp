// vantora-shot OUT.png [--frames N]
//
// Launches the game's application handler headless (a software renderer, no
// display, silent sound), steps N frames (default 60) and writes the frame as
// PNG. Settings and saves go to a fresh temporary folder that is removed
// afterwards, so the picture never depends on the user's files.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/AppDelegate.h"
#include "app/AppSetup.h"
#include "eng/app/App.h"

namespace {

constexpr long kMaxFrames = 30L * 60 * 60;  // an hour of game time

int usage() {
    std::fprintf(stderr, "usage: vantora-shot OUT.png [--frames N]   (0 <= N <= %ld)\n",
                 kMaxFrames);
    return 2;
}

bool parseFrames(const char* text, long& frames) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || n < 0 || n > kMaxFrames) return false;
    frames = n;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    long frames = 60;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0) {
            if (i + 1 >= argc || !parseFrames(argv[i + 1], frames)) return usage();
            ++i;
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
        eng::App& app = eng::App::instance();
        app.initHeadless();
        Zandrel::Vantora::AppDelegate delegate;
        if (app.launch(delegate)) {
            for (long i = 0; i < frames && !app.isEnded(); ++i)
                app.stepFrame();
            if (app.screenshot(out)) code = 0;
        } else {
            std::fprintf(stderr, "vantora-shot: the game did not launch\n");
        }
        app.shutdown();
    }
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    if (code == 0) std::printf("%s\n", out.c_str());
    return code;
}
