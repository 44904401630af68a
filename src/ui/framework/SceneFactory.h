#pragma once

#include <functional>
#include <string>

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace Zandrel::Vantora::Scene {

class SceneBase;

// Makes a screen's layer over its loaded layout root (the layer class's own
// two-phase create); null when its init fails.
using LayerMaker = std::function<SceneBase*(eng::Node* layoutRoot)>;

// Builds the engine scene of a screen, the same way for every scene class:
// an empty engine scene (its camera at child 0); the layout loaded; the
// layer made over the layout root and named `layerName`; the layout root
// added as the layer's last child, so it lies above the widgets the layer's
// init made and beneath every dialog added later; the scene named
// `sceneName` (an empty name leaves it unnamed); the layer added as child 1.
// Null, with one line on stderr, when the layout cannot be loaded or the
// layer cannot be made.
eng::Scene* createScene(const std::string& layoutFile, const std::string& layerName,
                        const std::string& sceneName, const LayerMaker& makeLayer);

}  // namespace Zandrel::Vantora::Scene
