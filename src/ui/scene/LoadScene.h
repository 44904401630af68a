#pragma once

#include <string>

#include "ui/framework/MenuSceneBase.h"

namespace eng {
class ListView;
class Scene;
}  // namespace eng

namespace Zandrel::Vantora::Scene {

// The menu's load screen: the ten slots and the automatic save. It holds a
// game state of its own (an empty world and player state, children of the
// layer), reads the chosen save into it and hands it to the main scene of
// the loaded game. A save that cannot be read is refused with a message and
// the screen stays. The lobby music goes on playing.
class LoadScene : public MenuSceneBase {
public:
    static constexpr const char* kLayout = "Scene/LoadScene.lyb";
    static constexpr float kLoadDelaySeconds = 0.3f;

    // The engine scene "Scene" holding the layer "BaseUI"; null when the
    // layout cannot be read.
    static eng::Scene* createScene();
    static LoadScene* create(eng::Node* layoutRoot);

    using SceneBase::init;
    bool init(eng::Node* layoutRoot) override;

    // "SaveDataList" of the layout.
    eng::ListView* getListView() const;
    // Reads the save into this scene's game state and opens its main scene
    // through the fade; false, with the box "MessageLoadFailed", when the
    // save is refused.
    bool load(const std::string& path);

private:
    void onSlotTouched(int slot, bool empty);
    void onAutoSaveButton();
    void showLoadingPanel(bool shown);

    bool loading = false;
};

}  // namespace Zandrel::Vantora::Scene
