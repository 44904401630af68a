/*
 * Events that strike the castles of one random province, lowering or raising food, town value,
 * durability and soldiers. Each init supplies its text index, picture, colour choice and a
 * function for one castle, and applyToProvince does the rest: it draws the province, runs the
 * function on its castles and fills in the event. Two of the events first test the month. The
 * functions run before applyToProvince returns and are not kept, so those that capture the event
 * can use it freely. As the castles are changed in place, conditions have to be tested before
 * applyToProvince is called.
 */
#include <functional>
#include <vector>

#include "eng/core/Ref.h"
#include "event/EventRules.h"
#include "event/RandomEvents.h"
#include "lib/Utility.h"
#include "world/Castle.h"
#include "world/Country.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora::Event {

namespace {

using Util::Utility;

// The events' indices into "EventName" and "EventMessage".
constexpr int kDroughtText = 0;
// The numbers are positions in both text arrays, shared with the nation and officer events, so a
// new event must not reuse one of theirs.
constexpr int kEarthquakeText = 1;
constexpr int kHeavyRainText = 2;
constexpr int kEpidemicText = 3;
constexpr int kPeasantRevoltText = 4;
constexpr int kReligiousRevoltText = 5;
constexpr int kTyphoonText = 8;
constexpr int kHarvestText = 9;
constexpr int kLocalProductText = 14;

// The pictures of the event window.
constexpr ImageType kDisasterPicture = 1;
constexpr ImageType kRevoltPicture = 2;
constexpr ImageType kProsperityPicture = 10;

// The months of the seasonal events.
constexpr int kTyphoonMonth = 9;
constexpr int kHarvestMonth = 10;

// The limits of the castle values the events raise.
constexpr int kMaxFood = 999;
constexpr int kMaxTownValue = 100;

// The share of the soldiers lost, in per cent.
constexpr int kEpidemicLoss = 12;
constexpr int kReligiousRevoltLoss = 10;
constexpr int kPeasantRevoltLoss = 7;

// Chooses only the colour in applyToProvince; it has no influence on what happens to the castles.
enum class Concerns { Loss, Gain };

// The shape every province event shares: a random province, the change on
// each of its castles in list order, the texts, the picture, and the colour
// when the player owns a castle in the province. No event without a
// province to draw.
bool applyToProvince(Event* event, const std::vector<std::string>& names,
                     const std::vector<std::string>& messages, int text, ImageType picture,
                     Concerns concerns,
                     const std::function<void(DatabasePipe*, Castle::Castle*)>& change) {
    DatabasePipe* pipe = nullptr;
    PlayerAttribute* attribute = nullptr;
    if (!EventRules::currentWorld(&pipe, &attribute)) return false;
    Country::Country* province = EventRules::randomProvince(pipe);
    if (!province) return false;
    // The list is complete before the first change, so a change cannot alter which castles are
    // visited. A province without castles still gives an event with its texts, just without any
    // effect.
    for (Castle::Castle* castle : EventRules::castlesOfProvince(pipe, province->getCountryID()))
        change(pipe, castle);
    event->setTitle(EventRules::entry(names, text));
    event->setMessage(Utility::format(EventRules::entry(messages, text), province->getName()));
    event->setImageType(picture);
    // The colour is set only for a province that concerns the player; otherwise the event keeps
    // the colour it had.
    if (event->isSelfAreaEvent(province->getCountryID())) {
        if (concerns == Concerns::Loss)
            event->setMinusColor();
        else
            event->setPlusColor();
    }
    return true;
}

// The amount of a draw of `spread` values starting at `least`.
int drawAmount(int spread, int least) {
    // The spread is the number of possible values, not the highest: 15 and 5 give 5 to 19, because
    // the draw runs from 0 to 14.
    return Utility::random(spread) + least;
}

// Every person at the castle loses his share of soldiers; the sum of the
// losses falls over the castle.
int soldiersLost(Event* event, DatabasePipe* pipe, Castle::Castle* castle, int percent) {
    // Each loss is truncated per person before it is added. At 12 per cent, persons with 100 and
    // 55 soldiers lose 12 and 6, so the effect shows 18. A castle without persons still gets an
    // effect, with 0.
    int sum = 0;
    for (Human::Human* person : EventRules::personsAtCastle(pipe, castle->getCastleID()))
        sum += EventRules::loseSoldiers(person, percent);
    event->createEffectDownValue(castle->getCastleID(), sum);
    return sum;
}

// The current month, 0 without a world.
int currentMonth() {
    DatabasePipe* pipe = nullptr;
    PlayerAttribute* attribute = nullptr;
    // The fallback of 0 equals no month tested in this file, so the seasonal events do not happen
    // without a world.
    return EventRules::currentWorld(&pipe, &attribute) ? attribute->getMonth() : 0;
}

}  // namespace

Hideri* Hideri::create() {
    return eng::createAutoreleased<Hideri>();
}

bool Hideri::init() {
    if (!Event::init()) return false;
    return applyToProvince(
        this, eventNames, eventMessages, kDroughtText, kDisasterPicture, Concerns::Loss,
        [this](DatabasePipe*, Castle::Castle* castle) {
            const int amount = drawAmount(15, 5);
            // The stored food stops at 0, but the effect shows the full draw: food 8 with a draw
            // of 15 becomes 0 and 15 is displayed.
            castle->setFood(EventRules::lessFloorZero(castle->getFood(), amount));
            createEffectDownValue(castle->getCastleID(), amount);
        });
}

Jishin* Jishin::create() {
    return eng::createAutoreleased<Jishin>();
}

bool Jishin::init() {
    if (!Event::init()) return false;
    return applyToProvince(
        this, eventNames, eventMessages, kEarthquakeText, kDisasterPicture, Concerns::Loss,
        [this](DatabasePipe*, Castle::Castle* castle) {
            // Town value and durability have separate draws, 5 to 19 and 5 to 49, taken in this
            // order for each castle. Only the durability loss is shown over the castle.
            const int town = drawAmount(15, 5);
            castle->setTownValue(EventRules::lessFloorZero(castle->getTownValue(), town));
            const int durability = drawAmount(45, 5);
            castle->setDurability(EventRules::lessFloorZero(castle->getDurability(), durability));
            createEffectDownValue(castle->getCastleID(), durability);
        });
}

Oame* Oame::create() {
    return eng::createAutoreleased<Oame>();
}

bool Oame::init() {
    if (!Event::init()) return false;
    return applyToProvince(
        this, eventNames, eventMessages, kHeavyRainText, kDisasterPicture, Concerns::Loss,
        [this](DatabasePipe*, Castle::Castle* castle) {
            const int amount = drawAmount(15, 5);
            castle->setTownValue(EventRules::lessFloorZero(castle->getTownValue(), amount));
            createEffectDownValue(castle->getCastleID(), amount);
        });
}

Ekibyou* Ekibyou::create() {
    return eng::createAutoreleased<Ekibyou>();
}

bool Ekibyou::init() {
    if (!Event::init()) return false;
    return applyToProvince(this, eventNames, eventMessages, kEpidemicText, kDisasterPicture,
                           Concerns::Loss, [this](DatabasePipe* pipe, Castle::Castle* castle) {
                               // The returned sum is not needed, since soldiersLost has already
                               // shown it over the castle.
                               soldiersLost(this, pipe, castle, kEpidemicLoss);
                           });
}

bool Ikki::init() {
    if (!Event::init()) return false;
    return applyToProvince(
        this, eventNames, eventMessages, kPeasantRevoltText, kRevoltPicture, Concerns::Loss,
        [this](DatabasePipe* pipe, Castle::Castle* castle) {
            // The town loses 5 to 9, with no effect of its own; the number shown is the soldiers
            // lost.
            const int amount = drawAmount(5, 5);
            castle->setTownValue(EventRules::lessFloorZero(castle->getTownValue(), amount));
            soldiersLost(this, pipe, castle, kPeasantRevoltLoss);
        });
}

IkkouIkki* IkkouIkki::create() {
    return eng::createAutoreleased<IkkouIkki>();
}

bool IkkouIkki::init() {
    if (!Event::init()) return false;
    return applyToProvince(
        this, eventNames, eventMessages, kReligiousRevoltText, kRevoltPicture, Concerns::Loss,
        [this](DatabasePipe* pipe, Castle::Castle* castle) {
            // Two separate draws of 5 to 9 lower the town value and the durability. The only
            // number shown comes from soldiersLost.
            const int town = drawAmount(5, 5);
            castle->setTownValue(EventRules::lessFloorZero(castle->getTownValue(), town));
            const int durability = drawAmount(5, 5);
            castle->setDurability(EventRules::lessFloorZero(castle->getDurability(), durability));
            soldiersLost(this, pipe, castle, kReligiousRevoltLoss);
        });
}

Taifu* Taifu::create() {
    return eng::createAutoreleased<Taifu>();
}

bool Taifu::init() {
    if (!Event::init()) return false;
    // Tested before a province is drawn, so in other months the event ends without using a random
    // number or touching a castle.
    if (currentMonth() != kTyphoonMonth) return false;
    return applyToProvince(
        this, eventNames, eventMessages, kTyphoonText, kProsperityPicture, Concerns::Loss,
        [](DatabasePipe*, Castle::Castle* castle) {
            // The losses have the same ranges as in the earthquake, but no effect is created, so
            // the function needs no captured event.
            const int town = drawAmount(15, 5);
            castle->setTownValue(EventRules::lessFloorZero(castle->getTownValue(), town));
            const int durability = drawAmount(45, 5);
            castle->setDurability(EventRules::lessFloorZero(castle->getDurability(), durability));
        });
}

Housaku* Housaku::create() {
    return eng::createAutoreleased<Housaku>();
}

bool Housaku::init() {
    if (!Event::init()) return false;
    if (currentMonth() != kHarvestMonth) return false;
    // A good harvest that concerns the player is shown in red like the
    // disasters.
    return applyToProvince(this, eventNames, eventMessages, kHarvestText, kDisasterPicture,
                           Concerns::Loss, [](DatabasePipe*, Castle::Castle* castle) {
                               // The harvest adds 5 to 29 and is capped after the addition: food
                               // 990 with a draw of 20 gives 1010 and is stored as 999.
                               const int food = castle->getFood() + drawAmount(25, 5);
                               castle->setFood(food > kMaxFood ? kMaxFood : food);
                           });
}

Tokusanbutsu* Tokusanbutsu::create() {
    return eng::createAutoreleased<Tokusanbutsu>();
}

bool Tokusanbutsu::init() {
    if (!Event::init()) return false;
    return applyToProvince(this, eventNames, eventMessages, kLocalProductText, kProsperityPicture,
                           Concerns::Gain, [this](DatabasePipe*, Castle::Castle* castle) {
                               const int amount = drawAmount(20, 5);
                               // A draw of 5 to 24 is added and the result held at 100. A town
                               // value of 90 with a draw of 18 becomes 100, while the effect shows
                               // the whole 18.
                               const int town = castle->getTownValue() + amount;
                               castle->setTownValue(town > kMaxTownValue ? kMaxTownValue : town);
                               createEffectUpValue(castle->getCastleID(), amount);
                           });
}

}  // namespace Zandrel::Vantora::Event
