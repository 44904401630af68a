/*
 * Finds the header's labels in the layout once and then fills them from format strings: the title
 * from the layout's own text, the strengths and the day from language strings.
 */
#include "battle/BattleInfo.h"

#include "eng/ui/Text.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"

namespace Zandrel::Vantora::Battle {

BattleInfo* BattleInfo::create(eng::Node* node) {
    return eng::createAutoreleased<BattleInfo>(node);
}

bool BattleInfo::init(eng::Node* node) {
    if (!BattleObjectBase::init()) return false;
    layout = battleNode<eng::Node>(node, "Panel/Info");
    title = battleNode<eng::Text>(node, "Panel/Info/Panel/Title");
    text = battleNode<eng::Text>(node, "Panel/Info/Panel/Text");
    date = battleNode<eng::Text>(node, "Panel/Info/Panel/Date");
    // A missing label fails the whole object, so the setters can use the pointers without testing
    // them.
    if (!layout || !title || !text || !date) return false;
    // Kept because setBattleName overwrites the label. Formatting the label's current text would
    // lose the placeholder after the first battle.
    titleTemplate = title->getString();
    return true;
}

void BattleInfo::setBattleName(const std::string& name) {
    title->setString(Util::Utility::format(titleTemplate, name));
}

void BattleInfo::setInfo(const std::string& attackerNation, const std::string& defenderNation,
                         int attackerStrength, int defenderStrength, int attackerLoss,
                         int defenderLoss) {
    // The text takes name, strength and loss of one side and then of the other, unlike the
    // parameters, which come in pairs. The language string must follow this order.
    text->setString(Util::Utility::format(Lib::LangUtil::getString("BattleInfo"), attackerNation,
                                          attackerStrength, attackerLoss, defenderNation,
                                          defenderStrength, defenderLoss));
}

void BattleInfo::setDay(int day) {
    date->setString(Util::Utility::format(Lib::LangUtil::getString("BattleDay"), day));
}

}  // namespace Zandrel::Vantora::Battle
