/*
 * Checks the rules a person record applies to its own fields: values derived from age, experience
 * turning into levels, states, and the removal of group members from a list. Ages come from the
 * birth year and a current year stored in the record, so a test sets both before it reads a
 * derived value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/Human.h"
#include "world/HumanGroup.h"

namespace Zandrel::Vantora::Human {
namespace {

Human person(int born, int nowYear) {
    Human h;
    h.setBorn(static_cast<short>(born));
    h.setNowYear(nowYear);
    return h;
}

// A new record has no master, so it counts as masterless even though it is not in play.
TEST(HumanRecord, NewPersonIsBlankAndNotInPlay) {
    Human h;
    EXPECT_EQ(h.getHumanID(), 0);
    EXPECT_EQ(h.getFamilyName(), "");
    EXPECT_FALSE(h.getWork());
    EXPECT_EQ(h.getState(), HumanStatus::Inactive);
    EXPECT_EQ(h.getPost(), HumanPost::None);
    EXPECT_FALSE(h.isEnableHuman());
    EXPECT_TRUE(h.isRouninn());
}

TEST(HumanRecord, EffectiveAbilityByAge) {
    struct Case {
        int value, age, expected;
    };
    // Values up to 20 hold at any age. Higher ones grow as value * age / 40, rounded down, until
    // they are full: 21 * 5 / 40 gives 2, and 99 * 39 / 40 gives 96.
    const Case cases[] = {{20, 5, 20},  {21, 5, 2}, {100, 51, 100}, {100, 45, 100},
                          {80, 20, 40}, {80, 0, 0}, {60, 30, 45},   {99, 39, 96}};
    for (const Case& c : cases) {
        Human h = person(1500, 1500 + c.age);
        h.setPower(static_cast<unsigned char>(c.value));
        h.setDiplomacy(static_cast<unsigned char>(c.value));
        h.setIntellect(static_cast<unsigned char>(c.value));
        h.setGovernment(static_cast<unsigned char>(c.value));
        h.setPopularity(static_cast<unsigned char>(c.value));
        SCOPED_TRACE(testing::Message() << "value " << c.value << " age " << c.age);
        EXPECT_EQ(h.getNowPower(), c.expected);
        EXPECT_EQ(h.getNowDiplomacy(), c.expected);
        EXPECT_EQ(h.getNowIntellect(), c.expected);
        EXPECT_EQ(h.getNowGovernment(), c.expected);
        EXPECT_EQ(h.getNowPopularity(), c.expected);
    }
}

TEST(HumanRecord, AddExpRaisesLevelsUpToTen) {
    struct Case {
        int level, exp, amount, level2, exp2;
        bool changed;
    };
    // Every 100 points make one level: 60 + 250 = 310 raises level 3 to 6 and leaves 10. At level
    // 10 the rest is still kept, so 80 + 50 leaves 30. A negative amount may push the experience
    // below zero but takes no level. The result tells whether the level changed.
    const Case cases[] = {
        {3, 60, 250, 6, 10, true},   {10, 80, 50, 10, 30, false}, {9, 99, 1, 10, 0, true},
        {5, 10, -30, 5, -20, false}, {8, 0, 400, 10, 0, true},    {2, 0, 99, 2, 99, false},
    };
    for (const Case& c : cases) {
        Human h;
        h.setEquipmentLevel(static_cast<unsigned char>(c.level));
        h.setEquipmentExp(c.exp);
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.exp << " + " << c.amount);
        EXPECT_EQ(h.addExp(c.amount), c.changed);
        EXPECT_EQ(h.getEquipmentLevel(), c.level2);
        EXPECT_EQ(h.getEquipmentExp(), c.exp2);
    }
}

TEST(HumanRecord, DerivedValues) {
    Human unborn = person(1560, 1550);
    // The plain difference would be -10, but an age never falls below 0 here.
    EXPECT_EQ(unborn.getAge(), 0);
    Human h = person(1534, 1560);
    EXPECT_EQ(h.getAge(), 26);
    h.setDeath(1582);
    EXPECT_EQ(h.getLifeSpan(), 48);
    // A death year equal to or before the birth year gives no usable span, so 50 is returned
    // instead.
    h.setDeath(1534);
    EXPECT_EQ(h.getLifeSpan(), 50);
    h.setDeath(1520);
    EXPECT_EQ(h.getLifeSpan(), 50);

    h.setFamilyName("Oda");
    h.setFirstName("Nobunaga");
    EXPECT_EQ(h.getName(), "OdaNobunaga");

    h.setMasterID(3);
    h.setPost(HumanPost::Karou);
    h.setCastleID(12);
    h.setFactionID(4);
    // Clears the master and the post, but leaves the person in his castle and faction.
    h.rouninn();
    EXPECT_TRUE(h.isRouninn());
    EXPECT_EQ(h.getPost(), HumanPost::None);
    EXPECT_EQ(h.getCastleID(), 12);
    EXPECT_EQ(h.getFactionID(), 4);

    EXPECT_FALSE(Human::isFrontEquip(nullptr));
    // The position is the equipment kind, so kinds 3 and 5 are the ones not in front.
    const bool front[] = {true, true, true, false, true, false};
    for (int kind = 0; kind < 6; ++kind) {
        h.setEquipment(Equip{kind});
        EXPECT_EQ(Human::isFrontEquip(&h), front[kind]) << "kind " << kind;
    }

    // An unhealthy person is still in play. A retired one is out of play without being dead.
    const struct {
        HumanStatus state;
        bool enabled, unhealthy, dead;
    } states[] = {
        {HumanStatus::Inactive, false, false, false}, {HumanStatus::Normal, true, false, false},
        {HumanStatus::UnhealthyA, true, true, false}, {HumanStatus::UnhealthyB, true, true, false},
        {HumanStatus::Dead, false, false, true},      {HumanStatus::Retired, false, false, false},
    };
    for (const auto& s : states) {
        h.setState(s.state);
        EXPECT_EQ(h.isEnableHuman(), s.enabled);
        EXPECT_EQ(h.isUnhealthy(), s.unhealthy);
        EXPECT_EQ(h.isDead(), s.dead);
    }
    h.setState(HumanStatus::Normal);
    h.dead();
    EXPECT_EQ(h.getState(), HumanStatus::Dead);
}

TEST(HumanRecord, RemoveOverlapGroupHumanDropsEveryCopyAndKeepsOrder) {
    Human a, b, c, d;
    std::vector<Human*> list = {&a, &b, &c, &b, &d};
    HumanGroup group;
    // All four persons are blank and share ID 0, so a match by ID would empty the list. Only the
    // pointers tell them apart, and both entries of b must go.
    group.members = {&b, &d};
    removeOverlapGroupHuman(&list, &group);
    EXPECT_EQ(list, (std::vector<Human*>{&a, &c}));

    HumanGroup empty;
    removeOverlapGroupHuman(&list, &empty);
    EXPECT_EQ(list, (std::vector<Human*>{&a, &c}));
}

}  // namespace
}  // namespace Zandrel::Vantora::Human
