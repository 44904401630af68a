/*
 * Builds a log on top of a layout node that someone else owns. init() finds the OK button and the
 * list under that node, wires the button and empties the list; the node itself is shown only when
 * onEnter() runs. addMessage() and clear() then work on the list through a pointer into the
 * wrapped node. OK ends in onOK(), which either runs the end callback or hides and closes the
 * dialog.
 */
#include "ui/dialog/LogDialog.h"

#include <utility>

#include "eng/ui/Button.h"
#include "eng/ui/ListView.h"
#include "eng/ui/Text.h"
#include "lib/ResourceConstants.h"
#include "lib/WidgetUtility.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora {

namespace {
constexpr const char* kWhat = "log window";
// Indexed by the number of the type: LOG_WIN is 2, so it shows "Name3".
const char* const kTitles[] = {"Name", "Name2", "Name3", "Name4"};
}  // namespace

LogDialog* LogDialog::create(eng::Node* wrapped) {
    return eng::createAutoreleased<LogDialog>(wrapped);
}

bool LogDialog::init(eng::Node* wrapped) {
    if (!ObjectBase::init() || !wrapped) return false;
    layout = wrapped;
    eng::Node* dialog = getDialog();
    auto* okButton = requireLayoutNode<eng::Button>(dialog, "ButtonOK", kWhat);
    listView = requireLayoutNode<eng::ListView>(dialog, "ListView", kWhat);
    if (!okButton || !listView || !requireLayoutNode<eng::Node>(dialog, "NamePlate", kWhat))
        return false;
    // The flag is tested before anything else, because `this` must not be touched once the
    // destructor has cleared it.
    touch(
        okButton,
        [this, living = alive](eng::Ref*, eng::TouchEventType kind) {
            if (*living && kind == eng::TouchEventType::Ended) onOK();
        },
        SE_DECIDE);
    setLogDialogType(type);
    // Names the base on purpose: this class's own setVisible() would show the wrapped node as
    // well, which has to wait for onEnter().
    ObjectBase::setVisible(true);
    listView->setScrollBarColor(eng::Color4B{255, 255, 255, 255});
    listView->setScrollBarEnabled(true);
    listView->setScrollBarAutoHideEnabled(false);
    listView->removeAllItems();
    return true;
}

LogDialog::~LogDialog() {
    *alive = false;
}

void LogDialog::onEnter() {
    DialogBase::onEnter();
    setVisible(true);
}

void LogDialog::setVisible(bool visible) {
    DialogBase::setVisible(visible);
    if (layout) layout->setVisible(visible);
}

void LogDialog::setLogDialogType(Type newType) {
    // Stored before the range check, so getLogDialogType() reports even a type that has no title.
    type = newType;
    const int index = static_cast<int>(newType);
    if (index < 0 || index > 3) return;
    eng::Node* plate = findLayoutNode<eng::Node>(getDialog(), "NamePlate");
    for (int i = 0; i < 4; ++i) {
        if (eng::Node* title = plate ? plate->getChildByName(kTitles[i]) : nullptr)
            title->setVisible(i == index);
    }
}

void LogDialog::addMessage(const std::string& text, eng::Color4B color) {
    eng::Node* row = Util::WidgetUtility::loadUI(Resource::kLayoutLogPlate);
    if (!row) return;
    if (auto* label = findLayoutNode<eng::Text>(row, "Panel/Text")) {
        label->setString(text);
        label->setTextColor(color);
    }
    // The loaded row goes inside a plain widget that takes over the row's size, and that widget
    // becomes the list item.
    eng::Widget* item = eng::Widget::create();
    if (!item) return;
    item->setAnchorPoint({0.f, 0.f});
    item->setContentSize(row->getContentSize());
    item->addChild(row);
    listView->pushBackCustomItem(item);
}

void LogDialog::clear() {
    listView->removeAllItems();
}

void LogDialog::setEndCallback(EndCallback callback) {
    endCallback = std::move(callback);
}

void LogDialog::onOK() {
    if (endCallback) {
        // Runs a copy, so the callback may replace endCallback or release this dialog while it is
        // still running.
        EndCallback run = endCallback;
        run();
        return;
    }
    // Holds a reference until the function returns, since closing may drop the last other one.
    eng::RefPtr<LogDialog> keep(this);
    setVisible(false);
    close();
}

}  // namespace Zandrel::Vantora
