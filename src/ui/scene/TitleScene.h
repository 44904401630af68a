#pragma once

#include "ui/framework/SceneBase.h"

namespace eng {
class Scene;
}

namespace Zandrel::Vantora::Scene {

// The first screen: the title picture while the opening music plays once.
// A tap on it starts the lobby music and fades to the top menu. The back key
// does nothing here.
class TitleScene : public SceneBase {
public:
    static constexpr const char* kLayout = "Scene/TitleScene.lyb";

    // The engine scene "Scene" holding the title layer "BaseUI"; null when
    // the layout cannot be read.
    static eng::Scene* createScene();
    static TitleScene* create(eng::Node* layoutRoot);

    using SceneBase::init;
    bool init(eng::Node* layoutRoot) override;
    void onEnterTransitionDidFinish() override;
};

}  // namespace Zandrel::Vantora::Scene
