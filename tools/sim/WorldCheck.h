#pragma once

#include <set>
#include <string>

namespace Zandrel::Vantora {
class DatabasePipe;
namespace Scene {
class SceneBase;
}
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::Sim {

// The invariants a world keeps however the game goes: every number within
// the range its rules hold it to, every reference to a nation, person or
// castle naming one that exists, every nation with a castle and a living
// head, and no question put to a player when there is none.
//
// A nation whose head is found not enabled while nobody could have taken his
// place (no other enabled person of a type other than 1 serves the nation
// he serves) is remembered as headless and its head not checked again.
class WorldCheck {
public:
    // Empty when the world holds, else the first violation, e.g.
    // "castle 45 (駿府) food = 1000, allowed 0..999". With a layer, a message
    // box among its children is a violation too.
    std::string check(DatabasePipe* pipe, const Scene::SceneBase* layer = nullptr);

    // The nations found headless so far, by ID.
    const std::set<int>& headlessNations() const { return headless; }

private:
    std::set<int> headless;
};

}  // namespace Zandrel::Vantora::Sim
