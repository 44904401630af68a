#pragma once

#include <string>

#include "eng/core/Math.h"
#include "ui/framework/DialogBase.h"

namespace Zandrel::Vantora {

namespace Event {
class Event;
using ImageType = int;
}  // namespace Event

// The window of one random event of the month, on
// "Layer/Dialog/EventDialog.lyb": the event's picture, its title in black on
// a light plate and its message in the event's colour on a dark one. A
// touch that ends anywhere on the window closes it. The window keeps the
// event as its child, so the event lives as long as the window.
class EventDialog : public DialogBase {
public:
    // Null when the event is null or the layout cannot be loaded or lacks
    // one of its nodes.
    static EventDialog* create(Event::Event* event);
    using ObjectBase::init;
    virtual bool init(Event::Event* event);

    // Shows "Image<n>" among the pictures and hides the others; a number
    // without a picture shows none.
    void changeImage(Event::ImageType type);
    void setTitle(const std::string& text, eng::Color4B color);
    void setText(const std::string& text, eng::Color4B color);

    Event::Event* getEvent() const { return event; }

private:
    Event::Event* event = nullptr;  // not owned: a child of the window
};

}  // namespace Zandrel::Vantora
