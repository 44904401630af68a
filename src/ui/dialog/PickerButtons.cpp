/*
 * Connects a dialog's OK and NO buttons to submit() and close(). Both act only when the touch
 * ends; other touch events are ignored.
 */
#include "ui/dialog/PickerButtons.h"

#include "eng/ui/Button.h"
#include "ui/framework/DialogBase.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora::PickerButtons {

namespace {

// The listener holds a plain pointer and does not keep the dialog alive, so the dialog must still
// exist whenever the button can be touched.
void closeOnRelease(DialogBase* dialog, eng::Button* button) {
    ObjectBase::touch(
        button,
        [dialog](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) dialog->close();
        },
        SE_CANCEL);
}

}  // namespace

bool wire(DialogBase* dialog, eng::Button** okButton, eng::Button** noButton, const char* what) {
    *okButton = requireLayoutNode<eng::Button>(dialog->getDialog(), "ButtonOK", what);
    *noButton = requireLayoutNode<eng::Button>(dialog->getDialog(), "ButtonNO", what);
    // Checked before any wiring: on failure neither button has a listener, though one of the two
    // output pointers may be set.
    if (!*okButton || !*noButton) return false;
    ObjectBase::touch(
        *okButton,
        [dialog](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) dialog->submit();
        },
        SE_DECIDE);
    closeOnRelease(dialog, *noButton);
    return true;
}

eng::Button* wireClose(DialogBase* dialog, const char* what) {
    auto* button = requireLayoutNode<eng::Button>(dialog->getDialog(), "ButtonNO", what);
    closeOnRelease(dialog, button);
    return button;
}

}  // namespace Zandrel::Vantora::PickerButtons
