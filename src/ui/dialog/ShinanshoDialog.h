#pragma once

#include "ui/framework/ObjectBase.h"

namespace eng {
class ListView;
class Node;
}  // namespace eng

namespace Zandrel::Vantora {

// The guide book: a table of contents and one page per entry. A touched
// entry turns yellow and shows its page; the first page's panel with the
// game's name calls the host's mail method.
//
// As a pop-up (`popup` true) the dialog adopts the layout as its child and
// its close button "ButtonNO" removes it. Embedded in the guide-book scene
// the layout stays where it is and the close button is left as the layout
// has it.
class ShinanshoDialog : public ObjectBase {
public:
    static constexpr const char* kLayout = "Layer/Dialog/ShinanshoDialog.lyb";

    static ShinanshoDialog* create(eng::Node* node, bool popup);

    using ObjectBase::init;
    virtual bool init(eng::Node* node, bool popup);

    // Entry i in yellow and its page shown; every other entry white and its
    // page hidden. An entry without a page changes only the colours.
    void selectItem(int index);

private:
    eng::Node* pageFor(int index) const;

    eng::ListView* contents = nullptr;  // not owned: in the layout
    eng::Node* pages = nullptr;         // not owned: in the layout
};

}  // namespace Zandrel::Vantora
