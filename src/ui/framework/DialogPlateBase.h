#pragma once

#include <functional>
#include <string>

#include "eng/core/Math.h"
#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora::Object {

// One row of a list dialog. Its `layout` is the row's node: the one that is
// tinted when the row is selected and that holds the row's texts.
class DialogPlateBase : public ObjectBase {
public:
    // Receives the touched row.
    using TouchCallback = std::function<void(eng::Node* plate)>;

    // Tints the row yellow when selected, white when not; the tint cascades
    // to the row's texts.
    void setSelect(bool select);
    bool isSelected() const { return selected; }
    void setTouchCallback(TouchCallback callback);
    // The text child `name` of the row shows the text in the colour; a
    // missing child is skipped.
    void setStatus(const std::string& name, const std::string& text, eng::Color4B colour);

protected:
    // Loads the row file, takes its root's first child as the row (`layout`,
    // detached without cleanup and added here), gives the plate the row's
    // size and places it at half that size. False when the file has no row.
    bool loadRow(const std::string& path);
    // Wires the row: silent, acting on release, running the touch callback.
    void wireRowTouch();
    // Runs the touch callback with this row, when one is set.
    void notifyTouched();

    TouchCallback touchCallback;
    bool selected = false;
};

}  // namespace Zandrel::Vantora::Object
