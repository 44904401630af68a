#pragma once

#include <vector>

#include "eng/core/Ref.h"
#include "ui/framework/MenuSceneBase.h"
#include "ui/scene/SelectScenarioFlag.h"

namespace eng {
class Button;
class Scene;
}  // namespace eng

namespace Zandrel::Vantora::Scene {

// The first screen of a new game: one banner per scenario, the title,
// dates and description of the banner touched, and OK, which hands that
// scenario's file to the nation selection after the loading panel has shown
// for 0.3 s. Only the headers are read here.
class SelectScenarioScene : public MenuSceneBase {
public:
    static constexpr const char* kLayout = "Scene/SelectScenarioScene.lyb";
    // The scenarios the game offers: "Data/scenario%d.vtx" for 1 up to it.
    static constexpr int kScenarioCount = 1;
    static constexpr float kLoadingSeconds = 0.3f;

    // The engine scene "Scene" with the layer "BaseUI"; null when the layout
    // cannot be read.
    static eng::Scene* createScene();
    static SelectScenarioScene* create(eng::Node* layoutRoot);

    using SceneBase::init;
    bool init(eng::Node* layoutRoot) override;

    const std::vector<eng::RefPtr<SelectScenarioFlag>>& getScenarioFlags() const {
        return scenarioFlags;
    }
    // The banner touched last; null before the first touch.
    SelectScenarioFlag* getSelectedFlag() const { return selectedFlag; }

private:
    void onScenarioFlagTouched(SelectScenarioFlag* flag);
    void onOKButton();

    std::vector<eng::RefPtr<SelectScenarioFlag>> scenarioFlags;
    SelectScenarioFlag* selectedFlag = nullptr;  // not owned: one of scenarioFlags
    eng::Button* buttonOK = nullptr;             // not owned: in the layout
    bool loading = false;
};

}  // namespace Zandrel::Vantora::Scene
