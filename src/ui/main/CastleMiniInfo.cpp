/*
 * Drives a panel that already sits in the screen's layout. init checks the nodes that later code
 * relies on, updateCastleInfo copies one castle's figures into the picture and the bars, and a
 * released touch opens that castle's details through the main screen. The castle pointer is kept
 * for that touch, so the castle must stay alive until another one, or null, is passed in.
 */
#include "ui/main/CastleMiniInfo.h"
#include "ui/scene/MainScene.h"

#include <cmath>

#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "world/Castle.h"

namespace Zandrel::Vantora::MainUI {

namespace {
constexpr const char* kWhat = "main screen layout, CastleMiniInfo";
}

CastleMiniInfo* CastleMiniInfo::create(Scene::SceneBase* scene) {
    return eng::createAutoreleased<CastleMiniInfo>(scene);
}

bool CastleMiniInfo::init(Scene::SceneBase* sceneLayer) {
    if (!ObjectBase::init() || !sceneLayer) return false;
    setName(Resource::kNodeCastleMiniInfo);
    scene = sceneLayer;
    panelNode = requireLayoutNode<eng::Node>(sceneLayer->getScene(), "CastleMiniInfo",
                                             "main screen layout");
    if (!panelNode) return false;
    // The panel remains a node of the scene's layout and does not become a child of this object,
    // so its visibility is set on the panel itself.
    layout = panelNode;
    auto* panel = requireLayoutNode<eng::Widget>(panelNode, "Panel", kWhat);
    // With these nodes checked once, updateCastleInfo can use the picture container without a null
    // test. The chain stops at the first node missing, so only that one is reported.
    const bool complete =
        panel && requireLayoutNode<eng::Node>(panelNode, "Panel/CastleImage", kWhat) &&
        requireLayoutNode<eng::LoadingBar>(panelNode, "Panel/Durability/BarValue", kWhat) &&
        requireLayoutNode<eng::Text>(panelNode, "Panel/Durability/BarText", kWhat) &&
        requireLayoutNode<eng::LoadingBar>(panelNode, "Panel/Food/BarValue", kWhat) &&
        requireLayoutNode<eng::Text>(panelNode, "Panel/Food/BarText", kWhat);
    if (!complete) return false;
    touch(
        panel,
        [this](eng::Ref*, eng::TouchEventType kind) {
            if (kind == eng::TouchEventType::Ended) onCastleMiniInfoTouched();
        },
        SE_NONE);
    return true;
}

void CastleMiniInfo::updateCastleInfo(Castle::Castle* shown) {
    castle = shown;
    panelNode->setVisible(true);
    eng::Node* images = getCastleImageLayout();
    // Hiding them all first keeps the previous castle's picture from staying beside the new one.
    for (eng::Node* image : images->getChildren())
        image->setVisible(false);
    // The bars are reset before the null test, so that no figures of the previous castle remain
    // when there is none to show.
    setParam(getDurabilityLayout(), 1, 1.f);
    setParam(getFoodLayout(), 1, 1.f);
    if (!castle) return;
    // A graphic without a picture in the layout shows none.
    if (eng::Node* image = images->getChildAt(castle->getCastleGraphic())) image->setVisible(true);
    setParam(getDurabilityLayout(), castle->getDurability(),
             static_cast<float>(castle->getMaxDurability()));
    setParam(getFoodLayout(), castle->getFood(), static_cast<float>(castle->getMaxFood()));
}

// A value of 450 with a maximum of 600 sets the bar to 75 and the text to "450/600". The share is
// not capped here: 750 of 600 passes 125 to the bar.
void CastleMiniInfo::setParam(eng::Node* barLayout, int value, float maximum) {
    auto* bar = findLayoutNode<eng::LoadingBar>(barLayout, "BarValue");
    auto* text = findLayoutNode<eng::Text>(barLayout, "BarText");
    // The two are updated together or not at all, so bar and text cannot show different figures.
    if (!bar || !text) return;
    // value/0 has no share: the bar shows empty.
    const float percent = maximum != 0.f ? static_cast<float>(value) / maximum * 100.f : 0.f;
    bar->setPercent(std::isfinite(percent) ? percent : 0.f);
    // The maximum is a float for the sake of the division; the text drops its fraction.
    text->setString(Util::Utility::format("%d/%d", value, static_cast<int>(maximum)));
}

eng::Node* CastleMiniInfo::getCastleImageLayout() const {
    return findLayoutNode<eng::Node>(panelNode, "Panel/CastleImage");
}

eng::Node* CastleMiniInfo::getDurabilityLayout() const {
    return findLayoutNode<eng::Node>(panelNode, "Panel/Durability");
}

eng::Node* CastleMiniInfo::getFoodLayout() const {
    return findLayoutNode<eng::Node>(panelNode, "Panel/Food");
}

void CastleMiniInfo::onCastleMiniInfoTouched() {
    // Before any castle is shown the panel opens nothing; then it opens the
    // details of the castle shown.
    if (!castle) return;
    // The main screen is fetched at the moment of the touch; when there is none, the touch does
    // nothing.
    if (Scene::MainScene* main = Scene::MainScene::getCurrent()) main->openCastleDetail(castle);
}

}  // namespace Zandrel::Vantora::MainUI
