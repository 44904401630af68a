/*
 * Checks the table of relations between pairs of nations: which lookups care about the order of a
 * pair, which record answers when several fit, and when a setter changes a record or adds one. The
 * tests load rows through fill, in list order, and that order counts because some answers come
 * from the first matching record. State 2 makes the second nation the vassal of the first, and
 * state 3 the reverse.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WorldFixture.h"
#include "world/DiplomacyDatabase.h"

namespace Zandrel::Vantora::Diplomacy {
namespace {

struct Rec {
    int id, a, b, state;
    // Rows may leave the value out. The default equals the value that an unknown pair reports.
    int value = 50;
};

void fill(DiplomacyDatabase& table, const std::vector<Rec>& records) {
    for (const Rec& r : records) {
        auto* d = new Diplomacy();
        d->setDiplomacyID(r.id);
        d->setNationID(r.a);
        d->setNationID2(r.b);
        d->setValue(static_cast<char>(r.value));
        d->setDiplomacyState(static_cast<DiplomacyState>(r.state));
        table.add(d);
    }
}

TEST(DiplomacyTable, EmptyTableDefaults) {
    TestSupport::openTestLanguage();
    DiplomacyDatabase table;
    EXPECT_EQ(table.getRelationValue(1, 2), 50);
    // With no record the state is -1, yet isNormal below still says true for the pair.
    EXPECT_EQ(table.getStateByNationID(1, 2, false), -1);
    EXPECT_FALSE(table.isAliance(1, 2));
    EXPECT_TRUE(table.isNormal(1, 2));
    EXPECT_FALSE(table.isSubordination(1));
    EXPECT_EQ(table.getSubordination(1), -1);
    EXPECT_EQ(table.getMaxID(), 0);
    EXPECT_EQ(table.getAlianceByID(0), nullptr);
}

TEST(DiplomacyTable, PairOrderRules) {
    TestSupport::openTestLanguage();
    DiplomacyDatabase table;
    fill(table, {{4, 1, 2, 2, 60}});
    EXPECT_TRUE(table.isSubordination(2));
    EXPECT_EQ(table.getSubordination(2), 1);
    EXPECT_FALSE(table.isSubordination(1));
    EXPECT_EQ(table.getSubordination(1), -1);
    // The last argument asks for the exact order. The record is (1, 2), so (2, 1) finds nothing
    // with true and state 2 with false.
    EXPECT_EQ(table.getStateByNationID(2, 1, true), -1);
    EXPECT_EQ(table.getStateByNationID(2, 1, false), 2);
    EXPECT_EQ(table.getRelationValue(2, 1), 60);

    // setValue accepts the pair in either order, so it changes record (1, 2) and adds none.
    table.setValue(2, 1, 70);
    EXPECT_EQ(table.getCount(), 1);
    EXPECT_EQ(table.getRelationValue(1, 2), 70);

    // setState matches the exact order only. No record (2, 1) exists, so one is added, with ID 0
    // and the default value of 50.
    table.setState(2, 1, DiplomacyState::Aliance);
    ASSERT_EQ(table.getCount(), 2);
    const Diplomacy* added = table.getAliance(1);
    EXPECT_EQ(added->getDiplomacyID(), 0);
    EXPECT_EQ(added->getNationID(), 2);
    EXPECT_EQ(added->getValue(), 50);
    EXPECT_EQ(added->getDiplomacyState(), 1);
    EXPECT_EQ(table.getAliance(0)->getDiplomacyState(), 2);  // (1, 2) keeps its state
    // Any record allies the pair, but the first record answers the state: the
    // map shows no tie for this allied pair.
    EXPECT_TRUE(table.isAliance(1, 2));
    EXPECT_EQ(table.getStateByNationID(1, 2, false), 2);
}

TEST(DiplomacyTable, CreatingRecords) {
    TestSupport::openTestLanguage();
    DiplomacyDatabase table;
    // The value is kept in a signed byte, so 200 reads back as 200 - 256 = -56.
    table.setValue(3, 4, 200);
    ASSERT_EQ(table.getCount(), 1);
    // A record added by setValue takes the highest ID plus one, here 1 and then 2, and starts with
    // state -1, which does not count as normal.
    EXPECT_EQ(table.getAliance(0)->getDiplomacyID(), 1);
    EXPECT_EQ(table.getAliance(0)->getDiplomacyState(), -1);
    EXPECT_EQ(table.getRelationValue(4, 3), -56);
    EXPECT_FALSE(table.isNormal(3, 4));
    table.setValue(5, 6, 10);
    EXPECT_EQ(table.getAliance(1)->getDiplomacyID(), 2);

    DiplomacyDatabase doubled;
    fill(doubled, {{1, 1, 2, 1}, {2, 2, 1, 1}, {3, 1, 2, -1}});
    // Both records stored as (1, 2) change, while (2, 1) keeps its alliance. The pair still reads
    // as normal afterwards.
    doubled.setState(1, 2, DiplomacyState::Normal);
    EXPECT_EQ(doubled.getAliance(0)->getDiplomacyState(), 0);
    EXPECT_EQ(doubled.getAliance(1)->getDiplomacyState(), 1);
    EXPECT_EQ(doubled.getAliance(2)->getDiplomacyState(), 0);
    EXPECT_EQ(doubled.getCount(), 3);
    EXPECT_TRUE(doubled.isNormal(2, 1));
}

TEST(DiplomacyTable, IsRelation) {
    TestSupport::openTestLanguage();
    DiplomacyDatabase table;
    // 1 and 2 allied; 3 is the vassal of 1; 4 allied with 1; 5 vassal of 4;
    // 6 unrelated.
    fill(table, {{1, 1, 2, 1}, {2, 1, 3, 2}, {3, 4, 1, 1}, {4, 5, 4, 3}});
    struct Case {
        int a, b, expected;
    };
    // The codes are 0 for the same nation, 1 for no tie, 2 for allies, 3 when b is the vassal of
    // a, 5 when b is the master of a, and 4 for a tie that runs through a master.
    const Case cases[] = {
        {5, 5, 0}, {1, 2, 2}, {1, 3, 3}, {3, 1, 5},
        {1, 6, 1}, {6, 3, 1}, {3, 2, 4},  // a's master (1) is allied with b
        {3, 5, 4},                        // the two masters (1 and 4) are allied
        {2, 3, 4},                        // b's master (1) is allied with a
        {2, 5, 1},                        // b's master (4) has no tie with a; a has no master
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.isRelation(c.a, c.b), c.expected) << c.a << " -> " << c.b;
    }
}

TEST(DiplomacyTable, StateNamesAndRemoval) {
    TestSupport::openTestLanguage();
    DiplomacyDatabase table;
    EXPECT_EQ(table.getState(-1), table.getState(0));
    EXPECT_EQ(table.getState(0), "none");
    EXPECT_EQ(table.getState(3), "vassal1");
    EXPECT_EQ(table.getState(9), "");
    EXPECT_EQ(table.getState(-2), "");

    fill(table, {{1, 1, 2, 1}, {2, 3, 1, 0}, {3, 2, 3, 0}, {4, 2, 1, 3}});
    Diplomacy* kept = table.getAlianceByID(2);
    // One argument removes every record that names the nation on either side: 1, 2 and 4 go, and
    // only (2, 3) stays.
    table.remove(1);
    ASSERT_EQ(table.getCount(), 1);
    EXPECT_EQ(table.getAliance(0)->getDiplomacyID(), 3);
    EXPECT_EQ(kept->getNationID(), 3);  // taken out, still alive
    // The exact order (3, 2) matches nothing, so the record survives until the next call accepts
    // either order.
    table.remove(3, 2, true);
    EXPECT_EQ(table.getCount(), 1);
    table.remove(3, 2, false);
    EXPECT_EQ(table.getCount(), 0);
}

}  // namespace
}  // namespace Zandrel::Vantora::Diplomacy
