/*
 * Builds a popup number from a layout and plays its animation once, after which the popup leaves
 * its parent.
 */
#include "battle/UnitEffect.h"

#include "eng/layout/NodePath.h"
#include "eng/layout/Timeline.h"
#include "eng/ui/Text.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "lib/WidgetUtility.h"

namespace Zandrel::Vantora::Effect {

UnitEffect* UnitEffect::create(int value) {
    return eng::createAutoreleased<UnitEffect>(value, 0.f);
}

bool UnitEffect::init(int value, float /*unused*/) {
    if (!Effect::init()) return false;
    layout = Util::WidgetUtility::loadUI(Resource::kLayoutUnitEffect);
    if (!layout) return false;
    addChild(layout);
    // A layout without this text still gives a popup, only with the layout's own contents.
    if (auto* text = dynamic_cast<eng::Text*>(eng::findNodeByPath(layout, "Panel/Text"))) {
        text->setString(Util::Utility::format("%d", value));
    }
    if (eng::Timeline* timeline = Util::WidgetUtility::loadAnimation(Resource::kLayoutUnitEffect)) {
        // Set before play so that the last frame finds it.
        timeline->setLastFrameCallback([this]() { removeFromParent(); });
        layout->runAction(timeline);
        timeline->play(0, false);
    }
    return true;
}

}  // namespace Zandrel::Vantora::Effect
