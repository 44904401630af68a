#pragma once

#include <functional>
#include <vector>

#include "world/Human.h"
#include "world/HumanGroup.h"

namespace Zandrel::Vantora {
class DatabasePipe;
class PlayerAttribute;
namespace Castle {
class Castle;
}
namespace CastlePathway {
class CastlePathwayDatabase;
}
namespace Nation {
class Nation;
class NationDatabase;
}  // namespace Nation
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::Human {

class HumanDatabase;

// Rules on persons: the person lists the commands and the computer player
// choose from, the comparators that sort them, the monthly wandering and
// recovery, invented persons, the battle's damage and fighting-spirit
// formulas and the computer player's choice of an officer group.
//
// "Enabled" is Human::isEnableHuman; a person "serves" the nation named by its
// masterID and is masterless at 0; "older than 15" is getAge() above 15.
class HumanUtil {
public:
    HumanUtil() = delete;

    // The battle's kinds of attack, each with its fighting-spirit cost.
    enum AttackType {
        ATTACK_NORMAL = 0,
        ATTACK_ASSAULT = 1,
        ATTACK_CASTLE_ASSAULT = 2,
        ATTACK_SIEGE = 3,
    };

    using HumanLogCallback = std::function<void(Nation::Nation*, Human*)>;
    using NextHeadLogCallback = std::function<void(Nation::Nation*, Human*, Human*)>;

    // Where a new person of the year ends up.
    enum class NewComerPlace {
        JoinedNation,  // now serves `nation` at `castle`
        Masterless,    // stays masterless at `castle`, which `nation` owns
    };
    using NewComerCallback = std::function<void(NewComerPlace place, Nation::Nation* nation,
                                                Castle::Castle* castle, Human* human)>;

    // Person lists. Each walks the person database in its order.

    // Enabled servants of some nation at the castle who are a head or older
    // than 15.
    static int getCountByCastleID(DatabasePipe* pipe, int castleID);
    // getCountByCastleID for each of the castles, in their order, in one
    // walk of the persons.
    static std::vector<int> getCountsByCastleIDs(DatabasePipe* pipe,
                                                 const std::vector<int>& castleIDs);
    // Clears the list; the persons at the castle (with `all` false only the
    // enabled servants who are a head or older than 15).
    static void createListFromCastleID(DatabasePipe* pipe, std::vector<Human*>* out, int castleID,
                                       bool all);
    // Clears the list; the persons serving the nation (with `all` false only
    // the enabled ones who are a head or older than 15).
    static void createListFromNationID(DatabasePipe* pipe, std::vector<Human*>* out, int nationID,
                                       bool all);
    // Clears the list; the enabled servants of the nation at the castle who
    // are a head or older than 15, with `notWorked` only those who have not
    // acted this month.
    static void createListByNationIDAndCastleID(DatabasePipe* pipe, std::vector<Human*>* out,
                                                int nationID, int castleID, bool notWorked);
    // Clears the list; the enabled servants of the nation older than 15, at
    // every castle.
    static void createListByNationID(DatabasePipe* pipe, std::vector<Human*>* out, int nationID);
    // Appends the masterless enabled persons older than 15 at the castle.
    static void createRouninnListByCastleID(DatabasePipe* pipe, std::vector<Human*>* out,
                                            int nationID, int castleID);
    // Clears the list; the officers of other nations at the castles a road
    // joins to the castle, leaving out heads, heads' children, persons of
    // type 1 and persons not older than 15.
    static void createHumanListByNeighborhoodCastleId(HumanDatabase* humans,
                                                      Nation::NationDatabase* nations,
                                                      CastlePathway::CastlePathwayDatabase* roads,
                                                      std::vector<Human*>* out, int nationID,
                                                      int castleID);
    // Appends the enabled servants of the nation ordered to invade the castle
    // (nobody for castle 0).
    static void createShinkouHuman(DatabasePipe* pipe, std::vector<Human*>* out, int nationID,
                                   int castleID);
    // Chief retainers and strategists among the nation's officers.
    static int getKarouCount(DatabasePipe* pipe, int nationID);
    static int getGunshiCount(DatabasePipe* pipe, int nationID);
    // The stipends the nation pays in a year.
    static int getOfficialPayTotal(DatabasePipe* pipe, int nationID);

    // Comparators: strict comes-first predicates for an unstable sort.

    // Equipment kind ascending, then soldiers descending.
    static bool compareEquipAndMilitaryPower(Human* a, Human* b);
    // Soldiers descending, then base power descending.
    static bool compareMilitaryPower(Human* a, Human* b);
    // Current power descending, then soldiers descending.
    static bool comparePower(Human* a, Human* b);
    static bool compareGovernment(Human* a, Human* b);
    static bool compareDiplomacy(Human* a, Human* b);
    static bool compareIntellect(Human* a, Human* b);

    // Monthly and yearly rules.

    // Masterless persons wander to a neighbouring castle, four times in five.
    static void shuffleRouninn(PlayerAttribute* attribute, DatabasePipe* pipe);
    // Unhealthy persons recover, two times in three.
    static void repairHuman(HumanDatabase* humans);
    // Draws the abilities and troops of an invented person.
    static void createRandomValueHuman(Human* human);
    // Coming of age, in person order: a masterless enabled person not of
    // type 1 who is exactly 16, living in a castle whose nation has a head.
    // When the person's parent heads a nation, the person joins the castle's
    // nation at its first castle with fewer than 8 counted officers;
    // otherwise (or when every castle is full) the person stays where it is.
    // Everyone else is passed over without a call.
    static void executeComingOfAge(DatabasePipe* pipe, const NewComerCallback& onNewComer);
    // Appends five invented persons (state 0, so never in play), born in
    // `year` + 16, with names taken from persons of type 0 and a drawn
    // castle. The callback (Masterless) comes for each whose castle's nation
    // has a head. Without any person of type 0 nothing is invented and
    // nothing is drawn.
    static void createVirtualHumans(DatabasePipe* pipe, int year,
                                    const NewComerCallback& onNewComer);
    // Ageing takes nobody away: it calls none of the callbacks and changes
    // nobody.
    static void executeAging(PlayerAttribute* attribute, DatabasePipe* pipe,
                             const HumanLogCallback& onDeath, const HumanLogCallback& onSickness,
                             const NextHeadLogCallback& onNextHead);

    // Battle formulas; `attacker` acts on `defender`, `bonus` is the battle's
    // bonus flag. The get functions only compute.

    static int getDamage(Human* attacker, Human* defender, bool bonus);
    static int executeDamage(Human* attacker, Human* defender, bool bonus);
    static int getAssultDamage(Human* attacker, Human* defender, bool bonus);
    static int executeAssultDamage(Human* attacker, Human* defender, bool bonus);
    static int getUseFightingSpirit(AttackType type);
    // Charges the spirit of the attack (never below 0); returns the new spirit.
    static int useFightingSpirit(Human* human, AttackType type);
    // How well the attacker's equipment kind fares against the defender's;
    // 0 for a kind outside 0..5.
    static float getStrongRate(Equip attacker, Equip defender);

    // Group choice; both return a position in `groups`, 0 for none.

    // The group of the policy whose members stand nearest the castle by road.
    static int choiceGroupFromNearCastle(DatabasePipe* pipe, std::vector<HumanGroup>* groups,
                                         GroupPolicy policy, Castle::Castle* castle,
                                         std::vector<int>* exclude);
    // The last group of the policy.
    static int choiceGroup(DatabasePipe* pipe, std::vector<HumanGroup>* groups, GroupPolicy policy,
                           std::vector<int>* exclude);
};

}  // namespace Zandrel::Vantora::Human
