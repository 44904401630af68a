/*
 * Creates the effect autoreleased, so a caller that keeps it must take its own reference.
 */
#include "ui/main/Rain.h"

#include "eng/core/Ref.h"

namespace Zandrel::Vantora::Effect {

Rain* Rain::create() {
    return eng::createAutoreleased<Rain>();
}

}  // namespace Zandrel::Vantora::Effect
