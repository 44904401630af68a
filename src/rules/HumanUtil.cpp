/*
 * Answers which persons belong to a castle or a nation, orders and pays them, moves, heals and
 * creates them as time passes, and works out the damage of field fights. The queries share one
 * walk over the person database, and several share one test of who counts as an officer; the small
 * differences between them decide who is listed. The random rules draw from the game's one
 * sequence, so the number and order of their draws must be kept. In the fights the get methods
 * compute, and the execute methods write soldiers and spirit back.
 */
#include "rules/HumanUtil.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "lib/Utility.h"
#include "rules/NationUtil.h"
#include "rules/Sums.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathwayDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora::Human {

namespace {

// Persons of this type are left out of the neighbouring officers.
constexpr int kTypeExempt = 1;
// The age at which a masterless person comes of age.
constexpr int kComingOfAge = 16;
// A castle takes a person who came of age while it counts fewer officers.
constexpr int kCastleOfficerLimit = 8;
// Each call of createVirtualHumans adds this many persons, provided there is someone to copy names
// from.
constexpr int kVirtualHumansPerYear = 5;
// A group total at or above this counts as out of reach.
constexpr int kUnreachable = 999;

bool isOlderThan15(const Human* human) {
    return human->getAge() > 15;
}

// An officer in the sense of the person lists: an enabled servant of some
// nation who is a head or older than 15.
bool isActiveOfficer(const Human* human, Nation::NationDatabase* nations) {
    // The age first: asking for a head is a walk over the nations.
    return human->getMasterID() != 0 && human->isEnableHuman() &&
           (isOlderThan15(human) || nations->isHead(human->getHumanID()));
}

// The count is read once, so persons added by the visitor are not visited, and a visitor must not
// remove any. Null entries are skipped here, which is why the visitors do not check for them.
template <class Visit>
void forEachHuman(HumanDatabase* humans, Visit visit) {
    const int count = humans->getCount();
    for (int i = 0; i < count; ++i) {
        Human* human = humans->getHuman(i);
        if (human != nullptr) visit(human);
    }
}

int countPost(DatabasePipe* pipe, int nationID, HumanPost post) {
    std::vector<Human*> officers;
    // Counting from the officer list leaves out holders of the post who are disabled or who are 15
    // or younger without being a head.
    HumanUtil::createListFromNationID(pipe, &officers, nationID, false);
    return static_cast<int>(std::count_if(officers.begin(), officers.end(),
                                          [post](Human* h) { return h->getPost() == post; }));
}

// The ratio of the larger side to the smaller one. A side without soldiers
// counts as one soldier, so the ratio stays finite.
float soldierRatio(const Human* attacker, const Human* defender) {
    const int a = attacker->getMilitaryPower() == 0 ? 1 : attacker->getMilitaryPower();
    const int d = defender->getMilitaryPower() == 0 ? 1 : defender->getMilitaryPower();
    float ratio = static_cast<float>(a) / static_cast<float>(d);
    // Turned over when below one, so 500 against 1000 gives 2.0 just as 1000 against 500 does:
    // uneven numbers raise the damage in both directions.
    if (ratio < 1.0f) ratio = static_cast<float>(d) / static_cast<float>(a);
    return ratio;
}

// A fighter's strength: current power plus four times the equipment level.
float strength(const Human* human) {
    return static_cast<float>(human->getNowPower()) +
           4.0f * static_cast<float>(human->getEquipmentLevel());
}

// The damage of an attack: (a / 2 - d / 3) x multiplier with a floor, times
// the strength rate, times the bonus, times the soldier ratio.
int damageOf(const Human* attacker, const Human* defender, bool bonus, float multiplier,
             float minimum, float bonusFactor) {
    // Example for a normal attack: strengths 100 and 72 give 50 - 24 = 26, times 3 is 78. With
    // rate 1.0, the bonus 1.12 and a soldier ratio of 2 this grows to 174.72, and 174 is dealt.
    float value = (strength(attacker) / 2.0f - strength(defender) / 3.0f) * multiplier;
    // Strength 40 against 90 gives 20 - 30 = -10 and would heal the defender; the floor lifts it
    // to the minimum. It is applied before the rate, so a rate of 0 still brings the damage to 0.
    if (value < minimum) value = minimum;
    value = value * HumanUtil::getStrongRate(attacker->getEquipment(), defender->getEquipment());
    if (bonus) value = value * bonusFactor;
    const float result = value * soldierRatio(attacker, defender);
    return static_cast<int>(result);
}

bool isExcluded(const std::vector<int>* exclude, int groupID) {
    // No list means that nothing is excluded.
    if (exclude == nullptr) return false;
    return std::find(exclude->begin(), exclude->end(), groupID) != exclude->end();
}

}  // namespace

// Walks all persons on each call; for several castles getCountsByCastleIDs needs a single walk.
int HumanUtil::getCountByCastleID(DatabasePipe* pipe, int castleID) {
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    int count = 0;
    forEachHuman(pipe->getHumanDatabase(), [&](Human* human) {
        if (human->getCastleID() == castleID && isActiveOfficer(human, nations)) ++count;
    });
    return count;
}

std::vector<int> HumanUtil::getCountsByCastleIDs(DatabasePipe* pipe,
                                                 const std::vector<int>& castleIDs) {
    std::vector<int> counts(castleIDs.size(), 0);
    // (castle ID, place in the list), sorted for a search per person; a castle
    // listed twice is counted in each place.
    std::vector<std::pair<int, std::size_t>> places;
    places.reserve(castleIDs.size());
    for (std::size_t i = 0; i < castleIDs.size(); ++i)
        places.emplace_back(castleIDs[i], i);
    // Pairs sort by castle ID and then by place: the list 7, 3, 7 becomes (3, 1), (7, 0), (7, 2),
    // so a person in castle 7 raises counts[0] and counts[2].
    std::sort(places.begin(), places.end());
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    forEachHuman(pipe->getHumanDatabase(), [&](Human* human) {
        const int castleID = human->getCastleID();
        auto at = std::lower_bound(
            places.begin(), places.end(), castleID,
            [](const std::pair<int, std::size_t>& place, int id) { return place.first < id; });
        // The officer test comes last because it may walk the nations; persons outside the listed
        // castles are dropped before it.
        if (at == places.end() || at->first != castleID || !isActiveOfficer(human, nations)) return;
        for (; at != places.end() && at->first == castleID; ++at)
            ++counts[at->second];
    });
    return counts;
}

void HumanUtil::createListFromCastleID(DatabasePipe* pipe, std::vector<Human*>* out, int castleID,
                                       bool all) {
    out->clear();
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    forEachHuman(pipe->getHumanDatabase(), [&](Human* human) {
        if (human->getCastleID() != castleID) return;
        // With all set, children, disabled and masterless persons of the castle are listed too.
        if (all || isActiveOfficer(human, nations)) out->push_back(human);
    });
}

void HumanUtil::createListFromNationID(DatabasePipe* pipe, std::vector<Human*>* out, int nationID,
                                       bool all) {
    out->clear();
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    forEachHuman(pipe->getHumanDatabase(), [&](Human* human) {
        if (human->getMasterID() != nationID) return;
        // Without all, nation 0 gives an empty list, since an active officer must have a master;
        // with all, it gives everyone who has none.
        if (all || isActiveOfficer(human, nations)) out->push_back(human);
    });
}

void HumanUtil::createListByNationIDAndCastleID(DatabasePipe* pipe, std::vector<Human*>* out,
                                                int nationID, int castleID, bool notWorked) {
    out->clear();
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    forEachHuman(pipe->getHumanDatabase(), [&](Human* human) {
        // The tests match those of an active officer except that a master is not demanded, so
        // nation 0 lists the masterless persons of the castle.
        if (!human->isEnableHuman() || human->getMasterID() != nationID) return;
        if (human->getCastleID() != castleID) return;
        if (!nations->isHead(human->getHumanID()) && !isOlderThan15(human)) return;
        if (notWorked && human->getWork()) return;
        out->push_back(human);
    });
}

// Heads get no exception here: a head of 15 or younger is missing from this list but present in
// that of createListFromNationID.
void HumanUtil::createListByNationID(DatabasePipe* pipe, std::vector<Human*>* out, int nationID) {
    out->clear();
    forEachHuman(pipe->getHumanDatabase(), [&](Human* human) {
        if (human->getMasterID() == nationID && human->isEnableHuman() && isOlderThan15(human))
            out->push_back(human);
    });
}

void HumanUtil::createRouninnListByCastleID(DatabasePipe* pipe, std::vector<Human*>* out,
                                            int /*nationID*/, int castleID) {
    // Appends without clearing, unlike the lists above, so the caller must pass an empty vector to
    // get this castle's persons alone.
    forEachHuman(pipe->getHumanDatabase(), [&](Human* human) {
        if (human->getCastleID() == castleID && human->getMasterID() == 0 &&
            human->isEnableHuman() && isOlderThan15(human))
            out->push_back(human);
    });
}

void HumanUtil::createHumanListByNeighborhoodCastleId(HumanDatabase* humans,
                                                      Nation::NationDatabase* nations,
                                                      CastlePathway::CastlePathwayDatabase* roads,
                                                      std::vector<Human*>* out, int nationID,
                                                      int castleID) {
    out->clear();
    std::vector<int> neighbours;
    roads->createNeighboringCastleIDList(&neighbours, castleID);
    forEachHuman(humans, [&](Human* human) {
        if (std::find(neighbours.begin(), neighbours.end(), human->getCastleID()) ==
            neighbours.end())
            return;
        const int master = human->getMasterID();
        if (master == 0 || master == nationID || !human->isEnableHuman()) return;
        // The parent is asked as well, so that neither a head nor a head's child is listed.
        if (nations->isHead(human->getHumanID()) || nations->isHead(human->getParentID())) return;
        if (static_cast<int>(human->getType()) == kTypeExempt || !isOlderThan15(human)) return;
        out->push_back(human);
    });
}

void HumanUtil::createShinkouHuman(DatabasePipe* pipe, std::vector<Human*>* out, int nationID,
                                   int castleID) {
    // 0 is the target of persons without an order, so without this test they would all match. The
    // list is appended to, and age is not asked.
    if (castleID == 0) return;
    forEachHuman(pipe->getHumanDatabase(), [&](Human* human) {
        if (human->isEnableHuman() && human->getMasterID() == nationID &&
            human->getToCastleID() == castleID)
            out->push_back(human);
    });
}

int HumanUtil::getKarouCount(DatabasePipe* pipe, int nationID) {
    return countPost(pipe, nationID, HumanPost::Karou);
}

int HumanUtil::getGunshiCount(DatabasePipe* pipe, int nationID) {
    return countPost(pipe, nationID, HumanPost::Gunshi);
}

int HumanUtil::getOfficialPayTotal(DatabasePipe* pipe, int nationID) {
    // The enabled servants of the nation who are neither a head nor a head's
    // child, whatever their age: the yearly payment asks no age either, and
    // the computer's recruiting budget is its income less this total. The
    // person's type is not asked here.
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    // Summed in 64 bits and clamped once at the end, so many large pays cannot wrap the int
    // result.
    std::int64_t total = 0;
    forEachHuman(pipe->getHumanDatabase(), [&](Human* human) {
        if (human->getMasterID() != nationID || !human->isEnableHuman()) return;
        if (nations->isHead(human->getHumanID()) || nations->isHead(human->getParentID())) return;
        total += human->getOfficialPay();
    });
    return Rules::clampSum(total);
}

// True when a goes before b, as a sort expects; two equal persons give false both ways. Kinds rise
// and soldiers fall within a kind: (0, 300), (1, 900), (1, 500).
bool HumanUtil::compareEquipAndMilitaryPower(Human* a, Human* b) {
    const int ea = static_cast<int>(a->getEquipment());
    const int eb = static_cast<int>(b->getEquipment());
    if (ea != eb) return ea < eb;
    return a->getMilitaryPower() > b->getMilitaryPower();
}

bool HumanUtil::compareMilitaryPower(Human* a, Human* b) {
    if (a->getMilitaryPower() != b->getMilitaryPower())
        return a->getMilitaryPower() > b->getMilitaryPower();
    // Ties are settled by getPower, whereas comparePower ranks by getNowPower.
    return a->getPower() > b->getPower();
}

bool HumanUtil::comparePower(Human* a, Human* b) {
    if (a->getNowPower() != b->getNowPower()) return a->getNowPower() > b->getNowPower();
    return a->getMilitaryPower() > b->getMilitaryPower();
}

// This order and the next two have no second key, so persons of equal value come out in whatever
// order the sort leaves them.
bool HumanUtil::compareGovernment(Human* a, Human* b) {
    return a->getNowGovernment() > b->getNowGovernment();
}

bool HumanUtil::compareDiplomacy(Human* a, Human* b) {
    return a->getNowDiplomacy() > b->getNowDiplomacy();
}

bool HumanUtil::compareIntellect(Human* a, Human* b) {
    return a->getNowIntellect() > b->getNowIntellect();
}

void HumanUtil::shuffleRouninn(PlayerAttribute* /*attribute*/, DatabasePipe* pipe) {
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    CastlePathway::CastlePathwayDatabase* roads = pipe->getCastlePathwayDatabase();
    const int castleCount = castles->getCount();
    for (int c = 0; c < castleCount; ++c) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned int>(c));
        if (castle == nullptr) continue;
        std::vector<Human*> rouninn;
        // The list is made anew when its castle's turn comes. A person who moves to a castle later
        // in the order is therefore listed again there, draws again and may travel on in the same
        // call; one who moves to an earlier castle is done.
        createRouninnListByCastleID(pipe, &rouninn, 0, castle->getCastleID());
        for (Human* human : rouninn) {
            // Every listed person draws, whether or not he can go anywhere,
            // so that the later draws of the month stay where they belong.
            if (Util::Utility::random(5) == 0) continue;
            std::vector<int> neighbours;
            roads->createNeighboringCastleIDList(&neighbours, castle->getCastleID());
            // random(0) returns 0 without drawing, so in a castle without roads a person uses up
            // just the one draw above.
            const int pick = Util::Utility::random(static_cast<int>(neighbours.size()));
            // A castle without roads keeps its persons.
            if (neighbours.empty()) continue;
            human->setCastleID(neighbours[static_cast<std::size_t>(pick)]);
        }
    }
}

void HumanUtil::repairHuman(HumanDatabase* humans) {
    forEachHuman(humans, [](Human* human) {
        if (!human->isUnhealthy()) return;
        // The draw is made for unhealthy persons alone, so their number shifts the later sequence.
        // Of the results 0, 1 and 2 the last two heal; on 0 the person stays as he is.
        if (Util::Utility::random(3) != 0) human->setState(HumanStatus::Normal);
    });
}

void HumanUtil::createRandomValueHuman(Human* human) {
    // A null person takes nothing from the sequence; otherwise exactly eleven draws are made.
    if (human == nullptr) return;
    // The draws come in this fixed order; every later draw depends on it.
    human->setPower(static_cast<unsigned char>(Util::Utility::random(100) + 1));
    human->setDiplomacy(static_cast<unsigned char>(Util::Utility::random(100) + 1));
    human->setIntellect(static_cast<unsigned char>(Util::Utility::random(100) + 1));
    human->setGovernment(static_cast<unsigned char>(Util::Utility::random(100) + 1));
    human->setPopularity(static_cast<unsigned char>(Util::Utility::random(100) + 1));
    // 500, 600, 700 or 800 soldiers.
    human->setMilitaryPower(Util::Utility::random(4) * 100 + 500);
    // 5000 to 8000 in steps of 1000. Starting from 5000, the twentieth normal attack at 250 leaves
    // 0 and strikes at half strength.
    human->setFightingSpirit(Util::Utility::random(4) * 1000 + 5000);
    // 0 to 5, which are the six kinds that the table in getStrongRate covers.
    human->setEquipment(static_cast<Equip>(Util::Utility::random(6)));
    human->setEquipmentLevel(static_cast<unsigned char>(Util::Utility::random(10) + 1));
    // 70 to 89, since random(20) ends at 19; the pay below runs from 7 to 10 in the same way.
    human->setAllegiance(static_cast<unsigned char>(Util::Utility::random(20) + 70));
    human->setOfficialPay(Util::Utility::random(4) + 7);
    human->setState(HumanStatus::Inactive);
    // The zero value is the type that createVirtualHumans looks for when it copies names, so
    // persons made here can lend theirs later.
    human->setType(HumanType{});
    human->setPost(HumanPost::None);
    human->setAIType(AIType{});
}

void HumanUtil::executeComingOfAge(DatabasePipe* pipe, const NewComerCallback& onNewComer) {
    HumanDatabase* humans = pipe->getHumanDatabase();
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    const int count = humans->getCount();
    for (int i = 0; i < count; ++i) {
        Human* human = humans->getHuman(i);
        if (human == nullptr || static_cast<int>(human->getType()) == kTypeExempt) continue;
        // The age must match exactly, so a person missed at 16 is not picked up at 17. One who
        // stays masterless is reported again if this runs twice while he is 16.
        if (!human->isEnableHuman() || !human->isRouninn() || human->getAge() != kComingOfAge)
            continue;
        Castle::Castle* home = castles->getCastleByID(human->getCastleID());
        if (home == nullptr) continue;
        const int nationID = home->getNationID();
        // Where the castle's nation has no head, the person neither joins nor is reported.
        if (Nation::NationUtil::getHeadHuman(pipe, nationID) == nullptr) continue;
        Nation::Nation* nation = nations->getNationByID(nationID);

        // The parent may head any nation; the child joins the one that owns the castle he lives
        // in, not necessarily the parent's.
        if (nations->isHead(human->getParentID())) {
            std::vector<Castle::Castle*> area;
            castles->createCastlesByNationID(&area, nationID);
            Castle::Castle* joined = nullptr;
            for (Castle::Castle* castle : area) {
                // Counted afresh for each person, so those who joined earlier in this walk fill
                // places too. A castle with 7 officers accepts one more; one with 8 is passed over
                // for the next in the list.
                if (getCountByCastleID(pipe, castle->getCastleID()) < kCastleOfficerLimit) {
                    joined = castle;
                    break;
                }
            }
            if (joined != nullptr) {
                // Master and castle are set before the callback, so the listener sees the person
                // in his new place.
                human->setMasterID(nationID);
                human->setCastleID(joined->getCastleID());
                onNewComer(NewComerPlace::JoinedNation, nation, joined, human);
                continue;
            }
        }
        // Also reached by a head's child when the nation's castles are full: he stays masterless
        // in his home castle and is reported that way.
        onNewComer(NewComerPlace::Masterless, nation, home, human);
    }
}

void HumanUtil::createVirtualHumans(DatabasePipe* pipe, int year,
                                    const NewComerCallback& onNewComer) {
    HumanDatabase* humans = pipe->getHumanDatabase();
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    Nation::NationDatabase* nations = pipe->getNationDatabase();

    // The names are copied from persons of type 0; without one the draws
    // below could never end.
    bool hasNameSource = false;
    for (int i = 0; i < humans->getCount() && !hasNameSource; ++i) {
        Human* human = humans->getHuman(i);
        hasNameSource = human != nullptr && static_cast<int>(human->getType()) == 0;
    }
    if (!hasNameSource) return;

    // Draws until it hits a person of type 0, so the number of draws per name depends on who is in
    // the database and in what order. It ends because such a person was found above.
    auto drawNameSource = [&](int n) {
        for (;;) {
            Human* source = humans->getHuman(Util::Utility::random(n));
            if (source != nullptr && static_cast<int>(source->getType()) == 0) return source;
        }
    };

    for (int k = 0; k < kVirtualHumansPerYear; ++k) {
        // Read again in each round, before the new person is added: he cannot lend a name to
        // himself, but the persons of earlier rounds can lend theirs.
        const int n = humans->getCount();
        auto* human = new Human();
        human->setHumanID(humans->getMaxID() + 1);
        // Family name and first name come from separate draws and may stem from two different
        // persons.
        human->setFamilyName(drawNameSource(n)->getFamilyName());
        human->setFirstName(drawNameSource(n)->getFirstName());
        // Born sixteen years ahead: the invented persons stay children.
        const short born = static_cast<short>(year + 16);
        human->setBorn(born);
        // For the year 1560 the birth is 1576 and the death falls in 1626 to 1630.
        human->setDeath(static_cast<short>(born + 50 + Util::Utility::random(5)));
        Castle::Castle* castle = castles->getCastle(
            static_cast<unsigned int>(Util::Utility::random(castles->getCount())));
        human->setCastleID(castle != nullptr ? castle->getCastleID() : 0);
        // The value draws follow those for names, death and castle; moving this call would change
        // every person made after it.
        createRandomValueHuman(human);
        // Added before the next round asks for the highest ID, which keeps the IDs of the five
        // apart.
        humans->add(human);

        if (castle == nullptr) continue;
        // By now the person is in the database; a castle without a ruling head merely means that
        // no one is told.
        if (Nation::NationUtil::getHeadHuman(pipe, castle->getNationID()) == nullptr) continue;
        onNewComer(NewComerPlace::Masterless, nations->getNationByID(castle->getNationID()), castle,
                   human);
    }
}

void HumanUtil::executeAging(PlayerAttribute* /*attribute*/, DatabasePipe* /*pipe*/,
                             const HumanLogCallback& /*onDeath*/,
                             const HumanLogCallback& /*onSickness*/,
                             const NextHeadLogCallback& /*onNextHead*/) {
    // Persons do not die, fall ill or get succeeded of age: the yearly update
    // only moves the year on.
}

int HumanUtil::getDamage(Human* attacker, Human* defender, bool bonus) {
    if (attacker == nullptr || defender == nullptr) return 0;
    return damageOf(attacker, defender, bonus, 3.0f, 30.0f, 1.12f);
}

int HumanUtil::executeDamage(Human* attacker, Human* defender, bool bonus) {
    if (attacker == nullptr || defender == nullptr) return 0;
    // Worked out before anything is written, so the soldier ratio uses the numbers from before the
    // blow.
    int damage = getDamage(attacker, defender, bonus);
    // The test below looks at what remains after paying: an attacker with exactly 250 spirit is
    // left with 0 and already strikes at half strength.
    const int spirit = attacker->getFightingSpirit() - getUseFightingSpirit(ATTACK_NORMAL);
    // An exhausted attacker strikes at half strength.
    if (spirit <= 0) damage = damage / 2;
    defender->setMilitaryPower(std::max(0, defender->getMilitaryPower() - damage));
    attacker->setFightingSpirit(spirit);
    // The whole blow is returned, even when the defender had fewer soldiers left to lose.
    return damage;
}

int HumanUtil::getAssultDamage(Human* attacker, Human* defender, bool bonus) {
    if (attacker == nullptr || defender == nullptr) return 0;
    // The formula of getDamage with twice the multiplier and a higher floor and bonus: strengths
    // 100 and 72 give 26 x 6 = 156, then with the bonus and a soldier ratio of 2 int(358.8) = 358.
    return damageOf(attacker, defender, bonus, 6.0f, 100.0f, 1.15f);
}

int HumanUtil::executeAssultDamage(Human* attacker, Human* defender, bool bonus) {
    if (attacker == nullptr || defender == nullptr) return 0;
    // Kept as a float so that the attacker's own loss is taken from the unrounded half: 101 halves
    // to 50.5, which deals 50 and costs int(16.16) = 16.
    float damage = static_cast<float>(getAssultDamage(attacker, defender, bonus));
    const int spirit = attacker->getFightingSpirit() - getUseFightingSpirit(ATTACK_ASSAULT);
    if (spirit <= 0) damage = damage / 2.0f;
    const int dealt = static_cast<int>(damage);
    defender->setMilitaryPower(std::max(0, defender->getMilitaryPower() - dealt));
    // Besides soldiers an assault takes 25 spirit from the defender, which a normal attack does
    // not.
    defender->setFightingSpirit(std::max(0, defender->getFightingSpirit() - 25));
    // The assault costs the attacker about a third of what it deals; pushed
    // below nothing he keeps ten soldiers, left with exactly none he stays
    // at 0.
    int left = attacker->getMilitaryPower() - static_cast<int>(damage * 0.32f);
    // With 210 dealt the cost is int(67.2) = 67: an attacker with 50 soldiers would fall to -17
    // and gets 10, while one with 67 ends at 0.
    if (left < 0) left = 10;
    attacker->setMilitaryPower(left);
    attacker->setFightingSpirit(spirit);
    return dealt;
}

int HumanUtil::getUseFightingSpirit(AttackType type) {
    switch (type) {
        case ATTACK_NORMAL:
            return 250;
        case ATTACK_ASSAULT:
            return 100;
        case ATTACK_CASTLE_ASSAULT:
            return 80;
        case ATTACK_SIEGE:
            // The same 20 stands in CastleUtil as kSiegeSpiritCost, where it decides whether a
            // siege is halved; the two should change together.
            return 20;
    }
    // Reached for a value outside the four attack types, which then costs nothing.
    return 0;
}

int HumanUtil::useFightingSpirit(Human* human, AttackType type) {
    if (human == nullptr) return 0;
    // Stops at 0, unlike the two execute methods above, which pass on a negative remainder; with
    // 60 spirit left a castle assault at 80 gives 0.
    const int spirit = std::max(0, human->getFightingSpirit() - getUseFightingSpirit(type));
    human->setFightingSpirit(spirit);
    return spirit;
}

float HumanUtil::getStrongRate(Equip attacker, Equip defender) {
    // Rows: the attacker's equipment kind; columns: the defender's.
    static constexpr float kRate[6][6] = {
        {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.3f}, {1.0f, 1.0f, 1.3f, 1.0f, 1.0f, 1.3f},
        {1.1f, 1.0f, 1.0f, 1.5f, 1.0f, 1.0f}, {1.1f, 1.3f, 1.0f, 1.0f, 1.0f, 1.0f},
        {1.1f, 1.3f, 1.3f, 1.0f, 1.5f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 1.0f},
    };
    // Equipment comes from the scenario and save files: a kind outside the
    // table rates 0 instead of reading past it.
    const int row = static_cast<int>(attacker);
    const int column = static_cast<int>(defender);
    if (row < 0 || row > 5 || column < 0 || column > 5) return 0.0f;
    // The table is not symmetric: kind 5 attacking kind 4 rates 2.0, while kind 4 attacking kind 5
    // rates 1.0.
    return kRate[row][column];
}

int HumanUtil::choiceGroupFromNearCastle(DatabasePipe* pipe, std::vector<HumanGroup>* groups,
                                         GroupPolicy policy, Castle::Castle* castle,
                                         std::vector<int>* exclude) {
    if (groups == nullptr || castle == nullptr) return 0;
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    CastlePathway::CastlePathwayDatabase* roads = pipe->getCastlePathwayDatabase();
    const int target = castle->getCastleID();
    // The result is a place in the vector, not a group ID. It stays 0 when no group fits or every
    // fitting total is 999 or more, so 0 alone does not prove that the first group was chosen.
    int best = kUnreachable;
    int result = 0;
    for (std::size_t i = 0; i < groups->size(); ++i) {
        const HumanGroup& group = (*groups)[i];
        if (group.policy != policy || isExcluded(exclude, group.groupID)) continue;
        int total = 0;
        for (Human* member : group.members) {
            // Members already in the target castle add nothing, and neither do null ones, so a
            // group that is empty or wholly there totals 0 and beats the farther ones.
            if (member == nullptr || member->getCastleID() == target) continue;
            // Every search builds the road cache for its own start castle's
            // nation.
            roads->clearCache();
            // The costs are summed over the members, not averaged: three members at 10 each total
            // 30 and lose to a single member at 20.
            total += roads->generateCost(castles, member->getCastleID(), target);
        }
        // The first of equal totals wins.
        if (total < best) {
            best = total;
            result = static_cast<int>(i);
        }
    }
    return result;
}

int HumanUtil::choiceGroup(DatabasePipe* /*pipe*/, std::vector<HumanGroup>* groups,
                           GroupPolicy policy, std::vector<int>* exclude) {
    if (groups == nullptr) return 0;
    int result = 0;
    for (std::size_t i = 0; i < groups->size(); ++i) {
        const HumanGroup& group = (*groups)[i];
        // The loop does not stop at a match, so the last fitting group wins: if places 0 and 2
        // fit, the result is 2. As above, 0 is also the answer when none fits.
        if (group.policy == policy && !isExcluded(exclude, group.groupID))
            result = static_cast<int>(i);
    }
    return result;
}

}  // namespace Zandrel::Vantora::Human
