/*
 * Forwards the effect base's initialisation to ObjectBase and adds nothing.
 */
#include "ui/main/Effect.h"

namespace Zandrel::Vantora::Effect {

bool Effect::init() {
    return ObjectBase::init();
}

}  // namespace Zandrel::Vantora::Effect
