#pragma once

#include <functional>
#include <memory>
#include <string>

#include "eng/core/Math.h"
#include "ui/framework/DialogBase.h"

namespace eng {
class Button;
class ListView;
}  // namespace eng

namespace Zandrel::Vantora {

// A scrolling list of coloured lines under a title: the year log (over the
// main screen's "LogDialog", queued) and a battle's result log (over the
// battle screen's log panel, outside the queue). It wraps a node of a
// layout, which stays where it is; every log built on the same node starts
// empty.
//
// The wrapped node is shown when the dialog enters the tree (when the
// queue attaches it, or the battle screen adds it), so a log waiting behind
// another dialog stays hidden and its OK cannot close that dialog.
class LogDialog : public DialogBase {
public:
    // The title shown; 1 has no name and no caller.
    enum Type { LOG_UPDATE = 0, LOG_WIN = 2, LOG_LOSE = 3 };
    using EndCallback = std::function<void()>;

    // Null, with one line on stderr, when the node lacks
    // "Panel/Dialog/ButtonOK", "ListView" or "NamePlate".
    static LogDialog* create(eng::Node* wrapped);
    using ObjectBase::init;
    virtual bool init(eng::Node* wrapped);
    ~LogDialog() override;

    // Shows or hides the dialog and its wrapped node together.
    void setVisible(bool visible) override;
    // Shows the title of the type ("Name", "Name2", "Name3", "Name4") and
    // hides the other three; a type outside 0..3 changes no title.
    void setLogDialogType(Type type);
    Type getLogDialogType() const { return type; }
    // Appends one row of "Layer/Plate/LogPlate.lyb" with the text in the colour.
    void addMessage(const std::string& text, eng::Color4B color);
    // Removes every row.
    void clear();
    // When set, OK runs it and nothing else (the battle's end step).
    void setEndCallback(EndCallback callback);

    void onEnter() override;

private:
    void onOK();

    Type type = LOG_UPDATE;
    EndCallback endCallback;
    eng::ListView* listView = nullptr;  // in the wrapped node
    // Cleared when the log goes: the listener it left on the wrapped OK
    // button (which outlives it, and which the next log on the same node
    // wires again) then does nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Zandrel::Vantora
