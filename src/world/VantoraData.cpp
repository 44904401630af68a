/*
 * Gives the virtual destructor of the record base its one out-of-line definition.
 */
#include "world/VantoraData.h"

namespace Zandrel::Vantora {

VantoraData::~VantoraData() = default;

}  // namespace Zandrel::Vantora
