/*
 * Keeps one stored boolean per achievement number; both methods build the same key, so type 3 uses
 * "Achievement3".
 */
#include "world/Achievement.h"

#include "eng/platform/Settings.h"
#include "lib/Utility.h"

namespace Zandrel::Vantora {

// A flag that was never stored reads as false.
bool Achievement::isFlag(Type type) {
    return eng::Settings::instance().getBool(Util::Utility::format("Achievement%d", type), false);
}

void Achievement::onFlag(Type type) {
    eng::Settings::instance().setBool(Util::Utility::format("Achievement%d", type), true);
}

}  // namespace Zandrel::Vantora
