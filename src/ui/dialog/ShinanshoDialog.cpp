/*
 * Runs a manual made of a table of contents and one page per entry. The two are tied by position:
 * entry 2 belongs to the child named "Page2". init() wires each entry to selectItem(), which shows
 * the matching page and hides the others. init() itself selects nothing, so until the first
 * selection the pages look as the layout has them.
 */
#include "ui/dialog/ShinanshoDialog.h"

#include <string>

#include "eng/core/Ref.h"
#include "eng/ui/ListView.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Text.h"
#include "lib/Utility.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora {

namespace {

const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color4B kYellow{255, 255, 0, 255};
const eng::Color3B kBarWhite{255, 255, 255};

std::string pageName(int index) {
    return "Page" + std::to_string(index);
}

}  // namespace

ShinanshoDialog* ShinanshoDialog::create(eng::Node* node, bool popup) {
    return eng::createAutoreleased<ShinanshoDialog>(node, popup);
}

bool ShinanshoDialog::init(eng::Node* node, bool popup) {
    if (!ObjectBase::init() || !node) return false;
    layout = node;
    // Only a popup takes the node as its child; otherwise the node stays where it already is in
    // the tree.
    if (popup) addChild(node);
    contents =
        requireLayoutNode<eng::ListView>(node, "Panel/Dialog/Panel/TableOfContents", kLayout);
    pages = requireLayoutNode<eng::Node>(node, "Panel/Dialog/Panel/Panel", kLayout);
    auto* close = requireLayoutNode<eng::Widget>(node, "Panel/Dialog/ButtonNO", kLayout);
    // The close button is shown and wired only for a popup, which removes itself from its parent.
    if (popup && close) {
        close->setVisible(true);
        touch(
            close,
            [this](eng::Ref*, eng::TouchEventType type) {
                if (type == eng::TouchEventType::Ended) removeFromParent();
            },
            SE_CANCEL);
    }
    if (contents) contents->setScrollBarColor(kBarWhite);
    touch(
        findLayoutNode<eng::Widget>(pages, "Page0/ScrollView/MailPanel"),
        [](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) Util::Utility::sendMail();
        },
        SE_NONE);
    // A missing table of contents counts as zero entries, so the loop never reaches the null
    // pointer.
    const int count = contents ? static_cast<int>(contents->getItemCount()) : 0;
    for (int i = 0; i < count; ++i) {
        if (auto* view = findLayoutNode<eng::ScrollView>(pageFor(i), "ScrollView"))
            view->setScrollBarColor(kBarWhite);
        touch(
            dynamic_cast<eng::Widget*>(contents->getItem(static_cast<std::size_t>(i))),
            [this, i](eng::Ref*, eng::TouchEventType type) {
                if (type == eng::TouchEventType::Ended) selectItem(i);
            },
            SE_DECIDE);
    }
    return true;
}

// Null when the page container or the page itself is missing; an entry without a page can still be
// highlighted.
eng::Node* ShinanshoDialog::pageFor(int index) const {
    return pages ? pages->getChildByName(pageName(index)) : nullptr;
}

void ShinanshoDialog::selectItem(int index) {
    if (!contents) return;
    const int count = static_cast<int>(contents->getItemCount());
    // Resets every entry and page first, so there is no need to remember the previous selection.
    for (int j = 0; j < count; ++j) {
        if (auto* text =
                findLayoutNode<eng::Text>(contents->getItem(static_cast<std::size_t>(j)), "Text"))
            text->setTextColor(kWhite);
        if (eng::Node* page = pageFor(j)) page->setVisible(false);
    }
    // Checked after the reset on purpose of order: an index such as -1 leaves all entries white
    // and their pages hidden.
    if (index < 0 || index >= count) return;
    if (auto* text =
            findLayoutNode<eng::Text>(contents->getItem(static_cast<std::size_t>(index)), "Text"))
        text->setTextColor(kYellow);
    if (eng::Node* page = pageFor(index)) page->setVisible(true);
}

}  // namespace Zandrel::Vantora
