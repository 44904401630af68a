/*
 * Builds one castle row: init loads the row layout, writes the castle's values into its text
 * fields and then wires the touch. The province name comes from the current layer's pipe and the
 * option name from the language strings, while the other values are read from the castle itself.
 */
#include "ui/dialog/CastleInfoPlate.h"

#include <string>
#include <vector>

#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "ui/framework/SceneBase.h"
#include "world/Castle.h"
#include "world/Country.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"

namespace Zandrel::Vantora::Object {
namespace {
constexpr eng::Color4B kWhite{255, 255, 255, 255};

std::string number(int value) {
    return Util::Utility::format("%d", value);
}
}  // namespace

CastleInfoPlate* CastleInfoPlate::create(int number, int playerNationID, Castle::Castle* castle) {
    return eng::createAutoreleased<CastleInfoPlate>(number, playerNationID, castle);
}

bool CastleInfoPlate::init(int rowNumber, int nationID, Castle::Castle* record) {
    if (!ObjectBase::init()) return false;
    playerNationID = nationID;
    if (!loadRow(Resource::kLayoutCastleInfoPlate)) return false;
    castle = record;
    updateCastleInfo(rowNumber, record);
    wireRowTouch();
    return true;
}

// The row number is accepted but unused. A null castle leaves the fields as the layout has them,
// and init still succeeds.
void CastleInfoPlate::updateCastleInfo(int, Castle::Castle* record) {
    if (!record) return;
    Scene::SceneBase* current = Scene::SceneBase::getCurrentLayer();
    DatabasePipe* pipe = current ? current->getPipe() : nullptr;
    // Without a pipe or a matching province the name is written as an empty text.
    Country::Country* country =
        pipe ? pipe->getCountryDatabase()->getCountryByID(record->getCountryID()) : nullptr;
    std::vector<std::string> options;
    Lib::LangUtil::getStringArray(&options, "CastleOption");
    // As an unsigned index, an option outside the list, negative ones included, fails the single
    // bound test below and shows blank.
    const std::size_t option = record->getOption();

    setStatus("Name", record->getCastleName(), kWhite);
    setStatus("Param1", country ? country->getName() : "", kWhite);
    setStatus("Param2", number(record->getDurability()), kWhite);
    setStatus("Param3", number(record->getFood()), kWhite);
    setStatus("Param4", number(record->getTownValue()), kWhite);
    setStatus("Param5", number(record->getFarms()), kWhite);
    setStatus("Param6", option < options.size() ? options[option] : "", kWhite);
}

}  // namespace Zandrel::Vantora::Object
