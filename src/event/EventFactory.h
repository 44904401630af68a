#pragma once

#include <functional>

namespace Zandrel::Vantora::Event {

class Event;

// Makes the month's random events. Four times a month the month update asks
// for one; most draws give nothing.
class EventFactory {
public:
    EventFactory() = delete;

    // How many kinds of event the draw chooses from.
    static constexpr int kEventKinds = 16;

    // Draws one kind (random(16), always one draw) and creates that event,
    // whose effect on the world is applied by then. Null when the event's
    // conditions are not met.
    static Event* createRandom();

    // --- test support -------------------------------------------------------
    // Replaces the table of creators by one function of the drawn index; an
    // empty function restores the table. The draw is made either way.
    using Creator = std::function<Event*(int index)>;
    static void setCreatorForTest(Creator creator);
};

}  // namespace Zandrel::Vantora::Event
