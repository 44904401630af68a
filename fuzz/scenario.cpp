// The scenario file: any bytes as a scenario, loaded through the pipe; a
// world that loads goes through the save round trip and a month of the rules.

#include <cstddef>
#include <cstdint>

#include "support/Sanitizers.h"
#include "support/Scratch.h"
#include "support/World.h"
#include "world/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace V = Zandrel::Vantora;
    fuzzsupport::openLanguage();
    const std::string path = fuzzsupport::Scratch::instance().write("scenario.vtx", data, size);
    {
        eng::RefPtr<V::DatabasePipe> pipe(V::DatabasePipe::create());
        if (pipe->load(path)) {
            const V::Scenario::Scenario* scenario = pipe->getScenario();
            V::Stream::SaveData header;
            header.setScenarioID(scenario->getScenarioID());
            header.setScenarioName(scenario->getTitle());
            header.setNowYear(scenario->getBeginYear());
            header.setNowMonth(scenario->getBeginMonth());
            header.setEndYear(scenario->getEndYear());
            header.setEndMonth(scenario->getEndMonth());
            fuzzsupport::checkWorld(pipe.get(), &header);
        }
    }
    eng::AutoreleasePool::instance().drain();
    return 0;
}
