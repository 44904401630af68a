/*
 * Exercises the in-memory lists of castles, nations, persons, factions and countries: lookup by ID
 * and by position, counts and sums over persons, the random turn order of nations and the ranking
 * of persons. The tests build their own databases, put records in through add and read the answers
 * back, so the order of the add calls matters wherever two records share an ID. Tests that create
 * a HumanDatabase open the test language first. The random source is static and outlives a test,
 * so the turn test resets it before counting draws and again when it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "WorldFixture.h"
#include "lib/Utility.h"
#include "world/CastleDatabase.h"
#include "world/CountryDatabase.h"
#include "world/FactionDatabase.h"
#include "world/HumanDatabase.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora {
namespace {

using TestSupport::castle;
using TestSupport::human;
using TestSupport::makeOwned;
using TestSupport::nation;

TEST(DatabaseLookups, EmptyAndMissing) {
    TestSupport::openTestLanguage();
    auto castles = makeOwned<Castle::CastleDatabase>();
    auto nations = makeOwned<Nation::NationDatabase>();
    auto humans = makeOwned<Human::HumanDatabase>();
    auto factions = makeOwned<Faction::FactionDatabase>();
    Country::CountryDatabase countries;

    // An unknown person gives null and the highest ID of an empty list is 0, so neither needs a
    // check for emptiness first.
    EXPECT_EQ(humans->getHumanByID(1), nullptr);
    EXPECT_EQ(humans->getMaxID(), 0);
    EXPECT_EQ(factions->getMaxID(), 0);
    EXPECT_EQ(nations->getMaxNationID(), 0);
    EXPECT_EQ(countries.getCountry(0), nullptr);

    castles->add(castle(1, 0));
    castles->add(castle(2, 7));
    castles->add(castle(3, 0));
    // A null record is dropped without taking a place: the count below stays 3, not 4.
    castles->add(nullptr);
    EXPECT_EQ(castles->getCount(), 3);
    EXPECT_EQ(castles->getCastleByID(0), nullptr);
    EXPECT_EQ(castles->getCastleByID(2)->getNationID(), 7);
    // Nation ID 0 is an ordinary key for castles and finds castles 1 and 3. The same question
    // about persons gives 0 further down.
    EXPECT_EQ(castles->getCountByNationID(0), 2);
    EXPECT_EQ(castles->getCountByNationID(7), 1);
    // getCastle takes a position from 0, unlike getCastleByID, so 3 is one past the end and gives
    // null although a castle with ID 3 exists.
    EXPECT_EQ(castles->getCastle(3), nullptr);

    // The list starts with castle 2, which sits at position 1. The call must append to what is
    // there and not clear it, so castles 1 and 3 land at positions 1 and 2 in database order.
    std::vector<Castle::Castle*> list = {castles->getCastle(1)};
    castles->createCastlesByNationID(&list, 0);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1]->getCastleID(), 1);
    EXPECT_EQ(list[2]->getCastleID(), 3);

    // This person is 60 years old and has master 0. He is in the list, yet no one is counted for
    // nation 0.
    humans->add(human(5, 0, 1500, 1560));
    EXPECT_EQ(humans->getCountByNationID(0), 0);

    auto* country = new Country::Country();
    country->setCountryID(4);
    countries.add(country);
    // Comparing pointers shows that the database hands out the very record that was added, not a
    // copy.
    EXPECT_EQ(countries.getCountryByID(4), country);
    EXPECT_EQ(countries.getCountry(static_cast<unsigned>(countries.getCount())), nullptr);
}

TEST(DatabaseLookups, FactionsAndNations) {
    auto factions = makeOwned<Faction::FactionDatabase>();
    // Two records share faction ID 3, with heads 30 and 31. Their order decides the checks below,
    // since a lookup by ID stops at the first match.
    for (auto [id, head] : {std::pair{3, 30}, {8, 80}, {3, 31}}) {
        auto* f = new Faction::Faction();
        f->setFactionID(id);
        f->setHeadHumanID(head);
        factions->add(f);
    }
    EXPECT_EQ(factions->getHumanID(3), 30);
    EXPECT_EQ(factions->getHumanID(9), 0);
    // The answer is the ID of the faction that the person heads, with 0 for none, and not a plain
    // yes or no.
    EXPECT_EQ(factions->isFactionHead(80), 8);
    EXPECT_EQ(factions->isFactionHead(1), 0);
    EXPECT_EQ(factions->getMaxID(), 8);
    // The pointer has to be fetched before the removal, because afterwards the same lookup would
    // return the record with head 31.
    Faction::Faction* first = factions->getFactionByID(3);
    factions->removeByFactionID(3);
    EXPECT_EQ(factions->getHumanID(3), 31);  // the second faction 3 is found now
    EXPECT_EQ(first->getHeadHumanID(), 30);  // the taken record is still valid
    // Removal by person matches the head, so 80 takes out faction 8 and leaves the second faction
    // 3 alone.
    factions->removeByHumanID(80);
    EXPECT_EQ(factions->getCount(), 1);

    auto nations = makeOwned<Nation::NationDatabase>();
    nations->add(nation(1, 10));
    nations->add(nation(4, 40));
    EXPECT_TRUE(nations->isHead(40));
    EXPECT_FALSE(nations->isHead(41));
    EXPECT_EQ(nations->getNationByHeadID(10)->getNationID(), 1);
    EXPECT_EQ(nations->getMaxNationID(), 4);
    // remove takes the record out of the list without destroying it, so this pointer can still be
    // read and added again afterwards.
    Nation::Nation* taken = nations->getNationByID(4);
    nations->remove(4);
    EXPECT_EQ(nations->getNationByID(4), nullptr);
    EXPECT_EQ(taken->getHeadID(), 40);
    EXPECT_EQ(nations->getCount(), 1);
    // Removing an ID that is not in the list changes nothing.
    nations->remove(99);
    EXPECT_EQ(nations->getCount(), 1);
    // A removed record that comes back is owned once, by the list.
    nations->add(taken);
    EXPECT_EQ(nations->getNationByID(4), taken);
}

TEST(DatabaseCounts, PersonCounts) {
    using Human::HumanStatus;
    TestSupport::openTestLanguage();
    auto humans = makeOwned<Human::HumanDatabase>();
    // The powers double from row to row, so a sum can come from one set of persons only: 500 is
    // 100 + 400, which means persons 1 and 3 and no others.
    struct Row {
        int id, master, castle, faction, born, power, toCastle;
        HumanStatus state;
    };
    // Year 1560; castle 9; nation 2; faction 6.
    const Row rows[] = {
        {1, 2, 9, 6, 1544, 100, 0, HumanStatus::Normal},      // 16: adult
        {2, 2, 9, 6, 1545, 200, 5, HumanStatus::Normal},      // 15: not adult
        {3, 2, 9, 0, 1530, 400, 5, HumanStatus::UnhealthyA},  // in play
        {4, 2, 9, 6, 1530, 800, 5, HumanStatus::Dead},
        {5, 2, 9, 6, 1530, 1600, 0, HumanStatus::Retired},
        {6, 0, 9, 6, 1530, 3200, 0, HumanStatus::Normal},      // masterless
        {7, 0, 9, 0, 1544, 6400, 0, HumanStatus::UnhealthyB},  // masterless, 16
        {8, 0, 9, 0, 1545, 12800, 0, HumanStatus::Normal},     // masterless, 15
        {9, 0, 9, 0, 1530, 25600, 0, HumanStatus::Inactive},
        {10, 3, 8, 6, 1530, 51200, 5, HumanStatus::Normal},  // other nation, castle
    };
    for (const Row& r : rows) {
        Human::Human* h = human(r.id, r.master, r.born, 1560, r.state);
        h->setCastleID(r.castle);
        h->setFactionID(r.faction);
        h->setMilitaryPower(r.power);
        h->setToCastleID(r.toCastle);
        humans->add(h);
    }
    // Counted are persons in play with no master who are at least 16. Person 8 is 15 and person 9
    // is inactive, so both drop out.
    EXPECT_EQ(humans->getRouninnCountByCastleID(9), 2);  // 6, 7
    // Castle 8 holds no masterless person and has no entry at all, rather than an entry of zero.
    EXPECT_EQ(humans->getRouninnCountsByCastle(), (std::unordered_map<int, int>{{9, 2}}));
    EXPECT_EQ(humans->getCountByNationID(2), 2);  // 1, 3
    EXPECT_EQ(humans->getCountByNationID(0), 0);
    // The power of a castle leaves masterless persons out: 6 and 7 stand in castle 9 as adults in
    // play, but their 3200 and 6400 are missing.
    EXPECT_EQ(humans->getCountMilitaryPowerByCastleID(9), 100 + 400);
    EXPECT_EQ(humans->getCountMilitaryPowerByNationID(2), 100 + 400);
    // The power of a faction ignores the master, so masterless person 6 and person 10 of nation 3
    // both add to it.
    EXPECT_EQ(humans->getCountMilitaryPowerByFactionID(6), 100 + 3200 + 51200);
    // Four persons head for castle 5. Person 2 is too young, 4 is dead and 10 serves another
    // nation, which leaves 3.
    EXPECT_EQ(humans->getCountByToCastleID(2, 5), 1);  // 3
    EXPECT_EQ(humans->getCountByFactionID(6), 3);      // 1, 6, 10
    EXPECT_TRUE(humans->isReserved(2));
    EXPECT_TRUE(humans->isReserved(3));
    EXPECT_FALSE(humans->isReserved(0));

    EXPECT_TRUE(humans->isAdult(1, 1560));
    EXPECT_FALSE(humans->isAdult(2, 1560));
    // An unknown ID and a null person both count as not adult.
    EXPECT_FALSE(humans->isAdult(99, 1560));
    EXPECT_FALSE(humans->isAdult(nullptr, 1560));
    // Person 3 was born in 1530, so aging starts in the year he turns 40: 1570 passes and 1569
    // does not.
    EXPECT_TRUE(humans->isAgingStart(3, 1570));
    EXPECT_FALSE(humans->isAgingStart(3, 1569));

    humans->getHumanByID(1)->setWork(true);
    // The reset clears more than the work flag: isReserved(2) was true above and is false after
    // it.
    humans->resetWork();
    EXPECT_FALSE(humans->getHumanByID(1)->getWork());
    EXPECT_FALSE(humans->isReserved(2));
    EXPECT_EQ(humans->getMaxID(), 10);
}

TEST(DatabaseCounts, AdulthoodIsLookedUpByID) {
    using Human::HumanStatus;
    TestSupport::openTestLanguage();
    // Year 1560. The person counted serves nation 2 at castle 9 in faction 6,
    // holds target castle 4 and leads 10 soldiers. Another person, listed
    // first, serves nation 3 elsewhere; when it has the same ID, its birth
    // year decides whether the counted person is adult.
    struct Case {
        int firstID, firstBorn, born;
        bool counted;
    };
    const Case cases[] = {
        {5, 1500, 1550, true},   // the first person of ID 5 is adult
        {5, 1550, 1500, false},  // the first person of ID 5 is 10
        {6, 1500, 1550, false},  // its own record: 10 years old
        {6, 1550, 1500, true},   // its own record: 60 years old
    };
    for (const Case& c : cases) {
        auto humans = makeOwned<Human::HumanDatabase>();
        // The other person must be added first, because the age check takes the first record with
        // the ID. His nation, castle, faction and power of 1000 differ, so he would show up in a
        // figure if he were counted himself.
        Human::Human* other = human(c.firstID, 3, c.firstBorn, 1560, HumanStatus::Normal);
        other->setCastleID(8);
        other->setFactionID(7);
        other->setMilitaryPower(1000);
        humans->add(other);
        Human::Human* h = human(5, 2, c.born, 1560, HumanStatus::Normal);
        h->setCastleID(9);
        h->setFactionID(6);
        h->setMilitaryPower(10);
        h->setToCastleID(4);
        humans->add(h);
        SCOPED_TRACE(testing::Message() << "first ID " << c.firstID << " born " << c.firstBorn
                                        << ", counted born " << c.born);
        const int n = c.counted ? 1 : 0;
        // In the second case the counted person is 60, but the first record with ID 5 was born in
        // 1550 and is 10, so all six figures are 0.
        EXPECT_EQ(humans->getCountByNationID(2), n);
        EXPECT_EQ(humans->getCountMilitaryPowerByCastleID(9), 10 * n);
        EXPECT_EQ(humans->getCountMilitaryPowerByNationID(2), 10 * n);
        EXPECT_EQ(humans->getCountMilitaryPowerByFactionID(6), 10 * n);
        EXPECT_EQ(humans->getCountByToCastleID(2, 4), n);
        EXPECT_EQ(humans->getCountByFactionID(6), n);
    }
}

TEST(DatabaseNames, NamesByValueWithinTheLists) {
    TestSupport::openTestLanguage();
    auto humans = makeOwned<Human::HumanDatabase>();
    EXPECT_EQ(humans->getStateNameByState(4), "s4");
    EXPECT_EQ(humans->getEqipNameByEqip(5), "e5");
    EXPECT_EQ(humans->getHumanPost(Human::HumanPost::Karou), "p2");
    // The value itself picks the name, so a post written as a bare number works like a named one.
    EXPECT_EQ(humans->getHumanPost(Human::HumanPost{4}), "p4");
    // A value past either end of a list gives an empty name instead of reading outside it.
    EXPECT_EQ(humans->getStateNameByState(6), "");
    EXPECT_EQ(humans->getEqipNameByEqip(-1), "");
    EXPECT_EQ(humans->getHumanPost(Human::HumanPost{200}), "");
}

TEST(NationTurn, DrawsOnePermutationWithOneDrawPerNation) {
    auto nations = makeOwned<Nation::NationDatabase>();
    Util::Utility::resetRandom();
    nations->createNationTurn();
    EXPECT_EQ(Util::Utility::getRandomDrawCount(), 0u);

    nations->add(nation(1, 0));
    nations->createNationTurn();
    EXPECT_EQ(nations->getNation(0)->getTurnIndex(), 0);
    // Even a single nation costs one draw, though its index can only be 0.
    EXPECT_EQ(Util::Utility::getRandomDrawCount(), 1u);

    nations->add(nation(2, 0));
    nations->add(nation(3, 0));
    nations->add(nation(4, 0));
    Util::Utility::resetRandom();
    // Logging has to be on before the turn is made, or the requested bounds below would not be
    // recorded.
    Util::Utility::setRandomLogging(true);
    // Raw draws 6, 1, 2, 7 modulo 4 give j = 2, 1, 2, 3.
    Util::Utility::scriptRandom({6, 1, 2, 7});
    nations->createNationTurn();
    // Each draw asks for the full count of 4. A shuffle that narrows its range would ask for 4, 3,
    // 2, 1 and change the sequence of random numbers.
    EXPECT_EQ(Util::Utility::getRandomRequests(), (std::vector<int>{4, 4, 4, 4}));
    // [0,1,2,3] swap(0,2) [2,1,0,3] swap(1,1) swap(2,2) swap(3,3).
    std::vector<int> order;
    for (int i = 0; i < 4; ++i)
        order.push_back(nations->getNation(i)->getTurnIndex());
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0, 3}));

    Util::Utility::resetRandom();
    nations->createNationTurn();
    order.clear();
    for (int i = 0; i < 4; ++i)
        order.push_back(nations->getNation(i)->getTurnIndex());
    // Without a script the order itself is not checked, only that each index from 0 to 3 occurs
    // once.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    Util::Utility::setRandomLogging(false);
    Util::Utility::resetRandom();
}

TEST(SortHuman, OrdersByRank) {
    TestSupport::openTestLanguage();
    auto humans = makeOwned<Human::HumanDatabase>();
    auto nations = makeOwned<Nation::NationDatabase>();
    nations->add(nation(1, 100));  // head 100
    nations->add(nation(2, 200));  // head 200, child of 100
    nations->add(nation(3, 300));  // head 300, child of 200
    std::vector<Human::Human*> list;
    std::vector<int> expectedRank;
    // Adds a person and his expected rank at the same position in both vectors, so that the rank
    // can be found again through the pointer. All persons serve nation 1.
    auto person = [&](int id, int parent, int rank) {
        Human::Human* h = human(id, 1, 1500, 1560);
        h->setParentID(parent);
        humans->add(h);
        list.push_back(h);
        expectedRank.push_back(rank);
    };
    // Rank 0 is head 100, 1 is a head whose parent is a head, and 2 is someone else whose parent
    // is a head. The rest get 3: person 7 has parent 0, and the parent of person 10 is 55, who
    // heads no nation.
    person(7, 0, 3);
    person(8, 100, 2);
    person(200, 100, 1);
    person(100, 0, 0);
    person(300, 200, 1);
    person(9, 300, 2);
    person(10, 55, 3);
    // Only the copy is sorted. The first list must keep its order, since its positions lead to the
    // expected ranks.
    std::vector<Human::Human*> sorted = list;
    humans->sortHuman(nations.get(), &sorted);
    ASSERT_EQ(sorted.size(), list.size());
    std::vector<int> ranks;
    for (Human::Human* h : sorted) {
        const auto pos = std::find(list.begin(), list.end(), h) - list.begin();
        ranks.push_back(expectedRank[static_cast<std::size_t>(pos)]);
    }
    // Only the ranks must rise, so persons of equal rank may stand in any order.
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
    EXPECT_EQ(sorted.front()->getHumanID(), 100);
    // Rules out that sorting loses one person and repeats another.
    EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), list.begin()));
}

}  // namespace
}  // namespace Zandrel::Vantora
