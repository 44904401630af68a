// The settings file: any bytes as "settings.json" in the writable folder.
// What loads is written back by the next set, read again and written again:
// the two files must be the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "eng/platform/Files.h"
#include "eng/platform/Settings.h"
#include "support/Sanitizers.h"
#include "support/Scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzzsupport::Scratch;
    static const bool placed = [] {
        eng::Files::instance().setWritablePath(Scratch::instance().folder());
        return true;
    }();
    (void)placed;
    eng::Settings& settings = eng::Settings::instance();
    const std::string path = settings.filePath();
    Scratch::writeTo(path, data, size);
    settings.load();
    settings.getBool("sound");
    settings.getInt("speed");
    settings.getFloat("volume");

    if (!settings.setInt("fuzz", 1)) fuzzsupport::fault("the settings file cannot be written");
    const auto first = Scratch::read(path);
    settings.load();
    if (!settings.setInt("fuzz", 1)) fuzzsupport::fault("the settings file cannot be written");
    if (Scratch::read(path) != first)
        fuzzsupport::fault("settings read back do not write back the same bytes");
    return 0;
}
