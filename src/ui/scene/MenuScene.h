#pragma once

#include "ui/framework/MenuSceneBase.h"

namespace eng {
class Scene;
class Timeline;
}  // namespace eng

namespace Zandrel::Vantora::Scene {

// The top menu: the menu entries slide in once the screen has faded in; the
// back key asks whether to end the game. The lobby music the title started
// goes on playing.
class MenuScene : public MenuSceneBase {
public:
    static constexpr const char* kLayout = "Scene/MenuScene.lyb";

    // An unnamed engine scene holding the menu layer "BaseUI2"; null when the
    // layout cannot be read.
    static eng::Scene* createScene();
    static MenuScene* create(eng::Node* layoutRoot);

    using SceneBase::init;
    bool init(eng::Node* layoutRoot) override;
    void onEnterTransitionDidFinish() override;

    eng::Timeline* getTimeline() const { return timeline; }

private:
    eng::Timeline* timeline = nullptr;  // not owned: runs on the layout root
};

}  // namespace Zandrel::Vantora::Scene
