/*
 * Defines the destructor of the node-based databases outside the class.
 */
#include "world/Database.h"

namespace Zandrel::Vantora {

Database::~Database() = default;

}  // namespace Zandrel::Vantora
