#pragma once

#include <functional>
#include <string>

#include "ui/framework/MessageDialog.h"
#include "ui/framework/ObjectBase.h"

namespace eng {
class ListView;
}

namespace Zandrel::Vantora {

// The common base of the save and load screens of a game in progress: a
// full-screen layout with the title graphic, the slot list and a back
// button. The screens are plain children of the scene layer, above the
// settings and outside the dialog queue.
class SaveDataDialog : public ObjectBase {
public:
    enum Type { TYPE_SAVE = 0, TYPE_LOAD = 1 };

    // Hides the title graphic "Menu" under "Menu"/"MenuLogoPanel" and shows
    // "Save" or "Load".
    void initMenuTitle(Type type);
    // Wires "ButtonPanel"/"ButtonBack" without a sound: the screen removes
    // itself when the touch ends.
    void initTouchButtonBack();
    // "SaveDataList" of the layout; null before init or when it is missing.
    eng::ListView* getListView() const;

    // Adds a message box named `name` with the text to the current scene
    // layer, above everything on it. A Yes/No box calls `onYes` on Yes and
    // nothing on No; an OK box only closes. Null when there is no current
    // layer or the box cannot be built.
    static MessageDialog* addMessage(const std::string& name, const std::string& text,
                                     MessageDialog::Type type,
                                     std::function<void()> onYes = nullptr);

protected:
    // Loads the screen's layout as `layout` and adds it as a child.
    bool loadLayout(const char* file);
};

}  // namespace Zandrel::Vantora
