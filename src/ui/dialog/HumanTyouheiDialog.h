#pragma once

#include <vector>

#include "world/Tyouhei.h"
#include "eng/core/Ref.h"
#include "ui/framework/DialogBase.h"
#include "world/WorldForward.h"

namespace eng {
class Button;
}

namespace Zandrel::Vantora {

namespace Object {
class StatePlate;
class TyouheiPlate;
}  // namespace Object

// The conscription dialog: one row per officer of the castle with the
// soldiers he raises (0 to 500, in steps of 1 and 50), and below them the
// total, its money cost (red when the nation cannot pay; it does not block
// OK) and the nation's limit. OK needs a total above 0. Nothing caps the
// total: the command checks the limit and the money.
class HumanTyouheiDialog : public DialogBase {
public:
    static HumanTyouheiDialog* create(int playerNationID,
                                      const std::vector<Human::Human*>& officers, int limit);
    using DialogBase::init;
    virtual bool init(int playerNationID, const std::vector<Human::Human*>& officers, int limit);
    virtual int getPlayerNationID() const { return playerNationID; }
    virtual void setPlayerNationID(int value) { playerNationID = value; }

    // One record per row, in row order, rows at 0 included.
    void getSelectHumanList(std::vector<Human::Tyouhei>* list) const;
    void updateTotal();

private:
    // The slot of row i (from 1): the file's slot "Human<i>", or a fresh
    // copy of "Human1" added to the panel when the file has too few.
    eng::Node* slotFor(int index);
    void step(Object::TyouheiPlate* plate, int delta);

    int smallStep = 1;
    int largeStep = 50;
    int maxPerOfficer = 500;
    int playerNationID = 0;
    std::vector<eng::RefPtr<Object::TyouheiPlate>> tyouheiPlates;
    Object::StatePlate* statePlate = nullptr;  // not owned (a child)
    int upperLimit = 0;
    eng::Button* okButton = nullptr;  // not owned
    eng::Button* noButton = nullptr;  // not owned
    eng::Node* panel = nullptr;       // not owned: "TyouheiPanel"
};

}  // namespace Zandrel::Vantora
