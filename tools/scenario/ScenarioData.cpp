/*
 * Turns a ScenarioData into the bytes of a scenario file and back. The format carries no field
 * tags, so a value is known only by its place: encodeScenario and decodeScenario have to name the
 * same fields in the same order and widths, and a change to one needs the matching change in the
 * other. Encoding appends to one growing buffer. Decoding moves one position through the bytes and
 * stops at the first failure, with a message that gives the byte. The file functions wrap these
 * two and move whole files at once.
 */
#include "ScenarioData.h"

#include <fstream>
#include <iterator>

namespace Zandrel::Vantora::ScenarioTool {

namespace {

// Appends to a buffer that encodeScenario takes over at the end. A field keeps the low bits that
// fit its width, so a value must be in the range of its field to read back unchanged.
class Encoder {
public:
    // The value goes through unsigned so that shifting a negative one yields its plain bit groups:
    // 258 becomes 02 01 00 00 and -2 becomes FE FF FF FF.
    void int32(int value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFFu));
        }
    }
    void int16(int value) {
        const auto bits = static_cast<std::uint16_t>(value);
        bytes.push_back(static_cast<std::uint8_t>(bits & 0xFFu));
        bytes.push_back(static_cast<std::uint8_t>((bits >> 8) & 0xFFu));
    }
    // Serves signed and unsigned bytes alike: -1 is stored as 255, and the reader chooses byte or
    // signedByte to interpret it.
    void byte(int value) { bytes.push_back(static_cast<std::uint8_t>(value & 0xFF)); }
    // size() counts bytes, not letters, so a two-byte letter adds 2. An empty text is just a count
    // of 0.
    void text(const std::string& value) {
        int32(static_cast<int>(value.size()));
        bytes.insert(bytes.end(), value.begin(), value.end());
    }
    std::vector<std::uint8_t> bytes;
};

// Reads values in turn from bytes it does not own, so the vector has to outlive the decoder.
// position never passes the end, because each advance follows a successful need. The reading
// methods return false on failure, which lets callers chain them with &&.
class Decoder {
public:
    explicit Decoder(const std::vector<std::uint8_t>& data) : bytes(data) {}

    bool int32(int& value) {
        if (!need(4)) return false;
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            bits |= static_cast<std::uint32_t>(bytes[position++]) << (8 * i);
        }
        value = static_cast<int>(bits);
        return true;
    }
    bool int16(int& value) {
        if (!need(2)) return false;
        const auto bits = static_cast<std::uint16_t>(bytes[position] | (bytes[position + 1] << 8));
        position += 2;
        // The step through int16_t restores the sign: the bytes FF FF are 65535 as bits and -1 as
        // value.
        value = static_cast<std::int16_t>(bits);
        return true;
    }
    bool byte(int& value) {
        if (!need(1)) return false;
        value = bytes[position++];
        return true;
    }
    bool signedByte(int& value) {
        if (!need(1)) return false;
        value = static_cast<std::int8_t>(bytes[position++]);
        return true;
    }
    bool text(std::string& value) {
        int length = 0;
        if (!int32(length)) return false;
        // A negative length has to be caught before the cast to size_t below, which would turn it
        // into a huge number.
        if (length < 0) return fail("negative text length");
        if (!need(static_cast<std::size_t>(length))) return false;
        value.assign(bytes.begin() + static_cast<std::ptrdiff_t>(position),
                     bytes.begin() + static_cast<std::ptrdiff_t>(position) + length);
        position += static_cast<std::size_t>(length);
        return true;
    }
    bool count(int& value) {
        if (!int32(value)) return false;
        if (value < 0) return fail("negative list count");
        return true;
    }
    bool atEnd() const { return position == bytes.size(); }
    std::size_t getPosition() const { return position; }
    const std::string& getError() const { return error; }

private:
    // Subtracting cannot wrap while position stays within the size, whereas adding n to position
    // could. With 10 bytes and position 8, need(4) fails because 2 is less than 4.
    bool need(std::size_t n) {
        if (bytes.size() - position < n) return fail("file ends early");
        return true;
    }
    // Returns false so that callers can return the call itself. For a negative length or count,
    // position is already past the number: one stored in bytes 0 to 3 is reported at byte 4.
    bool fail(const std::string& message) {
        error = message + " at byte " + std::to_string(position);
        return false;
    }

    const std::vector<std::uint8_t>& bytes;
    std::size_t position = 0;
    std::string error;
};

// Clears the list first, so a reused ScenarioData keeps no old records. Nothing is reserved from
// n: a count too large for the file fails in readOne once the bytes run out, not in one big
// allocation.
template <typename Record, typename Fn>
bool decodeList(Decoder& in, std::vector<Record>& list, Fn readOne) {
    int n = 0;
    if (!in.count(n)) return false;
    list.clear();
    for (int i = 0; i < n; ++i) {
        Record record;
        if (!readOne(record)) return false;
        list.push_back(record);
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodeScenario(const ScenarioData& data) {
    Encoder out;
    const ScenarioHeader& h = data.header;
    out.int32(h.scenarioID);
    out.text(h.title);
    out.int32(h.beginYear);
    out.byte(h.beginMonth);
    out.int32(h.endYear);
    out.byte(h.endMonth);
    out.text(h.description);

    // An empty list is still written, as a count of 0, because the decoder expects a count at this
    // place before it goes on to the next list.
    out.int32(static_cast<int>(data.nations.size()));
    for (const NationRecord& n : data.nations) {
        out.int32(n.nationID);
        out.text(n.name);
        out.int32(n.headID);
        out.byte(n.fame);
        out.int32(n.money);
        out.int32(n.point);
    }

    out.int32(static_cast<int>(data.persons.size()));
    for (const PersonRecord& p : data.persons) {
        out.int32(p.humanID);
        out.int32(p.masterID);
        out.int32(p.factionID);
        out.int32(p.parentID);
        out.text(p.familyName);
        out.text(p.firstName);
        out.int16(p.born);
        out.int16(p.death);
        out.byte(p.power);
        out.byte(p.diplomacy);
        out.byte(p.intellect);
        out.byte(p.government);
        out.byte(p.popularity);
        out.int32(p.militaryPower);
        out.int32(p.fightingSpirit);
        out.byte(p.equipment);
        out.byte(p.equipmentLevel);
        out.byte(p.allegiance);
        out.int32(p.officialPay);
        out.byte(p.state);
        out.byte(p.type);
        out.byte(p.post);
        out.byte(p.aiType);
        out.int32(p.castleID);
    }

    out.int32(static_cast<int>(data.castles.size()));
    for (const CastleRecord& c : data.castles) {
        out.int32(c.castleID);
        out.text(c.castleName);
        out.int32(c.durability);
        out.int32(c.maxDurability);
        out.byte(c.option);
        out.int32(c.townValue);
        out.byte(c.farms);
        out.int32(c.food);
        out.int32(c.maxFood);
        out.byte(c.approvalRate);
        out.int32(c.posx);
        out.int32(c.posy);
        out.int32(c.countryID);
        out.int32(c.nationID);
        out.byte(c.castleGraphic);
        out.byte(c.type);
    }

    out.int32(static_cast<int>(data.roads.size()));
    for (const RoadRecord& r : data.roads) {
        out.int32(r.pathwayID);
        out.int32(r.cost);
        out.int32(r.castleID);
        out.int32(r.castleID2);
    }

    out.int32(static_cast<int>(data.relations.size()));
    for (const RelationRecord& r : data.relations) {
        out.int32(r.diplomacyID);
        out.int32(r.nationID);
        out.int32(r.nationID2);
        // These two may be negative, such as the default diplomacyState of -1. decodeScenario
        // reads them with signedByte, so they must lie between -128 and 127.
        out.byte(r.value);
        out.byte(r.diplomacyState);
    }

    out.int32(static_cast<int>(data.provinces.size()));
    for (const ProvinceRecord& p : data.provinces) {
        out.int32(p.countryID);
        out.text(p.name);
        out.byte(p.sea);
        out.byte(p.mine);
        out.byte(p.qualityOfSoldier);
    }

    out.int32(static_cast<int>(data.factions.size()));
    for (const FactionRecord& f : data.factions) {
        out.int32(f.factionID);
        out.int32(f.headHumanID);
    }
    // bytes is a member, not a local variable, so without the move the return would copy it.
    return std::move(out.bytes);
}

bool writeScenarioFile(const ScenarioData& data, const std::string& path, std::string& error) {
    const std::vector<std::uint8_t> bytes = encodeScenario(data);
    // Opening empties an existing file, so its old content is gone even if the write then fails.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// data is filled as reading goes on, so after a false return it can hold a mix of new and old
// values.
bool decodeScenario(const std::vector<std::uint8_t>& bytes, ScenarioData& data,
                    std::string& error) {
    Decoder in(bytes);
    ScenarioHeader& h = data.header;
    // && runs left to right and stops at the first false, so the fields are read in file order.
    // The lists below are skipped once ok is false, which keeps the first error message.
    bool ok = in.int32(h.scenarioID) && in.text(h.title) && in.int32(h.beginYear) &&
              in.byte(h.beginMonth) && in.int32(h.endYear) && in.byte(h.endMonth) &&
              in.text(h.description);
    ok = ok && decodeList(in, data.nations, [&](NationRecord& n) {
             return in.int32(n.nationID) && in.text(n.name) && in.int32(n.headID) &&
                    in.byte(n.fame) && in.int32(n.money) && in.int32(n.point);
         });
    ok = ok && decodeList(in, data.persons, [&](PersonRecord& p) {
             return in.int32(p.humanID) && in.int32(p.masterID) && in.int32(p.factionID) &&
                    in.int32(p.parentID) && in.text(p.familyName) && in.text(p.firstName) &&
                    in.int16(p.born) && in.int16(p.death) && in.byte(p.power) &&
                    in.byte(p.diplomacy) && in.byte(p.intellect) && in.byte(p.government) &&
                    in.byte(p.popularity) && in.int32(p.militaryPower) &&
                    in.int32(p.fightingSpirit) && in.byte(p.equipment) &&
                    in.byte(p.equipmentLevel) && in.byte(p.allegiance) && in.int32(p.officialPay) &&
                    in.byte(p.state) && in.byte(p.type) && in.byte(p.post) && in.byte(p.aiType) &&
                    in.int32(p.castleID);
         });
    ok = ok && decodeList(in, data.castles, [&](CastleRecord& c) {
             return in.int32(c.castleID) && in.text(c.castleName) && in.int32(c.durability) &&
                    in.int32(c.maxDurability) && in.byte(c.option) && in.int32(c.townValue) &&
                    in.byte(c.farms) && in.int32(c.food) && in.int32(c.maxFood) &&
                    in.byte(c.approvalRate) && in.int32(c.posx) && in.int32(c.posy) &&
                    in.int32(c.countryID) && in.int32(c.nationID) && in.byte(c.castleGraphic) &&
                    in.byte(c.type);
         });
    ok = ok && decodeList(in, data.roads, [&](RoadRecord& r) {
             return in.int32(r.pathwayID) && in.int32(r.cost) && in.int32(r.castleID) &&
                    in.int32(r.castleID2);
         });
    ok = ok && decodeList(in, data.relations, [&](RelationRecord& r) {
             return in.int32(r.diplomacyID) && in.int32(r.nationID) && in.int32(r.nationID2) &&
                    in.signedByte(r.value) && in.signedByte(r.diplomacyState);
         });
    ok = ok && decodeList(in, data.provinces, [&](ProvinceRecord& p) {
             return in.int32(p.countryID) && in.text(p.name) && in.byte(p.sea) && in.byte(p.mine) &&
                    in.byte(p.qualityOfSoldier);
         });
    ok = ok && decodeList(in, data.factions, [&](FactionRecord& f) {
             return in.int32(f.factionID) && in.int32(f.headHumanID);
         });
    if (!ok) {
        error = in.getError();
        return false;
    }
    // Leftover bytes mean that the layout read here does not match the file, even though each read
    // succeeded. If reading stops at byte 96 of 100, the message reports 4 bytes.
    if (!in.atEnd()) {
        error = std::to_string(bytes.size() - in.getPosition()) + " bytes left after the factions";
        return false;
    }
    return true;
}

bool readScenarioFile(const std::string& path, ScenarioData& data, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                    std::istreambuf_iterator<char>());
    return decodeScenario(bytes, data, error);
}

}  // namespace Zandrel::Vantora::ScenarioTool
