/*
 * Shows one line of text in the battle screen; init fails when the bar or its text node is
 * missing, so setMessage can use the node without a check.
 */
#include "battle/BattleMessageBar.h"

#include "eng/ui/Text.h"

namespace Zandrel::Vantora::Battle {

BattleMessageBar* BattleMessageBar::create(eng::Node* node) {
    return eng::createAutoreleased<BattleMessageBar>(node);
}

bool BattleMessageBar::init(eng::Node* node) {
    if (!BattleObjectBase::init()) return false;
    layout = battleNode<eng::Node>(node, "Panel/MessageBar");
    text = battleNode<eng::Text>(node, "Panel/MessageBar/Text");
    return layout && text;
}

void BattleMessageBar::setMessage(const std::string& message) {
    text->setString(message);
}

}  // namespace Zandrel::Vantora::Battle
