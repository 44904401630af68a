#pragma once

#include "ui/framework/ObjectBase.h"

namespace eng {
class LoadingBar;
}

namespace Zandrel::Vantora {

// The progress bar of the computer nations' turns ("ThinkDialog", over the
// layout node of the same name). The turn cycle shows it with the share of
// the turn order done and hides it at the player's turn. A layout without
// the node leaves it inert: nothing is shown and nothing fails.
class ThinkDialog : public ObjectBase {
public:
    static ThinkDialog* create(Scene::SceneBase* scene);
    using ObjectBase::init;
    virtual bool init(Scene::SceneBase* scene);

    // Shows or hides the widget and the wrapped node together.
    void setVisible(bool visible) override;
    int getMaxCount() const { return maxCount; }
    void setMaxCount(int count) { maxCount = count; }
    // "Panel"/"Background"/"LoadingBar" under the wrapped node, or null.
    eng::LoadingBar* getLoadingBar() const;
    // Fills the bar and writes the whole percent, as "40 %".
    void setPercent(float percent);

private:
    int maxCount = 1;
};

}  // namespace Zandrel::Vantora
