/*
 * Prepares file access and the sound log's frame source before the application starts. main
 * ignores a false result and carries on.
 */
#include "app/AppSetup.h"

#include "eng/app/App.h"
#include "eng/audio/Audio.h"
#include "eng/core/Diagnostics.h"
#include "eng/platform/Files.h"

namespace Zandrel::Vantora {

std::string userWritableFolder() {
    return eng::Files::userDataPath("vantora");
}

bool setUpEngine(const std::string& writableFolder) {
    eng::Files& files = eng::Files::instance();
    files.setSearchPaths({VANTORA_BUILD_ASSETS, VANTORA_SOURCE_ASSETS});
    files.setWritablePath(writableFolder);
    eng::Audio::instance().setFrameCounter([] { return eng::App::instance().frameIndex(); });
    // This comes last, so the search paths and frame counter are already set when the folder
    // cannot be made.
    if (!files.createDirectories(files.writablePath())) {
        eng::report("vantora: cannot create the data folder \"%s\"", files.writablePath().c_str());
        return false;
    }
    return true;
}

}  // namespace Zandrel::Vantora
