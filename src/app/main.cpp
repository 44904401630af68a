// The desktop game: a window showing the design area, sound if there is a
// device, settings and saves in the user's data folder.
//
//     vantora [--new-game N]
//
// --new-game N starts a new game of scenario 1 with nation N straight into
// the main screen; without it the game opens at the title.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/AppDelegate.h"
#include "app/AppSetup.h"
#include "app/DeveloperStart.h"
#include "eng/app/App.h"
#include "eng/audio/Audio.h"
#include "eng/input/TouchDispatcher.h"

int main(int argc, char** argv) {
    using namespace Zandrel::Vantora;
    int nationID = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--new-game") == 0 && i + 1 < argc &&
            parseNationID(argv[i + 1], nationID)) {
            ++i;
        } else {
            std::fprintf(stderr,
                         "usage: vantora [--new-game N]   (N: a nation ID of scenario 1)\n");
            return 2;
        }
    }
    // Without a data folder the game still runs; settings are then not kept.
    setUpEngine(userWritableFolder());
    AppDelegate delegate;
    if (nationID != 0) {
        NewGame game;
        std::string error;
        if (!openLanguageFile()) return 1;
        if (!prepareNewGame(nationID, game, error)) {
            std::fprintf(stderr, "vantora: %s\n", error.c_str());
            return 2;
        }
        delegate.setNewGame(std::move(game));
    }
    eng::App& app = eng::App::instance();
    if (!app.initWindowed("Vantora")) return 1;
    eng::Audio::instance().openDevice();
    // The mouse (touch 0) goes to the widgets under the running scene.
    eng::TouchDispatcher::instance().install();
    const int code = app.run(delegate);
    eng::Audio::instance().closeDevice();
    return code;
}
