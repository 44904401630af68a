/*
 * Checks the plain world records directly, with no files or databases involved. The first test
 * reads freshly constructed records, the second pushes out-of-range numbers through setters and
 * reads them back, and the third covers string copies and clone(). Each test builds its own
 * records on the stack or in a unique_ptr, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "world/Castle.h"
#include "world/CastlePathway.h"
#include "world/CastlePathwayNode.h"
#include "world/Country.h"
#include "world/Diplomacy.h"
#include "world/Faction.h"
#include "world/Nation.h"
#include "world/Scenario.h"

namespace Zandrel::Vantora {
namespace {

TEST(WorldRecords, NewRecordsHaveTheirDefaults) {
    Castle::Castle castle;
    EXPECT_EQ(castle.getCastleID(), 0);
    EXPECT_EQ(castle.getCastleName(), "");
    EXPECT_EQ(castle.getOption(), 0);
    EXPECT_EQ(castle.getPosx(), 0);
    EXPECT_EQ(castle.getPosy(), 0);
    EXPECT_EQ(castle.getNationID(), 0);
    EXPECT_EQ(castle.getCommand3(), 0);

    CastlePathway::CastlePathwayNode node;
    EXPECT_EQ(node.getSrc(), nullptr);
    EXPECT_EQ(node.getDst(), nullptr);
    EXPECT_EQ(node.getTotalCost(), 0);

    Diplomacy::Diplomacy relation;
    // The defaults are not uniformly zero: a new relation starts at value 50, and -1 stands in its
    // state and in a nation's turn index.
    EXPECT_EQ(relation.getValue(), 50);
    EXPECT_EQ(relation.getDiplomacyState(), -1);

    Nation::Nation nation;
    EXPECT_EQ(nation.getTurnIndex(), -1);
    EXPECT_EQ(nation.getName(), "");
    EXPECT_EQ(nation.getMoney(), 0);

    Scenario::Scenario scenario;
    EXPECT_EQ(scenario.getTitle(), "");
    EXPECT_EQ(scenario.getBeginMonth(), 0);
    EXPECT_EQ(scenario.getGunryakuDifficulty(), 0);

    Country::Country country;
    EXPECT_EQ(country.getSea(), 0);
    Faction::Faction faction;
    EXPECT_EQ(faction.getHeadHumanID(), 0);
    CastlePathway::CastlePathway road;
    EXPECT_EQ(road.getCost(), 0);
}

// Byte fields keep their argument modulo 256; nothing clamps.
TEST(WorldRecords, ByteFieldsWrapAndSignedBytesSignExtend) {
    // 300 - 256 = 44, so fame reads 44; farms get 301 and read 45; option gets 256 and reads 0.
    int tooBig = 300;  // not constants: the setters themselves do the wrapping
    int twoHundred = 200;
    int minusOne = -1;
    Nation::Nation nation;
    nation.setFame(tooBig);
    EXPECT_EQ(nation.getFame(), 44);

    Castle::Castle castle;
    castle.setFarms(tooBig + 1);
    castle.setOption(tooBig - 44);
    castle.setApprovalRate(minusOne);
    EXPECT_EQ(castle.getFarms(), 45);
    EXPECT_EQ(castle.getOption(), 0);
    // Approval is unsigned, so -1 reads back as 255.
    EXPECT_EQ(castle.getApprovalRate(), 255);

    Diplomacy::Diplomacy relation;
    relation.setValue(twoHundred);
    // This byte is signed: 200 has its top bit set and reads as 200 - 256 = -56.
    EXPECT_EQ(relation.getValue(), -56);
    // Bit pattern 255 as a signed byte is -1, the same state a new relation has.
    relation.setDiplomacyState(
        static_cast<Diplomacy::DiplomacyState>(static_cast<std::int8_t>(255)));
    EXPECT_EQ(relation.getDiplomacyState(), -1);
    relation.setDiplomacyState(Diplomacy::DiplomacyState::SubordinateFirst);
    EXPECT_EQ(relation.getDiplomacyState(), 3);
}

TEST(WorldRecords, TextsAreCopiesAndCloneIsTheSameObject) {
    Castle::Castle castle;
    castle.setCastleName("Odani");
    // The local string is changed on purpose: a getter that handed out shared storage would let
    // "-changed" reach the castle.
    std::string name = castle.getCastleName();
    name += "-changed";
    EXPECT_EQ(castle.getCastleName(), "Odani");
    // The pointers must be equal: clone() hands back the object itself, so the result is no second
    // record to own or delete.
    EXPECT_EQ(castle.clone(), &castle);

    // Deleting through the base runs the record's own destructor.
    std::unique_ptr<VantoraData> record = std::make_unique<Nation::Nation>();
    EXPECT_EQ(record->clone(), record.get());
}

}  // namespace
}  // namespace Zandrel::Vantora
