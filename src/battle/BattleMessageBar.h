#pragma once

#include <string>

#include "battle/BattleObjectBase.h"

namespace eng {
class Text;
}

namespace Zandrel::Vantora::Battle {

// The battle's one-line message bar over "Panel/MessageBar": the newest
// text replaces the one before at once.
class BattleMessageBar : public BattleObjectBase {
public:
    static BattleMessageBar* create(eng::Node* node);
    using BattleObjectBase::init;
    virtual bool init(eng::Node* node);
    void setMessage(const std::string& message);

private:
    eng::Text* text = nullptr;
};

}  // namespace Zandrel::Vantora::Battle
