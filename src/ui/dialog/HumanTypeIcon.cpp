/*
 * Picks one of five pictures from an officer's abilities. init works out the type once, shows the
 * matching child of the layout's panel and hides its siblings, then sets the sampling. A later
 * change of the abilities does not reach the icon by itself.
 */
#include "ui/dialog/HumanTypeIcon.h"

#include "eng/ui/ImageView.h"
#include "lib/ResourceConstants.h"
#include "lib/WidgetUtility.h"
#include "ui/framework/NodeLookup.h"
#include "world/Human.h"

namespace Zandrel::Vantora::Object {

HumanTypeIcon* HumanTypeIcon::create(Human::Human* human) {
    return eng::createAutoreleased<HumanTypeIcon>(human);
}

bool HumanTypeIcon::init(Human::Human* human) {
    if (!ObjectBase::init()) return false;
    layout = Util::WidgetUtility::loadUI(Resource::kLayoutHumanTypeIcon);
    if (layout) addChild(layout);
    type = getHumanType(human);
    updateIcon(type);
    enableAntiAlias();
    return true;
}

HumanTypeIcon::Type HumanTypeIcon::getHumanType(Human::Human* human) {
    if (!human) return POWER;
    const float abilities[5] = {
        static_cast<float>(human->getPower()), static_cast<float>(human->getDiplomacy()),
        static_cast<float>(human->getIntellect()), static_cast<float>(human->getGovernment()),
        static_cast<float>(human->getPopularity())};
    float sum = 0.f;
    for (float value : abilities)
        sum += value;
    // Abilities of 40, 80, 60, 80 and 20 sum to 280; the second and fourth share the best value,
    // about 0.29. The strict comparison keeps the earlier one, so the result is 2, DIPLOMACY.
    float best = 0.f;
    int result = 0;
    for (int i = 0; i < 5; ++i) {
        // With every ability 0 the shares are not numbers and none wins.
        const float share = abilities[i] / sum;
        if (share > best) {
            best = share;
            result = i + 1;
        }
    }
    return result == 0 ? POWER : static_cast<Type>(result);
}

void HumanTypeIcon::updateIcon(int shown) {
    eng::Node* panel = findLayoutNode<eng::Node>(layout, "Panel");
    if (!panel) return;
    const auto& children = panel->getChildren();
    // Type 3 shows children[2], so the panel's children have to stand in the order of the enum.
    // Children after the fifth are hidden for every type.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->setVisible(shown >= 1 && shown <= 5 && static_cast<int>(i) == shown - 1);
}

void HumanTypeIcon::enableAntiAlias() {
    eng::Node* panel = findLayoutNode<eng::Node>(layout, "Panel");
    if (!panel) return;
    for (eng::Node* child : panel->getChildren())
        if (auto* image = dynamic_cast<eng::ImageView*>(child))
            image->setSampling(eng::Sampling::Nearest);
}

}  // namespace Zandrel::Vantora::Object
