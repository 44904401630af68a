#pragma once

#include <cstdint>

#include "world/VantoraData.h"

namespace Zandrel::Vantora::Diplomacy {

// The treaty state of a relation record (first nation, second nation).
enum class DiplomacyState : std::int8_t {
    None = -1,              // no treaty; the record only carries a value
    Normal = 0,             // no treaty (an alliance or vassalage has ended)
    Aliance = 1,            // allied
    SubordinateSecond = 2,  // the second nation is the vassal of the first
    SubordinateFirst = 3,   // the first nation is the vassal of the second
};

// The relation between two nations. Both bytes are signed: a stored 255 reads
// back as -1, a value of 200 as -56. The rules keep the value within 0..100.
class Diplomacy : public VantoraData {
public:
    Diplomacy() = default;
    ~Diplomacy() override = default;

    Diplomacy* clone() override { return this; }

    virtual int getDiplomacyID() const { return diplomacyID; }
    virtual void setDiplomacyID(int id) { diplomacyID = id; }
    virtual int getNationID() const { return nationID; }
    virtual void setNationID(int id) { nationID = id; }
    virtual int getNationID2() const { return nationID2; }
    virtual void setNationID2(int id) { nationID2 = id; }
    virtual std::int8_t getValue() const { return value; }
    virtual void setValue(char v) { value = static_cast<std::int8_t>(v); }
    virtual std::int8_t getDiplomacyState() const { return diplomacyState; }
    virtual void setDiplomacyState(DiplomacyState state) {
        diplomacyState = static_cast<std::int8_t>(state);
    }

private:
    int diplomacyID = 0;
    int nationID = 0;
    int nationID2 = 0;
    std::int8_t value = 50;
    std::int8_t diplomacyState = -1;
};

}  // namespace Zandrel::Vantora::Diplomacy
