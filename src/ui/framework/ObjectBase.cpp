/*
 * Gives widgets their touch listener and the sound of the press. `touch` moves the caller's
 * handler into a lambda and hands that to the widget utility, so the listener depends on no state
 * of an ObjectBase instance.
 */
#include "ui/framework/ObjectBase.h"

#include <utility>

#include "lib/ResourceConstants.h"
#include "lib/WidgetUtility.h"
#include "lib/ZDSound.h"

namespace Zandrel::Vantora {

namespace {

void playButtonSound(SEType type) {
    switch (type) {
        case SE_DECIDE:
            Util::ZDSound::getInstance()->playEffect(Resource::kSoundDecide, false);
            break;
        case SE_CANCEL:
            Util::ZDSound::getInstance()->playEffect(Resource::kSoundCancel, false);
            break;
        default:
            break;
    }
}

}  // namespace

bool ObjectBase::init() {
    return eng::Widget::init();
}

void ObjectBase::touch(eng::Widget* widget, TouchHandler handler, SEType type) {
    if (!widget) return;
    Util::WidgetUtility::addTouchUIEvent(
        widget, [handler = std::move(handler), type](eng::Ref* sender, eng::TouchEventType kind) {
            if (kind == eng::TouchEventType::Began) playButtonSound(type);
            // Calling an empty std::function would throw, so with this test a widget can be wired
            // for its sound alone.
            if (handler) handler(sender, kind);
        });
}

}  // namespace Zandrel::Vantora
