#pragma once

#include "ui/framework/SceneBase.h"

namespace eng {
class Scene;
}

namespace Zandrel::Vantora::Scene {

// The screen of a lost game: one of two closing lines, the game-over
// music once, and a tap at any time back to the title.
class GameOverScene : public SceneBase {
public:
    static constexpr const char* kLayout = "Scene/GameOverScene.lyb";

    static eng::Scene* createScene();
    static GameOverScene* create(eng::Node* layoutRoot);

    using SceneBase::init;
    bool init(eng::Node* layoutRoot) override;
};

}  // namespace Zandrel::Vantora::Scene
