// Unseen battles on the packaged scenario 1: every castle of a computer
// nation against each neighbouring castle of another owner, castles without
// owner included, under several seeds and with random sets of the attacking
// castle's officers. No battle may crash or hang, and the world each leaves
// must make sense.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleDialog.h"
#include "battle/Turn.h"
#include "eng/audio/Audio.h"
#include "game/battle/BattleFixture.h"
#include "lib/Utility.h"
#include "rules/HumanUtil.h"
#include "world/CastlePathwayDatabase.h"

namespace Zandrel::Vantora::BattleTest {
namespace {

using Battle::Turn;

// Fights hidden battles across the packaged scenario and checks the castles, officers and nations
// they leave. matchups() lists the pairs of castles, and fight() loads a new world, draws the
// attackers, runs one battle and inspects the result. A second test repeats a few battles, hidden
// and shown, and compares text snapshots of the world. Every battle changes the world, so reload()
// comes before each one and ends the use of all pointers into the previous scenario; this is why a
// pair holds castle IDs and not castles.
struct Matchup {
    int castleID;  // the attackers' castle
    int targetID;
};

class BattleSweepTest : public BattleFixture {
protected:
    // A fresh scenario 1 for the next battle, with no player's nation.
    void reload() {
        // The layer gives up the old world before the references to it are dropped, so that it is
        // not left with pointers to released objects.
        layer->setWorld(nullptr, nullptr);
        scenario = nullptr;
        scenarioAttribute = nullptr;
        // Draining the pool releases what the old scenario still has waiting there before the next
        // one is loaded. Otherwise the worlds of hundreds of battles could pile up.
        eng::AutoreleasePool::instance().drain();
        scenario = DatabasePipe::create();
        ASSERT_TRUE(scenario->load(std::string(VANTORA_BUILD_ASSETS) + "/Data/scenario1.vtx"));
        scenarioAttribute = PlayerAttribute::create(scenario.get());
        // With -1 no nation is the player's, so both sides are run by the computer and no battle
        // waits for input.
        scenarioAttribute->setSelectNation(-1);
        layer->setWorld(scenario.get(), scenarioAttribute.get());
    }

    std::vector<Matchup> matchups() {
        reload();
        std::vector<Matchup> out;
        Castle::CastleDatabase* castles = scenario->getCastleDatabase();
        for (int i = 0; i < castles->getCount(); ++i) {
            Castle::Castle* home = castles->getCastle(i);
            // A castle without an owner has nobody to attack with, but it may still be a target
            // below.
            if (home->getNationID() == 0) continue;
            std::vector<int> neighbours;
            scenario->getCastlePathwayDatabase()->createNeighboringCastleIDList(
                &neighbours, home->getCastleID());
            for (int id : neighbours) {
                Castle::Castle* target = castles->getCastleByID(id);
                // IDs without a castle are skipped, and so are neighbours of the same nation. The
                // pairs have a direction: castle 2 against 5 is a different entry from 5 against
                // 2.
                if (target && target->getNationID() != home->getNationID()) {
                    out.push_back({home->getCastleID(), id});
                }
            }
        }
        return out;
    }

    // Writes castles, officers and nations in database order, so two worlds can be compared as
    // strings. A difference in a field not written here goes unnoticed.
    std::string snapshot() {
        std::ostringstream out;
        Castle::CastleDatabase* castles = scenario->getCastleDatabase();
        for (int i = 0; i < castles->getCount(); ++i) {
            Castle::Castle* c = castles->getCastle(i);
            out << c->getNationID() << "," << c->getDurability() << "," << c->getFood() << ";";
        }
        Human::HumanDatabase* humans = scenario->getHumanDatabase();
        for (int i = 0; i < humans->getCount(); ++i) {
            Human::Human* h = humans->getHuman(i);
            out << h->getMasterID() << "," << h->getCastleID() << "," << h->getMilitaryPower()
                << "," << h->getFightingSpirit() << "," << h->getEquipmentExp() << ","
                << static_cast<int>(h->getState()) << ";";
        }
        Nation::NationDatabase* nations = scenario->getNationDatabase();
        for (int i = 0; i < nations->getCount(); ++i) {
            out << nations->getNation(i)->getNationID() << ":" << nations->getNation(i)->getHeadID()
                << ";";
        }
        return out.str();
    }

    // Fights one hidden battle and checks what it leaves.
    void fight(const Matchup& m, unsigned seed) {
        reload();
        // The choice of attackers has its own generator, so it takes nothing from the game's
        // random numbers. The start value mixes in both castles: seed 1 with castle 2 against 5
        // gives 7919 + 262 + 5 = 8186, and the same battle gets the same officers on every run.
        std::mt19937 pick(seed * 7919u + static_cast<unsigned>(m.castleID * 131 + m.targetID));
        Castle::CastleDatabase* castles = scenario->getCastleDatabase();
        Castle::Castle* home = castles->getCastleByID(m.castleID);
        Castle::Castle* target = castles->getCastleByID(m.targetID);
        const int attackerNation = home->getNationID();
        const int defenderNation = target->getNationID();
        std::vector<Human::Human*> available;
        Human::HumanUtil::createListByNationIDAndCastleID(scenario.get(), &available,
                                                          attackerNation, m.castleID, false);
        std::shuffle(available.begin(), available.end(), pick);
        // The draw gives 0 to 8, so battles without attackers occur too. The minimum keeps
        // resize() from lengthening the list with null officers: with five available and a draw of
        // 7, five remain.
        available.resize(std::min<std::size_t>(available.size(), pick() % 9));
        std::map<int, int> countBefore;
        for (int i = 0; i < castles->getCount(); ++i) {
            const int id = castles->getCastle(i)->getCastleID();
            countBefore[id] = Human::HumanUtil::getCountByCastleID(scenario.get(), id);
        }
        std::vector<Human::Human*> defenders;
        Human::HumanUtil::createListByNationIDAndCastleID(scenario.get(), &defenders,
                                                          defenderNation, m.targetID, false);
        std::map<Human::Human*, int> attackersFrom;

        // Reset after the officers are chosen and just before the invasion is prepared, so the
        // game's random sequence starts from the seed.
        Util::Utility::resetRandom(seed);
        eng::Audio::instance().clearLog();
        int calls = 0;
        int day = 0;
        Turn::Result attackerResult = Turn::RESULT_NONE;
        std::vector<Human::Human*> attackers;
        // The chosen officers are first sent towards the target; the attackers are then gathered
        // by nation and destination, as for an invasion in the game.
        for (Human::Human* h : available)
            h->setToCastleID(m.targetID);
        Human::HumanUtil::createShinkouHuman(scenario.get(), &attackers, attackerNation,
                                             m.targetID);
        // Their castles are noted before the battle, because beaten attackers are expected back
        // where they came from.
        for (Human::Human* h : attackers)
            attackersFrom[h] = h->getCastleID();
        dialog->setAttacker(attackerNation, attackers);
        dialog->setDefender(defenderNation, defenders);
        // The callback writes to local variables by reference, so it has to run before this
        // function returns. It reads the day and the result at the moment the battle reports its
        // end.
        dialog->initBattle(m.targetID, true, [&]() {
            ++calls;
            day = dialog->getDay();
            attackerResult = dialog->getAttackerTurn()->getResult();
        });
        // One frame is enough for a hidden battle from start to end. The count of calls then tells
        // a battle that never finished, 0, from one that reported twice, 2.
        frames(1);
        const std::string where = "castle " + std::to_string(m.castleID) + " against " +
                                  std::to_string(m.targetID) + " seed " + std::to_string(seed);
        ASSERT_EQ(calls, 1) << where;
        EXPECT_LE(day, 31) << where;
        // The log was cleared before the battle, so any entry is a sound from a battle nobody
        // sees.
        EXPECT_TRUE(eng::Audio::instance().log().empty()) << where;
        const bool won = attackerResult == Turn::RESULT_WON;
        // Whatever is not a win for the attacker counts as a loss, a missing result included.
        ++(won ? wins : losses);
        // The castle changes hands exactly when the attackers won; both directions are checked in
        // one comparison.
        EXPECT_EQ(target->getNationID() != defenderNation, won) << where;
        for (Human::Human* h : attackers) {
            // The destination is cleared on either outcome. Winners now belong to the target
            // castle, losers to the one they left.
            EXPECT_EQ(h->getToCastleID(), 0) << where;
            EXPECT_EQ(h->getCastleID(), won ? m.targetID : attackersFrom[h]) << where;
        }
        for (const std::vector<Human::Human*>* list : {&attackers, &defenders}) {
            for (Human::Human* h : *list) {
                // Even a routed or beaten officer keeps one soldier.
                EXPECT_GE(h->getMilitaryPower(), 1) << where << " " << h->getHumanID();
                EXPECT_LE(h->getMilitaryPower(), 10000) << where;
                EXPECT_GE(h->getFightingSpirit(), 0) << where;
            }
        }
        EXPECT_GE(target->getDurability(), 0);
        EXPECT_LE(target->getDurability(), target->getMaxDurability());
        EXPECT_GE(target->getFood(), 0);
        EXPECT_LE(target->getFood(), target->getMaxFood());
        for (Human::Human* h : defenders) {
            Castle::Castle* at = castles->getCastleByID(h->getCastleID());
            // The castle is tested first because an officer's castle ID may match none. A defender
            // must end in a castle of his own nation, without a master, or dead.
            const bool atOwn = at && h->getMasterID() != 0 && at->getNationID() == h->getMasterID();
            EXPECT_TRUE(atOwn || h->getMasterID() == 0 || h->isDead()) << where;
        }
        for (const auto& [id, before] : countBefore) {
            const int after = Human::HumanUtil::getCountByCastleID(scenario.get(), id);
            // The limit of eight applies to castles that gained officers: going from 7 to 8 passes
            // and from 8 to 9 fails, while one that was fuller from the start passes if it did not
            // grow. The target is left out, since the winners move in there together.
            if (after > before && id != m.targetID) {
                EXPECT_LE(after, 8) << where << " castle " << id;
            }
        }
        Nation::NationDatabase* nations = scenario->getNationDatabase();
        // A nation that lost its last castle must be gone, with no officer still serving it.
        // Nation 0 means no owner and cannot fall.
        if (defenderNation != 0 && castles->getCountByNationID(defenderNation) == 0) {
            EXPECT_EQ(nations->getNationByID(defenderNation), nullptr) << where;
            Human::HumanDatabase* humans = scenario->getHumanDatabase();
            for (int i = 0; i < humans->getCount(); ++i) {
                EXPECT_NE(humans->getHuman(i)->getMasterID(), defenderNation) << where;
            }
        }
        std::set<int> heads;
        for (int i = 0; i < nations->getCount(); ++i) {
            // insert() reports false for a head already in the set, so nobody may lead two
            // nations.
            EXPECT_TRUE(heads.insert(nations->getNation(i)->getHeadID()).second) << where;
        }
    }

    eng::RefPtr<DatabasePipe> scenario;
    eng::RefPtr<PlayerAttribute> scenarioAttribute;
    // The counts add up over all battles of a test; a reload does not reset them.
    int wins = 0;
    int losses = 0;
};

TEST_F(BattleSweepTest, EveryMatchupOfScenario1EndsAndLeavesASoundWorld) {
    const std::vector<Matchup> all = matchups();
    // An empty or very short list would let the loops below pass without testing much.
    ASSERT_GT(all.size(), 100u);
    for (unsigned seed : {1u, 2u, 3u}) {
        for (const Matchup& m : all) {
            fight(m, seed);
            // A fatal assertion inside fight() leaves just that function, so the sweep has to be
            // stopped here, or it would go on with the next battle.
            if (HasFatalFailure()) return;
        }
    }
    // Both outcomes occur, so the checks above saw castles fall and hold.
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
}

TEST_F(BattleSweepTest, TheSameSeedGivesTheSameBattleAndShownEqualsHidden) {
    const std::vector<Matchup> all = matchups();
    ASSERT_GT(all.size(), 10u);
    // The step is a quarter of the list, at least 2 thanks to the check above. A list of 101 pairs
    // gives the entries 0, 25, 50, 75 and 100.
    for (std::size_t i = 0; i < all.size(); i += all.size() / 4) {
        const Matchup m = all[i];
        std::string worlds[3];
        std::vector<int> draws[3];
        for (int run = 0; run < 3; ++run) {
            reload();
            std::vector<Human::Human*> attackers;
            Human::HumanUtil::createListByNationIDAndCastleID(
                scenario.get(), &attackers,
                scenario->getCastleDatabase()->getCastleByID(m.castleID)->getNationID(), m.castleID,
                false);
            // No shuffle here: the first eight in database order fight, which makes the three runs
            // start alike.
            if (attackers.size() > 8) attackers.resize(8);
            Util::Utility::resetRandom(11);
            // Runs 0 and 1 are hidden and test repeatability; run 2 is shown and tests that
            // display and timing do not influence the battle.
            const bool hidden = run < 2;
            startInvasion(dialog, scenario.get(),
                          scenario->getCastleDatabase()->getCastleByID(m.castleID)->getNationID(),
                          m.targetID, attackers, hidden, nullptr);
            if (hidden) {
                frames(1);
            } else {
                // A shown battle is spread over many frames, so it runs until both turns report
                // the end. The limit stops a battle that hangs, and its snapshot would then most
                // likely differ.
                for (int f = 0; f < 200000 && !(dialog->getAttackerTurn()->getEndBattle() &&
                                                dialog->getDefenderTurn()->getEndBattle());
                     ++f) {
                    frames(1);
                }
            }
            // Taken before clear() and before the next run loads a new world over this one.
            worlds[run] = snapshot();
            draws[run] = RulesTest::RulesWorld::draws();
            dialog->clear();
        }
        EXPECT_EQ(worlds[0], worlds[1]) << "castle " << m.castleID;
        EXPECT_EQ(draws[0], draws[1]);
        // Run 0 serves as the reference for both comparisons, so a failure here but not above
        // points to the shown battle.
        EXPECT_EQ(worlds[0], worlds[2]) << "shown, castle " << m.castleID;
        EXPECT_EQ(draws[0], draws[2]);
    }
}

}  // namespace
}  // namespace Zandrel::Vantora::BattleTest
