/*
 * Turns a binary scenario or save file into world records and hands them to the databases. A load
 * starts with open; the section readers then consume the bytes strictly in file order, so each one
 * must stop exactly where the next begins. They share the reader and the first recorded problem,
 * and isClean combines both into the test that guards each later step. For a whole world the path
 * is readWorld, then validate, then adopt, with WorldLists owning the records until adopt hands
 * them over. The single-section loaders at the end go straight from reading to replacing one
 * database and do not call validate.
 */
#include "stream/Loader.h"

#include <algorithm>
#include <cstdio>

#include "lib/BinaryReader.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathway.h"
#include "world/CastlePathwayDatabase.h"
#include "world/CastlePathwayNode.h"
#include "world/Country.h"
#include "world/CountryDatabase.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"
#include "world/Faction.h"
#include "world/FactionDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/SaveData.h"
#include "world/Scenario.h"

namespace Zandrel::Vantora::Stream {

namespace {

// The fewest bytes one record of each list takes (every text empty).
constexpr int kNationBytes = 21;
constexpr int kHumanScenarioBytes = 56;
// The save form adds an int of equipment experience, the work byte and an int for the target
// castle: 56 + 4 + 1 + 4 = 65. A field added to a reader must be added to its constant too,
// because readCount divides by it.
constexpr int kHumanSaveBytes = 65;
// Ten ints (40), five single bytes and the four bytes of an empty name make 49.
constexpr int kCastleBytes = 49;
constexpr int kRoadBytes = 16;
constexpr int kRelationBytes = 14;
constexpr int kCountryBytes = 11;
constexpr int kFactionBytes = 8;

// The highest value of each enumeration byte that has names.
constexpr int kMaxEquip = 5;
// This and the other two limits are inclusive: 5 passes and 6 fails the load. A new enumerator
// above the limit needs the limit raised as well.
constexpr int kMaxState = 5;
constexpr int kMaxPost = 4;

// Frees the records as well as the vector. After takeList the vector is a new empty one, so only
// the container is left to free.
template <class T>
void deleteAll(std::vector<T*>* list) {
    if (!list) return;
    for (T* r : *list)
        delete r;
    delete list;
}

// Moves ownership out of a WorldLists member. The parameter is a reference to the pointer, so the
// member itself is pointed at a new empty list; without that the destructor would delete records
// that a database now holds.
template <class T>
std::vector<T*>* takeList(std::vector<T*>*& list) {
    std::vector<T*>* out = list;
    list = new std::vector<T*>();
    return out;
}

}  // namespace

// Every list exists from the start, so the readers can dereference the members without a null
// test, and a section with no records is an empty list.
WorldLists::WorldLists()
    : nations(new std::vector<Nation::Nation*>()),
      humans(new std::vector<Human::Human*>()),
      castles(new std::vector<Castle::Castle*>()),
      roads(new std::vector<CastlePathway::CastlePathway*>()),
      nodes(new std::vector<CastlePathway::CastlePathwayNode*>()),
      relations(new std::vector<Diplomacy::Diplomacy*>()),
      countries(new std::vector<Country::Country*>()),
      factions(new std::vector<Faction::Faction*>()) {}

// This is also the clean-up after a failed load: whatever was read before the failure, including a
// half-filled last record, is deleted here.
WorldLists::~WorldLists() {
    deleteAll(nations);
    deleteAll(humans);
    deleteAll(castles);
    deleteAll(roads);
    deleteAll(nodes);
    deleteAll(relations);
    deleteAll(countries);
    deleteAll(factions);
}

Loader::~Loader() {
    finish();
}

// The same object can load several files in turn, since the old reader and the old problem text
// are both dropped first.
bool Loader::open(const std::string& path) {
    finish();
    problem.clear();
    reader = new Util::BinaryReader();
    // On this path the problem text stays empty, so the false result is the only sign of failure.
    // With the reader gone, the load methods return without doing anything.
    if (!reader->load(path)) {
        finish();
        return false;
    }
    return true;
}

// Can be called repeatedly, as deleting null does nothing. The problem text is kept, so it can
// still be asked for after the reader is gone.
void Loader::finish() {
    delete reader;
    reader = nullptr;
}

// False also when no reader is open. A file that runs short makes this false without any problem
// text; readWorld adds one, while the single-section loaders simply leave their database as it
// was.
bool Loader::isClean() const {
    return problem.empty() && reader && !reader->isEOF();
}

// Later problems are ignored. A person with both a bad equipment kind and a bad state is reported
// for the equipment, which is checked first.
void Loader::fail(const std::string& what) {
    if (problem.empty()) problem = what;
}

// Every failure returns 0, so the caller's loop does not run and the recorded problem stops the
// steps after it.
int Loader::readCount(int minimumRecordSize, const char* section) {
    const int count = reader->readInt();
    if (reader->isEOF()) {
        fail(std::string("the file ends before the ") + section);
        return 0;
    }
    if (count < 0) {
        fail(std::string("negative count of ") + section);
        return 0;
    }
    // Division avoids the overflow that count times size could cause. With 100 bytes left and 16
    // per road, 100 / 16 = 6, so a count of 7 is refused. Records with texts can be longer than
    // the minimum, so the loops must still test isClean for each record.
    if (count > reader->remaining() / minimumRecordSize) {
        fail(std::string("more ") + section + " than the file holds");
        return 0;
    }
    return count;
}

// The order of the calls is the file layout. The full form has three more fields (score, turn
// count and the gunryaku value), so a wrong flag shifts everything read after them.
void Loader::readHeader(SaveData& h, bool full) {
    Util::BinaryReader& r = *reader;
    h.setDataVersion(r.readInt());
    h.setScenarioID(r.readInt());
    h.setScenarioName(r.readString(true));
    h.setSelectNation(r.readInt());
    h.setNowYear(r.readInt());
    h.setNowMonth(r.readInt());
    if (full) {
        h.setScore(r.readInt());
        h.setTurnCount(r.readInt());
    }
    h.setDifficulty(r.readInt());
    h.setCacheNationHeadName(r.readString(true));
    h.setCacheCastleCount(r.readInt());
    h.setCacheMoney(r.readInt());
    h.setCacheFame(r.readInt());
    h.setHumanFilter(r.readByte());
    h.setGunryakuDifficulty(r.readInt());
    h.setEndYear(r.readInt());
    h.setEndMonth(r.readInt());
    if (full) h.setGunryakuValue(r.readString(true));
    h.setQuestRoutCount(r.readInt());

    // The option block: its first byte is the invented-persons flag.
    const int length = r.readInt();
    // No problem is recorded here; the caller notices the short file through isClean.
    if (r.isEOF()) return;
    if (length < 0 || length > r.remaining()) {
        fail("bad length of the option block");
        return;
    }
    // All bytes are read, though only the first is used, so that the reader ends up behind the
    // block. With a length of 0 the flag keeps the value the header object already had.
    for (int i = 0; i < length; ++i) {
        const unsigned char b = r.readByte();
        if (i == 0) h.setHumanVirtualCreate(b);
    }

    const int count = r.readInt();
    if (r.isEOF()) return;
    // Each ID takes four bytes, so 10 remaining bytes allow at most 2. The test comes before
    // reserve, so a damaged count cannot request a huge block of memory.
    if (count < 0 || count > r.remaining() / 4) {
        fail("bad length of the nation order");
        return;
    }
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        order.push_back(r.readInt());
    h.setNationOrderList(std::move(order));
}

// The months are single bytes here, whereas readHeader reads them as ints.
void Loader::readScenario(Scenario::Scenario& s) {
    Util::BinaryReader& r = *reader;
    s.setScenarioID(r.readInt());
    s.setTitle(r.readString(true));
    s.setBeginYear(r.readInt());
    s.setBeginMonth(r.readByte());
    s.setEndYear(r.readInt());
    s.setEndMonth(r.readByte());
    s.setDescription(r.readString(true));
}

void Loader::readNations(std::vector<Nation::Nation*>& out) {
    const int count = readCount(kNationBytes, "nations");
    Util::BinaryReader& r = *reader;
    for (int i = 0; i < count && isClean(); ++i) {
        auto* n = new Nation::Nation();
        // Stored before its fields are read, so the list already owns the record if the file ends
        // partway through it.
        out.push_back(n);
        n->setNationID(r.readInt());
        n->setName(r.readString(true));
        n->setHeadID(r.readInt());
        n->setFame(r.readByte());
        n->setMoney(r.readInt());
        n->setPoint(r.readInt());
    }
}

void Loader::readHumans(std::vector<Human::Human*>& out, int nowYear, bool isSave) {
    const int count = readCount(isSave ? kHumanSaveBytes : kHumanScenarioBytes, "persons");
    Util::BinaryReader& r = *reader;
    for (int i = 0; i < count && isClean(); ++i) {
        auto* h = new Human::Human();
        out.push_back(h);
        h->setNowYear(nowYear);
        h->setHumanID(r.readInt());
        h->setMasterID(r.readInt());
        h->setFactionID(r.readInt());
        h->setParentID(r.readInt());
        h->setFamilyName(r.readString(true));
        h->setFirstName(r.readString(true));
        h->setBorn(r.readShort());
        h->setDeath(r.readShort());
        h->setPower(r.readByte());
        h->setDiplomacy(r.readByte());
        h->setIntellect(r.readByte());
        h->setGovernment(r.readByte());
        h->setPopularity(r.readByte());
        h->setMilitaryPower(r.readInt());
        h->setFightingSpirit(r.readInt());
        // Equipment, state and post are kept in locals so that they can be checked once the whole
        // record has been read.
        const int equip = r.readByte();
        h->setEquipment(Human::Equip{equip});
        h->setEquipmentLevel(r.readByte());
        if (isSave) h->setEquipmentExp(r.readInt());
        h->setAllegiance(r.readByte());
        h->setOfficialPay(r.readInt());
        const int state = r.readByte();
        h->setState(static_cast<Human::HumanStatus>(state));
        h->setType(Human::HumanType{r.readByte()});
        const int post = r.readByte();
        h->setPost(Human::HumanPost{post});
        h->setAIType(Human::AIType{r.readByte()});
        h->setCastleID(r.readInt());
        if (isSave) {
            // Only the value 1 means true; a 2 would be read as false.
            h->setWork(r.readByte() == 1);
            h->setToCastleID(r.readInt());
        }
        // Leaves before the range checks, because values from a short read mean nothing. readWorld
        // can then report the file's end instead of a misleading range problem.
        if (r.isEOF()) break;
        if (equip > kMaxEquip)
            fail("equipment kind out of range in person " + std::to_string(h->getHumanID()));
        if (state > kMaxState)
            fail("state out of range in person " + std::to_string(h->getHumanID()));
        if (post > kMaxPost) fail("post out of range in person " + std::to_string(h->getHumanID()));
    }
}

void Loader::readCastles(std::vector<Castle::Castle*>& out) {
    const int count = readCount(kCastleBytes, "castles");
    Util::BinaryReader& r = *reader;
    for (int i = 0; i < count && isClean(); ++i) {
        auto* c = new Castle::Castle();
        out.push_back(c);
        c->setCastleID(r.readInt());
        c->setCastleName(r.readString(true));
        c->setDurability(r.readInt());
        c->setMaxDurability(r.readInt());
        c->setOption(r.readByte());
        c->setTownValue(r.readInt());
        c->setFarms(r.readByte());
        c->setFood(r.readInt());
        c->setMaxFood(r.readInt());
        c->setApprovalRate(r.readByte());
        c->setPosx(r.readInt());
        c->setPosy(r.readInt());
        c->setCountryID(r.readInt());
        c->setNationID(r.readInt());
        c->setCastleGraphic(r.readByte());
        c->setType(r.readByte());
    }
}

void Loader::readRoads(std::vector<CastlePathway::CastlePathway*>& out) {
    const int count = readCount(kRoadBytes, "roads");
    Util::BinaryReader& r = *reader;
    for (int i = 0; i < count && isClean(); ++i) {
        auto* road = new CastlePathway::CastlePathway();
        out.push_back(road);
        road->setPathwayID(r.readInt());
        road->setCost(r.readInt());
        road->setCastleID(r.readInt());
        road->setCastleID2(r.readInt());
        // A cost of 0 is accepted. The end of the file is tested first so that a short read is not
        // blamed on the cost.
        if (!r.isEOF() && road->getCost() < 0) {
            fail("negative cost of road " + std::to_string(road->getPathwayID()));
        }
    }
}

void Loader::readRelations(std::vector<Diplomacy::Diplomacy*>& out) {
    const int count = readCount(kRelationBytes, "relations");
    Util::BinaryReader& r = *reader;
    for (int i = 0; i < count && isClean(); ++i) {
        auto* d = new Diplomacy::Diplomacy();
        out.push_back(d);
        d->setDiplomacyID(r.readInt());
        d->setNationID(r.readInt());
        d->setNationID2(r.readInt());
        d->setValue(static_cast<char>(r.readByte()));
        // The byte is taken as signed: 255 becomes -1, the lowest state allowed, while 254 becomes
        // -2 and fails the load.
        const auto state = static_cast<std::int8_t>(r.readByte());
        d->setDiplomacyState(static_cast<Diplomacy::DiplomacyState>(state));
        if (!r.isEOF() && (state < -1 || state > 3)) {
            fail("treaty state out of range in relation " + std::to_string(d->getDiplomacyID()));
        }
    }
}

void Loader::readCountries(std::vector<Country::Country*>& out) {
    const int count = readCount(kCountryBytes, "provinces");
    Util::BinaryReader& r = *reader;
    for (int i = 0; i < count && isClean(); ++i) {
        auto* c = new Country::Country();
        out.push_back(c);
        c->setCountryID(r.readInt());
        c->setName(r.readString(true));
        c->setSea(r.readByte());
        c->setMine(r.readByte());
        c->setQualityOfSoldier(r.readByte());
    }
}

void Loader::readFactions(std::vector<Faction::Faction*>& out) {
    const int count = readCount(kFactionBytes, "factions");
    Util::BinaryReader& r = *reader;
    for (int i = 0; i < count && isClean(); ++i) {
        auto* f = new Faction::Faction();
        out.push_back(f);
        f->setFactionID(r.readInt());
        f->setHeadHumanID(r.readInt());
    }
}

// Roads 1-2 and 2-3 give the nodes 1, 2, 3. A castle without a road gets no node, and a road from
// a castle to itself gives one.
void Loader::buildNodes(const std::vector<CastlePathway::CastlePathway*>& roads,
                        std::vector<CastlePathway::CastlePathwayNode*>& nodes) {
    // Captures the list by reference, so it also sees nodes added a moment ago, such as the first
    // end of the same road.
    auto known = [&nodes](int castleID) {
        return std::any_of(nodes.begin(), nodes.end(),
                           [castleID](const auto* n) { return n->getCastleID() == castleID; });
    };
    for (const CastlePathway::CastlePathway* road : roads) {
        for (const int castleID : {road->getCastleID(), road->getCastleID2()}) {
            if (known(castleID)) continue;
            auto* node = new CastlePathway::CastlePathwayNode();
            node->setCastleID(castleID);
            nodes.push_back(node);
        }
    }
}

// Needs an open reader standing at the count of nations. After a failure the remaining sections
// are skipped, since their starting position would be wrong.
void Loader::readWorld(WorldLists& lists, int nowYear, bool isSave) {
    if (isClean()) readNations(*lists.nations);
    if (isClean()) readHumans(*lists.humans, nowYear, isSave);
    if (isClean()) readCastles(*lists.castles);
    if (isClean()) readRoads(*lists.roads);
    if (isClean()) readRelations(*lists.relations);
    if (isClean()) readCountries(*lists.countries);
    if (isClean()) readFactions(*lists.factions);
    // Gives a text to the one failure that isClean detects silently.
    if (problem.empty() && reader->isEOF()) fail("the file ends inside a record");
    // The nodes are not in the file but derived from the roads, so this waits until every section
    // has been read cleanly.
    if (isClean()) buildNodes(*lists.roads, *lists.nodes);
}

// Meant for lists that are complete, as it searches across them. It stops at the first missing
// reference, and empty lists pass. Since the nodes come from the road ends, a pass also means that
// each node's castle exists.
void Loader::validate(const WorldLists& lists) {
    for (const Nation::Nation* n : *lists.nations) {
        const bool headExists =
            std::any_of(lists.humans->begin(), lists.humans->end(),
                        [n](const Human::Human* h) { return h->getHumanID() == n->getHeadID(); });
        if (!headExists) {
            fail("the head of nation " + std::to_string(n->getNationID()) + " does not exist");
            return;
        }
    }
    for (const CastlePathway::CastlePathway* road : *lists.roads) {
        for (const int castleID : {road->getCastleID(), road->getCastleID2()}) {
            const bool exists = std::any_of(
                lists.castles->begin(), lists.castles->end(),
                [castleID](const Castle::Castle* c) { return c->getCastleID() == castleID; });
            if (!exists) {
                fail("road " + std::to_string(road->getPathwayID()) + " leads to castle " +
                     std::to_string(castleID) + ", which does not exist");
                return;
            }
        }
    }
}

// Tests neither isClean nor the pointers, so the caller must do both beforehand. Afterwards the
// lists are empty and the databases hold the records.
void Loader::adopt(WorldLists& lists, Castle::CastleDatabase* castles,
                   Nation::NationDatabase* nations, Human::HumanDatabase* humans,
                   CastlePathway::CastlePathwayDatabase* roads, Faction::FactionDatabase* factions,
                   Country::CountryDatabase* countries, Diplomacy::DiplomacyDatabase* relations) {
    nations->setResources(takeList(lists.nations));
    humans->setResources(takeList(lists.humans));
    castles->setResources(takeList(lists.castles));
    // The old roads and the search results cached for them go first, so no cached route outlives
    // the roads it was built from.
    roads->clear();
    roads->clearCache();
    roads->setResources(takeList(lists.roads));
    roads->setResources(takeList(lists.nodes));
    relations->setResources(takeList(lists.relations));
    countries->setResources(takeList(lists.countries));
    factions->setResources(takeList(lists.factions));
}

// --- single sections --------------------------------------------------------
// Each replaces its database only when its list read cleanly.

void Loader::loadHeader(SaveData* header, bool full) {
    if (!header || !reader) return;
    // Works on a copy, so a failed read leaves the caller's header untouched, and the fields
    // skipped when full is false keep their present values.
    SaveData fresh = *header;
    readHeader(fresh, full);
    if (isClean()) *header = fresh;
}

void Loader::loadScenario(Scenario::Scenario* scenario) {
    if (!scenario || !reader) return;
    // Starts from a new object, not a copy, so anything readScenario does not set ends up with its
    // default value.
    Scenario::Scenario fresh;
    readScenario(fresh);
    if (isClean()) *scenario = fresh;
}

void Loader::loadNation(Nation::NationDatabase* database) {
    if (!database || !reader) return;
    // Creates all eight lists although one is used; the others are deleted on return, as are the
    // nations if the read failed.
    WorldLists lists;
    readNations(*lists.nations);
    if (isClean()) database->setResources(takeList(lists.nations));
}

// isSave must match the file: the two forms differ by nine bytes per person, so the wrong one
// misreads the records. nowYear is not in the record and is given to each person.
void Loader::loadHuman(Human::HumanDatabase* database, int nowYear, bool isSave) {
    if (!database || !reader) return;
    WorldLists lists;
    readHumans(*lists.humans, nowYear, isSave);
    if (isClean()) database->setResources(takeList(lists.humans));
}

void Loader::loadCastle(Castle::CastleDatabase* database) {
    if (!database || !reader) return;
    WorldLists lists;
    readCastles(*lists.castles);
    if (isClean()) database->setResources(takeList(lists.castles));
}

void Loader::loadCastlePathway(CastlePathway::CastlePathwayDatabase* database) {
    if (!database || !reader) return;
    WorldLists lists;
    readRoads(*lists.roads);
    // Must come before the clearing below, or a damaged file would wipe the roads already loaded.
    if (!isClean()) return;
    buildNodes(*lists.roads, *lists.nodes);
    database->clear();
    database->clearCache();
    database->setResources(takeList(lists.roads));
    database->setResources(takeList(lists.nodes));
}

void Loader::loadDiplomacy(Diplomacy::DiplomacyDatabase* database) {
    if (!database || !reader) return;
    WorldLists lists;
    readRelations(*lists.relations);
    // A count of 0 is a clean read and replaces the old relations with none, while a negative
    // count also yields an empty list but is marked as failed and changes nothing.
    if (isClean()) database->setResources(takeList(lists.relations));
}

void Loader::loadCountry(Country::CountryDatabase* database) {
    if (!database || !reader) return;
    WorldLists lists;
    readCountries(*lists.countries);
    if (isClean()) database->setResources(takeList(lists.countries));
}

// Factions come last in the order readWorld uses, so the six other lists must have been read past
// before this is called.
void Loader::loadFaction(Faction::FactionDatabase* database) {
    if (!database || !reader) return;
    WorldLists lists;
    readFactions(*lists.factions);
    if (isClean()) database->setResources(takeList(lists.factions));
}

}  // namespace Zandrel::Vantora::Stream
