// The computer player's scores of a nation, its threatened castles and the
// castles that most need a kind of work.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/support/SmallWorld.h"
#include "game/turn/TurnWorld.h"
#include "turn/SituationAnalysis.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"

namespace Zandrel::Vantora {
namespace {

using AI::SituationAnalysis;
using State = Diplomacy::DiplomacyState;

class AnalysisTest : public ::testing::Test {
protected:
    // The maximums make the rates easy to work out: durability 300 of 600 and food 200 of 400 are
    // both 50 per cent. A test that needs maximums of 0 calls world.addCastle() directly.
    Castle::Castle* castle(int id, int nationID) {
        Castle::Castle* c = world.addCastle(id, nationID, 1);
        c->setMaxDurability(600);
        c->setMaxFood(400);
        return c;
    }
    // A grown officer with soldiers at a castle.
    Human::Human* soldiers(int id, int nationID, int castleID, int count) {
        Human::Human* h = world.addHuman(id, nationID, castleID);
        h->setMilitaryPower(count);
        return h;
    }
    // The states are directed for a vassal and a master, so the order of a and b can matter;
    // callers here name nation 1 first.
    void relate(int a, int b, State state) {
        world.pipe->getDiplomacyDatabase()->setState(a, b, state);
    }

    TurnTest::LanguageWorld world;
    SituationAnalysis analysis;
};

// Fixes the results for one set of round inputs. The government total of 440 is not the plain sum
// of its parts, which would be 270, so a change in how they are combined shows here even when each
// part is still right.
TEST_F(AnalysisTest, TheWorkedScoresOfOneCastleAndOneOfficer) {
    // Four nations give nation 1 three others, and with 50 for each the relation total is 3 x 50 =
    // 150.
    for (int id = 1; id <= 4; ++id)
        world.addNation(id, id, "N");
    Castle::Castle* c = castle(10, 1);
    c->setFarms(40);
    c->setTownValue(60);
    c->setDurability(300);
    c->setFood(200);
    c->setApprovalRate(70);
    Human::Human* h = soldiers(1, 1, 10, 5000);
    h->setFightingSpirit(8000);
    h->setPower(50);
    h->setDiplomacy(50);
    h->setGovernment(50);
    h->setIntellect(50);

    const AI::GOVERNMENT_SCORE g =
        analysis.getGovernmentScore(1, world.attribute.get(), world.pipe.get());
    EXPECT_FLOAT_EQ(g.farms, 40.0f);
    EXPECT_FLOAT_EQ(g.townValue, 60.0f);
    EXPECT_FLOAT_EQ(g.durabilityRate, 50.0f);
    EXPECT_FLOAT_EQ(g.foodRate, 50.0f);
    EXPECT_FLOAT_EQ(g.approvalRate, 70.0f);
    EXPECT_FLOAT_EQ(g.total, 440.0f);

    const AI::MILITARY_SCORE m =
        analysis.getMilitaryScore(1, world.attribute.get(), world.pipe.get());
    EXPECT_FLOAT_EQ(m.soldierScore, 500.0f);
    // The expected values are written out to a few decimals, so these two allow a rounding
    // difference of that size instead of a nearly exact match.
    EXPECT_NEAR(m.spiritScore, 8.0008f, 1e-4);
    EXPECT_NEAR(m.total, 650.04f, 1e-2);
    EXPECT_EQ(m.reserved0, 0.0f);
    EXPECT_EQ(m.reserved1, 0.0f);
    EXPECT_FLOAT_EQ(analysis.getHumanResourceScore(1, world.attribute.get(), world.pipe.get()),
                    1250.0f);

    // Related by 50 to each of the three others (no records), no treaties.
    const DIPLOMACY_SCORE d =
        analysis.getDiplomacyScore(1, world.attribute.get(), world.pipe.get());
    EXPECT_DOUBLE_EQ(d.relationTotal, 150.0);
    EXPECT_DOUBLE_EQ(d.allianceRate, 0.0);
    EXPECT_DOUBLE_EQ(d.total, 562.5);
}

// Averages and rates divide by the number of castles, officers or nations, or by a castle's
// maximum. Each divisor that is 0 must give 0, since infinity or NaN would spread into the totals.
// The attribute is passed as nullptr, so the scores have to come from the pipe.
TEST_F(AnalysisTest, DivisorsOfZeroGiveZeroScores) {
    world.addNation(1, 1, "N");
    // No castle, no officer, no other nation.
    EXPECT_EQ(analysis.getGovernmentScore(1, nullptr, world.pipe.get()).total, 0.0f);
    EXPECT_EQ(analysis.getMilitaryScore(1, nullptr, world.pipe.get()).total, 0.0f);
    EXPECT_EQ(analysis.getHumanResourceScore(1, nullptr, world.pipe.get()), 0.0f);
    const DIPLOMACY_SCORE alone = analysis.getDiplomacyScore(1, nullptr, world.pipe.get());
    EXPECT_EQ(alone.allianceRate, 0.0);
    EXPECT_EQ(alone.total, 0.0);
    // A castle whose maximums are 0.
    Castle::Castle* c = world.addCastle(10, 1, 1);
    c->setDurability(50);
    c->setFood(50);
    const AI::GOVERNMENT_SCORE g = analysis.getGovernmentScore(1, nullptr, world.pipe.get());
    EXPECT_EQ(g.durabilityRate, 0.0f);
    EXPECT_EQ(g.foodRate, 0.0f);
    // Every other nation is an ally: nothing lies outside the treaties.
    world.addNation(2, 2, "M");
    // Nation 2 is the only other nation, so the alliance leaves none outside the treaties. The
    // rate is 0 in that case and not something large, although all the others are allies.
    relate(1, 2, State::Aliance);
    const DIPLOMACY_SCORE allied = analysis.getDiplomacyScore(1, nullptr, world.pipe.get());
    EXPECT_EQ(allied.allianceRate, 0.0);
    EXPECT_TRUE(std::isfinite(allied.total));
}

// Runs the scores over real game data, where combinations occur that the small worlds do not have.
// isfinite() rejects both infinity and NaN.
TEST_F(AnalysisTest, EveryScoreOfEveryNationOfScenarioOneIsFinite) {
    TurnTest::LanguageWorld scenario;
    ASSERT_TRUE(scenario.pipe->load(std::string(VANTORA_BUILD_ASSETS) + "/Data/scenario1.vtx"));
    Nation::NationDatabase* nations = scenario.nations();
    // With an empty database the loop below would check nothing and the test would pass, so at
    // least one nation is required.
    ASSERT_GT(nations->getCount(), 0);
    for (int i = 0; i < nations->getCount(); ++i) {
        // The database is read by position, but the scores take an ID, and the two need not be
        // equal.
        const int id = nations->getNation(static_cast<unsigned int>(i))->getNationID();
        SCOPED_TRACE(id);
        const auto g = analysis.getGovernmentScore(id, nullptr, scenario.pipe.get());
        const auto m = analysis.getMilitaryScore(id, nullptr, scenario.pipe.get());
        const auto d = analysis.getDiplomacyScore(id, nullptr, scenario.pipe.get());
        EXPECT_TRUE(std::isfinite(g.total));
        EXPECT_TRUE(std::isfinite(m.total));
        EXPECT_TRUE(std::isfinite(d.total));
        EXPECT_TRUE(std::isfinite(d.allianceRate));
        EXPECT_TRUE(
            std::isfinite(analysis.getHumanResourceScore(id, nullptr, scenario.pipe.get())));
    }
}

// Nation 1's castle 10 (3000 soldiers) has roads to castle 20 of nation 2
// (1000) and castle 30 of nation 3 (4000).
class SafetyTest : public AnalysisTest {
protected:
    // Castle 10 lies between a weaker and a stronger neighbour, so the tests can tell the
    // strongest from the first one found. Nation 4 has neither castle nor soldiers.
    void SetUp() override {
        for (int id = 1; id <= 4; ++id)
            world.addNation(id, id, "N");
        castle(10, 1);
        castle(20, 2);
        castle(30, 3);
        world.addRoad(10, 20);
        world.addRoad(10, 30);
        soldiers(1, 1, 10, 3000);
        soldiers(2, 2, 20, 1000);
        soldiers(3, 3, 30, 4000);
    }
    AI::SafetyCastleInfo safety(int castleID) {
        return analysis.getSafetyScore(1, castleID, nullptr, world.pipe.get());
    }
};

// The difference has two forms. If the enemy is stronger it is his whole force as a negative
// number, 3000 against 4000 giving -4000; otherwise it is what is left over, 3000 against 1000
// giving 2000.
TEST_F(SafetyTest, TheStrongestHostileNeighbourAndTheDifference) {
    AI::SafetyCastleInfo info = safety(10);
    EXPECT_EQ(info.castle->getCastleID(), 10);
    ASSERT_NE(info.targetCastle, nullptr);
    EXPECT_EQ(info.targetCastle->getCastleID(), 30);
    EXPECT_EQ(info.ownPower, 3000);
    EXPECT_EQ(info.enemyPower, 4000);
    EXPECT_EQ(info.difference, -4000);  // the whole enemy force, not 3000 - 4000

    struct Tie {
        const char* name;
        int a, b;
        State state;
    };
    // Each of these makes nation 3 no threat, leaving castle 20's 1000.
    for (const Tie& tie :
         {Tie{"allied", 1, 3, State::Aliance}, Tie{"our vassal", 1, 3, State::SubordinateSecond},
          Tie{"our master", 1, 3, State::SubordinateFirst}}) {
        SCOPED_TRACE(tie.name);
        // Removes the treaty of the previous row, so that each state is tested alone.
        world.pipe->getDiplomacyDatabase()->remove(1, 3, false);
        relate(tie.a, tie.b, tie.state);
        info = safety(10);
        ASSERT_NE(info.targetCastle, nullptr);
        EXPECT_EQ(info.targetCastle->getCastleID(), 20);
        EXPECT_EQ(info.difference, 2000);
    }
}

// Hostile neighbours do exist here, but their castles are empty of soldiers. A castle without a
// target has the difference 0 and is left out of the list of threatened castles.
TEST_F(SafetyTest, ANeighbourWithoutSoldiersIsNoThreat) {
    world.humans()->getHumanByID(2)->setMilitaryPower(0);
    world.humans()->getHumanByID(3)->setMilitaryPower(0);
    const AI::SafetyCastleInfo info = safety(10);
    EXPECT_EQ(info.targetCastle, nullptr);
    EXPECT_EQ(info.difference, 0);
    std::vector<AI::SafetyCastleInfo> out;
    analysis.getSafetyCastleByCondition(nullptr, world.pipe.get(), 1, &out, 5);
    EXPECT_TRUE(out.empty());
}

// Castle 11 has 500 against 1000, so its difference is -1000, the whole enemy force. The larger
// threat comes first, and a count of 5 with two threatened castles must neither fail nor fill up
// the list with castle 12.
TEST_F(SafetyTest, AskingForMoreThreatenedCastlesThanThereAreGivesThoseSorted) {
    // A second castle of nation 1 (500 soldiers) next to castle 20: 500 short.
    castle(11, 1);
    soldiers(4, 1, 11, 500);
    world.addRoad(11, 20);
    castle(12, 1);  // no hostile neighbour
    std::vector<AI::SafetyCastleInfo> out;
    analysis.getSafetyCastleByCondition(nullptr, world.pipe.get(), 1, &out, 5);
    // Fatal on a wrong size, because the lines below index the list.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].castle->getCastleID(), 10);  // |-4000|
    EXPECT_EQ(out[1].castle->getCastleID(), 11);  // |-1000|
    EXPECT_EQ(out[1].difference, -1000);
}

// Castle 5 has the lowest town value of all, 10, and would come first if the nation were not
// checked. The town values 50, 30, 40, 20 belong to castles 10 to 13, so the order is 13, 11, 12,
// 10.
TEST_F(AnalysisTest, CastlesByConditionAreTheNationsOwnLowestFirst) {
    world.addNation(1, 1, "N");
    world.addNation(2, 2, "M");
    world.addCastle(5, 2, 1)->setTownValue(10);  // another nation's
    const std::vector<int> towns = {50, 30, 40, 20};
    for (std::size_t i = 0; i < towns.size(); ++i)
        world.addCastle(10 + static_cast<int>(i), 1, 1)->setTownValue(towns[i]);
    struct Case {
        int count;
        std::vector<int> ids;
    };
    // The counts ask for exactly as many castles as there are, for fewer, and for more. The
    // sorting must come before the cut, or a count of 2 would give castles 10 and 11 instead of
    // the lowest two, 13 and 11.
    for (const Case& c :
         {Case{4, {13, 11, 12, 10}}, Case{2, {13, 11}}, Case{6, {13, 11, 12, 10}}}) {
        SCOPED_TRACE(c.count);
        std::vector<Castle::Castle*> out;
        analysis.getCastleByCondition(nullptr, world.pipe.get(), 1,
                                      SituationAnalysis::CONDITION_TOWN, &out, c.count);
        std::vector<int> ids;
        for (Castle::Castle* castle : out)
            ids.push_back(castle->getCastleID());
        EXPECT_EQ(ids, c.ids);
    }
}

}  // namespace
}  // namespace Zandrel::Vantora
