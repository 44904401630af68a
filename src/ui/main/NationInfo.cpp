/*
 * Looks up the caption's three texts once, in init, and keeps their pointers for the setters. The
 * setters write through them without a null check, so they may be called only after init has
 * returned true and while the scene's layout still exists.
 */
#include "ui/main/NationInfo.h"

#include "eng/ui/Text.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"

namespace Zandrel::Vantora::MainUI {

namespace {
constexpr const char* kWhat = "screen layout, NationInfo/Panel";
}

NationInfo* NationInfo::create(Scene::SceneBase* scene) {
    return eng::createAutoreleased<NationInfo>(scene);
}

bool NationInfo::init(Scene::SceneBase* sceneLayer) {
    if (!ObjectBase::init() || !sceneLayer) return false;
    setName(Resource::kNodeNationInfo);
    scene = sceneLayer;
    layout = requireLayoutNode<eng::Node>(sceneLayer->getScene(), "NationInfo", "screen layout");
    if (!layout) return false;
    // All three lookups run before the result is tested, so a layout that lacks several texts has
    // each of them looked for, not just the first.
    nationNameText = requireLayoutNode<eng::Text>(layout, "Panel/NationName", kWhat);
    castleNameText = requireLayoutNode<eng::Text>(layout, "Panel/CastleName", kWhat);
    countryNameText = requireLayoutNode<eng::Text>(layout, "Panel/CountryName", kWhat);
    return nationNameText && castleNameText && countryNameText;
}

void NationInfo::setNationText(const std::string& text) {
    nationNameText->setString(text);
}

void NationInfo::setCastleText(const std::string& text) {
    castleNameText->setString(text);
}

void NationInfo::setCountryText(const std::string& countryName) {
    // An empty name bypasses the template, whose fixed wording would otherwise stay on the screen
    // without a province.
    countryNameText->setString(
        countryName.empty()
            ? std::string()
            : Util::Utility::format(Lib::LangUtil::getString("CountryNameTemplate"), countryName));
}

}  // namespace Zandrel::Vantora::MainUI
