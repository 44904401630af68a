/*
 * Scores nations and castles for the computer player from the castle, person, relation and road
 * lists. A nation's score adds up a raw score per castle or officer and then turns the sum into an
 * average on a per-mille scale. getDiplomacyScore uses the same per-item scores to measure the
 * other nations and weighs treaty partners against the rest. The two list queries pick castles one
 * per pass, and the safety query ranks what getSafetyScore finds along the roads. Nothing is kept
 * between calls, so a result describes the world only as it stood when it was asked for.
 */
#include "turn/SituationAnalysis.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathway.h"
#include "world/CastlePathwayDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora::AI {

namespace {

// A castle's government total is at most about 500 (farms, town and
// approval up to 100 each, half of the two rates); the score is per mille
// of that per castle.
constexpr float kCastleGovernmentScale = 500.0f;
// An officer's soldier and spirit shares add up to at most 200 per cent.
constexpr float kOfficerMilitaryScale = 200.0f;
constexpr float kPerMille = 1000.0f;
// The soldier count that stands for 100 per cent, so 5000 soldiers give a share of 50.
constexpr float kMaxSoldiers = 10000.0f;
constexpr float kMaxSpirit = 9999.0f;
constexpr float kPercent = 100.0f;
// These two weights shape only soldierScore and spiritScore; the military total is built from the
// unweighted shares.
constexpr float kSoldierWeight = 10.0f;
constexpr float kSpiritWeight = 10.0f;
// The four abilities of an officer sum to at most 400.
constexpr float kAbilityScale = 400.0f;
// An average officer with all 400 ability points scores 1000 per mille times 2.5, which is 2500.
constexpr float kHumanResourceWeight = 2.5f;
// The diplomacy total: the mean relation and the alliance rate, each in per
// cent, on a per-mille scale, weighted three times.
constexpr double kDiplomacyScale = 200.0;
// With the mean relation and the alliance rate both at 100, the total is 200 / 200 * 1000 * 3 =
// 3000.
constexpr double kDiplomacyWeight = 3.0;
// Relation with no tie of any kind.
constexpr int kHostile = 1;
// Treaty states that count as no treaty.
constexpr int kStateNormal = 0;
// Also the state given to a pair without a record.
constexpr int kStateNone = -1;
// The relation value of a pair without a record.
constexpr int kNoRecordValue = 50;

// Value as a per cent of maximum: 300 of 400 gives 75. The test for 0 keeps infinity and NaN out
// of the sums, and a value above the maximum is not cut off at 100.
float rate(int value, int maximum) {
    if (maximum == 0) return 0.0f;
    return static_cast<float>(value) / static_cast<float>(maximum) * kPercent;
}

// Adds field by field, the total included. The summed total is therefore still raw, and the caller
// scales it once after its loop.
void add(GOVERNMENT_SCORE* sum, const GOVERNMENT_SCORE& one) {
    sum->farms += one.farms;
    sum->townValue += one.townValue;
    sum->durabilityRate += one.durabilityRate;
    sum->foodRate += one.foodRate;
    sum->approvalRate += one.approvalRate;
    sum->total += one.total;
}

void add(MILITARY_SCORE* sum, const MILITARY_SCORE& one) {
    sum->reserved0 += one.reserved0;
    sum->reserved1 += one.reserved1;
    sum->soldierScore += one.soldierScore;
    sum->spiritScore += one.spiritScore;
    sum->total += one.total;
}

// Returns the raw figure, not a share of the castle's maximum, so a small castle with full stores
// can rank below a large one that is half empty. A condition outside the enum gives 0 for every
// castle, which leaves them all equal.
int conditionValue(const Castle::Castle* castle, SituationAnalysis::Condition condition) {
    switch (condition) {
        case SituationAnalysis::CONDITION_DURABILITY:
            return castle->getDurability();
        case SituationAnalysis::CONDITION_FOOD:
            return castle->getFood();
        case SituationAnalysis::CONDITION_FARMS:
            return castle->getFarms();
        case SituationAnalysis::CONDITION_TOWN:
            return castle->getTownValue();
        case SituationAnalysis::CONDITION_APPROVAL:
            return castle->getApprovalRate();
    }
    return 0;
}

// The null test comes first so that list entries can be passed in unchecked.
bool isOfficerOf(const Human::Human* human, int nationID) {
    return human && human->getMasterID() == nationID && human->isEnableHuman();
}

}  // namespace

// Only the total becomes a per-mille average; the other fields stay plain sums over the nation's
// castles, so they grow with its size.
GOVERNMENT_SCORE SituationAnalysis::getGovernmentScore(int nationID, PlayerAttribute*,
                                                       DatabasePipe* pipe) const {
    GOVERNMENT_SCORE score;
    int count = 0;
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        if (!castle || castle->getNationID() != nationID) continue;
        GOVERNMENT_SCORE one;
        getGovernmentScoreLogic(&one, castle);
        add(&score, one);
        ++count;
    }
    // Returns early for a nation without castles, as the average below would divide by 0.
    if (count == 0) return GOVERNMENT_SCORE{};
    // Two castles with raw totals 235 and 265 give 500 / (2 * 500) * 1000 = 500.
    score.total = score.total / (static_cast<float>(count) * kCastleGovernmentScale) * kPerMille;
    return score;
}

// Raw score of one castle, shared with getDiplomacyScore. Farms 60, town 40, durability 500 of
// 1000, food 800 of 1000 and approval 70 give 60 + 40 + 25 + 40 + 70 = 235. The rates are stored
// whole and halved only in the total.
void SituationAnalysis::getGovernmentScoreLogic(GOVERNMENT_SCORE* score,
                                                Castle::Castle* castle) const {
    score->farms = static_cast<float>(castle->getFarms());
    score->townValue = static_cast<float>(castle->getTownValue());
    score->durabilityRate = rate(castle->getDurability(), castle->getMaxDurability());
    score->foodRate = rate(castle->getFood(), castle->getMaxFood());
    score->approvalRate = static_cast<float>(castle->getApprovalRate());
    score->total = score->farms + score->townValue;
    score->total = score->total + score->durabilityRate / 2.0f;
    score->total = score->total + score->foodRate / 2.0f;
    score->total = score->total + score->approvalRate;
}

// Averages over officers and not over castles, so a few strong officers score higher than many
// weak ones. As with the government score, only the total is scaled.
MILITARY_SCORE SituationAnalysis::getMilitaryScore(int nationID, PlayerAttribute*,
                                                   DatabasePipe* pipe) const {
    MILITARY_SCORE score;
    float count = 0.0f;
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* human = humans->getHuman(i);
        if (!isOfficerOf(human, nationID)) continue;
        MILITARY_SCORE one;
        getHumanScoreLogic(&one, human);
        add(&score, one);
        count += 1.0f;
    }
    if (count > 0.0f) score.total = score.total / (count * kOfficerMilitaryScale) * kPerMille;
    return score;
}

// Raw score of one officer: 5000 soldiers and a spirit of 9999 give shares of 50 and 100 and a
// total of 150. Alone in his nation, he would bring the military total to 150 / 200 * 1000 = 750.
void SituationAnalysis::getHumanScoreLogic(MILITARY_SCORE* score, Human::Human* human) const {
    const float s = static_cast<float>(human->getMilitaryPower()) / kMaxSoldiers * kPercent;
    const float p = static_cast<float>(human->getFightingSpirit()) / kMaxSpirit * kPercent;
    score->soldierScore = s * kSoldierWeight;
    score->spiritScore = p / kSpiritWeight;
    score->total = s + p;
}

DIPLOMACY_SCORE SituationAnalysis::getDiplomacyScore(int nationID, PlayerAttribute*,
                                                     DatabasePipe* pipe) const {
    // Every other nation's strength is its government and military totals.
    // They are gathered in one pass over the castles and one over the
    // persons, and the relations in one pass over the records, instead of
    // one pass per nation: each nation's sums are added in the same order,
    // so the totals are exactly those of getGovernmentScore and
    // getMilitaryScore, and each pair reads the record the queries of one
    // pair find first.
    struct Sums {
        float government = 0.0f;
        int castles = 0;
        float military = 0.0f;
        float officers = 0.0f;
    };
    // Keyed by nation ID. The asked nation gets an entry too, but the loop over the other nations
    // never reads it.
    std::unordered_map<int, Sums> sums;
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        if (!castle) continue;
        GOVERNMENT_SCORE one;
        getGovernmentScoreLogic(&one, castle);
        Sums& sum = sums[castle->getNationID()];
        sum.government += one.total;
        ++sum.castles;
    }
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* human = humans->getHuman(i);
        // The same test as isOfficerOf without the nation, because the master's ID picks the entry
        // below. The two must stay in step, or these totals drift from those of getMilitaryScore.
        if (!human || !human->isEnableHuman()) continue;
        MILITARY_SCORE one;
        getHumanScoreLogic(&one, human);
        Sums& sum = sums[human->getMasterID()];
        sum.military += one.total;
        sum.officers += 1.0f;
    }
    // The key is the other nation's ID, whichever side of the record it stands on. emplace leaves
    // an existing entry alone, so the first record in list order wins over later duplicates.
    std::unordered_map<int, const Diplomacy::Diplomacy*> firstRecord;
    Diplomacy::DiplomacyDatabase* relations = pipe->getDiplomacyDatabase();
    for (int i = 0; i < relations->getCount(); ++i) {
        const Diplomacy::Diplomacy* d = relations->getAliance(static_cast<unsigned int>(i));
        if (d->getNationID() == nationID)
            firstRecord.emplace(d->getNationID2(), d);
        else if (d->getNationID2() == nationID)
            firstRecord.emplace(d->getNationID(), d);
    }

    DIPLOMACY_SCORE score;
    double partners = 0.0;
    double others = 0.0;
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    for (int i = 0; i < nations->getCount(); ++i) {
        Nation::Nation* other = nations->getNation(static_cast<unsigned int>(i));
        if (!other || other->getNationID() == nationID) continue;
        const int otherID = other->getNationID();
        const auto record = firstRecord.find(otherID);
        const bool found = record != firstRecord.end();
        score.relationTotal += found ? record->second->getValue() : kNoRecordValue;
        const int state = found ? record->second->getDiplomacyState() : kStateNone;
        // find is used here because operator[] would insert an empty entry for a nation with
        // neither castles nor officers; such a nation simply has strength 0.
        const auto sum = sums.find(otherID);
        float government = 0.0f;
        float military = 0.0f;
        if (sum != sums.end()) {
            const Sums& n = sum->second;
            // Each divisor is tested by itself, since a nation can have castles without officers
            // or officers without castles.
            if (n.castles > 0)
                government = n.government /
                             (static_cast<float>(n.castles) * kCastleGovernmentScale) * kPerMille;
            if (n.officers > 0.0f)
                military = n.military / (n.officers * kOfficerMilitaryScale) * kPerMille;
        }
        const float strength = government + military;
        // A missing record counts as no treaty, so its nation's strength goes to the others.
        if (state == kStateNormal || state == kStateNone)
            others += static_cast<double>(strength);
        else
            partners += static_cast<double>(strength);
    }
    // Partners of strength 300 against others of 600 give a rate of 50. The test avoids a division
    // by 0 when no nation without a treaty has any strength.
    score.allianceRate = others == 0.0 ? 0.0 : partners / others * 100.0;
    const double count = static_cast<double>(nations->getCount());
    if (count == 0.0) return score;
    // With 4 nations in the list, relation values adding up to 200 and an alliance rate of 50, the
    // mean is 200 / 400 * 100 = 50 and the total (50 + 50) / 200 * 1000 * 3 = 1500.
    score.total = (score.relationTotal / (count * 100.0) * 100.0 + score.allianceRate) /
                  kDiplomacyScale * 1000.0 * kDiplomacyWeight;
    return score;
}

// Averages the current values of four abilities over the officers. A single officer with 80, 70,
// 60 and 50 has 260 points, so the score is 260 / 400 * 1000 * 2.5 = 1625. A nation without
// officers scores 0.
float SituationAnalysis::getHumanResourceScore(int nationID, PlayerAttribute*,
                                               DatabasePipe* pipe) const {
    float sum = 0.0f;
    int count = 0;
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* human = humans->getHuman(i);
        if (!isOfficerOf(human, nationID)) continue;
        sum += static_cast<float>(human->getNowPower() + human->getNowDiplomacy() +
                                  human->getNowGovernment() + human->getNowIntellect());
        ++count;
    }
    if (count == 0) return 0.0f;
    return sum / (static_cast<float>(count) * kAbilityScale) * kPerMille * kHumanResourceWeight;
}

// Looks along the roads for the hostile neighbour with the most soldiers. When there is none,
// targetCastle stays null and the difference stays 0, while castle and ownPower are filled in all
// the same.
SafetyCastleInfo SituationAnalysis::getSafetyScore(int nationID, int castleID, PlayerAttribute*,
                                                   DatabasePipe* pipe) const {
    SafetyCastleInfo info;
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    info.castle = castles->getCastleByID(castleID);
    info.ownPower = humans->getCountMilitaryPowerByCastleID(castleID);
    Diplomacy::DiplomacyDatabase* relations = pipe->getDiplomacyDatabase();
    CastlePathway::CastlePathwayDatabase* roads = pipe->getCastlePathwayDatabase();
    int best = 0;
    for (int i = 0; i < roads->getCount(); ++i) {
        CastlePathway::CastlePathway* road = roads->getCastlePathway(i);
        if (!road) continue;
        int otherID = 0;
        // A road joins its two castles without a direction, so the castle may be listed at either
        // end and the neighbour is the opposite one.
        if (road->getCastleID() == castleID)
            otherID = road->getCastleID2();
        else if (road->getCastleID2() == castleID)
            otherID = road->getCastleID();
        else
            continue;
        Castle::Castle* other = castles->getCastleByID(otherID);
        if (!other) continue;
        const int owner = other->getNationID();
        // Neighbours owned by the same nation, and those whose owner ID is 0, are passed over
        // before the relation is looked up.
        if (owner == nationID || owner == 0) continue;
        if (relations->isRelation(nationID, owner) != kHostile) continue;
        const int enemy = humans->getCountMilitaryPowerByCastleID(otherID);
        // As best starts at 0, a neighbour without soldiers is never a target, and among equal
        // forces the first road in the list wins.
        if (enemy <= best) continue;
        best = enemy;
        // The target, its force and the difference change together so that they always describe
        // the same neighbour. Against 500 enemies, 800 own soldiers give 300, while 300 own
        // soldiers give -500.
        info.targetCastle = other;
        info.enemyPower = enemy;
        // A weaker castle records its shortfall as the whole enemy force.
        info.difference = info.ownPower - enemy >= 0 ? info.ownPower - enemy : -enemy;
    }
    return info;
}

// Replaces whatever out held. It can return fewer than count entries, since castles without a
// target are left out.
void SituationAnalysis::getSafetyCastleByCondition(PlayerAttribute* attribute, DatabasePipe* pipe,
                                                   int nationID, std::vector<SafetyCastleInfo>* out,
                                                   int count) const {
    out->clear();
    std::vector<Castle::Castle*> chosen;
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    // Each castle is scored once, before the passes, because every getSafetyScore walks all the
    // roads; the passes then only compare stored results.
    std::vector<SafetyCastleInfo> infos;
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        if (castle && castle->getNationID() == nationID)
            infos.push_back(getSafetyScore(nationID, castle->getCastleID(), attribute, pipe));
    }
    // Each pass takes the castle with the largest absolute difference that is not yet chosen. With
    // differences 300, -500 and 0, the first pass takes -500, the second 300 and a third finds
    // nothing.
    for (int pass = 0; pass < count; ++pass) {
        SafetyCastleInfo best;
        for (const SafetyCastleInfo& info : infos) {
            if (std::find(chosen.begin(), chosen.end(), info.castle) != chosen.end()) continue;
            // The empty best has difference 0, so an entry with 0 never replaces it, which keeps
            // castles without a threat out.
            if (std::abs(info.difference) > std::abs(best.difference)) best = info;
        }
        // Remembering the pick is what stops the next pass from taking the same castle again. Once
        // the castles run out this stores null, which does no harm, as the target test below adds
        // nothing to out.
        chosen.push_back(best.castle);
        if (best.targetCastle) out->push_back(best);
    }
    // std::sort promises no order among entries with equal absolute differences, so callers must
    // not rely on one.
    std::sort(out->begin(), out->end(), compareSafety);
}

// Compares sizes without the sign, so a shortfall of -500 comes before a surplus of 300. The
// comparison has to stay strict, because std::sort requires that equal entries do not precede each
// other.
bool SituationAnalysis::compareSafety(const SafetyCastleInfo& a, const SafetyCastleInfo& b) {
    return std::abs(a.difference) > std::abs(b.difference);
}

// Appends to out without clearing it, unlike getSafetyCastleByCondition, so entries already there
// stay in front.
void SituationAnalysis::getCastleByCondition(PlayerAttribute*, DatabasePipe* pipe, int nationID,
                                             Condition condition, std::vector<Castle::Castle*>* out,
                                             int count) const {
    std::vector<Castle::Castle*> own;
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        if (castle && castle->getNationID() == nationID) own.push_back(castle);
    }
    std::vector<Castle::Castle*> listed;
    // The size test ends the passes once every own castle is listed. It also means that each pass
    // still has a castle to find, so lowest is not null when it is stored.
    for (int pass = 0; pass < count && listed.size() < own.size(); ++pass) {
        Castle::Castle* lowest = nullptr;
        for (Castle::Castle* castle : own) {
            if (std::find(listed.begin(), listed.end(), castle) != listed.end()) continue;
            // The strict comparison keeps the earlier castle among equals: for values 40, 20 and
            // 20 and a count of 2, the second castle is listed and then the third.
            if (!lowest || conditionValue(castle, condition) < conditionValue(lowest, condition))
                lowest = castle;
        }
        listed.push_back(lowest);
        out->push_back(lowest);
    }
}

}  // namespace Zandrel::Vantora::AI
