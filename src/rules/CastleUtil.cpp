/*
 * Works out castle income, builds lists of castles for a nation or a map command, and resolves the
 * assault and the siege of a castle by one person. The list builders append to the caller's
 * vector, so a reused vector has to be cleared first. In the fights a get method computes the
 * value and changes nothing, while its execute partner calls it and then writes the outcome to the
 * castle and, for an assault, to the attacker too.
 */
#include "rules/CastleUtil.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "rules/Difficulty.h"
#include "rules/Sums.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathwayDatabase.h"
#include "world/Country.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::Castle {

namespace {

// Castle options that weaken attacks on the castle.
constexpr int kOptionSiegeGuard = 1;
constexpr int kOptionAssaultGuard = 2;
constexpr float kOptionGuardFactor = 0.7f;
// The equipment kinds that change the castle assault and the siege.
constexpr int kEquipFirst = 0;
constexpr int kEquipLast = 5;
// What a siege costs in fighting spirit; a besieger below it takes half.
constexpr int kSiegeSpiritCost = 20;

}  // namespace

int CastleUtil::getIncomeCastle(PlayerAttribute* attribute, Castle* castle) {
    if (castle == nullptr) return 0;
    // Both parts are truncated before they are added: town 55 and approval 75 give 20 + 33 + 2 =
    // 55, where truncating the sum 20.9 + 33.75 + 2 once would give 56.
    const float town = static_cast<float>(castle->getTownValue()) * 0.38f;
    const float approval = static_cast<float>(castle->getApprovalRate()) * 0.45f;
    int income = static_cast<int>(town) + static_cast<int>(approval) + 2;
    // The attribute is read for each existing castle, also for one of another nation, so it must
    // not be null. At difficulty state 4 an income of 55 becomes int(38.5) = 38.
    if (castle->getNationID() == attribute->getSelectNation()) {
        income = Difficulty::Difficulty::getAddMoneyValue(
            attribute->getSaveDataHeader()->getDifficulty(), static_cast<float>(income));
    }
    return income;
}

void CastleUtil::createCastleListByNeighborhoodCastleID(DatabasePipe* pipe,
                                                        std::vector<Castle*>* out, int nationID,
                                                        int castleID) {
    std::vector<int> neighbours;
    pipe->getCastlePathwayDatabase()->createNeighboringCastleIDList(&neighbours, castleID);
    CastleDatabase* castles = pipe->getCastleDatabase();
    // Walking the castles and not the neighbour IDs gives database order, and adds a castle once
    // even if its ID were listed twice.
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        if (castle->getNationID() == nationID) continue;
        if (std::find(neighbours.begin(), neighbours.end(), castle->getCastleID()) !=
            neighbours.end())
            out->push_back(castle);
    }
}

void CastleUtil::createMoveEnableCastleList(DatabasePipe* pipe, std::vector<Castle*>* out,
                                            int nationID, int castleID) {
    CastleDatabase* castles = pipe->getCastleDatabase();
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        if (castle->getNationID() == nationID && castle->getCastleID() != castleID)
            out->push_back(castle);
    }
}

void CastleUtil::createShinnkouByCastleID(DatabasePipe* pipe, std::vector<Castle*>* out,
                                          int nationID) {
    // The targets are gathered as IDs first, so several persons sent to one castle yield it once:
    // orders 5, 3, 5 become 5, 3. A target of 0 means no order.
    std::vector<int> targets;
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* human = humans->getHuman(i);
        const int target = human->getToCastleID();
        if (human->getMasterID() != nationID || target == 0) continue;
        if (std::find(targets.begin(), targets.end(), target) == targets.end())
            targets.push_back(target);
    }
    for (int target : targets) {
        Castle* castle = pipe->getCastleDatabase()->getCastleByID(target);
        if (castle != nullptr && castle->getNationID() != nationID) out->push_back(castle);
    }
}

std::vector<int> CastleUtil::toCastleIDs(const std::vector<Castle*>& castles) {
    std::vector<int> ids;
    ids.reserve(castles.size());
    for (Castle* castle : castles)
        ids.push_back(castle->getCastleID());
    return ids;
}

void CastleUtil::getAreaByNationID(int nationID, std::vector<Castle*>* out,
                                   CastleDatabase* castles) {
    // Unlike the other list builders, this one accepts a null list or database and skips null
    // records.
    if (out == nullptr || castles == nullptr) return;
    const int count = castles->getCount();
    for (int i = 0; i < count; ++i) {
        Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        if (castle != nullptr && castle->getNationID() == nationID) out->push_back(castle);
    }
}

int CastleUtil::getSeaValue(int castleID, DatabasePipe* pipe) {
    Castle* castle = pipe->getCastleDatabase()->getCastleByID(castleID);
    if (castle == nullptr) return 0;
    Country::Country* country = pipe->getCountryDatabase()->getCountryByID(castle->getCountryID());
    if (country == nullptr) return 0;
    return country->getSea();
}

bool CastleUtil::isPossibleCastleAsult(Human::Human* human) {
    return human != nullptr && human->getMilitaryPower() > 400;
}

int CastleUtil::getCastleAssultValue(Human::Human* human, Castle* castle) {
    if (human == nullptr || castle == nullptr) return 0;
    const float ability =
        static_cast<float>(human->getNowPower()) + static_cast<float>(human->getNowIntellect());
    // Whole hundred-and-tens of soldiers only.
    const int troops = human->getMilitaryPower() / 110;
    // Example: power 80, intellect 60 and 1000 soldiers give 140 / 5 + 9 = 37. Kind 5 makes that
    // int(41.44) = 41 and kind 0 int(55.5) = 55; the kinds between leave it at 37. The guard
    // option would bring the 55.5 down to int(38.85) = 38, because truncation comes last.
    float value = ability / 5.0f + static_cast<float>(troops);
    const int equip = static_cast<int>(human->getEquipment());
    if (equip == kEquipLast) {
        value = value * 1.12f;
    } else if (equip == kEquipFirst) {
        value = value * 1.5f;
    }
    if (castle->getOption() == kOptionAssaultGuard) value = value * kOptionGuardFactor;
    return static_cast<int>(value);
}

int CastleUtil::executeCastleAssultValue(Human::Human* human, Castle* castle) {
    if (human == nullptr || castle == nullptr) return 0;
    const int value = getCastleAssultValue(human, castle);
    const int durability = std::max(0, castle->getDurability() - value);
    castle->setDurability(durability);
    // The loss follows from the durability left after the blow: a castle at 301 hit for 40 keeps
    // 261, which costs 156.6 soldiers, so 1000 become 843. A castle brought to 0 costs nothing.
    const float left =
        static_cast<float>(human->getMilitaryPower()) - 0.6f * static_cast<float>(durability);
    human->setMilitaryPower(std::max(10, static_cast<int>(left)));
    // The full value is returned, even when the castle had less durability than that.
    return value;
}

int CastleUtil::getSiegeValue(Human::Human* human, Castle* castle) {
    if (human == nullptr || castle == nullptr) return 0;
    const float ability =
        static_cast<float>(human->getNowPower()) + static_cast<float>(human->getNowIntellect());
    // The soldiers are divided as a float here, so part hundreds count: 140 / 10 + 1050 / 100 =
    // 24.5, truncated to 24. The bonus of kind 0 in the assault does not apply to a siege.
    float value = ability / 10.0f + static_cast<float>(human->getMilitaryPower()) / 100.0f;
    if (static_cast<int>(human->getEquipment()) == kEquipLast) value = value * 1.12f;
    if (castle->getOption() == kOptionSiegeGuard) value = value * kOptionGuardFactor;
    return static_cast<int>(value);
}

int CastleUtil::executeSiege(Human::Human* human, Castle* castle) {
    if (human == nullptr || castle == nullptr) return 0;
    int value = getSiegeValue(human, castle);
    // The spirit is compared with the cost but not reduced here. A value of 24 is halved to 12; 1
    // and 0 both end as 1.
    if (human->getFightingSpirit() < kSiegeSpiritCost) value = std::max(1, value / 2);
    // The subtraction is done in 64 bits, so it cannot wrap before the result is clamped.
    castle->setFood(Rules::clampSum(std::int64_t{castle->getFood()} - value,
                                    std::numeric_limits<int>::max(), 0));
    return value;
}

}  // namespace Zandrel::Vantora::Castle
