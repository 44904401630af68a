/*
 * Ties a banner node of the selection screen to its scenario. init stores the header, the node,
 * the file name and the callback, then forwards a finished touch on the panel to that callback
 * with the flag itself as argument. The scene answers by calling setOnOffState.
 */
#include "ui/scene/SelectScenarioFlag.h"

#include "eng/core/Ref.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora {

SelectScenarioFlag* SelectScenarioFlag::create(eng::Node* node, const std::string& fileName,
                                               Scenario::Scenario* scenario,
                                               TouchCallback callback) {
    return eng::createAutoreleased<SelectScenarioFlag>(node, fileName, scenario,
                                                       std::move(callback));
}

bool SelectScenarioFlag::init(eng::Node* node, const std::string& name, Scenario::Scenario* header,
                              TouchCallback callback) {
    // Taken over before the first test that can fail, so a null node does not leak the header: it
    // is deleted with the flag.
    setScenario(header);
    if (!ObjectBase::init() || !node) return false;
    layout = node;
    setFileName(name);
    touchCallback = std::move(callback);
    touch(
        requireLayoutNode<eng::Widget>(node, "Panel", "scenario flag"),
        [this](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended && touchCallback) touchCallback(this);
        },
        SE_DECIDE);
    return true;
}

void SelectScenarioFlag::setOnOffState(bool on) {
    if (eng::Node* image = findLayoutNode<eng::Node>(layout, "Panel/On")) image->setVisible(on);
    if (eng::Node* image = findLayoutNode<eng::Node>(layout, "Panel/Off")) image->setVisible(!on);
}

}  // namespace Zandrel::Vantora
