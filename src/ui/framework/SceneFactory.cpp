/*
 * Assembles a screen in steps, each of which can end the build: the scene, its layout, its layer.
 * The parts are linked only once all three exist, so a failure returns null and no half-built
 * scene.
 */
#include "ui/framework/SceneFactory.h"

#include "eng/core/Diagnostics.h"
#include "eng/core/Ref.h"
#include "eng/scene/Scene.h"
#include "lib/WidgetUtility.h"
#include "ui/framework/SceneBase.h"

namespace Zandrel::Vantora::Scene {

eng::Scene* createScene(const std::string& layoutFile, const std::string& layerName,
                        const std::string& sceneName, const LayerMaker& makeLayer) {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    eng::Node* root = Util::WidgetUtility::loadUI(layoutFile);
    if (!root) {
        eng::report("%s: the screen cannot be built without its layout", layoutFile.c_str());
        return nullptr;
    }
    // An empty maker counts as a layer that failed, since calling it would throw.
    SceneBase* layer = makeLayer ? makeLayer(root) : nullptr;
    if (!layer) {
        eng::report("%s: the screen's layer could not be made", layoutFile.c_str());
        return nullptr;
    }
    layer->setName(layerName);
    layer->addChild(root);
    if (!sceneName.empty()) scene->setName(sceneName);
    // SceneBase::getCurrentLayer reads child 1, so nothing may be added to the scene before the
    // layer.
    scene->addChild(layer);
    return scene;
}

}  // namespace Zandrel::Vantora::Scene
