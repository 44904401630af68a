/*
 * Ties a screen's layout root to its dialog queue, forwards dialog requests to that queue and
 * finds the running screen for code elsewhere. The queue exists only after a successful init;
 * before that, dialog requests are dropped.
 */
#include "ui/framework/SceneBase.h"

#include <utility>

#include "eng/app/App.h"
#include "eng/scene/Scene.h"
#include "ui/framework/DialogQueue.h"

namespace Zandrel::Vantora::Scene {

SceneBase::~SceneBase() {
    if (dialogQueue) dialogQueue->clean();
}

bool SceneBase::init() {
    if (!eng::Layer::init()) return false;
    dialogQueue = DialogQueue::create(this);
    if (!dialogQueue) return false;
    addChild(dialogQueue);
    return true;
}

bool SceneBase::init(eng::Node* layoutRoot) {
    setUIObject(layoutRoot);
    // The qualified call is not virtual, so a subclass's own init() does not run from here.
    return SceneBase::init();
}

void SceneBase::unlockTouch() {}

void SceneBase::lockTouch() {}

void SceneBase::addDialog(eng::Node* dialog) {
    if (dialogQueue) dialogQueue->push(dialog);
}

void SceneBase::closeDialog() {
    if (dialogQueue) dialogQueue->close();
}

void SceneBase::touch(eng::Widget* widget, ObjectBase::TouchHandler handler, SEType type) {
    ObjectBase::touch(widget, std::move(handler), type);
}

SceneBase* SceneBase::getCurrentLayer() {
    eng::Scene* running = eng::App::instance().runningScene();
    // Child 0 is the scene's camera, so a scene with fewer than two children has no layer.
    if (!running || running->getChildrenCount() < 2) return nullptr;
    return dynamic_cast<SceneBase*>(running->getChildAt(1));
}

}  // namespace Zandrel::Vantora::Scene
