/*
 * Fills the event window from the event it is given and closes it on touch. init checks the nodes
 * it needs before it wires or writes anything, so a window that opens has its picture holder,
 * title and message. The three setters look their node up again on each call and do nothing if it
 * is absent.
 */
#include "ui/dialog/EventDialog.h"

#include "eng/ui/Text.h"
#include "event/Event.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "lib/WidgetUtility.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora {

namespace {
constexpr const char* kWhat = "Layer/Dialog/EventDialog.lyb";
const eng::Color4B kBlack{0, 0, 0, 255};
}  // namespace

EventDialog* EventDialog::create(Event::Event* event) {
    return eng::createAutoreleased<EventDialog>(event);
}

bool EventDialog::init(Event::Event* shown) {
    if (!ObjectBase::init() || !shown) return false;
    event = shown;
    layout = Util::WidgetUtility::loadUI(Resource::kLayoutEventDialog);
    if (!layout) return false;
    addChild(layout);
    addChild(event);
    auto* dialog = requireLayoutNode<eng::Widget>(layout, "Panel/Dialog", kWhat);
    // The && chain stops at the first missing node, so the later ones are not looked up, and init
    // fails before the touch is wired.
    const bool complete = dialog && requireLayoutNode<eng::Node>(dialog, "Background", kWhat) &&
                          requireLayoutNode<eng::Text>(dialog, "Title/Text", kWhat) &&
                          requireLayoutNode<eng::Text>(dialog, "Plate/Message/Text", kWhat);
    if (!complete) return false;
    touch(
        dialog,
        [this](eng::Ref*, eng::TouchEventType kind) {
            // Other touch phases are ignored, so a press alone does not close the window.
            if (kind == eng::TouchEventType::Ended) close();
        },
        SE_DECIDE);
    changeImage(event->getImageType());
    setTitle(event->getTitle(), kBlack);
    setText(event->getShowMessage(), event->getMessageColor());
    return true;
}

void EventDialog::changeImage(Event::ImageType type) {
    eng::Node* background = findLayoutNode<eng::Node>(getDialog(), "Background");
    if (!background) return;
    // Hiding all pictures first means no earlier one stays visible beside the new one. Type 3 then
    // looks for a child named "Image3".
    for (eng::Node* picture : background->getChildren())
        picture->setVisible(false);
    if (eng::Node* picture = background->getChildByName(Util::Utility::format("Image%d", type)))
        picture->setVisible(true);
}

void EventDialog::setTitle(const std::string& text, eng::Color4B color) {
    if (auto* title = findLayoutNode<eng::Text>(getDialog(), "Title/Text")) {
        title->setString(text);
        title->setTextColor(color);
    }
}

void EventDialog::setText(const std::string& text, eng::Color4B color) {
    if (auto* message = findLayoutNode<eng::Text>(getDialog(), "Plate/Message/Text")) {
        message->setString(text);
        message->setTextColor(color);
    }
}

}  // namespace Zandrel::Vantora
