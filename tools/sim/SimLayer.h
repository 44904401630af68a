#pragma once

#include <functional>
#include <map>
#include <string>

#include "eng/core/Ref.h"
#include "ui/framework/SceneBase.h"

namespace eng {
class Scene;
}

namespace Zandrel::Vantora {
namespace Battle {
class BattleDialog;
}
namespace Turn {
class NationTurnCycle;
}
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::Sim {

// The game layer of a headless all-computer game: it holds the world and
// the player's state as the main screen does, over the main screen's layout
// (whose "LogDialog" the year update fills and whose "BattleDialog" the
// battles are fought on) but with none of its widgets. Not being the main
// scene, every display step of the turns, events and commands is skipped.
//
// Once it has entered it starts the month cycle at the first nation of the
// order. Its stand-in player closes, each frame, the dialog that has stood at
// the front of the dialog queue since the previous frame (an event window, the
// year log), as a tap on it would; the titles of the event windows it closes
// are counted.
class SimLayer : public Scene::SceneBase {
public:
    // The engine scene: its camera at child 0, the layer at child 1. Null,
    // with one line on stderr, when the layout or the battle screen cannot
    // be built.
    static eng::Scene* createScene(DatabasePipe* pipe, PlayerAttribute* attribute);
    // The layer of such a scene, or null.
    static SimLayer* of(eng::Scene* scene);

    using SceneBase::init;
    virtual bool init(eng::Node* layoutRoot, DatabasePipe* pipe, PlayerAttribute* attribute);
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    // On by default; a test that answers the dialogs itself switches it off.
    void setStandInPlayer(bool on) { standIn = on; }
    // Events closed by the stand-in, by title.
    const std::map<std::string, int>& getEventCounts() const { return eventCounts; }
    int getEventTotal() const;

    Turn::NationTurnCycle* getTurnCycle() const { return cycle; }
    Battle::BattleDialog* getBattleDialog() const { return battleDialog; }

private:
    bool standIn = true;
    eng::RefPtr<eng::Node> seenFront;  // the front dialog as the last frame found it
    std::map<std::string, int> eventCounts;
    Turn::NationTurnCycle* cycle = nullptr;        // not owned: a child
    Battle::BattleDialog* battleDialog = nullptr;  // not owned: a child
};

}  // namespace Zandrel::Vantora::Sim
