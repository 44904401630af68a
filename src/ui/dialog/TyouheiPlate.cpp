/*
 * Turns a slot node of the dialog's layout into an officer's row by finding its texts and buttons
 * by path. A step button only runs the callback set for it; the count itself changes through
 * setNumber, which also rewrites the text. createTyouheiInfo then pairs that count with the
 * officer's id.
 */
#include "ui/dialog/TyouheiPlate.h"

#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "lib/Utility.h"
#include "ui/dialog/HumanDetailDialog.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "world/Human.h"

namespace Zandrel::Vantora::Object {

TyouheiPlate* TyouheiPlate::create(Human::Human* record, eng::Node* slot) {
    return eng::createAutoreleased<TyouheiPlate>(record, slot);
}

bool TyouheiPlate::init(Human::Human* record, eng::Node* slot) {
    if (!ObjectBase::init() || !slot) return false;
    human = record;
    // Set before any lookup, because the panel getters search from `layout`. The slot is not added
    // as a child, so it keeps its place under its present parent.
    layout = slot;
    eng::Node* controls = getControlPanel();
    plusButton = findLayoutNode<eng::Button>(controls, "Plus");
    plusPlusButton = findLayoutNode<eng::Button>(controls, "PlusPlus");
    minusButton = findLayoutNode<eng::Button>(controls, "Minus");
    minusMinusButton = findLayoutNode<eng::Button>(controls, "MinusMinus");
    touch(
        findLayoutNode<eng::Widget>(slot, "Panel"),
        [this](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) HumanDetailDialog::openOnLayer(human);
        },
        SE_NONE);
    wireStep(plusButton, &TyouheiPlate::plusCallback);
    wireStep(plusPlusButton, &TyouheiPlate::plusPlusCallback);
    wireStep(minusButton, &TyouheiPlate::minusCallback);
    wireStep(minusMinusButton, &TyouheiPlate::minusMinusCallback);
    updateHumanInfo(record);
    setNumber(0);
    // The count starts at 0, so there is nothing to take away yet.
    updateButtonMin();
    return true;
}

// Takes a pointer to the callback field, not the callback itself. The field is read at the moment
// of the touch, so init can wire the buttons before the owner has set anything, and a callback
// replaced later takes effect without wiring again.
void TyouheiPlate::wireStep(eng::Button* button, TouchCallback TyouheiPlate::*callback) {
    touch(
        button,
        [this, callback](eng::Ref*, eng::TouchEventType type) {
            if (type != eng::TouchEventType::Ended || !(this->*callback)) return;
            // Runs a copy, so a callback that sets a new one in the same field does not destroy
            // itself while running.
            TouchCallback run = this->*callback;
            run(this);
        },
        SE_NONE);
}

void TyouheiPlate::setNumber(int value) {
    number = value;
    if (auto* text = findLayoutNode<eng::Text>(getCountPanel(), "Text"))
        text->setString(Util::Utility::format("%d", value));
}

// Touches the plus pair only. A row going straight from 0 to its maximum still has the minus pair
// off from updateButtonMin, so updateButtonNormal has to run first.
void TyouheiPlate::updateButtonMax() {
    if (plusButton) plusButton->setEnabled(false);
    if (plusPlusButton) plusPlusButton->setEnabled(false);
}

void TyouheiPlate::updateButtonMin() {
    if (minusButton) minusButton->setEnabled(false);
    if (minusMinusButton) minusMinusButton->setEnabled(false);
}

void TyouheiPlate::updateButtonNormal() {
    for (eng::Button* button : {plusButton, plusPlusButton, minusButton, minusMinusButton})
        if (button) button->setEnabled(true);
}

Human::Tyouhei TyouheiPlate::createTyouheiInfo() const {
    // A row without an officer reports id 0 with its current count.
    return Human::Tyouhei{human ? human->getHumanID() : 0, number};
}

void TyouheiPlate::updateHumanInfo(Human::Human* record) {
    if (!record) return;
    if (auto* text = findLayoutNode<eng::Text>(layout, "Panel/Text"))
        text->setString(record->getName());
}

eng::Node* TyouheiPlate::getCountPanel() const {
    return findLayoutNode<eng::Node>(layout, "Panel/CountPanel");
}

eng::Node* TyouheiPlate::getControlPanel() const {
    return findLayoutNode<eng::Node>(layout, "Panel/ControlPanel");
}

}  // namespace Zandrel::Vantora::Object
