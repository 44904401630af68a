/*
 * Sizes the root to the visible area and adds the camera during init, so it takes index 0 before
 * callers add children.
 */
#include "eng/scene/Scene.h"

#include "eng/app/App.h"

namespace eng {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.f, 0.f});
    setContentSize(App::visibleSize());
    Node* camera = Node::create();
    if (!camera) return false;
    addChild(camera, 0, "Camera");
    return true;
}

}  // namespace eng
