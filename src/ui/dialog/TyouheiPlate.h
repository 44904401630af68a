#pragma once

#include "world/Tyouhei.h"
#include "ui/framework/DialogPlateBase.h"
#include "world/WorldForward.h"

namespace eng {
class Button;
}

namespace Zandrel::Vantora::Object {

// One officer's row of the conscription dialog, over a slot node of the
// dialog's layout, which stays where the layout put it: the name, the
// soldiers to raise and four step buttons. A touch on the row outside its
// buttons opens the officer's sheet.
class TyouheiPlate : public DialogPlateBase {
public:
    static TyouheiPlate* create(Human::Human* human, eng::Node* slot);
    using ObjectBase::init;
    virtual bool init(Human::Human* human, eng::Node* slot);

    void setNumber(int value);
    int getNumber() const { return number; }
    void setPlusCallback(TouchCallback callback) { plusCallback = std::move(callback); }
    void setPlusPlusCallback(TouchCallback callback) { plusPlusCallback = std::move(callback); }
    void setMinusCallback(TouchCallback callback) { minusCallback = std::move(callback); }
    void setMinusMinusCallback(TouchCallback callback) { minusMinusCallback = std::move(callback); }
    // Plus and PlusPlus off; Minus and MinusMinus off; all four on.
    void updateButtonMax();
    void updateButtonMin();
    void updateButtonNormal();
    Human::Tyouhei createTyouheiInfo() const;
    void updateHumanInfo(Human::Human* human);
    eng::Node* getCountPanel() const;
    eng::Node* getControlPanel() const;
    Human::Human* getHuman() const { return human; }

private:
    void wireStep(eng::Button* button, TouchCallback TyouheiPlate::*callback);

    Human::Human* human = nullptr;  // not owned
    int number = 0;
    TouchCallback plusCallback;
    TouchCallback plusPlusCallback;
    TouchCallback minusCallback;
    TouchCallback minusMinusCallback;
    eng::Button* plusButton = nullptr;        // not owned
    eng::Button* plusPlusButton = nullptr;    // not owned
    eng::Button* minusButton = nullptr;       // not owned
    eng::Button* minusMinusButton = nullptr;  // not owned
};

}  // namespace Zandrel::Vantora::Object
