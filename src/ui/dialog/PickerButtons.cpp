#include "ui/dialog/PickerButtons.h"

#include "eng/ui/Button.h"
#include "ui/framework/DialogBase.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora::PickerButtons {

bool wire(DialogBase* dialog, eng::Button** okButton, eng::Button** noButton, const char* what) {
    *okButton = requireLayoutNode<eng::Button>(dialog->getDialog(), "ButtonOK", what);
    *noButton = requireLayoutNode<eng::Button>(dialog->getDialog(), "ButtonNO", what);
    if (!*okButton || !*noButton) return false;
    ObjectBase::touch(
        *okButton,
        [dialog](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) dialog->submit();
        },
        SE_DECIDE);
    ObjectBase::touch(
        *noButton,
        [dialog](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) dialog->close();
        },
        SE_CANCEL);
    return true;
}

}  // namespace Zandrel::Vantora::PickerButtons
