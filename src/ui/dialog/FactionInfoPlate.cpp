/*
 * Writes one faction row, combining the faction's own IDs with figures from the officer database
 * of the current scene layer. init loads the row layout before updateFactionInfo writes its four
 * texts, and wires the touch last. The figures are read once as the row is built, so later changes
 * in the database do not reach it.
 */
#include "ui/dialog/FactionInfoPlate.h"

#include <string>

#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "ui/framework/SceneBase.h"
#include "world/DatabasePipe.h"
#include "world/Faction.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"

namespace Zandrel::Vantora::Object {
namespace {
constexpr eng::Color4B kWhite{255, 255, 255, 255};

std::string number(int value) {
    return Util::Utility::format("%d", value);
}
}  // namespace

FactionInfoPlate* FactionInfoPlate::create(int number, int playerNationID,
                                           Faction::Faction* faction) {
    return eng::createAutoreleased<FactionInfoPlate>(number, playerNationID, faction);
}

bool FactionInfoPlate::init(int rowNumber, int nationID, Faction::Faction* record) {
    if (!ObjectBase::init()) return false;
    playerNationID = nationID;
    if (!loadRow(Resource::kLayoutFactionInfoPlate)) return false;
    faction = record;
    updateFactionInfo(rowNumber, record);
    wireRowTouch();
    return true;
}

void FactionInfoPlate::updateFactionInfo(int rowNumber, Faction::Faction* record) {
    if (!record) return;
    // Each lookup depends on the one before it and falls back to null. Without a layer, pipe or
    // officer database the row still appears, with an empty head name and 0 for both figures.
    Scene::SceneBase* current = Scene::SceneBase::getCurrentLayer();
    DatabasePipe* pipe = current ? current->getPipe() : nullptr;
    Human::HumanDatabase* humans = pipe ? pipe->getHumanDatabase() : nullptr;
    Human::Human* head = humans ? humans->getHumanByID(record->getHeadHumanID()) : nullptr;
    const int id = record->getFactionID();
    setStatus("Param1", number(rowNumber), kWhite);
    setStatus("Param2", head ? head->getName() : "", kWhite);
    setStatus("Param3", number(humans ? humans->getCountByFactionID(id) : 0), kWhite);
    setStatus("Param4", number(humans ? humans->getCountMilitaryPowerByFactionID(id) : 0), kWhite);
}

}  // namespace Zandrel::Vantora::Object
