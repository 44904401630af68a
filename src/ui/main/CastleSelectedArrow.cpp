/*
 * Places a hopping arrow over a castle on the scrolling map. The hop is an endless action started
 * in init, while setCastleID moves the arrow by turning the castle's map coordinates into a
 * position in the map's content.
 */
#include "ui/main/CastleSelectedArrow.h"

#include <cmath>

#include "eng/action/Composite.h"
#include "eng/action/IntervalActions.h"
#include "eng/ui/ScrollView.h"
#include "lib/ResourceConstants.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"

namespace Zandrel::Vantora::Common {

namespace {

// One hop every half second, forever.
constexpr float kJumpSeconds = 15.f;
constexpr float kJumpHeight = 15.f;
constexpr int kJumps = 30;

}  // namespace

CastleSelectedArrow* CastleSelectedArrow::create(Scene::SceneBase* scene) {
    return eng::createAutoreleased<CastleSelectedArrow>(scene);
}

bool CastleSelectedArrow::init(Scene::SceneBase* sceneLayer) {
    if (!eng::ImageView::init(Resource::kImageCastleArrow)) return false;
    scene = sceneLayer;
    setName(Resource::kNodeCastleSelectedArrow);
    setPosition(30.f, 70.f);
    setVisible(false);
    // The jump has no displacement, so each round ends where it began and the arrow does not
    // drift.
    runAction(eng::RepeatForever::create(
        eng::JumpBy::create(kJumpSeconds, {0.f, 0.f}, kJumpHeight, kJumps)));
    return true;
}

void CastleSelectedArrow::setCastleID(int id) {
    // The base class gets every ID, 0 and unknown ones included; only the placing below depends on
    // finding the castle.
    MapCursorObjectBase::setCastleID(id);
    if (id == 0 || !scene || !scene->getPipe()) return;
    Castle::Castle* castle = scene->getPipe()->getCastleDatabase()->getCastleByID(id);
    if (!castle) return;
    auto* view = findLayoutNode<eng::ScrollView>(scene->getScene(), "JapanMap/ScrollView");
    if (!view) return;
    const eng::Node* content = view->getInnerContainer();
    // A scale of zero or less counts as 1, which keeps the division below valid.
    const float scale = content->getScaleY() > 0.f ? content->getScaleY() : 1.f;
    const float height = std::trunc(view->getInnerContainerSize().height) / scale;
    // Castle y counts down from the top of the map, so it is subtracted from the unscaled height.
    // An inner height of 1600 at scale 0.5 gives 3200; a castle at (400, 1000) puts the arrow at x
    // = 430 and y = 2200 plus the arrow's own height.
    setPosition(static_cast<float>(castle->getPosx()) + 30.f,
                height - static_cast<float>(castle->getPosy()) + getContentSize().height);
}

}  // namespace Zandrel::Vantora::Common
