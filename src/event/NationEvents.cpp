/*
 * Events that each strike one random nation, bringing gains in ability, points, approval or
 * soldiers, a new head, or a new faction. The work is done in init: it runs the base init, finds
 * the world and the nation, changes the database objects directly and then sets the texts, picture
 * and colour. A false from init means the event does not take place, so each test that can fail
 * stands before the first change to the world. A new condition has to keep that order, because
 * nothing here undoes a change.
 */
#include <vector>

#include "eng/core/Ref.h"
#include "event/EventRules.h"
#include "event/RandomEvents.h"
#include "lib/Utility.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Faction.h"
#include "world/FactionDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora::Event {

namespace {

using Util::Utility;

// The events' indices into "EventName" and "EventMessage".
constexpr int kBookText = 6;
// One index serves both arrays, so a name and its message must stand at the same position. The
// numbers skipped here between 6 and 16 are used by the officer and province events.
constexpr int kSuccessionText = 7;
constexpr int kLawText = 10;
constexpr int kFactionText = 13;
constexpr int kRiceText = 15;
constexpr int kLocalLordsText = 16;

// The pictures of the event window.
constexpr ImageType kBookPicture = 5;
constexpr ImageType kSuccessionPicture = 7;
constexpr ImageType kProsperityPicture = 10;
constexpr ImageType kLawPicture = 11;
constexpr ImageType kGatheringPicture = 12;

// One person in kPersonChance (a draw of 0) is touched by the book and the
// local lords; one other candidate in kJoinChance joins a new faction.
constexpr int kPersonChance = 5;
constexpr int kJoinChance = 3;
// A succession dispute happens on a draw of 100 below this.
constexpr int kSuccessionChance = 5;
// A child succeeds from the year he turns this age.
constexpr int kHeirAge = 16;
// Older than this is grown up.
constexpr int kChildAge = 15;

// Abilities stop at 100: above this there is nothing to gain.
constexpr int kAbilityFull = 99;
constexpr int kMaxPoint = 999;
// The law's gain leaves a nation above this at kMaxPoint.
constexpr int kLawPointCap = 998;
constexpr int kRicePoints = 5;
constexpr int kMaxApproval = 100;
constexpr int kLocalLordSoldiers = 100;
constexpr int kMaxSoldiers = 10000;

// The world of the current layer and a random nation; false when either is
// missing.
bool worldAndNation(DatabasePipe** pipe, Nation::Nation** nation) {
    PlayerAttribute* attribute = nullptr;
    // The player attribute is needed only for the call; the events using this helper work without
    // it. On false the pipe may already be set while the nation is null, so callers have to stop
    // at once.
    if (!EventRules::currentWorld(pipe, &attribute)) return false;
    *nation = EventRules::randomNation(*pipe);
    return *nation != nullptr;
}

// An officer the book of strategy or the local lords can reach: enabled,
// serving the nation, not already at the top in both power and intellect.
bool canGain(const Human::Human* person, int nationID) {
    // One ability at the top does not exclude a person: power 100 with intellect 80 still passes,
    // 100 with 100 does not. The person is used without a null test.
    return person->isEnableHuman() && person->getMasterID() == nationID &&
           !(person->getPower() > kAbilityFull && person->getIntellect() > kAbilityFull);
}

void setNationTexts(Event* event, const std::string& title, const std::string& message,
                    ImageType picture) {
    event->setTitle(title);
    event->setMessage(message);
    event->setImageType(picture);
}

}  // namespace

GunryakunoSyo* GunryakunoSyo::create() {
    return eng::createAutoreleased<GunryakunoSyo>();
}

bool GunryakunoSyo::init() {
    if (!Event::init()) return false;
    DatabasePipe* pipe = nullptr;
    Nation::Nation* nation = nullptr;
    if (!worldAndNation(&pipe, &nation)) return false;
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* person = humans->getHuman(i);
        // The draw comes before the eligibility test, so each person in the list uses up one
        // number, whether he serves the nation or not. Swapping the two lines would shift all
        // later draws.
        if (Utility::random(kPersonChance) != 0) continue;
        if (!canGain(person, nation->getNationID())) continue;
        const bool power = Utility::random(2) == 0;
        // The coin picks an ability, but one already at the top passes the gain to the other. With
        // power 100 and intellect 70, a draw for power fails the first comparison and intellect
        // becomes 71; a draw for intellect raises it directly. Since canGain has ruled out two
        // full abilities, the one raised is at most 99 and ends at 100 or less.
        const bool raisePower =
            power ? person->getPower() <= kAbilityFull : person->getIntellect() > kAbilityFull;
        if (raisePower)
            person->setPower(static_cast<unsigned char>(person->getPower() + 1));
        else
            person->setIntellect(static_cast<unsigned char>(person->getIntellect() + 1));
    }
    setNationTexts(this, EventRules::entry(eventNames, kBookText),
                   Utility::format(EventRules::entry(eventMessages, kBookText), nation->getName()),
                   kBookPicture);
    if (isSelfHumanEvent(nation->getNationID())) setPlusColor();
    return true;
}

OieSoudou* OieSoudou::create() {
    return eng::createAutoreleased<OieSoudou>();
}

bool OieSoudou::init() {
    if (!Event::init()) return false;
    DatabasePipe* pipe = nullptr;
    PlayerAttribute* attribute = nullptr;
    if (!EventRules::currentWorld(&pipe, &attribute)) return false;
    const int year = attribute->getYear();
    // Draws of 0 to 4 go on, so 5 in 100 pass. This is tested before a nation is drawn, so a
    // failed chance uses no further numbers.
    if (Utility::random(100) >= kSuccessionChance) return false;
    Nation::Nation* nation = EventRules::randomNation(pipe);
    if (!nation) return false;
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    Human::Human* head = humans->getHumanByID(nation->getHeadID());
    // A nation whose head cannot be found or is not enabled has nobody to retire, so it gets no
    // dispute.
    if (!head || !head->isEnableHuman()) return false;

    // The heirs: the head's living children who have come of age and head
    // no nation themselves, wherever they serve.
    std::vector<Human::Human*> heirs;
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* child = humans->getHuman(i);
        // Only the year counts: a child born in 1550 qualifies from 1566 on. Leaving out those who
        // already head a nation keeps one person from heading two.
        if (child->getParentID() == head->getHumanID() && year >= child->getBorn() + kHeirAge &&
            child->isEnableHuman() && !pipe->getNationDatabase()->isHead(child->getHumanID()))
            heirs.push_back(child);
    }
    if (heirs.empty()) return false;

    // From here on the world changes. The heirs were collected beforehand, so there is certain to
    // be a successor when the old head retires and loses his castle.
    head->setState(Human::HumanStatus::Retired);
    head->setCastleID(0);
    Human::Human* heir =
        heirs[static_cast<std::size_t>(Utility::random(static_cast<int>(heirs.size())))];
    // Only the nation's head ID is moved to the heir; the message below still needs the old head,
    // which is why his pointer is kept.
    nation->setHeadID(heir->getHumanID());

    setNationTexts(this, EventRules::entry(eventNames, kSuccessionText),
                   Utility::format(EventRules::entry(eventMessages, kSuccessionText),
                                   nation->getName(), head->getName(), heir->getName()),
                   kSuccessionPicture);
    if (isSelfHumanEvent(head->getMasterID())) setMinusColor();
    return true;
}

Hatto* Hatto::create() {
    return eng::createAutoreleased<Hatto>();
}

bool Hatto::init() {
    if (!Event::init()) return false;
    DatabasePipe* pipe = nullptr;
    Nation::Nation* nation = nullptr;
    if (!worldAndNation(&pipe, &nation)) return false;
    // The gain is 1 to 3 points, as the draw gives 0 to 2.
    const int point = nation->getPoint() + Utility::random(3) + 1;
    // This works as a cap at 999: 995 + 3 = 998 is kept, while 998 + 3 = 1001 becomes 999.
    nation->setPoint(point > kLawPointCap ? kMaxPoint : point);
    setNationTexts(this, EventRules::entry(eventNames, kLawText),
                   Utility::format(EventRules::entry(eventMessages, kLawText), nation->getName()),
                   kLawPicture);
    if (isSelfHumanEvent(nation->getNationID())) setPlusColor();
    return true;
}

HabatsuKessei* HabatsuKessei::create() {
    return eng::createAutoreleased<HabatsuKessei>();
}

bool HabatsuKessei::init() {
    if (!Event::init()) return false;
    DatabasePipe* pipe = nullptr;
    Nation::Nation* nation = nullptr;
    if (!worldAndNation(&pipe, &nation)) return false;

    // Grown officers of the nation in no faction, neither heads nor heads'
    // children.
    std::vector<Human::Human*> candidates;
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* person = humans->getHuman(i);
        if (person->getMasterID() == nation->getNationID() && person->isEnableHuman() &&
            !EventRules::isHeadOrHeadsChild(pipe, person) && person->getAge() > kChildAge &&
            person->getFactionID() == 0)
            candidates.push_back(person);
    }
    // One candidate is enough, in which case the faction consists of its founder alone.
    if (candidates.empty()) return false;

    Human::Human* founder =
        candidates[static_cast<std::size_t>(Utility::random(static_cast<int>(candidates.size())))];
    Faction::FactionDatabase* factions = pipe->getFactionDatabase();
    auto* faction = new Faction::Faction();
    // One above the highest ID in use avoids a clash with existing factions, and the number has to
    // be taken before the new faction is added. IDs assigned this way must not be 0, since 0 marks
    // a person without a faction.
    faction->setFactionID(factions->getMaxID() + 1);
    faction->setHeadHumanID(founder->getHumanID());
    // The raw pointer is handed to the database and not deleted here. The lines below still read
    // the faction's ID through it.
    factions->add(faction);
    founder->setFactionID(faction->getFactionID());
    for (Human::Human* other : candidates) {
        // The founder is already a member and is skipped without a draw; each other candidate
        // costs one draw and joins on 0.
        if (other == founder) continue;
        if (Utility::random(kJoinChance) == 0) other->setFactionID(faction->getFactionID());
    }

    setNationTexts(this, EventRules::entry(eventNames, kFactionText),
                   Utility::format(EventRules::entry(eventMessages, kFactionText),
                                   nation->getName(), founder->getName()),
                   kGatheringPicture);
    if (isSelfHumanEvent(founder->getMasterID())) setUnkownColor();
    return true;
}

KomeSeisan* KomeSeisan::create() {
    return eng::createAutoreleased<KomeSeisan>();
}

bool KomeSeisan::init() {
    if (!Event::init()) return false;
    DatabasePipe* pipe = nullptr;
    Nation::Nation* nation = nullptr;
    if (!worldAndNation(&pipe, &nation)) return false;
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        if (castle->getNationID() != nation->getNationID()) continue;
        // Each castle gets its own draw, from 5 to 14.
        const int amount = Utility::random(10) + 5;
        // The sum is held in an int so that it is capped before it is narrowed to unsigned char. A
        // rate of 95 with a draw of 12 gives 107 and is stored as 100, while the effect over the
        // castle shows the drawn 12.
        const int approval = castle->getApprovalRate() + amount;
        castle->setApprovalRate(
            static_cast<unsigned char>(approval > kMaxApproval ? kMaxApproval : approval));
        createEffectUpValue(castle->getCastleID(), amount);
    }
    // The points stay within the nation's limit like every other gain.
    const int point = nation->getPoint() + kRicePoints;
    // The points are added once for the nation, however many castles it holds: 996 + 5 = 1001
    // becomes 999.
    nation->setPoint(point > kMaxPoint ? kMaxPoint : point);
    setNationTexts(this, EventRules::entry(eventNames, kRiceText),
                   Utility::format(EventRules::entry(eventMessages, kRiceText), nation->getName()),
                   kProsperityPicture);
    if (isSelfHumanEvent(nation->getNationID())) setPlusColor();
    return true;
}

KokujinShuu* KokujinShuu::create() {
    return eng::createAutoreleased<KokujinShuu>();
}

bool KokujinShuu::init() {
    if (!Event::init()) return false;
    DatabasePipe* pipe = nullptr;
    Nation::Nation* nation = nullptr;
    if (!worldAndNation(&pipe, &nation)) return false;
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* person = humans->getHuman(i);
        if (Utility::random(kPersonChance) != 0) continue;
        // The ability test applies here too, although the gain is in soldiers: a person at the top
        // in both power and intellect gets none.
        if (!canGain(person, nation->getNationID())) continue;
        // A person with 9950 soldiers would reach 10050 and is held at 10000.
        const int soldiers = person->getMilitaryPower() + kLocalLordSoldiers;
        person->setMilitaryPower(soldiers > kMaxSoldiers ? kMaxSoldiers : soldiers);
    }
    setNationTexts(
        this, EventRules::entry(eventNames, kLocalLordsText),
        Utility::format(EventRules::entry(eventMessages, kLocalLordsText), nation->getName()),
        kGatheringPicture);
    if (isSelfHumanEvent(nation->getNationID())) setPlusColor();
    return true;
}

}  // namespace Zandrel::Vantora::Event
