#pragma once

#include <string_view>

#include "ui/framework/NodeLookup.h"
#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora::Battle {

// The base of every object of the field battle: the sides, the cells and
// their views, the header, the message bar and the menu. It adds nothing.
class BattleObjectBase : public ObjectBase {
public:
    BattleObjectBase() = default;
};

// A node of the battle screen's layout that the battle cannot do without,
// found under `from`; a miss writes one line naming the path.
template <class T>
T* battleNode(eng::Node* from, std::string_view path) {
    return requireLayoutNode<T>(from, path, "Scene/MainScene.lyb, under BattleDialog");
}

// Whether a battle object shows what it holds. A battle between two computer
// nations is fought unseen: its cells hold the same state, but nothing is
// drawn, no text is set and no picture is switched.
enum class Display { Shown, Unseen };

}  // namespace Zandrel::Vantora::Battle
