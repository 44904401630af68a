#pragma once

#include <functional>

#include "eng/ui/Widget.h"

namespace eng {
class Node;
class Ref;
}  // namespace eng

namespace Zandrel::Vantora {

namespace Scene {
class SceneBase;
}

// The button sound played when a touch begins on a wired widget. Confirming
// buttons take SE_DECIDE, closing ones SE_CANCEL, rows and panels SE_NONE;
// any other value plays nothing.
enum SEType : int { SE_NONE = 0, SE_DECIDE = 1, SE_CANCEL = 2 };

// The base of every game object that lives in the node tree: screen
// elements, dialogs, rows, the turn cycle, commands, events and battle
// objects. It carries the scene layer that owns it and the root of its
// visual content.
//
// A subclass builds itself in its own `init(...)` (which first runs
// `ObjectBase::init()`), and its `static create(...)` goes through
// `eng::createAutoreleased`: null when `init` fails.
class ObjectBase : public eng::Widget {
public:
    // The sender (the touched widget) and the phase of the touch.
    using TouchHandler = std::function<void(eng::Ref* sender, eng::TouchEventType type)>;

    ObjectBase() = default;
    bool init() override;

    // Enables touch on the widget and installs a listener that plays the
    // sound of `type` once when a touch begins, then passes every event,
    // began included, to the handler. Handlers act on Ended only, so a
    // button sounds on the press and acts on a release inside it. The
    // listener keeps its own copy of the handler and of the type. A null
    // widget is ignored.
    static void touch(eng::Widget* widget, TouchHandler handler, SEType type);

    // The root of this element's content: a layout it loaded and holds as a
    // child, or the node of the scene's layout it wraps. Null before init.
    eng::Node* getLayout() const { return layout; }
    // The scene layer that owns the element, for those that keep it.
    Scene::SceneBase* getSceneLayer() const { return scene; }

protected:
    Scene::SceneBase* scene = nullptr;  // not owned
    eng::Node* layout = nullptr;        // not owned (a child, or a node of the scene's layout)
};

}  // namespace Zandrel::Vantora
