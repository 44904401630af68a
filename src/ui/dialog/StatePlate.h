#pragma once

#include "eng/core/Math.h"
#include "ui/framework/ObjectBase.h"

namespace eng {
class Text;
}

namespace Zandrel::Vantora::Object {

enum class StatusPlateType : int { NORMAL = 0, TYOUHEI = 1 };

// The totals strip of a list dialog, over "Panel/Dialog/StatePlate" of its
// owner's layout: money, points and count, in one of two panels ("Normal"
// for the pickers, "Tyouhei" for the conscription). The owner adds the
// plate as its child.
class StatePlate : public ObjectBase {
public:
    // Null when the root lacks "Panel/Dialog/StatePlate".
    static StatePlate* create(eng::Node* root);
    using ObjectBase::init;
    virtual bool init(eng::Node* root);

    // Which panel the texts go to; what is on screen changes only at the
    // next setVisible. Any type but NORMAL acts as TYOUHEI.
    void setPlateType(StatusPlateType type);
    StatusPlateType getPlateType() const { return plateType; }
    void setMoney(int value, eng::Color4B colour);
    void setPoint(int value, eng::Color4B colour);
    void setCount(int value, eng::Color4B colour);
    // Shows or hides the strip, and leaves exactly the current type's panel
    // marked shown inside it.
    void setVisible(bool visible) override;

private:
    void write(const char* name, int value, eng::Color4B colour);

    StatusPlateType plateType = StatusPlateType::NORMAL;
    eng::Node* current = nullptr;  // not owned: the current type's panel
};

}  // namespace Zandrel::Vantora::Object
