#pragma once

#include <string>

#include "battle/BattleObjectBase.h"

namespace eng {
class Text;
}

namespace Zandrel::Vantora::Battle {

// The battle's header over "Panel/Info": the castle's name in the layout's
// own title template, both sides' strengths and losses, and the day.
class BattleInfo : public BattleObjectBase {
public:
    static BattleInfo* create(eng::Node* node);
    using BattleObjectBase::init;
    virtual bool init(eng::Node* node);

    // Fills the title template the layout gives ("%s" takes the name).
    void setBattleName(const std::string& name);
    void setInfo(const std::string& attackerNation, const std::string& defenderNation,
                 int attackerStrength, int defenderStrength, int attackerLoss, int defenderLoss);
    void setDay(int day);

private:
    eng::Text* title = nullptr;
    eng::Text* text = nullptr;
    eng::Text* date = nullptr;
    std::string titleTemplate;
};

}  // namespace Zandrel::Vantora::Battle
