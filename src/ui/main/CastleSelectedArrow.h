#pragma once

#include "ui/main/MapCursorObjectBase.h"

namespace Zandrel::Vantora::Common {

// The arrow bobbing above the castle touched last on the strategic map.
class CastleSelectedArrow : public MapCursorObjectBase {
public:
    static CastleSelectedArrow* create(Scene::SceneBase* scene);
    using MapCursorObjectBase::init;
    virtual bool init(Scene::SceneBase* sceneLayer);

    // Shows the arrow over the castle, half its height above the icon's top
    // edge. 0 hides it where it is; an ID that matches no castle leaves it
    // where it is.
    void setCastleID(int id);
};

}  // namespace Zandrel::Vantora::Common
