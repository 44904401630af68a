/*
 * Runs alliance, war council, invasion and Kaiko commands on the world built from the Scenario1
 * contents. Each test searches the loaded data for a fitting situation instead of fixing IDs, sets
 * money, points or officers where the command needs them, then executes the command and reads its
 * phase and effects. The player is set to nation 0, the ID that ownerless castles carry, so the
 * computer commands run without player dialogs. Where a test compares record counts, the first
 * count has to be taken just before the command under test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "command/Diplomacy.h"
#include "command/Gungi.h"
#include "command/Personnel.h"
#include "command/Plots.h"
#include "game/command/CommandWorld.h"
#include "rules/HumanUtil.h"

namespace Zandrel::Vantora::CommandTest {
namespace {

using State = Diplomacy::DiplomacyState;

// An enabled officer of the nation, older than 15, at one of its castles.
Human::Human* anOfficerOf(CommandWorld& w, int nationID, int castleID = 0) {
    // Returns the first match in database order, so a repeated call on unchanged data gives the
    // same officer. A castleID of 0 means any castle, and heads of nations are passed over. The
    // result is null when nobody fits, so callers check it before use.
    for (int i = 0; i < w.humans()->getCount(); ++i) {
        Human::Human* h = w.humans()->getHuman(i);
        if (h->getMasterID() != nationID || !h->isEnableHuman() || h->getAge() <= 15) continue;
        if (castleID != 0 && h->getCastleID() != castleID) continue;
        if (w.nations()->isHead(h->getHumanID())) continue;
        return h;
    }
    return nullptr;
}

TEST(Scenario1Commands, AnAllianceWithAPairStoredTheOtherWay) {
    CommandWorld w(CommandWorld::Contents::Scenario1);
    ASSERT_TRUE(w.loadedScenario);
    // A value-only record (t, a) with no record (a, t).
    Diplomacy::Diplomacy* found = nullptr;
    // The search ends at the first hit because found is part of the loop condition. State -1 marks
    // a record that holds a value but no treaty, and both nations must still exist.
    for (int i = 0; i < w.relations()->getCount() && !found; ++i) {
        Diplomacy::Diplomacy* d = w.relations()->getAliance(static_cast<unsigned>(i));
        const int t = d->getNationID();
        const int a = d->getNationID2();
        if (d->getDiplomacyState() != -1 || !w.nation(a) || !w.nation(t)) continue;
        if (Command::DiplomacyEnvoy::hasRecord(w.relations(), a, t)) continue;
        // Requiring an officer here is what lets the envoy be used below without a null check: the
        // same search runs again on the same humans.
        if (w.relations()->isSubordination(a) || !anOfficerOf(w, a)) continue;
        found = d;
    }
    ASSERT_NE(found, nullptr);
    const int a = found->getNationID2();
    const int t = found->getNationID();
    // Counted before the command, so that a second record (a, t) created beside the stored (t, a)
    // would show up as one more.
    const int records = w.relations()->getCount();
    w.setPlayer(0);
    Human::Human* envoy = anOfficerOf(w, a);
    auto* command = Command::DoumeiTeiketsu::create(a, envoy->getCastleID(), Role::Computer);
    w.preset(command, {envoy->getHumanID()});
    command->setTargetNationID(t);
    w.nation(a)->setMoney(1000);
    w.nation(a)->setPoint(10);
    w.script({0, 50, 0});
    command->executeCommand();
    ASSERT_EQ(command->getPhase(), Phase::Finish);
    EXPECT_EQ(w.relations()->getCount(), records);
    // The command was made for a against t, yet the record stored as (t, a) is the one that goes
    // from -1 to 1. The lookup below asks in the order (a, t) and answers on another scale: 2 for
    // state 1.
    EXPECT_EQ(found->getDiplomacyState(), 1);
    EXPECT_EQ(w.relations()->isRelation(a, t), 2);
}

TEST(Scenario1Commands, AWarCouncilAndAnInvasionAgainstAnOwnerlessCastle) {
    CommandWorld w(CommandWorld::Contents::Scenario1);
    ASSERT_TRUE(w.loadedScenario);
    w.setPlayer(0);
    // An ownerless castle next to a castle with an officer of its owner.
    int target = 0;
    Human::Human* officer = nullptr;
    for (int i = 0; i < w.castles()->getCount() && !officer; ++i) {
        Castle::Castle* c = w.castles()->getCastle(static_cast<unsigned>(i));
        if (c->getNationID() != 0) continue;
        std::vector<int> neighbours;
        w.roads()->createNeighboringCastleIDList(&neighbours, c->getCastleID());
        for (int n : neighbours) {
            Castle::Castle* home = w.castle(n);
            if (!home || home->getNationID() == 0) continue;
            officer = anOfficerOf(w, home->getNationID(), n);
            if (officer) {
                // Target and officer are set together, so they belong to the same pair of
                // neighbours. The break leaves only the inner loop; the outer one stops because
                // officer is no longer null.
                target = c->getCastleID();
                break;
            }
        }
    }
    ASSERT_NE(officer, nullptr) << "scenario 1 has an ownerless castle beside an officer";
    const int nationID = officer->getMasterID();
    w.nation(nationID)->setMoney(5000);
    w.nation(nationID)->setPoint(10);
    // The council must come first: it gives the officer his order against the target, and an
    // invasion finds its attackers by such orders.
    auto* council = Command::Gungi::create(nationID, officer->getCastleID(), Role::Computer);
    council->setTargetCastleID(target);
    w.preset(council, {officer->getHumanID()});
    council->executeCommand();
    ASSERT_EQ(council->getPhase(), Phase::Finish);
    const int records = w.relations()->getCount();
    // Held by a RefPtr because its phase is read again after the battle has ended and the command
    // may have been let go.
    eng::RefPtr<Command::Shinkou> invasion(Command::Shinkou::create(nationID, 0, Role::Computer));
    invasion->setTargetCastleID(target);
    invasion->executeCommand();
    EXPECT_EQ(w.relations()->getCount(), records);  // no record with nation 0
    // This must stop the test on failure, since the front() calls below need an entry.
    ASSERT_EQ(w.services->pendingBattles().size(), 1u);
    // The castle is held by the masterless persons staying there.
    std::vector<Human::Human*> masterless;
    Human::HumanUtil::createListByNationIDAndCastleID(w.pipe.get(), &masterless, 0, target, false);
    EXPECT_EQ(w.services->pendingBattles().front().defenderNationID, 0);
    EXPECT_EQ(w.services->pendingBattles().front().defenders, masterless);
    EXPECT_EQ(w.services->pendingBattles().front().attackers.front(), officer);
    w.services->endBattle();
    EXPECT_EQ(invasion->getPhase(), Phase::FinishStay);
}

TEST(Scenario1Commands, ACastleOfNineOfficers) {
    CommandWorld w(CommandWorld::Contents::Scenario1);
    ASSERT_TRUE(w.loadedScenario);
    w.setPlayer(0);
    // The nation with the most officers.
    int nationID = 0, most = 0;
    for (int i = 0; i < w.nations()->getCount(); ++i) {
        const int id = w.nations()->getNation(static_cast<unsigned>(i))->getNationID();
        const int count = w.humans()->getCountByNationID(id);
        // The comma joins both assignments under the one if. With a strict comparison the first
        // nation wins a tie: counts 9, 12, 12 pick the second.
        if (count > most) most = count, nationID = id;
    }
    ASSERT_GE(most, 9);
    Human::Human* agent = anOfficerOf(w, nationID);
    ASSERT_NE(agent, nullptr);
    const int castleID = agent->getCastleID();
    // Bring officers of the nation to the castle until it holds 9.
    for (int i = 0; i < w.humans()->getCount() &&
                    Human::HumanUtil::getCountByCastleID(w.pipe.get(), castleID) < 9;
         ++i) {
        // The castle is counted anew before each step, so officers already there use up places
        // too. With 4 present, the loop ends once 5 others have moved in; moving someone who is
        // already there changes nothing.
        Human::Human* h = w.humans()->getHuman(i);
        if (h->getMasterID() == nationID && h->isEnableHuman() && h->getAge() > 15)
            h->setCastleID(castleID);
    }
    // Guards the setup in both directions: too few officers to move leaves fewer than 9, and a
    // castle that began with more than 9 is left as it was.
    ASSERT_EQ(Human::HumanUtil::getCountByCastleID(w.pipe.get(), castleID), 9);
    auto* kaiko =
        w.preset(Command::Kaiko::create(nationID, castleID, Role::Computer), {agent->getHumanID()});
    kaiko->executeCommand();
    EXPECT_EQ(kaiko->getPhase(), Phase::Error);
    EXPECT_EQ(kaiko->getErrorMessage(), langText("CommandErrorMaxHuman"));
}

}  // namespace
}  // namespace Zandrel::Vantora::CommandTest
