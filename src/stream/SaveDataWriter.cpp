/*
 * Writes a save as a plain run of ints, shorts, bytes and strings into a temporary file and then
 * swaps that file in for the target. write() creates the BinaryWriter, the section writers share
 * it through the writer member, and write() closes and frees it again. No section name or tag is
 * written here, so the order of the calls is the file format: adding, dropping or moving a single
 * write shifts all that follows, and the reader has to change with it. Lists start with their
 * count.
 */
#include "stream/SaveDataWriter.h"

#include <cstdio>
#include <filesystem>

#include "eng/core/Diagnostics.h"
#include "eng/platform/Files.h"
#include "lib/BinaryWriter.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathwayDatabase.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/DiplomacyDatabase.h"
#include "world/FactionDatabase.h"
#include "world/HumanDatabase.h"
#include "world/NationDatabase.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::Stream {

namespace {

// The option block always has this length; its first byte is the
// invented-persons flag, the rest are zero.
constexpr int kOptionBlockLength = 40;

}  // namespace

// write() sets the pointer back to null once it has freed the writer, and deleting null does
// nothing, so after a completed write() there is nothing left to free here.
SaveDataWriter::~SaveDataWriter() {
    delete writer;
}

// The section writers ask this once at their end instead of testing each write, which relies on
// the failure flag staying set after the first failed write.
bool SaveDataWriter::ok() const {
    return writer && writer->isOpen() && !writer->isFailed();
}

// Runs the sections as a chain: after the first false the later ones are skipped, but the file is
// still closed and the writer freed before the result is judged. Both the header and the pipe must
// be given, and an empty path is refused before anything is created.
bool SaveDataWriter::write(const std::string& path, SaveData* header, DatabasePipe* pipe) {
    if (!header || !pipe || path.empty()) return false;
    const std::filesystem::path target(path);
    // A bare file name has no parent path, so the folder step is skipped for it.
    if (target.has_parent_path()) {
        const std::string folder = target.parent_path().string();
        if (!eng::Files::instance().dirExists(folder)) {
            // The outcome is not tested here. If the folder could not be made, opening the
            // temporary file inside it fails and is reported below.
            eng::Files::instance().createDirectories(folder);
        }
    }
    // The suffix goes on the whole path, so saves/a.dat is written as saves/a.dat.tmp in the same
    // folder. The later rename therefore stays within one file system.
    const std::string temporary = path + ".tmp";

    delete writer;
    writer = new Util::BinaryWriter();
    if (!writer->open(temporary)) {
        eng::report("save file cannot be created: %s", path.c_str());
        delete writer;
        writer = nullptr;
        return false;
    }
    bool good = writeSaveDataHeader(header);
    good = good && writeNationContainer(pipe->getNationDatabase());
    good = good && writeHumanContainer(pipe->getHumanDatabase());
    good = good && writeCastleContainer(pipe->getCastleDatabase());
    good = good && writeCastlePathwayToSaveData(pipe->getCastlePathwayDatabase());
    good = good && writeDiplomacy(pipe->getDiplomacyDatabase());
    good = good && writeCountry(pipe->getCountryDatabase());
    good = good && writeFaction(pipe->getFactionDatabase());
    // Closing happens even after a failed section and has its own result, 0 for success, since
    // buffered data may fail to be written only at this point. It must also come before the
    // rename, which needs the complete file.
    const bool closed = writer->close() == 0;
    delete writer;
    writer = nullptr;

    // The short circuit keeps replaceFile() from running after a failed section or close, so the
    // target is not touched by a partial file.
    if (good && closed && eng::Files::replaceFile(temporary, path)) return true;
    eng::report("save file could not be written: %s", path.c_str());
    // Reached after a failed section, close or rename. Whether there was a file left to remove
    // makes no difference to the result.
    std::remove(temporary.c_str());
    return false;
}

bool SaveDataWriter::writeSaveDataHeader(SaveData* h) {
    if (!writer || !h) return false;
    Util::BinaryWriter& w = *writer;
    w.writeInt(h->getDataVersion());
    w.writeInt(h->getScenarioID());
    w.writeString(h->getScenarioName());
    w.writeInt(h->getSelectNation());
    w.writeInt(h->getNowYear());
    w.writeInt(h->getNowMonth());
    w.writeInt(h->getScore());
    w.writeInt(h->getTurnCount());
    w.writeInt(h->getDifficulty());
    w.writeString(h->getCacheNationHeadName());
    w.writeInt(h->getCacheCastleCount());
    w.writeInt(h->getCacheMoney());
    w.writeInt(h->getCacheFame());
    w.writeByte(h->getHumanFilter());
    w.writeInt(h->getGunryakuDifficulty());
    w.writeInt(h->getEndYear());
    w.writeInt(h->getEndMonth());
    w.writeString(h->getGunryakuValue());
    w.writeInt(h->getQuestRoutCount());
    // The length goes out first, followed by exactly that many bytes: one flag, then 39 zeros from
    // the loop that runs from 1 to 39.
    w.writeInt(kOptionBlockLength);
    w.writeByte(h->getHumanVirtualCreate());
    for (int i = 1; i < kOptionBlockLength; ++i)
        w.writeByte(0);
    // Bound by reference, so the list is not copied. The header must hand out a valid pointer; an
    // empty list is fine and is written as a lone 0.
    const std::vector<int>& order = *h->getNationOrderList();
    w.writeInt(static_cast<int>(order.size()));
    for (const int id : order)
        w.writeInt(id);
    return ok();
}

// The count is read once and written ahead of the records, so the database must not change during
// the loop. Records are fetched by position from 0 to count - 1, not by nation ID.
bool SaveDataWriter::writeNationContainer(Nation::NationDatabase* db) {
    if (!writer || !db) return false;
    Util::BinaryWriter& w = *writer;
    const int count = db->getCount();
    w.writeInt(count);
    for (int i = 0; i < count; ++i) {
        const Nation::Nation* n = db->getNation(static_cast<unsigned>(i));
        w.writeInt(n->getNationID());
        w.writeString(n->getName());
        w.writeInt(n->getHeadID());
        w.writeByte(n->getFame());
        w.writeInt(n->getMoney());
        w.writeInt(n->getPoint());
    }
    return ok();
}

// Other objects are stored by ID rather than by pointer: master, faction, parent and castle have
// to be looked up again after loading.
bool SaveDataWriter::writeHumanContainer(Human::HumanDatabase* db) {
    if (!writer || !db) return false;
    Util::BinaryWriter& w = *writer;
    const int count = db->getCount();
    w.writeInt(count);
    for (int i = 0; i < count; ++i) {
        const Human::Human* h = db->getHuman(i);
        w.writeInt(h->getHumanID());
        w.writeInt(h->getMasterID());
        w.writeInt(h->getFactionID());
        w.writeInt(h->getParentID());
        w.writeString(h->getFamilyName());
        w.writeString(h->getFirstName());
        // The two years are shorts between strings and bytes. Reading them as ints would take four
        // bytes too many and misplace all later fields.
        w.writeShort(h->getBorn());
        w.writeShort(h->getDeath());
        w.writeByte(h->getPower());
        w.writeByte(h->getDiplomacy());
        w.writeByte(h->getIntellect());
        w.writeByte(h->getGovernment());
        w.writeByte(h->getPopularity());
        w.writeInt(h->getMilitaryPower());
        w.writeInt(h->getFightingSpirit());
        // Narrowed to one byte, as are the state, type, post and AI type below. Their values must
        // stay within 0 to 255, because 256 would be stored as 0.
        w.writeByte(static_cast<unsigned char>(h->getEquipment()));
        w.writeByte(h->getEquipmentLevel());
        w.writeInt(h->getEquipmentExp());
        w.writeByte(h->getAllegiance());
        w.writeInt(h->getOfficialPay());
        w.writeByte(static_cast<unsigned char>(h->getState()));
        w.writeByte(static_cast<unsigned char>(h->getType()));
        w.writeByte(static_cast<unsigned char>(h->getPost()));
        w.writeByte(static_cast<unsigned char>(h->getAIType()));
        w.writeInt(h->getCastleID());
        w.writeByte(h->getWork() ? 1 : 0);
        w.writeInt(h->getToCastleID());
    }
    return ok();
}

bool SaveDataWriter::writeCastleContainer(Castle::CastleDatabase* db) {
    if (!writer || !db) return false;
    Util::BinaryWriter& w = *writer;
    const int count = db->getCount();
    w.writeInt(count);
    for (int i = 0; i < count; ++i) {
        const Castle::Castle* c = db->getCastle(static_cast<unsigned>(i));
        w.writeInt(c->getCastleID());
        w.writeString(c->getCastleName());
        w.writeInt(c->getDurability());
        w.writeInt(c->getMaxDurability());
        w.writeByte(c->getOption());
        w.writeInt(c->getTownValue());
        w.writeByte(c->getFarms());
        w.writeInt(c->getFood());
        w.writeInt(c->getMaxFood());
        w.writeByte(c->getApprovalRate());
        w.writeInt(c->getPosx());
        w.writeInt(c->getPosy());
        w.writeInt(c->getCountryID());
        w.writeInt(c->getNationID());
        w.writeByte(c->getCastleGraphic());
        w.writeByte(c->getType());
    }
    return ok();
}

// A road is one record holding its cost and its two ends as castle IDs, so it refers to castles in
// the section written just before it.
bool SaveDataWriter::writeCastlePathwayToSaveData(CastlePathway::CastlePathwayDatabase* db) {
    if (!writer || !db) return false;
    Util::BinaryWriter& w = *writer;
    const int count = db->getCount();
    w.writeInt(count);
    for (int i = 0; i < count; ++i) {
        const CastlePathway::CastlePathway* r = db->getCastlePathway(i);
        w.writeInt(r->getPathwayID());
        w.writeInt(r->getCost());
        w.writeInt(r->getCastleID());
        w.writeInt(r->getCastleID2());
    }
    return ok();
}

bool SaveDataWriter::writeDiplomacy(Diplomacy::DiplomacyDatabase* db) {
    if (!writer || !db) return false;
    Util::BinaryWriter& w = *writer;
    const int count = db->getCount();
    w.writeInt(count);
    for (int i = 0; i < count; ++i) {
        const Diplomacy::Diplomacy* d = db->getAliance(static_cast<unsigned>(i));
        w.writeInt(d->getDiplomacyID());
        w.writeInt(d->getNationID());
        w.writeInt(d->getNationID2());
        // One byte holds 0 to 255, which is the range a relation value must keep to for it to come
        // back unchanged.
        w.writeByte(static_cast<unsigned char>(d->getValue()));
        w.writeByte(static_cast<unsigned char>(d->getDiplomacyState()));
    }
    return ok();
}

bool SaveDataWriter::writeCountry(Country::CountryDatabase* db) {
    if (!writer || !db) return false;
    Util::BinaryWriter& w = *writer;
    const int count = db->getCount();
    w.writeInt(count);
    for (int i = 0; i < count; ++i) {
        const Country::Country* c = db->getCountry(static_cast<unsigned>(i));
        w.writeInt(c->getCountryID());
        w.writeString(c->getName());
        w.writeByte(c->getSea());
        w.writeByte(c->getMine());
        w.writeByte(c->getQualityOfSoldier());
    }
    return ok();
}

// Last section of the file. A faction stores just its own ID and its head; who belongs to it is
// told by the faction ID in each person's record.
bool SaveDataWriter::writeFaction(Faction::FactionDatabase* db) {
    if (!writer || !db) return false;
    Util::BinaryWriter& w = *writer;
    const int count = db->getCount();
    w.writeInt(count);
    for (int i = 0; i < count; ++i) {
        const Faction::Faction* f = db->getFaction(static_cast<unsigned>(i));
        w.writeInt(f->getFactionID());
        w.writeInt(f->getHeadHumanID());
    }
    return ok();
}

}  // namespace Zandrel::Vantora::Stream
