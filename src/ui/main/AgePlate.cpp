/*
 * Binds to nodes of the screen's loaded layout and writes the game date into one of them. setAge
 * writes through the text node that init found, so it needs an init that succeeded.
 */
#include "ui/main/AgePlate.h"

#include "eng/ui/Text.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"

namespace Zandrel::Vantora {

AgePlate* AgePlate::create(Scene::SceneBase* scene) {
    return eng::createAutoreleased<AgePlate>(scene);
}

bool AgePlate::init(Scene::SceneBase* sceneLayer) {
    if (!ObjectBase::init() || !sceneLayer) return false;
    setName(Resource::kNodeAgePlate);
    layout = findLayoutNode<eng::Node>(sceneLayer->getScene(), "DateInfo");
    yearText = requireLayoutNode<eng::Text>(sceneLayer->getScene(), "DateInfo/Panel/Year",
                                            "main screen layout");
    return yearText != nullptr;
}

void AgePlate::setAge(int year, int month) {
    // The arguments are two ints, year first, so every translation of the text has to take them in
    // that order.
    yearText->setString(Util::Utility::format(Lib::LangUtil::getString("AgePlate"), year, month));
}

}  // namespace Zandrel::Vantora
