/*
 * Holds what the list dialogs share: a timer tick leads to load, a touched row to three hooks, and
 * selection is read from the rows in `plates`. The hooks and load are empty here, so a subclass
 * overrides just those it needs.
 */
#include "ui/framework/ListDialogBase.h"

#include "eng/core/Ref.h"
#include "ui/dialog/StatePlate.h"
#include "ui/framework/DialogPlateBase.h"

namespace Zandrel::Vantora {

// The elapsed time is ignored: one tick asks for one batch, however late it comes.
void ListDialogBase::updateListView(float) {
    load();
}

void ListDialogBase::onTouchPlateBefore(Object::DialogPlateBase*, VantoraData*) {}
void ListDialogBase::onTouchPlate(Object::DialogPlateBase*, VantoraData*) {}
void ListDialogBase::onTouchPlateAfter(Object::DialogPlateBase*, VantoraData*) {}
void ListDialogBase::load() {}

void ListDialogBase::clearSelectAll() {
    for (Object::DialogPlateBase* plate : plates)
        plate->setSelect(false);
}

// Counts the rows' own flags, so there is no separate tally to keep in step. Records not yet
// loaded as rows do not count.
int ListDialogBase::getSelectedCount() const {
    int count = 0;
    for (const Object::DialogPlateBase* plate : plates)
        if (plate->isSelected()) ++count;
    return count;
}

void ListDialogBase::setVisibleStatePlate(bool visible) {
    if (statePlate) statePlate->setVisible(visible);
}

void ListDialogBase::touchPlate(Object::DialogPlateBase* plate, VantoraData* record) {
    // A hook may close the dialog; it stays alive until the three have run.
    eng::RefPtr<ListDialogBase> keep(this);
    onTouchPlateBefore(plate, record);
    onTouchPlate(plate, record);
    onTouchPlateAfter(plate, record);
}

}  // namespace Zandrel::Vantora
