#pragma once

#include "eng/core/Math.h"
#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora::MainUI {

// The overview of Japan over the main screen (the scene layout's
// "MiniMap"): a touch on one of its seven areas scrolls the strategic map
// there and closes the overview; a touch on the panel around it only closes
// it. Each press of the mini-map button makes one over the same node; the
// newest one's handlers replace the earlier ones'.
class MiniMap : public ObjectBase {
public:
    static constexpr int kAreaCount = 7;

    static MiniMap* create(Scene::SceneBase* scene);
    using ObjectBase::init;
    virtual bool init(Scene::SceneBase* sceneLayer);

    // The map point (map pixels, y down) an area scrolls to.
    static eng::Vec2 getAreaTarget(int area);
};

}  // namespace Zandrel::Vantora::MainUI
