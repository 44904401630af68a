/*
 * Gives list rows their tint, texts and touch handling, all acting on `layout`. A subclass that
 * loads its row from a file calls loadRow first and wireRowTouch after it, since the wiring reads
 * `layout` once, when it is called.
 */
#include "ui/framework/DialogPlateBase.h"

#include <utility>

#include "eng/core/Diagnostics.h"
#include "eng/core/Ref.h"
#include "eng/ui/Text.h"
#include "lib/WidgetUtility.h"

namespace Zandrel::Vantora::Object {

void DialogPlateBase::setSelect(bool select) {
    // The flag is kept even without a layout, so isSelected does not depend on the tint.
    selected = select;
    if (layout) layout->setColor(select ? eng::Color3B::yellow() : eng::Color3B::white());
}

void DialogPlateBase::setTouchCallback(TouchCallback callback) {
    touchCallback = std::move(callback);
}

void DialogPlateBase::setStatus(const std::string& name, const std::string& text,
                                eng::Color4B colour) {
    auto* label = layout ? dynamic_cast<eng::Text*>(layout->getChildByName(name)) : nullptr;
    if (!label) return;
    label->setString(text);
    label->setTextColor(colour);
}

bool DialogPlateBase::loadRow(const std::string& path) {
    eng::RefPtr<eng::Node> root(Util::WidgetUtility::loadUI(path));
    if (!root || root->getChildren().empty()) {
        eng::report("%s: the row is missing", path.c_str());
        return false;
    }
    // This reference carries the row from its old parent to addChild; without it, leaving the root
    // could destroy the row.
    eng::RefPtr<eng::Node> row(root->getChildren().front());
    row->removeFromParentAndCleanup(false);
    layout = row.get();
    addChild(layout);
    const eng::Size size = layout->getContentSize();
    setContentSize(size);
    // A row of 400 by 60 puts the plate at (200, 30).
    setPosition({size.width / 2, size.height / 2});
    return true;
}

void DialogPlateBase::wireRowTouch() {
    auto* row = dynamic_cast<eng::Widget*>(layout);
    touch(
        row,
        [this](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) notifyTouched();
        },
        SE_NONE);
}

void DialogPlateBase::notifyTouched() {
    if (!touchCallback) return;
    // The copy lets the callback replace `touchCallback` while it runs.
    TouchCallback run = touchCallback;
    run(this);
}

}  // namespace Zandrel::Vantora::Object
