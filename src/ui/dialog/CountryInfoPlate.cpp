/*
 * Writes one list row from a province record and an owner name the caller has already looked up,
 * so the row searches no database itself. init loads the row layout first, because the six texts
 * are written into it, and wires the touch last.
 */
#include "ui/dialog/CountryInfoPlate.h"

#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "world/Country.h"

namespace Zandrel::Vantora::Object {
namespace {
constexpr eng::Color4B kWhite{255, 255, 255, 255};

std::string number(int value) {
    return Util::Utility::format("%d", value);
}
}  // namespace

CountryInfoPlate* CountryInfoPlate::create(int number, int playerNationID,
                                           Country::Country* country, const std::string& owner) {
    return eng::createAutoreleased<CountryInfoPlate>(number, playerNationID, country, owner);
}

bool CountryInfoPlate::init(int rowNumber, int nationID, Country::Country* record,
                            const std::string& owner) {
    if (!ObjectBase::init()) return false;
    playerNationID = nationID;
    if (!loadRow(Resource::kLayoutCountryInfoPlate)) return false;
    country = record;
    updateCountryInfo(rowNumber, record, owner);
    wireRowTouch();
    return true;
}

void CountryInfoPlate::updateCountryInfo(int rowNumber, Country::Country* record,
                                         const std::string& owner) {
    // With a null record the row keeps the texts its layout came with; init still succeeds, and
    // getCountry() then returns null.
    if (!record) return;
    setStatus("Param1", number(rowNumber), kWhite);
    setStatus("Param2", record->getName(), kWhite);
    setStatus("Param3", owner, kWhite);
    setStatus("Param4", number(record->getMine()), kWhite);
    setStatus("Param5", number(record->getSea()), kWhite);
    setStatus("Param6", number(record->getQualityOfSoldier()), kWhite);
}

}  // namespace Zandrel::Vantora::Object
