/*
 * Builds a number effect that runs by itself: init loads the layout, fills in the value, picks
 * arrow, colour and direction by type and starts the animation at once. From then on the action
 * sequence drives it and takes it off the map, so start() and stop() have nothing to do.
 */
#include "ui/main/ArrowValue.h"

#include "eng/action/CallFunc.h"
#include "eng/action/Composite.h"
#include "eng/action/IntervalActions.h"
#include "eng/core/Diagnostics.h"
#include "eng/ui/Text.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "lib/WidgetUtility.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora::Effect {

namespace {

constexpr float kSeconds = 1.5f;
constexpr float kDistance = 50.f;
const eng::Color4B kGreen{0, 255, 0, 255};
const eng::Color4B kRed{255, 0, 0, 255};
constexpr const char* kWhat = "rising or falling number";

}  // namespace

ArrowValue* ArrowValue::create(Type type, int value) {
    return eng::createAutoreleased<ArrowValue>(type, value);
}

bool ArrowValue::init(Type shownType, int shownValue) {
    if (!Effect::init()) return false;
    type = shownType;
    value = shownValue;
    layout = Util::WidgetUtility::loadUI(Resource::kLayoutArrowValue);
    if (!layout) return false;
    addChild(layout);
    // The animation runs on the panel, so init fails without it. A missing arrow or text is
    // skipped and the rest still plays.
    eng::Node* panel = requireLayoutNode<eng::Node>(layout, "Panel", kWhat);
    if (!panel) return false;
    eng::Node* up = requireLayoutNode<eng::Node>(panel, "ImageUp", kWhat);
    eng::Node* down = requireLayoutNode<eng::Node>(panel, "ImageDown", kWhat);
    auto* text = requireLayoutNode<eng::Text>(panel, "Text", kWhat);
    if (text) text->setString(Util::Utility::format("%d", value));

    // A type other than UP and DOWN keeps this distance and leaves both arrows and the text colour
    // as the layout has them.
    float distance = kDistance;
    if (type == UP || type == DOWN) {
        const bool rising = type == UP;
        if (up) up->setVisible(rising);
        if (down) down->setVisible(!rising);
        if (text) text->setTextColor(rising ? kGreen : kRed);
        // DOWN takes -50, so a falling number moves the opposite way to a rising one.
        distance = rising ? kDistance : -kDistance;
    }

    // The fade changes the opacity of the panel; the cascade carries it on to the arrow and the
    // text.
    panel->setCascadeOpacityEnabled(true);
    panel->runAction(
        eng::Sequence::create({eng::Spawn::create({eng::MoveBy::create(kSeconds, {0.f, distance}),
                                                   eng::FadeOut::create(kSeconds)}),
                               eng::CallFunc::create([this] { removeFromParent(); })}));
    setContentSize(layout->getContentSize());
    return true;
}

}  // namespace Zandrel::Vantora::Effect
