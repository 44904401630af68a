/*
 * Builds the scene of an all-computer game and runs it without a person at the screen. init takes
 * in the world, the player's state and a hidden battle screen; the turn cycle starts only when the
 * scene has finished entering. From then on update answers the dialog queue frame by frame, with
 * seenFront carrying the front dialog from one frame to the next.
 */
#include "SimLayer.h"

#include "battle/BattleDialog.h"
#include "eng/scene/Scene.h"
#include "event/Event.h"
#include "lib/ResourceConstants.h"
#include "turn/NationTurnCycle.h"
#include "ui/dialog/EventDialog.h"
#include "ui/framework/DialogBase.h"
#include "ui/framework/DialogQueue.h"
#include "ui/framework/SceneFactory.h"
#include "ui/scene/MainScene.h"
#include "world/DatabasePipe.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora::Sim {

eng::Scene* SimLayer::createScene(DatabasePipe* pipe, PlayerAttribute* attribute) {
    return Scene::createScene(Scene::MainScene::kLayout, "SimLayer", "SimScene",
                              [&](eng::Node* root) -> Scene::SceneBase* {
                                  return eng::createAutoreleased<SimLayer>(root, pipe, attribute);
                              });
}

SimLayer* SimLayer::of(eng::Scene* scene) {
    if (!scene || scene->getChildren().size() < 2) return nullptr;
    return dynamic_cast<SimLayer*>(scene->getChildren()[1]);
}

bool SimLayer::init(eng::Node* layoutRoot, DatabasePipe* world, PlayerAttribute* attribute) {
    if (!SceneBase::init(layoutRoot) || !layoutRoot || !world || !attribute) return false;
    pipe = world;
    playerAttribute = attribute;
    addChild(world);
    addChild(attribute);
    // The battles between computer nations are fought unseen on it.
    battleDialog = Battle::BattleDialog::create(this);
    if (!battleDialog) return false;
    battleDialog->setVisible(false);
    addChild(battleDialog);
    scheduleUpdate();
    return true;
}

void SimLayer::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    // Entering again must not start a second month cycle over the same world.
    if (cycle) return;
    cycle = Turn::NationTurnCycle::create(this);
    if (!cycle) return;
    addChild(cycle);
    cycle->next();
}

void SimLayer::update(float /*dt*/) {
    eng::Node* front = dialogQueue ? dialogQueue->front() : nullptr;
    if (!standIn || !front) {
        seenFront = nullptr;
        return;
    }
    // A dialog first seen in frame 10 is only noted there; if it is still at the front in frame
    // 11, it is closed then.
    if (front != seenFront.get()) {
        seenFront = front;
        return;
    }
    auto* dialog = dynamic_cast<DialogBase*>(front);
    if (!dialog) return;
    // The title is read before close(), while the window is still at the front of the queue.
    if (auto* window = dynamic_cast<EventDialog*>(front); window && window->getEvent())
        ++eventCounts[window->getEvent()->getTitle()];
    dialog->close();
    // The next dialog came to the front in this frame; it goes in the next.
    seenFront = dialogQueue->front();
}

int SimLayer::getEventTotal() const {
    int total = 0;
    for (const auto& [title, count] : eventCounts)
        total += count;
    return total;
}

}  // namespace Zandrel::Vantora::Sim
