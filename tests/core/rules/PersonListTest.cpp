// The person lists, counts and comparators the commands and the computer
// player choose officers from.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/rules/RulesWorld.h"
#include "rules/HumanUtil.h"

namespace Zandrel::Vantora {
namespace {

using Human::HumanUtil;
using RulesTest::RulesWorld;
using RulesTest::TestLanguageWorld;
using List = std::vector<Human::Human*>;

// Nation 1 holds castles 10 and 11, nation 2 castle 20, nation 3 castles 30
// and 40. Roads join 10 with 20, 30 and 11.
class PersonListTest : public ::testing::Test {
protected:
    // The expected lists follow the order in which persons are added here, not their IDs: the head
    // has ID 100 but goes in before persons 1 to 7 and so comes first. A person added, moved or
    // removed here can change the lists, counts and pay total that the tests expect.
    PersonListTest() {
        world.addNation(1, 100, "One");
        world.addNation(2, 200, "Two");
        world.addNation(3, 300, "Three");
        world.addCastle(10, 1);
        world.addCastle(11, 1);
        world.addCastle(20, 2);
        world.addCastle(30, 3);
        world.addCastle(40, 3);
        world.addRoad(10, 20);
        // Castle 10 is the second end of this road but the first end of the other two, so a
        // neighbour search has to look at both ends to find castle 30.
        world.addRoad(30, 10);
        world.addRoad(10, 11);

        head = world.addHuman(100, 1, 10, 12);  // a young head still counts
        karou = world.addHuman(1, 1, 10);
        karou->setPost(Human::HumanPost::Karou);
        karou->setOfficialPay(10);
        young = world.addHuman(2, 1, 10, 15);
        young->setPost(Human::HumanPost::Karou);
        young->setOfficialPay(20);
        // He keeps master 1 and castle 10, so his state alone must keep him out of the enabled
        // lists, and his pay of 1000 would show at once in a total.
        dead = world.addHuman(3, 1, 10);
        dead->setState(Human::HumanStatus::Dead);
        dead->setOfficialPay(1000);
        gunshi = world.addHuman(4, 1, 11);
        gunshi->setPost(Human::HumanPost::Gunshi);
        gunshi->setWork(true);
        gunshi->setOfficialPay(30);
        // Master 0 means no nation. The three masterless persons in castle 10 differ only in age
        // and state, which lets a test tell the two filters apart.
        rouninn = world.addHuman(5, 0, 10);
        youngRouninn = world.addHuman(6, 0, 10, 15);
        inactiveRouninn = world.addHuman(7, 0, 10);
        inactiveRouninn->setState(Human::HumanStatus::Inactive);
        exempt = world.addHuman(16, 1, 11);
        exempt->setType(static_cast<Human::HumanType>(1));
        exempt->setOfficialPay(7);
        ward = world.addHuman(17, 1, 11);
        // Person 300 heads nation 3, so the ward serves nation 1 as the child of another nation's
        // head. He appears in nation 1's lists, but his pay of 9 stays out of its total.
        ward->setParentID(300);
        ward->setOfficialPay(9);
        head->setOfficialPay(500);

        world.addHuman(200, 2, 20);
        foreign = world.addHuman(8, 2, 20);
        foreign->setPost(Human::HumanPost::Karou);
        world.addHuman(9, 2, 20)->setParentID(200);
        world.addHuman(10, 3, 30)->setType(static_cast<Human::HumanType>(1));
        foreign2 = world.addHuman(11, 3, 30);
        guest = world.addHuman(13, 2, 11);  // a foreign officer in our castle 11
        world.addHuman(300, 3, 30);
        world.addHuman(14, 3, 40);
        world.addHuman(15, 2, 20, 15);
    }

    TestLanguageWorld world;
    // These pointers come from addHuman, which also puts each person into the world's database,
    // and nothing here deletes them. GoogleTest builds a new fixture for each test, so a target
    // castle set in one test does not reach the next.
    Human::Human* head;
    Human::Human* karou;
    Human::Human* young;
    Human::Human* dead;
    Human::Human* gunshi;
    Human::Human* rouninn;
    Human::Human* youngRouninn;
    Human::Human* inactiveRouninn;
    Human::Human* exempt;
    Human::Human* ward;
    Human::Human* foreign;
    Human::Human* foreign2;
    Human::Human* guest;
};

TEST_F(PersonListTest, CastleListsAndCount) {
    EXPECT_EQ(HumanUtil::getCountByCastleID(world.pipe.get(), 10), 2);
    // The list starts with guest, who is in castle 11, so the first comparison also proves that
    // old content is replaced, not appended to.
    List out{guest};
    HumanUtil::createListFromCastleID(world.pipe.get(), &out, 10, false);
    EXPECT_EQ(out, (List{head, karou}));
    // With true the filters on age, state and master fall away, and all seven persons placed in
    // castle 10 come back.
    HumanUtil::createListFromCastleID(world.pipe.get(), &out, 10, true);
    EXPECT_EQ(out, (List{head, karou, young, dead, rouninn, youngRouninn, inactiveRouninn}));
}

TEST_F(PersonListTest, CountsOfSeveralCastlesInOneWalk) {
    // Castle 99 has nobody; 10 is asked twice; 11 holds a foreign officer.
    const std::vector<int> castles{10, 99, 11, 10, 30};
    // The answers keep the order of the request. Castle 11 gives 4, for gunshi, exempt, ward and
    // guest, because the count does not ask which nation an officer serves.
    EXPECT_EQ(HumanUtil::getCountsByCastleIDs(world.pipe.get(), castles),
              (std::vector<int>{2, 0, 4, 2, 3}));
    for (int id : castles) {
        EXPECT_EQ(HumanUtil::getCountsByCastleIDs(world.pipe.get(), {id}),
                  std::vector<int>{HumanUtil::getCountByCastleID(world.pipe.get(), id)})
            << id;
    }
    EXPECT_TRUE(HumanUtil::getCountsByCastleIDs(world.pipe.get(), {}).empty());
}

TEST_F(PersonListTest, NationLists) {
    List out{guest};
    HumanUtil::createListFromNationID(world.pipe.get(), &out, 1, false);
    EXPECT_EQ(out, (List{head, karou, gunshi, exempt, ward}));
    // True brings back the 15-year-old and the dead man, but the masterless persons in castle 10
    // still belong to no nation.
    HumanUtil::createListFromNationID(world.pipe.get(), &out, 1, true);
    EXPECT_EQ(out, (List{head, karou, young, dead, gunshi, exempt, ward}));
    // Masterless persons never form a nation's list.
    HumanUtil::createListFromNationID(world.pipe.get(), &out, 0, false);
    EXPECT_TRUE(out.empty());
}

TEST_F(PersonListTest, NationAndCastleListWithTheWorkFlag) {
    List out{guest};
    HumanUtil::createListByNationIDAndCastleID(world.pipe.get(), &out, 1, 11, false);
    EXPECT_EQ(out, (List{gunshi, exempt, ward}));
    // The last argument leaves out officers with the work flag set, so gunshi drops out. Guest is
    // in castle 11 too, but serves nation 2 and is missing either way.
    HumanUtil::createListByNationIDAndCastleID(world.pipe.get(), &out, 1, 11, true);
    EXPECT_EQ(out, (List{exempt, ward}));
    HumanUtil::createListByNationIDAndCastleID(world.pipe.get(), &out, 1, 10, true);
    EXPECT_EQ(out, (List{head, karou}));
}

TEST_F(PersonListTest, RouninnListAppends) {
    List out{head};
    HumanUtil::createRouninnListByCastleID(world.pipe.get(), &out, 1, 10);
    EXPECT_EQ(out, (List{head, rouninn}));
}

TEST_F(PersonListTest, OfficersAtNeighbouringCastles) {
    List out{head};
    // Castle 20 yields person 8, castle 30 person 11 and castle 11 person 13. Person 14 fails only
    // because castle 40 has no road to 10. The head put in beforehand is gone, so this call
    // replaces the content.
    HumanUtil::createHumanListByNeighborhoodCastleId(world.humans(), world.nations(), world.roads(),
                                                     &out, 1, 10);
    // Not the heads, a head's child, type 1, the too young, our own officers
    // or anyone at a castle without a road to 10.
    EXPECT_EQ(out, (List{foreign, foreign2, guest}));
}

TEST_F(PersonListTest, InvasionForceAppendsAndCastleZeroHasNone) {
    karou->setToCastleID(20);
    gunshi->setToCastleID(20);
    // The dead man and the foreign officer head for castle 20 as well, so the result depends on
    // state and nation, not on the target alone.
    dead->setToCastleID(20);
    foreign->setToCastleID(20);
    List out{guest};
    HumanUtil::createShinkouHuman(world.pipe.get(), &out, 1, 20);
    EXPECT_EQ(out, (List{guest, karou, gunshi}));
    List none;
    HumanUtil::createShinkouHuman(world.pipe.get(), &none, 1, 0);
    EXPECT_TRUE(none.empty());
}

TEST_F(PersonListTest, PostCounts) {
    // The 15-year-old holds this post too, so a count without the age filter would give 2.
    EXPECT_EQ(HumanUtil::getKarouCount(world.pipe.get(), 1), 1);
    EXPECT_EQ(HumanUtil::getGunshiCount(world.pipe.get(), 1), 1);
    EXPECT_EQ(HumanUtil::getKarouCount(world.pipe.get(), 2), 1);
    EXPECT_EQ(HumanUtil::getGunshiCount(world.pipe.get(), 3), 0);
}

TEST_F(PersonListTest, OfficialPayTotalCountsEveryAgeAndEveryType) {
    // Every enabled servant counts whatever his age (the 15-year-old's 20
    // too) and whatever his type (the type-1 servant's 7 too): 10 + 20 + 30
    // + 7. Not the head, a head's child or the dead.
    EXPECT_EQ(HumanUtil::getOfficialPayTotal(world.pipe.get(), 1), 67);
}

Human::Human makePerson(int equip, int soldiers, int power, int age = 45) {
    Human::Human human;
    human.setNowYear(RulesTest::kYear);
    // With the default age the birth year is 1560 - 45 = 1515, and current abilities equal the
    // full ones. At 20 an ability counts half in these tests, 80 becoming 40.
    human.setBorn(static_cast<short>(RulesTest::kYear - age));
    human.setEquipment(static_cast<Human::Equip>(equip));
    human.setMilitaryPower(soldiers);
    human.setPower(static_cast<unsigned char>(power));
    return human;
}

// The list is taken by value, so the caller's order stays as it was. std::sort may swap elements
// that compare equal, so the test data must not contain full ties.
List sorted(List list, bool (*compare)(Human::Human*, Human::Human*)) {
    std::sort(list.begin(), list.end(), compare);
    return list;
}

TEST(PersonComparators, EquipmentThenSoldiers) {
    Human::Human a = makePerson(0, 500, 0);
    Human::Human b = makePerson(0, 900, 0);
    Human::Human c = makePerson(2, 1000, 0);
    Human::Human d = makePerson(1, 100, 0);
    // Equipment sorts ascending and soldiers descending: c has the most soldiers, 1000, but comes
    // last with equipment 2, while 900 goes before 500 within equipment 0.
    EXPECT_EQ(sorted({&a, &c, &d, &b}, HumanUtil::compareEquipAndMilitaryPower),
              (List{&b, &a, &d, &c}));
}

TEST(PersonComparators, SoldiersThenBasePower) {
    // The tie-break is the full power, not the current one.
    Human::Human a = makePerson(0, 1000, 50);
    Human::Human b = makePerson(0, 1000, 80, 20);
    Human::Human c = makePerson(0, 500, 99);
    // At age 20 the 80 of b is currently 40, so a comparison of current power would put a with its
    // 50 first.
    EXPECT_EQ(sorted({&c, &a, &b}, HumanUtil::compareMilitaryPower), (List{&b, &a, &c}));
}

TEST(PersonComparators, CurrentPowerThenSoldiers) {
    Human::Human youth = makePerson(0, 900, 80, 20);  // currently 40
    Human::Human b = makePerson(0, 100, 50);
    Human::Human c = makePerson(0, 100, 60);
    Human::Human d = makePerson(0, 300, 60);
    EXPECT_EQ(sorted({&youth, &b, &c, &d}, HumanUtil::comparePower), (List{&d, &c, &b, &youth}));
}

TEST(PersonComparators, CurrentAbilitiesDescending) {
    Human::Human youth = makePerson(0, 0, 0, 20);
    Human::Human adult = makePerson(0, 0, 0);
    youth.setGovernment(80);  // currently 40
    adult.setGovernment(50);
    youth.setDiplomacy(80);
    adult.setDiplomacy(50);
    youth.setIntellect(80);
    adult.setIntellect(50);
    EXPECT_EQ(sorted({&youth, &adult}, HumanUtil::compareGovernment), (List{&adult, &youth}));
    EXPECT_EQ(sorted({&youth, &adult}, HumanUtil::compareDiplomacy), (List{&adult, &youth}));
    EXPECT_EQ(sorted({&youth, &adult}, HumanUtil::compareIntellect), (List{&adult, &youth}));
    // A person must not rank before himself, since std::sort requires a strict ordering.
    EXPECT_FALSE(HumanUtil::compareGovernment(&adult, &adult));
}

}  // namespace
}  // namespace Zandrel::Vantora
