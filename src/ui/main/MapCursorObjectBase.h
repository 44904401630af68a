#pragma once

#include "eng/render/Texture.h"
#include "eng/ui/ImageView.h"

namespace Zandrel::Vantora {

namespace Scene {
class SceneBase;
}

namespace Common {

// A picture on the strategic map that remembers a castle; it is visible
// exactly while that castle ID is not 0.
class MapCursorObjectBase : public eng::ImageView {
public:
    int getCastleID() const { return castleID; }
    void setCastleID(int id);

protected:
    int castleID = 0;
    Scene::SceneBase* scene = nullptr;  // not owned
};

}  // namespace Common
}  // namespace Zandrel::Vantora
