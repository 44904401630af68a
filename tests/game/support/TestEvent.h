#pragma once

#include <functional>
#include <string>
#include <utility>

#include "eng/core/Math.h"
#include "eng/core/Ref.h"
#include "event/Event.h"
#include "event/EventFactory.h"

namespace Zandrel::GameTest {

// What a test event does and shows.
struct TestEventSetup {
    std::function<void()> change;  // applied to the world in init, like a real event
    std::string title = "Test event";
    std::string message = "Something happened.";
    eng::Color4B colour{255, 255, 255, 255};
    Vantora::Event::ImageType picture = 1;
};

// An event with a chosen change, title, message, colour and picture.
class TestEvent : public Vantora::Event::Event {
public:
    static TestEvent* create(TestEventSetup setup) {
        return eng::createAutoreleased<TestEvent>(std::move(setup));
    }
    using Event::init;
    bool init(TestEventSetup setup) {
        if (!Event::init()) return false;
        if (setup.change) setup.change();
        setTitle(setup.title);
        setMessage(setup.message);
        messageColor = setup.colour;
        setImageType(setup.picture);
        return true;
    }
};

// Replaces the event factory's table while it lives: the function gets the
// drawn index and gives the event (or null). The table comes back after.
class ScopedEventCreator {
public:
    explicit ScopedEventCreator(Vantora::Event::EventFactory::Creator creator) {
        Vantora::Event::EventFactory::setCreatorForTest(std::move(creator));
    }
    ~ScopedEventCreator() { Vantora::Event::EventFactory::setCreatorForTest(nullptr); }
    ScopedEventCreator(const ScopedEventCreator&) = delete;
    ScopedEventCreator& operator=(const ScopedEventCreator&) = delete;
};

}  // namespace Zandrel::GameTest
