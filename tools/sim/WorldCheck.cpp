/*
 * Looks through the whole world for the first broken rule and returns it as one line of text. The
 * IDs of nations and castles are gathered first, because the later passes over nations, castles,
 * persons, relations and roads test their references against these sets. Within a pass the number
 * ranges are tested through a shared table helper before the references. The only thing kept
 * between calls is the set of headless nations, so one WorldCheck object should follow one game
 * from start to end.
 */
#include "WorldCheck.h"

#include <limits>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "ui/framework/MessageDialog.h"
#include "ui/framework/SceneBase.h"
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

namespace Zandrel::Vantora::Sim {

namespace {

// At most this many persons of one nation ordered against one castle.
constexpr int kMaxCouncil = 8;
// The person type that never heads a nation.
constexpr int kTypeNeverHead = 1;

std::string range(long low, long high) {
    return std::to_string(low) + ".." + std::to_string(high);
}

// One number to test, with both limits allowed. The name goes into the message as it stands.
struct Field {
    const char* name;
    long value;
    long low;
    long high;
};

// "<record> <field> = <value>, allowed <low>..<high>" for the first field
// outside its range; the record's label is made only then.
template <std::size_t N, class Label>
bool outside(std::string& out, const Field (&fields)[N], const Label& label) {
    // The order of the table decides which fault is reported when a record has several. out is
    // written only when a field fails.
    for (const Field& f : fields) {
        if (f.value >= f.low && f.value <= f.high) continue;
        out = label() + " " + f.name + " = " + std::to_string(f.value) + ", allowed " +
              range(f.low, f.high);
        return true;
    }
    return false;
}

std::string nationLabel(const Nation::Nation* n) {
    return "nation " + std::to_string(n->getNationID()) + " (" + n->getName() + ")";
}
std::string castleLabel(const Castle::Castle* c) {
    return "castle " + std::to_string(c->getCastleID()) + " (" + c->getCastleName() + ")";
}
std::string personLabel(const Human::Human* h) {
    return "person " + std::to_string(h->getHumanID()) + " (" + h->getName() + ")";
}

}  // namespace

std::string WorldCheck::check(DatabasePipe* pipe, const Scene::SceneBase* layer) {
    std::string out;
    if (!pipe) return "no world";
    if (layer) {
        // A layer is optional; without one only the world's data is checked.
        for (const eng::Node* child : layer->getChildren()) {
            if (dynamic_cast<const MessageDialog*>(child))
                return "a message box is open on the game layer, with no player to answer it";
        }
    }
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    Diplomacy::DiplomacyDatabase* relations = pipe->getDiplomacyDatabase();
    CastlePathway::CastlePathwayDatabase* roads = pipe->getCastlePathwayDatabase();

    std::unordered_set<int> nationIDs;
    for (int i = 0; i < nations->getCount(); ++i)
        nationIDs.insert(nations->getNation(static_cast<unsigned>(i))->getNationID());
    std::unordered_set<int> castleIDs;
    // Castles counted by owner ID, with those without an owner under 0.
    std::unordered_map<int, int> castlesHeld;
    for (int i = 0; i < castles->getCount(); ++i) {
        const Castle::Castle* c = castles->getCastle(static_cast<unsigned>(i));
        castleIDs.insert(c->getCastleID());
        ++castlesHeld[c->getNationID()];
    }

    for (int i = 0; i < nations->getCount(); ++i) {
        const Nation::Nation* n = nations->getNation(static_cast<unsigned>(i));
        const Field fields[] = {{"money", n->getMoney(), 0, 99999},
                                {"points", n->getPoint(), 0, 999}};
        if (outside(out, fields, [n] { return nationLabel(n); })) return out;
        // A nation missing from the map gets a fresh count of 0 here, which is just the case to
        // report.
        if (castlesHeld[n->getNationID()] == 0) return nationLabel(n) + " owns no castle";
        const Human::Human* head = humans->getHumanByID(n->getHeadID());
        if (!head)
            return nationLabel(n) + " head " + std::to_string(n->getHeadID()) + " does not exist";
        // A nation already known as headless skips only the search below; its money, its points,
        // its castles and the existence of its head are still tested on every call.
        if (head->isEnableHuman() || headless.count(n->getNationID())) continue;
        // Nobody could have succeeded him: the nation counts as headless.
        for (int k = 0; k < humans->getCount(); ++k) {
            const Human::Human* h = humans->getHuman(k);
            // Candidates are those who share the head's master. One enabled person of a fitting
            // type is enough to make the disabled head a violation.
            if (h != head && h->getMasterID() == head->getMasterID() && h->isEnableHuman() &&
                static_cast<int>(h->getType()) != kTypeNeverHead)
                return nationLabel(n) + " head " + personLabel(head) + " is not enabled while " +
                       personLabel(h) + " could have succeeded him";
        }
        // Reached only when the search found nobody. The entry is never taken out again, even if
        // the head is enabled later.
        headless.insert(n->getNationID());
    }

    for (int i = 0; i < castles->getCount(); ++i) {
        const Castle::Castle* c = castles->getCastle(static_cast<unsigned>(i));
        const Field fields[] = {{"food", c->getFood(), 0, 999},
                                {"durability", c->getDurability(), 0, 999},
                                {"town value", c->getTownValue(), 0, 100},
                                {"farms", c->getFarms(), 0, 100},
                                {"approval", c->getApprovalRate(), 0, 100}};
        if (outside(out, fields, [c] { return castleLabel(c); })) return out;
        if (c->getNationID() != 0 && !nationIDs.count(c->getNationID()))
            return castleLabel(c) + " owner " + std::to_string(c->getNationID()) +
                   " is not a nation";
    }

    // Used as a set of (nation, target castle) pairs, so that each pair is counted once however
    // many persons share it. Being ordered, it also makes the reported pair the one with the
    // lowest nation ID, then the lowest castle ID.
    std::map<std::pair<int, int>, bool> councils;
    for (int i = 0; i < humans->getCount(); ++i) {
        const Human::Human* h = humans->getHuman(i);
        // The enum values are cast to int so that they can be tested like the other numbers.
        // Fighting spirit has in effect only an upper limit, its lower one being the smallest int.
        const Field fields[] = {
            {"power", h->getPower(), 0, 100},
            {"diplomacy", h->getDiplomacy(), 0, 100},
            {"intellect", h->getIntellect(), 0, 100},
            {"government", h->getGovernment(), 0, 100},
            {"popularity", h->getPopularity(), 0, 100},
            {"soldiers", h->getMilitaryPower(), 0, 10000},
            {"fighting spirit", h->getFightingSpirit(), std::numeric_limits<int>::min(), 9999},
            {"allegiance", h->getAllegiance(), 0, 100},
            {"equipment level", h->getEquipmentLevel(), 1, 10},
            {"equipment", static_cast<int>(h->getEquipment()), 0, 5},
            {"state", static_cast<int>(h->getState()), 0, 5},
            {"post", static_cast<int>(h->getPost()), 0, 2}};
        if (outside(out, fields, [h] { return personLabel(h); })) return out;
        // A master of 0 names no nation and is let through, as is a castle of 0 below.
        if (h->getMasterID() != 0 && !nationIDs.count(h->getMasterID()))
            return personLabel(h) + " master " + std::to_string(h->getMasterID()) +
                   " is not a nation";
        if (h->getCastleID() != 0 && !castleIDs.count(h->getCastleID()))
            return personLabel(h) + " castle " + std::to_string(h->getCastleID()) +
                   " does not exist";
        if (h->getToCastleID() != 0) councils[{h->getMasterID(), h->getToCastleID()}] = true;
    }
    // Runs after the pass over the persons, when all pairs are known. Nine persons of nation 3
    // ordered against castle 45 give "9 persons of nation 3 are ordered against castle 45, allowed
    // 0..8".
    for (const auto& [key, unused] : councils) {
        const int count = humans->getCountByToCastleID(key.first, key.second);
        if (count > kMaxCouncil)
            return std::to_string(count) + " persons of nation " + std::to_string(key.first) +
                   " are ordered against castle " + std::to_string(key.second) + ", allowed " +
                   range(0, kMaxCouncil);
    }

    for (int i = 0; i < relations->getCount(); ++i) {
        const Diplomacy::Diplomacy* d = relations->getAliance(static_cast<unsigned>(i));
        const Field fields[] = {{"value", d->getValue(), 0, 100},
                                {"state", d->getDiplomacyState(), -1, 3}};
        // A relation has no name of its own, so its label gives its ID and the two nations it
        // joins.
        if (outside(out, fields, [d] {
                return "relation " + std::to_string(d->getDiplomacyID()) + " (" +
                       std::to_string(d->getNationID()) + ", " + std::to_string(d->getNationID2()) +
                       ")";
            }))
            return out;
    }

    for (int i = 0; i < roads->getCount(); ++i) {
        const CastlePathway::CastlePathway* r = roads->getCastlePathway(i);
        // Both ends must exist. Unlike a person's castle, an end of 0 gets no exception here.
        for (int end : {r->getCastleID(), r->getCastleID2()}) {
            if (!castleIDs.count(end))
                return "road " + std::to_string(r->getPathwayID()) + " ends at castle " +
                       std::to_string(end) + ", which does not exist";
        }
    }
    // An empty text tells the caller that every pass went through.
    return {};
}

}  // namespace Zandrel::Vantora::Sim
