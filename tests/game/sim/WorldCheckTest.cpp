// The world's checks of the all-computer run: a sound world passes, and
// each broken field is named with its record.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WorldCheck.h"
#include "core/rules/RulesWorld.h"
#include "game/support/SmallWorld.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathway.h"
#include "world/CastlePathwayDatabase.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora {
namespace {

// Nations 1 and 2, each with its head (persons 1 and 2) at its castle (10
// and 20), one officer of nation 1 (person 3), one road between the
// castles and one relation record; every number within its range.
class CheckWorld : private GameTest::PackagedLanguage, public RulesTest::RulesWorld {
public:
    // PackagedLanguage is the first base and so is constructed before RulesWorld: the language
    // file is open by the time the databases read their name arrays from it.
    CheckWorld() {
        for (int id = 1; id <= 2; ++id) {
            addNation(id, id, "Nation" + std::to_string(id), 10, 500, 50);
            Castle::Castle* c = addCastle(10 * id, id);
            c->setFood(500);
            c->setDurability(300);
            c->setTownValue(50);
            c->setFarms(50);
            c->setApprovalRate(50);
            sound(addHuman(id, id, 10 * id));
        }
        sound(addHuman(3, 1, 10));
        addRoad(10, 20);
        auto* relation = new Diplomacy::Diplomacy();
        // This ID and the two nations below are what a violation prints for the record, as in
        // "relation 1 (1, 2)".
        relation->setDiplomacyID(1);
        relation->setNationID(1);
        relation->setNationID2(2);
        relation->setValue(50);
        relation->setDiplomacyState(Diplomacy::DiplomacyState::Normal);
        pipe->getDiplomacyDatabase()->add(relation);
    }

    Human::Human* person(int id) const { return humans()->getHumanByID(id); }
    Castle::Castle* castle(int id) const { return castles()->getCastleByID(id); }
    Nation::Nation* nation(int id) const { return nations()->getNationByID(id); }

private:
    // Puts the numbers a person is checked on well inside their ranges, so that a case which
    // changes one field has only that field to answer for.
    static void sound(Human::Human* h) {
        h->setPower(60);
        h->setDiplomacy(60);
        h->setIntellect(60);
        h->setGovernment(60);
        h->setPopularity(60);
        h->setMilitaryPower(500);
        h->setFightingSpirit(100);
        h->setAllegiance(80);
        h->setEquipmentLevel(1);
    }
};

// One way to spoil a sound world. The label is only for the failure trace; the fragment must
// appear in the text the check returns.
struct BrokenCase {
    const char* what;
    std::function<void(CheckWorld&)> breakIt;
    const char* named;  // a fragment of the violation's line
};

TEST(WorldCheck, ASoundWorldPassesAndEachBrokenFieldIsNamed) {
    {
        // The baseline for the cases below: only because the untouched world gives an empty text
        // can a violation be put down to the one change a case makes.
        CheckWorld world;
        Sim::WorldCheck check;
        EXPECT_EQ(check.check(world.pipe.get()), "");
    }
    // Most numbers lie just past a limit, such as money 100000 against 99999 or town value 101
    // against 100, so a limit that is off by one shows up. The intellect of 255 is what -1 becomes
    // in an unsigned byte. The later cases break references between records instead: an owner,
    // master, castle or head whose ID belongs to no record.
    const std::vector<BrokenCase> cases = {
        {"money", [](CheckWorld& w) { w.nation(1)->setMoney(100000); },
         "nation 1 (Nation1) money = 100000, allowed 0..99999"},
        {"negative money", [](CheckWorld& w) { w.nation(2)->setMoney(-1); },
         "nation 2 (Nation2) money = -1"},
        {"points", [](CheckWorld& w) { w.nation(1)->setPoint(1000); },
         "nation 1 (Nation1) points = 1000, allowed 0..999"},
        {"food", [](CheckWorld& w) { w.castle(20)->setFood(1000); },
         "castle 20 (Castle20) food = 1000, allowed 0..999"},
        {"durability", [](CheckWorld& w) { w.castle(10)->setDurability(-5); },
         "castle 10 (Castle10) durability = -5"},
        {"town value", [](CheckWorld& w) { w.castle(10)->setTownValue(101); },
         "castle 10 (Castle10) town value = 101, allowed 0..100"},
        {"farms", [](CheckWorld& w) { w.castle(10)->setFarms(101); }, "farms = 101"},
        {"approval", [](CheckWorld& w) { w.castle(20)->setApprovalRate(200); },
         "castle 20 (Castle20) approval = 200"},
        {"an ability wrapped below 0", [](CheckWorld& w) { w.person(3)->setIntellect(255); },
         "person 3 (Family3Given) intellect = 255, allowed 0..100"},
        {"soldiers", [](CheckWorld& w) { w.person(3)->setMilitaryPower(10001); },
         "soldiers = 10001, allowed 0..10000"},
        {"negative soldiers", [](CheckWorld& w) { w.person(3)->setMilitaryPower(-1); },
         "soldiers = -1"},
        {"fighting spirit", [](CheckWorld& w) { w.person(3)->setFightingSpirit(10000); },
         "fighting spirit = 10000"},
        {"allegiance", [](CheckWorld& w) { w.person(3)->setAllegiance(101); },
         "allegiance = 101, allowed 0..100"},
        {"equipment level 0", [](CheckWorld& w) { w.person(3)->setEquipmentLevel(0); },
         "equipment level = 0, allowed 1..10"},
        {"equipment", [](CheckWorld& w) { w.person(3)->setEquipment(Human::Equip{6}); },
         "equipment = 6, allowed 0..5"},
        {"post", [](CheckWorld& w) { w.person(3)->setPost(Human::HumanPost{3}); },
         "post = 3, allowed 0..2"},
        {"relation value",
         [](CheckWorld& w) { w.pipe->getDiplomacyDatabase()->getAliance(0)->setValue(101); },
         "relation 1 (1, 2) value = 101, allowed 0..100"},
        {"relation state",
         [](CheckWorld& w) {
             // 4 is one past the highest allowed state; the braces build an enum value that has no
             // name.
             w.pipe->getDiplomacyDatabase()->getAliance(0)->setDiplomacyState(
                 Diplomacy::DiplomacyState{4});
         },
         "relation 1 (1, 2) state = 4, allowed -1..3"},
        {"castle owner", [](CheckWorld& w) { w.addCastle(30, 9); },
         "castle 30 (Castle30) owner 9 is not a nation"},
        {"master", [](CheckWorld& w) { w.person(3)->setMasterID(9); },
         "person 3 (Family3Given) master 9 is not a nation"},
        {"person's castle", [](CheckWorld& w) { w.person(3)->setCastleID(99); },
         "person 3 (Family3Given) castle 99 does not exist"},
        {"head", [](CheckWorld& w) { w.nation(2)->setHeadID(99); },
         "nation 2 (Nation2) head 99 does not exist"},
        {"road", [](CheckWorld& w) { w.roads()->getCastlePathway(0)->setCastleID2(99); },
         "road 1 ends at castle 99, which does not exist"},
        {"a nation without castles", [](CheckWorld& w) { w.castle(20)->setNationID(1); },
         "nation 2 (Nation2) owns no castle"},
        {"nine ordered against one castle",
         [](CheckWorld& w) {
             // IDs 100 to 108 make nine persons, one more than may be ordered against a castle.
             // They stand at castle 10 of their own nation and are all sent to castle 20.
             for (int id = 100; id < 109; ++id) {
                 Human::Human* h = w.addHuman(id, 1, 10);
                 // The level has to lie in 1..10; set here, it cannot add a violation of its own
                 // to the one about the count.
                 h->setEquipmentLevel(1);
                 h->setToCastleID(20);
             }
         },
         "9 persons of nation 1 are ordered against castle 20, allowed 0..8"},
        {"a dead head with a successor",
         [](CheckWorld& w) { w.person(1)->setState(Human::HumanStatus::Dead); },
         "nation 1 (Nation1) head person 1 (Family1Given) is not enabled while person 3 "
         "(Family3Given) could have succeeded him"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case keeps one case's damage out of the next. The check is new as
        // well, because it remembers the nations it found headless.
        CheckWorld world;
        c.breakIt(world);
        Sim::WorldCheck check;
        // The fragment may stand anywhere in the text, so further violations caused by the same
        // change do no harm. The streamed second check runs only when the expectation fails.
        EXPECT_NE(check.check(world.pipe.get()).find(c.named), std::string::npos)
            << check.check(world.pipe.get());
    }
}

// The counterpart of the broken cases: values exactly on the limits must pass, which shows that
// the ranges include their ends.
TEST(WorldCheck, EightOrderedAgainstOneCastleAndTheFullRangesPass) {
    CheckWorld world;
    // IDs 100 to 107 make eight persons, the most allowed against one castle.
    for (int id = 100; id < 108; ++id) {
        Human::Human* h = world.addHuman(id, 1, 10);
        // The top of the range 1..10; the case with level 0 covers the value below its bottom.
        h->setEquipmentLevel(10);
        h->setToCastleID(20);
    }
    world.nation(1)->setMoney(99999);
    world.nation(1)->setPoint(999);
    world.castle(10)->setFood(999);
    // The lower end: 0 passes here, while -5 is reported in the cases above.
    world.castle(10)->setDurability(0);
    world.person(3)->setMilitaryPower(10000);
    world.person(3)->setFightingSpirit(-250);  // a normal attack has no floor
    world.person(3)->setPower(0);
    world.person(3)->setPost(Human::HumanPost::Karou);
    Sim::WorldCheck check;
    EXPECT_EQ(check.check(world.pipe.get()), "");
}

TEST(WorldCheck, ADeadHeadWithoutAnySuccessorMakesTheNationHeadless) {
    CheckWorld world;
    // Nation 2 has nobody but its head; his death leaves it headless.
    world.person(2)->setState(Human::HumanStatus::Dead);
    // A person of type 1, who never heads a nation, is no successor either.
    Human::Human* monk = world.addHuman(50, 2, 20);
    monk->setEquipmentLevel(1);
    // Without this he would count as a successor, and the check would report the dead head instead
    // of accepting a headless nation.
    monk->setType(Human::HumanType{1});
    Sim::WorldCheck check;
    EXPECT_EQ(check.check(world.pipe.get()), "");
    // A headless nation is no violation, so the text stays empty and the nation is recorded here
    // instead.
    EXPECT_EQ(check.headlessNations(), (std::set<int>{2}));
    // Not checked again: a later successor does not turn it into a fault.
    monk->setType(Human::HumanType{0});
    // The same check object is used on purpose: it has nation 2 on record as headless and passes
    // over it, although person 50 could now succeed.
    EXPECT_EQ(check.check(world.pipe.get()), "");
    // A fresh check finds him.
    Sim::WorldCheck fresh;
    // With no record of nation 2, this check sees only the present state: a dead head beside a
    // living person of type 0, which is a violation.
    EXPECT_NE(fresh.check(world.pipe.get()).find("could have succeeded him"), std::string::npos);
}

}  // namespace
}  // namespace Zandrel::Vantora
