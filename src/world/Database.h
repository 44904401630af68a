#pragma once

#include "eng/scene/Node.h"

namespace Zandrel::Vantora {

// Base of the node-based databases. A database is made with new by its
// owner (the DatabasePipe), never enters the scene graph, and is destroyed by
// its owner's release().
class Database : public eng::Node {
public:
    Database() = default;

protected:
    ~Database() override;
};

}  // namespace Zandrel::Vantora
