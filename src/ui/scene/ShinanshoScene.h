#pragma once

#include "ui/framework/MenuSceneBase.h"

namespace eng {
class Scene;
}  // namespace eng

namespace Zandrel::Vantora::Scene {

// The guide book as a screen of the top menu: the guide on the layout's
// node "Dialog" and a silent way back to the menu. The lobby music goes on;
// the back key does nothing here.
class ShinanshoScene : public MenuSceneBase {
public:
    static constexpr const char* kLayout = "Scene/ShinanshoScene.lyb";

    // The engine scene "Scene" holding the layer "BaseUI"; null when the
    // layout cannot be read.
    static eng::Scene* createScene();
    static ShinanshoScene* create(eng::Node* layoutRoot);

    using SceneBase::init;
    bool init(eng::Node* layoutRoot) override;
};

}  // namespace Zandrel::Vantora::Scene
