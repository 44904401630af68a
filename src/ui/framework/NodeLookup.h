#pragma once

#include <string>
#include <string_view>

#include "eng/core/Diagnostics.h"
#include "eng/layout/NodePath.h"
#include "eng/scene/Node.h"

namespace Zandrel::Vantora {

// The node at a path of child names under `from`, as the given kind; null
// when a name is missing or the node is of another kind.
template <class T>
T* findLayoutNode(eng::Node* from, std::string_view path) {
    return from ? dynamic_cast<T*>(eng::findNodeByPath(from, path)) : nullptr;
}

// The same for a node the screen cannot do without: a miss writes one line
// naming the layout and the path.
template <class T>
T* requireLayoutNode(eng::Node* from, std::string_view path, std::string_view what) {
    T* node = findLayoutNode<T>(from, path);
    if (!node) {
        eng::report("%.*s: %.*s is missing or of the wrong kind", static_cast<int>(what.size()),
                    what.data(), static_cast<int>(path.size()), path.data());
    }
    return node;
}

}  // namespace Zandrel::Vantora
