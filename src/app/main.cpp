// The desktop game: a window showing the design area, sound if there is a
// device, settings and saves in the user's data folder.
#include "app/AppDelegate.h"
#include "app/AppSetup.h"
#include "eng/app/App.h"
#include "eng/audio/Audio.h"
#include "eng/input/TouchDispatcher.h"

int main() {
    using namespace Zandrel::Vantora;
    // Without a data folder the game still runs; settings are then not kept.
    setUpEngine(userWritableFolder());
    eng::App& app = eng::App::instance();
    if (!app.initWindowed("Vantora")) return 1;
    eng::Audio::instance().openDevice();
    // The mouse (touch 0) goes to the widgets under the running scene.
    eng::TouchDispatcher::instance().install();
    AppDelegate delegate;
    const int code = app.run(delegate);
    eng::Audio::instance().closeDevice();
    return code;
}
