// The save file: any bytes as a save, read header-only and whole; a world
// that loads goes through the save round trip and a month of the rules.

#include <cstddef>
#include <cstdint>

#include "support/Sanitizers.h"
#include "support/Scratch.h"
#include "support/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace V = Zandrel::Vantora;
    fuzzsupport::openLanguage();
    const std::string path = fuzzsupport::Scratch::instance().write("save.vtx", data, size);

    V::Stream::SaveData slot;
    V::Stream::SaveDataLoader headerLoader;
    const bool headerRead = headerLoader.loadHeaderOnly(path, &slot);
    {
        eng::RefPtr<V::DatabasePipe> pipe(V::DatabasePipe::create());
        V::Stream::SaveData header;
        if (fuzzsupport::readSave(path, &header, pipe.get())) {
            if (!headerRead) fuzzsupport::fault("a save loads whole but its header alone does not");
            fuzzsupport::checkWorld(pipe.get(), &header);
        }
    }
    eng::AutoreleasePool::instance().drain();
    return 0;
}
