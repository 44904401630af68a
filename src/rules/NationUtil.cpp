/*
 * Runs the economy and succession of nations: points, money and food are added, stipends paid, a
 * new head chosen, neighbours listed and a rank read from the castle count. The functions keep no
 * state of their own; they read and change the persons, nations, castles and provinces held in the
 * databases. addMoney gets its sum from getMoney, which joins the castle and mine totals. The
 * player's nation, the one getSelectNation names, has its points, mines and food passed through
 * the difficulty. The caller sets the order of the steps, and it matters: paymentOfficialpay tests
 * stipends against the treasury as it stands at that moment.
 */
#include "rules/NationUtil.h"

#include <unordered_map>

#include <algorithm>
#include <cstdint>
#include <string>

#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/CastleUtil.h"
#include "rules/Difficulty.h"
#include "rules/Sums.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathway.h"
#include "world/CastlePathwayDatabase.h"
#include "world/Country.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::Nation {

namespace {

// Ceiling of one nation's treasury, shared by addCastleMoney, paymentOfficialpay and addMoney.
constexpr int kMaxMoney = 99999;
constexpr int kMaxPoint = 999;
// Ceiling of the food in a single castle, not of a nation's total.
constexpr int kMaxFood = 999;
// Money a castle brings its owner every month.
constexpr float kCastleMoneyPerMonth = 7.0f;
// Persons of this type never draw a stipend nor succeed in the second pass.
constexpr int kTypeExempt = 1;

Difficulty::DifficultyState economyDifficulty(PlayerAttribute* attribute) {
    // The economy follows the save header's difficulty, not the one chosen
    // for the commands.
    return attribute->getSaveDataHeader()->getDifficulty();
}

// Makes `successor` the head of the nation that `outgoing` leads. With a new
// family name the nation is renamed to `newName`.
void installHead(NationDatabase* nations, Human::Human* outgoing, Human::Human* successor,
                 const std::string& newName) {
    // The nation is found through its present head, so this lookup must come before setHeadID.
    // When the outgoing person leads no nation, nothing is changed.
    Nation* nation = nations->getNationByHeadID(outgoing->getHumanID());
    if (nation == nullptr) return;
    nation->setHeadID(successor->getHumanID());
    // A successor of the same family leaves the nation's current name alone, whichever name the
    // caller prepared.
    if (successor->getFamilyName() != outgoing->getFamilyName()) nation->setName(newName);
}

}  // namespace

// Picks at random among the children of heads and, only if there are none, among the other
// servants. The choice is written to the nation at once. Null comes back for an unknown headID or
// when nobody qualifies; the nation then keeps its old head ID, so the caller has to handle that
// case.
Human::Human* NationUtil::nextHead(DatabasePipe* pipe, int headID) {
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    NationDatabase* nations = pipe->getNationDatabase();
    Human::Human* outgoing = humans->getHumanByID(headID);
    if (outgoing == nullptr) return nullptr;

    // The nation is taken from the outgoing head's own master, so the caller must not clear
    // masterID, nor replace the nation's head ID, before this call.
    const int nationID = outgoing->getMasterID();
    const int count = humans->getCount();

    // First pass: the children of nation heads who serve the same nation. The
    // outgoing head himself is left out even when his own father heads a
    // nation, or he would succeed himself and leave the nation a dead head.
    std::vector<Human::Human*> candidates;
    for (int i = 0; i < count; ++i) {
        Human::Human* human = humans->getHuman(i);
        if (human == nullptr || human == outgoing) continue;
        if (!human->isEnableHuman() || human->getMasterID() != nationID) continue;
        // The parent may head any nation, not just this one. The outgoing head's own children pass
        // because the nation still names him as head during this walk; installing the successor
        // earlier would shut them out.
        if (!nations->isHead(human->getParentID())) continue;
        candidates.push_back(human);
    }
    if (!candidates.empty()) {
        // The draw serves as an index, which is why the empty list is ruled out first.
        const int pick = Util::Utility::random(static_cast<int>(candidates.size()));
        Human::Human* successor = candidates[static_cast<std::size_t>(pick)];
        // The local string keeps the pointer given to format valid until the call is over.
        const std::string familyName = successor->getFamilyName();
        installHead(nations, outgoing, successor,
                    Util::Utility::format(Lib::LangUtil::getString("NationNameTemplate"),
                                          familyName.c_str()));
        return successor;
    }

    // Second pass: any other servant of the nation; the nation then takes the
    // bare family name of its new head.
    for (int i = 0; i < count; ++i) {
        // The list is still empty here, since a filled one has already led to a return, so it is
        // reused without clearing.
        Human::Human* human = humans->getHuman(i);
        if (human == nullptr || human == outgoing) continue;
        if (!human->isEnableHuman() || human->getMasterID() != nationID) continue;
        if (static_cast<int>(human->getType()) == kTypeExempt) continue;
        candidates.push_back(human);
    }
    if (candidates.empty()) return nullptr;
    const int pick = Util::Utility::random(static_cast<int>(candidates.size()));
    Human::Human* successor = candidates[static_cast<std::size_t>(pick)];
    installHead(nations, outgoing, successor, successor->getFamilyName());
    return successor;
}

// Goes from nation to head ID to person. An unknown nation gives null, and so can a head ID that
// matches nobody, a case addPoint tests for too.
Human::Human* NationUtil::getHeadHuman(DatabasePipe* pipe, int nationID) {
    Nation* nation = pipe->getNationDatabase()->getNationByID(nationID);
    if (nation == nullptr) return nullptr;
    return pipe->getHumanDatabase()->getHumanByID(nation->getHeadID());
}

// Adds to each nation's points from its head's government, its fame and its number of persons.
void NationUtil::addPoint(PlayerAttribute* attribute, DatabasePipe* pipe) {
    NationDatabase* nations = pipe->getNationDatabase();
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    const int count = nations->getCount();
    for (int i = 0; i < count; ++i) {
        Nation* nation = nations->getNation(static_cast<unsigned int>(i));
        if (nation == nullptr) continue;
        Human::Human* head = humans->getHumanByID(nation->getHeadID());
        // A nation whose head is missing earns nothing this month.
        if (head == nullptr) continue;
        const int persons = humans->getCountByNationID(nation->getNationID());
        // The divisions drop fractions. Government 75, fame 60 and 20 persons give (7 + 1) + 6 + 5
        // = 19. Fame below 10 still counts as 1, and persons add nothing below 4 and no more than
        // 10 from 40 upwards.
        int gain = (static_cast<int>(head->getNowGovernment()) / 10 + 1) +
                   std::max(1, static_cast<int>(nation->getFame()) / 10) +
                   std::min(10, persons / 4);
        if (nation->getNationID() == attribute->getSelectNation()) {
            gain = Difficulty::Difficulty::getAddPointValue(economyDifficulty(attribute),
                                                            static_cast<float>(gain));
        }
        // Widening to 64 bits before adding keeps the sum from overflowing ahead of the clamp: 990
        // points and a gain of 19 end at 999.
        nation->setPoint(Rules::clampSum(std::int64_t{nation->getPoint()} + gain, kMaxPoint));
    }
}

// Smaller stipend first. The comparison must stay strict, as std::sort requires; persons with
// equal stipends come in no fixed order.
bool NationUtil::comparePayment(Human::Human* a, Human::Human* b) {
    return a->getOfficialPay() < b->getOfficialPay();
}

void NationUtil::addCastleMoney(DatabasePipe* pipe) {
    NationDatabase* nations = pipe->getNationDatabase();
    const int count = nations->getCount();
    for (int i = 0; i < count; ++i) {
        Nation* nation = nations->getNation(static_cast<unsigned int>(i));
        if (nation == nullptr) continue;
        std::vector<Castle::Castle*> area;
        Castle::CastleUtil::getAreaByNationID(nation->getNationID(), &area,
                                              pipe->getCastleDatabase());
        const float castles = static_cast<float>(area.size());
        // Reckoned in float and cut to an int, then held to the ceiling: 99990 with 3 castles
        // makes 100011, stored as 99999.
        int money = static_cast<int>(static_cast<float>(nation->getMoney()) +
                                     kCastleMoneyPerMonth * castles);
        if (money > kMaxMoney) money = kMaxMoney;
        nation->setMoney(money);
    }
}

// Pays servants from the smallest stipend up, so a short treasury reaches as many as it can. With
// 100 in hand and stipends of 30, 40 and 50, the first two leave 30; the third goes unpaid and
// costs that person allegiance instead.
void NationUtil::paymentOfficialpay(DatabasePipe* pipe) {
    NationDatabase* nations = pipe->getNationDatabase();
    Human::HumanDatabase* humans = pipe->getHumanDatabase();

    std::vector<Human::Human*> sorted;
    const int humanCount = humans->getCount();
    sorted.reserve(static_cast<std::size_t>(humanCount));
    for (int i = 0; i < humanCount; ++i) {
        Human::Human* human = humans->getHuman(i);
        if (human != nullptr) sorted.push_back(human);
    }
    // One sort serves all nations, because the loop below changes treasuries and allegiance but no
    // stipend.
    std::sort(sorted.begin(), sorted.end(), comparePayment);

    const int nationCount = nations->getCount();
    for (int n = 0; n < nationCount; ++n) {
        Nation* nation = nations->getNation(static_cast<unsigned int>(n));
        if (nation == nullptr) continue;
        const int nationID = nation->getNationID();
        for (Human::Human* human : sorted) {
            if (human->getMasterID() != nationID || !human->isEnableHuman()) continue;
            // Heads and the children of any nation's head cost nothing and lose no allegiance
            // here.
            if (nations->isHead(human->getHumanID()) || nations->isHead(human->getParentID()))
                continue;
            if (static_cast<int>(human->getType()) == kTypeExempt) continue;
            // Equal money and stipend count as too little.
            if (nation->getMoney() > human->getOfficialPay()) {
                // A negative stipend from a file must not lift the treasury
                // past its limit.
                nation->setMoney(Rules::clampSum(
                    std::int64_t{nation->getMoney()} - human->getOfficialPay(), kMaxMoney));
            } else if (human->getAllegiance() > 14) {
                // The test above keeps the unsigned value from wrapping: 15 drops to 0, while 14
                // or less stays as it is.
                human->setAllegiance(static_cast<unsigned char>(human->getAllegiance() - 15));
            }
        }
    }
}

// Sums in 64 bits and narrows only at the end, so many castles cannot overflow the total on the
// way.
int NationUtil::getIncomeCastleTotal(PlayerAttribute* attribute, Castle::CastleDatabase* castles,
                                     NationDatabase* /*nations*/, int nationID) {
    std::int64_t total = 0;
    const int count = castles->getCount();
    for (int i = 0; i < count; ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        if (castle == nullptr || castle->getNationID() != nationID) continue;
        total += Castle::CastleUtil::getIncomeCastle(attribute, castle);
    }
    return Rules::clampSum(total);
}

int NationUtil::getIncomeMineTotal(PlayerAttribute* attribute, DatabasePipe* pipe, int nationID) {
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    Country::CountryDatabase* countries = pipe->getCountryDatabase();
    const bool player = nationID == attribute->getSelectNation();
    std::int64_t total = 0;
    const int count = castles->getCount();
    for (int i = 0; i < count; ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        if (castle == nullptr || castle->getNationID() != nationID) continue;
        // A province counts once for every castle the nation holds in it.
        Country::Country* country = countries->getCountryByID(castle->getCountryID());
        if (country == nullptr) continue;
        // The fraction is dropped for each castle, before the difficulty is applied: a mine of 60
        // gives 13, and two castles in that province give 26, not 13.2 twice.
        int term = static_cast<int>(static_cast<float>(country->getMine()) * 0.22f);
        if (player) {
            term = Difficulty::Difficulty::getAddMoneyValue(economyDifficulty(attribute),
                                                            static_cast<float>(term));
        }
        total += term;
    }
    return Rules::clampSum(total);
}

// Only computes, so it can also serve as a forecast; addMoney does the crediting. The first term
// is widened so that two large totals add without overflow.
int NationUtil::getMoney(PlayerAttribute* attribute, DatabasePipe* pipe, int nationID) {
    return Rules::clampSum(std::int64_t{getIncomeCastleTotal(attribute, pipe->getCastleDatabase(),
                                                             pipe->getNationDatabase(), nationID)} +
                           getIncomeMineTotal(attribute, pipe, nationID));
}

void NationUtil::addMoney(PlayerAttribute* attribute, DatabasePipe* pipe) {
    NationDatabase* nations = pipe->getNationDatabase();
    const int nationCount = nations->getCount();
    for (int i = 0; i < nationCount; ++i) {
        Nation* nation = nations->getNation(static_cast<unsigned int>(i));
        if (nation == nullptr) continue;
        nation->setMoney(Rules::clampSum(
            std::int64_t{nation->getMoney()} + getMoney(attribute, pipe, nation->getNationID()),
            kMaxMoney));
    }

    // The mines run down only after every nation has been paid: one draw per
    // working mine, and one chance in twenty that it loses a point.
    Country::CountryDatabase* countries = pipe->getCountryDatabase();
    const int countryCount = countries->getCount();
    for (int i = 0; i < countryCount; ++i) {
        Country::Country* country = countries->getCountry(static_cast<unsigned int>(i));
        // An exhausted mine is skipped before the draw: it uses up no random number, and its 0
        // cannot wrap round to 255.
        if (country == nullptr || country->getMine() == 0) continue;
        if (Util::Utility::random(20) == 0)
            country->setMine(static_cast<unsigned char>(country->getMine() - 1));
    }
}

// Food goes to the castle that grew it, not to its nation. Farms of 50 yield 5, the half being
// dropped before any difficulty is applied.
void NationUtil::addFood(PlayerAttribute* attribute, Castle::CastleDatabase* castles) {
    const int count = castles->getCount();
    for (int i = 0; i < count; ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        if (castle == nullptr) continue;
        // The harvest alone is reckoned in double precision.
        int gain = static_cast<int>(static_cast<double>(castle->getFarms()) * 0.11);
        if (castle->getNationID() == attribute->getSelectNation()) {
            gain = Difficulty::Difficulty::getAddFoodValue(economyDifficulty(attribute),
                                                           static_cast<float>(gain));
        }
        castle->setFood(Rules::clampSum(std::int64_t{castle->getFood()} + gain, kMaxFood));
    }
}

// Clears the list, then walks the roads and collects the owner at the other end of those touching
// the nation. Owners appear in the order their roads are met.
void NationUtil::createListNeighborhoodNationID(DatabasePipe* pipe, std::vector<int>* out,
                                                int nationID) {
    out->clear();
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    CastlePathway::CastlePathwayDatabase* roads = pipe->getCastlePathwayDatabase();
    // The first castle of each ID, as getCastleByID finds it, in one pass.
    std::unordered_map<int, Castle::Castle*> byID;
    byID.reserve(static_cast<std::size_t>(castles->getCount()));
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        byID.emplace(castle->getCastleID(), castle);
    }
    auto castleByID = [&byID](int castleID) -> Castle::Castle* {
        const auto found = byID.find(castleID);
        return found == byID.end() ? nullptr : found->second;
    };
    const int count = roads->getCount();
    for (int i = 0; i < count; ++i) {
        CastlePathway::CastlePathway* road = roads->getCastlePathway(i);
        if (road == nullptr) continue;
        Castle::Castle* first = castleByID(road->getCastleID());
        Castle::Castle* second = castleByID(road->getCastleID2());
        // A road to a castle that does not exist joins nobody.
        if (first == nullptr || second == nullptr) continue;
        int neighbour = 0;
        // When both ends belong to the nation, this branch yields nationID itself, so the list can
        // contain the nation asked about.
        if (first->getNationID() == nationID) {
            neighbour = second->getNationID();
        } else if (second->getNationID() == nationID) {
            neighbour = first->getNationID();
        } else {
            continue;
        }
        // Several roads may lead to the same owner; the search keeps each ID in the list once.
        if (std::find(out->begin(), out->end(), neighbour) == out->end()) out->push_back(neighbour);
    }
}

// The thresholds are tested from the highest down, and the first one reached decides: 40 castles
// give 4, 39 give 3. A nation with fewer than 7 castles, even none, ranks 1.
NationRank NationUtil::getNationRank(DatabasePipe* pipe, int nationID) {
    std::vector<Castle::Castle*> area;
    Castle::CastleUtil::getAreaByNationID(nationID, &area, pipe->getCastleDatabase());
    const auto castles = area.size();
    if (castles >= 80) return 5;
    if (castles >= 40) return 4;
    if (castles >= 15) return 3;
    if (castles >= 7) return 2;
    return 1;
}

}  // namespace Zandrel::Vantora::Nation
