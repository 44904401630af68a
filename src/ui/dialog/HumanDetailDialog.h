#pragma once

#include <string>

#include "ui/framework/ObjectBase.h"
#include "world/WorldForward.h"

namespace Zandrel::Vantora {

namespace Object {
class EquipTypeIcon;
}

// An officer's sheet: type icon, name and age, castle, nine bars, the
// equipment and the state. Added to the scene layer above whatever opened
// it (outside the dialog queue); OK removes it. Shows the values of the
// moment it opened.
class HumanDetailDialog : public ObjectBase {
public:
    static HumanDetailDialog* create(Human::Human* human);
    // Creates the sheet and adds it on top of the current scene layer; null
    // (nothing shown) without a layer or an officer.
    static HumanDetailDialog* openOnLayer(Human::Human* human);
    using ObjectBase::init;
    virtual bool init(Human::Human* human);

    // "Panel/Dialog" of the sheet's layout.
    eng::Node* getDialog() const;
    void updateInfo(Human::Human* human);
    // The bar "StatusPanel/name": "---" and full for -1, else the value and
    // value / max of the bar (a value above max fills it).
    void setParam(const std::string& name, int value, float max);
    // The text "StatusPanel2/name/BarText".
    void setParam2(const std::string& name, const std::string& text);

private:
    Human::Human* human = nullptr;               // not owned
    Object::EquipTypeIcon* equipIcon = nullptr;  // not owned (a child of the layout)
};

}  // namespace Zandrel::Vantora
