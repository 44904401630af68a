// The language file: any bytes as the language file; a file that opens
// serves texts and name arrays and the world's tables that read them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "eng/core/Ref.h"
#include "lib/LangUtil.h"
#include "support/Sanitizers.h"
#include "support/Scratch.h"
#include "world/DatabasePipe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace V = Zandrel::Vantora;
    using Zandrel::Lib::LangUtil;
    const std::string path = fuzzsupport::Scratch::instance().write("jp.json", data, size);
    if (LangUtil::openStringLanguageFile(path)) {
        LangUtil::getString("AgePlate");
        LangUtil::getString("NationNameTemplate");
        std::vector<std::string> texts;
        for (const char* key : {"Equipment", "HumanStatus", "HumanPost", "DiplomacyState"})
            LangUtil::getStringArray(&texts, key);
        // The person and relation tables read their names when they are made.
        eng::RefPtr<V::DatabasePipe> pipe(V::DatabasePipe::create());
    }
    eng::AutoreleasePool::instance().drain();
    return 0;
}
