#pragma once

#include "ui/framework/SceneBase.h"

namespace eng {
class Scene;
}

namespace Zandrel::Vantora::Scene {

// The screen of a won game: its animation and the ending music play once;
// from the animation's last frame on, a tap returns to the title.
class EndingScene : public SceneBase {
public:
    static constexpr const char* kLayout = "Scene/EndingScene.lyb";

    static eng::Scene* createScene();
    static EndingScene* create(eng::Node* layoutRoot);

    using SceneBase::init;
    bool init(eng::Node* layoutRoot) override;

    // True once the tap back to the title is wired.
    bool isWaitingForTap() const { return waiting; }

private:
    void wirePanel();

    bool waiting = false;
};

}  // namespace Zandrel::Vantora::Scene
