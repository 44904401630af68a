/*
 * Connects the overview's touch areas to the strategic map. init finds the nodes in the scene's
 * layout and gives each area a handler that looks up the current JapanMap, scrolls it to the
 * area's entry in kTargets and hides the overview. The surrounding panel gets a handler that just
 * hides it. The nodes belong to the scene, so hiding the overview destroys nothing and a later
 * init can show it again.
 */
#include "ui/main/MiniMap.h"

#include "eng/core/Diagnostics.h"
#include "lib/Utility.h"
#include "lib/WidgetUtility.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "ui/main/JapanMap.h"

namespace Zandrel::Vantora::MainUI {

namespace {

constexpr const char* kWhat = "mini map";

// From the north-east to the south-west: northern Ou, southern Ou, Echigo
// and the northern Kanto, the Kanto and Tokai, the Kinai, Chugoku and
// Shikoku, Kyushu.
constexpr eng::Vec2 kTargets[MiniMap::kAreaCount] = {
    {6000.f, 0.f},    {6100.f, 1050.f}, {5000.f, 1350.f}, {4600.f, 2700.f},
    {3000.f, 2100.f}, {1750.f, 1750.f}, {100.f, 2100.f}};

}  // namespace

// An index outside 0 to 6 gives a default Vec2 instead of reading past the table. Area 0 gives
// (6000, 0), a point on the map's upper edge that cannot be centred; toPosition then scrolls as
// near to it as the edges allow.
eng::Vec2 MiniMap::getAreaTarget(int area) {
    return area >= 0 && area < kAreaCount ? kTargets[area] : eng::Vec2{};
}

MiniMap* MiniMap::create(Scene::SceneBase* scene) {
    return eng::createAutoreleased<MiniMap>(scene);
}

bool MiniMap::init(Scene::SceneBase* sceneLayer) {
    if (!ObjectBase::init()) return false;
    scene = sceneLayer;
    layout = scene ? requireLayoutNode<eng::Node>(scene->getScene(), "MiniMap", kWhat) : nullptr;
    // A scene without the node still counts as success: the object exists but has no handlers.
    if (!layout) return true;
    layout->setVisible(true);

    auto* panel = requireLayoutNode<eng::Widget>(layout, "Panel", kWhat);
    // The picture takes the touches that land on it, so that they do not
    // close the overview.
    auto* background = requireLayoutNode<eng::Widget>(layout, "Panel/MiniMapBackground", kWhat);
    if (background) {
        background->setTouchEnabled(true);
        background->setSwallowTouches(true);
        background->setPropagateTouchEvents(false);
    }
    eng::Node* picture =
        background ? requireLayoutNode<eng::Node>(background, "MiniMap", kWhat) : nullptr;
    // The handlers capture this node pointer and not the MiniMap, so they read none of its members
    // when a touch arrives.
    eng::Node* overview = layout;
    touch(
        panel,
        [overview](eng::Ref*, eng::TouchEventType kind) {
            if (kind == eng::TouchEventType::Ended) overview->setVisible(false);
        },
        SE_DECIDE);
    // The loop number is both the suffix of the node's name and the index into kTargets, so
    // "Area3" scrolls to (4600, 2700). One missing area leaves the others working; a missing
    // picture skips them all.
    for (int i = 0; i < kAreaCount && picture; ++i) {
        auto* area =
            requireLayoutNode<eng::Widget>(picture, Util::Utility::format("Area%d", i), kWhat);
        if (!area) continue;
        Util::WidgetUtility::addTouchUIEvent(area,
                                             [overview, i](eng::Ref*, eng::TouchEventType kind) {
                                                 if (kind != eng::TouchEventType::Ended) return;
                                                 // The map is looked up at the touch, not kept from
                                                 // init, because it is null whenever the main scene
                                                 // is not the current layer. The overview closes in
                                                 // either case.
                                                 if (JapanMap* map = JapanMap::current())
                                                     map->toPosition(kTargets[i], false);
                                                 overview->setVisible(false);
                                             });
    }
    return true;
}

}  // namespace Zandrel::Vantora::MainUI
