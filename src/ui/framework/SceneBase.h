#pragma once

#include "eng/scene/Layer.h"
#include "ui/framework/ObjectBase.h"

namespace eng {
class Node;
class Widget;
}  // namespace eng

namespace Zandrel::Vantora {

class DatabasePipe;
class DialogQueue;
class PlayerAttribute;

namespace Scene {

// The game layer of a screen: child 1 of its engine scene. It holds the
// root of the screen's layout, the screen's dialog queue and, during a
// game, the two nodes of the game state (the world and the player's game).
// Code anywhere reaches them through `getCurrentLayer()`; there is no global.
class SceneBase : public eng::Layer {
public:
    SceneBase() = default;
    // Drops the dialogs still waiting in the queue.
    ~SceneBase() override;

    // Creates the dialog queue as a child. Always succeeds.
    bool init() override;
    // Stores the layout root (`setUIObject`), then does what init() does.
    virtual bool init(eng::Node* layoutRoot);

    // Hooks for the turn cycle: unlock at the player's turn, lock at a
    // computer's. They do nothing, so the screen stays usable throughout.
    virtual void unlockTouch();
    virtual void lockTouch();

    virtual eng::Node* getUIObject() const { return uiObject; }
    virtual void setUIObject(eng::Node* root) { uiObject = root; }
    // The layout root (not the engine scene): every node of the screen is
    // found from here by name.
    eng::Node* getScene() const { return uiObject; }

    DatabasePipe* getPipe() const { return pipe; }
    PlayerAttribute* getPlayerAttribute() const { return playerAttribute; }
    DialogQueue* getDialogQueue() const { return dialogQueue; }

    // Shows the dialog at once when none is on screen, else queues it.
    void addDialog(eng::Node* dialog);
    // Removes the dialog on screen and shows the next one.
    void closeDialog();

    // The twin of ObjectBase::touch, for the scenes' own buttons.
    static void touch(eng::Widget* widget, ObjectBase::TouchHandler handler, SEType type);

    // The running scene's child 1 as a game layer, or null: no scene, a
    // scene of another kind, or during a fade (the running scene is then the
    // transition). Read it at the moment of use; never keep it.
    static SceneBase* getCurrentLayer();

protected:
    eng::Node* uiObject = nullptr;               // not owned: a child of the layer
    DialogQueue* dialogQueue = nullptr;          // not owned: a child of the layer
    DatabasePipe* pipe = nullptr;                // not owned: a child of the layer
    PlayerAttribute* playerAttribute = nullptr;  // not owned: a child of the layer
};

}  // namespace Scene
}  // namespace Zandrel::Vantora
