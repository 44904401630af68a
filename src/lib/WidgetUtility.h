#pragma once

#include <functional>
#include <string>

#include "eng/core/Ref.h"
#include "eng/ui/Widget.h"

namespace eng {
class Node;
class Timeline;
}  // namespace eng

namespace Zandrel::Util {

// Builds the screens' node trees from layout files and wires widget touches.
class WidgetUtility : public eng::Ref {
public:
    using TouchCallback = std::function<void(eng::Ref* sender, eng::TouchEventType type)>;

    static WidgetUtility* getInstance();

    // The layout's root node, autoreleased; null when the file cannot be
    // loaded (the loader names the file on stderr).
    static eng::Node* loadUI(const std::string& path);
    // The layout's timeline, autoreleased; null when it has none.
    static eng::Timeline* loadAnimation(const std::string& path);
    // Enables touch on the widget and makes the callback its listener.
    static void addTouchUIEvent(eng::Widget* widget, TouchCallback callback);

private:
    WidgetUtility() = default;
    ~WidgetUtility() override = default;

    static WidgetUtility* mInstance;
};

}  // namespace Zandrel::Util
