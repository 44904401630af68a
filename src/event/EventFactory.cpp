/*
 * Draws a random index and turns it into an event through a table of creators, or through a
 * replacement creator when a test has set one. A drawn event may turn out not to exist because its
 * conditions are not met; the caller then gets null, and no second draw is made.
 */
#include "event/EventFactory.h"

#include <array>
#include <utility>

#include "event/RandomEvents.h"
#include "lib/Utility.h"

namespace Zandrel::Vantora::Event {

namespace {

using CreateFunction = Event* (*)();

// One creator per drawn index, in the order of the draw.
constexpr std::array<CreateFunction, EventFactory::kEventKinds> kCreators = {
    [] { return static_cast<Event*>(Hideri::create()); },         // 0: drought
    [] { return static_cast<Event*>(Jishin::create()); },         // 1: earthquake
    [] { return static_cast<Event*>(Oame::create()); },           // 2: heavy rain
    [] { return static_cast<Event*>(Ekibyou::create()); },        // 3: epidemic
    [] { return static_cast<Event*>(IkkouIkki::create()); },      // 4: religious uprising
    [] { return static_cast<Event*>(GunryakunoSyo::create()); },  // 5: book of strategy
    [] { return static_cast<Event*>(OieSoudou::create()); },      // 6: succession quarrel
    [] { return static_cast<Event*>(Taifu::create()); },          // 7: typhoon
    [] { return static_cast<Event*>(Housaku::create()); },        // 8: good harvest
    [] { return static_cast<Event*>(Hatto::create()); },          // 9: edict
    [] { return static_cast<Event*>(Muhon::create()); },          // 10: rebellion
    [] { return static_cast<Event*>(Shuppon::create()); },        // 11: desertion
    [] { return static_cast<Event*>(HabatsuKessei::create()); },  // 12: faction founded
    [] { return static_cast<Event*>(Tokusanbutsu::create()); },   // 13: local specialty
    [] { return static_cast<Event*>(KomeSeisan::create()); },     // 14: rice production
    [] { return static_cast<Event*>(KokujinShuu::create()); },    // 15: local gentry
};

// A static inside a function is built on first use, so the creator is ready even if it is set
// during the start-up of another source file.
EventFactory::Creator& testCreator() {
    static EventFactory::Creator creator;
    return creator;
}

}  // namespace

Event* EventFactory::createRandom() {
    const int index = Util::Utility::random(kEventKinds);
    // The draw comes first, so a test creator receives the same kind of index as the table, and
    // its result is returned as it is.
    if (testCreator()) return testCreator()(index);
    if (index < 0 || index >= kEventKinds) return nullptr;
    const CreateFunction create = kCreators[static_cast<std::size_t>(index)];
    // Array elements without an initialiser are null, so a kind counted in kEventKinds but lacking
    // a creator gives no event instead of a call through null.
    return create != nullptr ? create() : nullptr;
}

// The replacement stays in force for later draws until another is set; an empty creator brings the
// table back.
void EventFactory::setCreatorForTest(Creator creator) {
    testCreator() = std::move(creator);
}

}  // namespace Zandrel::Vantora::Event
