#pragma once

#include <functional>

#include "battle/UnitBase.h"

namespace eng {
class Node;
class Text;
class Widget;
}  // namespace eng

namespace Zandrel::Vantora {
namespace Object {
class EquipTypeIcon;
class HumanTypeIcon;
}  // namespace Object
namespace Castle {
class Castle;
}
namespace Human {
class Human;
}
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::Battle {

// The information panel of one cell: the officer's equipment level, status
// line and name, or the castle's name on the castle cell, with the marks
// "this cell may be chosen now", "has acted" and "confused". It wraps
// "Panel/FieldPanel/UnitInfoPanel/UnitInfo%d" of the battle screen's layout.
class UnitInfo : public UnitBase {
public:
    using TouchCallback = std::function<void(UnitInfo* info)>;

    static UnitInfo* create(eng::Node* node, int index, Human::Human* human,
                            Display display = Display::Shown);
    using UnitBase::init;
    virtual bool init(eng::Node* node, int index, Human::Human* human, Display display);

    virtual Human::Human* getHuman() const { return human; }
    virtual Castle::Castle* getCastle() const { return castle; }
    virtual void setCastle(Castle::Castle* value) { castle = value; }
    void setVisible(bool visible) override;

    // Shows the officer (null hides the panel, except on the castle cell,
    // whose panel stays).
    void setInfo(Human::Human* value);
    void setInfo(Castle::Castle* value);
    void modeCastle();

    void setAttackableVisible(bool visible);
    bool isAttackableVisible() const { return attackable; }
    void setEndIconVisible(bool visible);
    void setConfusionIconVisible(bool visible);
    void setTouchCallback(TouchCallback callback) { touchCallback = std::move(callback); }
    // Takes this panel's handlers off the layout's widgets.
    void releaseTouch();

    eng::Widget* getPanel() const { return panel; }
    // The icons last put into the panel for the shown officer (null before).
    Object::HumanTypeIcon* getHumanTypeIcon() const { return humanTypeIcon; }
    Object::EquipTypeIcon* getEquipTypeIcon() const { return equipTypeIcon; }
    eng::Widget* getAttackable() const { return attackableMark; }

private:
    // Puts the officer-type and equipment icons of `human` into their holders.
    void putIcons();

    eng::Node* infoNode = nullptr;  // not owned: in the layout
    eng::Widget* panel = nullptr;
    eng::Node* humanTypeHolder = nullptr;
    eng::Node* equipTypeHolder = nullptr;
    eng::Text* level = nullptr;
    eng::Text* status = nullptr;
    eng::Text* name = nullptr;
    eng::Text* castleName = nullptr;
    eng::Widget* attackableMark = nullptr;
    eng::Node* endIcon = nullptr;
    eng::Node* confusionIcon = nullptr;

    Human::Human* human = nullptr;                   // not owned
    Castle::Castle* castle = nullptr;                // not owned
    Object::HumanTypeIcon* humanTypeIcon = nullptr;  // not owned: a child of its holder
    Object::EquipTypeIcon* equipTypeIcon = nullptr;  // not owned: a child of its holder
    bool attackable = false;
    TouchCallback touchCallback;
};

}  // namespace Zandrel::Vantora::Battle
