#pragma once

#include "event/Event.h"

// The random events of the month. Each class is one rule in its init(): it
// checks its conditions, changes the world, and sets the title, message,
// picture and colour of its window. create() gives null when the event does
// not happen. The peasant revolt (Ikki) is never drawn by the factory.

namespace Zandrel::Vantora::Event {

// Events on a random province.

// Drought: every castle of the province loses 5..19 food.
class Hideri : public Event {
public:
    static Hideri* create();
    using Event::init;
    bool init() override;
};

// Earthquake: town value 5..19 and durability 5..49 down in every castle.
class Jishin : public Event {
public:
    static Jishin* create();
    using Event::init;
    bool init() override;
};

// Heavy rain: town value 5..19 down in every castle.
class Oame : public Event {
public:
    static Oame* create();
    using Event::init;
    bool init() override;
};

// Epidemic: every person at the province's castles loses 12 per cent of
// his soldiers.
class Ekibyou : public Event {
public:
    static Ekibyou* create();
    using Event::init;
    bool init() override;
};

// Peasant revolt: town value 5..9 down and 7 per cent of the soldiers lost.
class Ikki : public Event {
public:
    using Event::init;
    bool init() override;
};

// Religious revolt: town value and durability 5..9 down each and 10 per
// cent of the soldiers lost.
class IkkouIkki : public Event {
public:
    static IkkouIkki* create();
    using Event::init;
    bool init() override;
};

// Typhoon, in September only: town value 5..19 and durability 5..49 down.
class Taifu : public Event {
public:
    static Taifu* create();
    using Event::init;
    bool init() override;
};

// Good harvest, in October only: 5..29 food more in every castle.
class Housaku : public Event {
public:
    static Housaku* create();
    using Event::init;
    bool init() override;
};

// Local product: town value 5..24 up in every castle.
class Tokusanbutsu : public Event {
public:
    static Tokusanbutsu* create();
    using Event::init;
    bool init() override;
};

// Events on a random nation.

// Book of strategy: some officers gain a point of power or intellect.
class GunryakunoSyo : public Event {
public:
    static GunryakunoSyo* create();
    using Event::init;
    bool init() override;
};

// Succession dispute: the head retires and a grown child of his succeeds.
class OieSoudou : public Event {
public:
    static OieSoudou* create();
    using Event::init;
    bool init() override;
};

// Law: 1..3 points more.
class Hatto : public Event {
public:
    static Hatto* create();
    using Event::init;
    bool init() override;
};

// Faction formed: an officer founds a faction and others may join it.
class HabatsuKessei : public Event {
public:
    static HabatsuKessei* create();
    using Event::init;
    bool init() override;
};

// Rice production: the approval of every castle up 5..14, and 5 points.
class KomeSeisan : public Event {
public:
    static KomeSeisan* create();
    using Event::init;
    bool init() override;
};

// Local lords join: some officers gain 100 soldiers.
class KokujinShuu : public Event {
public:
    static KokujinShuu* create();
    using Event::init;
    bool init() override;
};

// Events on a disloyal officer.

// Rebellion: the officer founds a nation in an empty castle of his own.
class Muhon : public Event {
public:
    static Muhon* create();
    using Event::init;
    bool init() override;
};

// Desertion: the officer leaves his nation.
class Shuppon : public Event {
public:
    static Shuppon* create();
    using Event::init;
    bool init() override;
};

}  // namespace Zandrel::Vantora::Event
