#pragma once

#include "ui/framework/ObjectBase.h"
#include "world/WorldForward.h"

namespace Zandrel::Vantora::Object {

// The officer's strongest stored ability as a small picture. It takes no
// size: the holder adds it at the origin of a placeholder node.
class HumanTypeIcon : public ObjectBase {
public:
    enum Type { POWER = 1, DIPLOMACY = 2, INTELLECT = 3, GOVERNMENT = 4, POPULARITY = 5 };

    static HumanTypeIcon* create(Human::Human* human);
    using ObjectBase::init;
    virtual bool init(Human::Human* human);

    // The ability with the largest share of the five stored ones; the first
    // wins a tie, and an officer without abilities is POWER.
    static Type getHumanType(Human::Human* human);
    // Shows the picture of the type; nothing for a value outside 1..5.
    void updateIcon(int type);
    // Sets nearest sampling on the pictures: they are drawn for 1:1.
    void enableAntiAlias();
    Type getType() const { return type; }

private:
    Type type = POWER;
};

}  // namespace Zandrel::Vantora::Object
