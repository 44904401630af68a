#pragma once

namespace eng {
class Button;
}

namespace Zandrel::Vantora {

class DialogBase;

namespace PickerButtons {

// Finds "ButtonOK" and "ButtonNO" under the dialog's "Panel/Dialog" and
// wires them to submit (decide sound) and close (cancel sound). False, with
// one line on stderr, when either is missing.
bool wire(DialogBase* dialog, eng::Button** okButton, eng::Button** noButton, const char* what);

// Finds "ButtonNO" under the dialog's "Panel/Dialog" and wires it to close
// the dialog (cancel sound): the one button of a browse list. Null, with one
// line on stderr, when it is missing.
eng::Button* wireClose(DialogBase* dialog, const char* what);

}  // namespace PickerButtons
}  // namespace Zandrel::Vantora
