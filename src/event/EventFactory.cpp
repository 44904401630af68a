#include "event/EventFactory.h"

#include <array>
#include <utility>

#include "lib/Utility.h"

namespace Zandrel::Vantora::Event {

namespace {

using CreateFunction = Event* (*)();

// One creator per drawn index, in the order of the draw. A kind without its
// event class yet has no creator and gives nothing.
constexpr std::array<CreateFunction, EventFactory::kEventKinds> kCreators = {
    nullptr,  // 0: drought
    nullptr,  // 1: earthquake
    nullptr,  // 2: heavy rain
    nullptr,  // 3: epidemic
    nullptr,  // 4: religious uprising
    nullptr,  // 5: book of strategy
    nullptr,  // 6: succession quarrel
    nullptr,  // 7: typhoon
    nullptr,  // 8: good harvest
    nullptr,  // 9: edict
    nullptr,  // 10: rebellion
    nullptr,  // 11: desertion
    nullptr,  // 12: faction founded
    nullptr,  // 13: local specialty
    nullptr,  // 14: rice production
    nullptr,  // 15: local gentry
};

EventFactory::Creator& testCreator() {
    static EventFactory::Creator creator;
    return creator;
}

}  // namespace

Event* EventFactory::createRandom() {
    const int index = Util::Utility::random(kEventKinds);
    if (testCreator()) return testCreator()(index);
    if (index < 0 || index >= kEventKinds) return nullptr;
    const CreateFunction create = kCreators[static_cast<std::size_t>(index)];
    return create != nullptr ? create() : nullptr;
}

void EventFactory::setCreatorForTest(Creator creator) {
    testCreator() = std::move(creator);
}

}  // namespace Zandrel::Vantora::Event
