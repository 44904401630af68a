#pragma once

#include <string>
#include <vector>

#include "ui/framework/SceneBase.h"

namespace eng {
class ListView;
class Scene;
}  // namespace eng

namespace Zandrel::Vantora::Scene {

// The list of achievements: earned ones by name, the others as a
// placeholder; a touched row shows its description. The flags are read once,
// when the screen is built.
class AchieveScene : public SceneBase {
public:
    static constexpr const char* kLayout = "Scene/AchieveScene.lyb";

    static eng::Scene* createScene();
    static AchieveScene* create(eng::Node* layoutRoot);

    using SceneBase::init;
    bool init(eng::Node* layoutRoot) override;

private:
    void onAchievementItemTouched(int number);

    std::vector<std::string> names;
    std::vector<std::string> descriptions;
    eng::ListView* listView = nullptr;  // not owned: in the layout
};

}  // namespace Zandrel::Vantora::Scene
