/*
 * Fills one row of the nation list with texts taken from the nation record and from the databases
 * of the current scene. init() loads the row layout, writes the six columns through
 * updateNationInfo() and then makes the row touchable.
 */
#include "ui/dialog/NationInfoPlate.h"

#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "ui/framework/SceneBase.h"
#include "world/DatabasePipe.h"
#include "world/DiplomacyDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"

namespace Zandrel::Vantora::Object {
namespace {
constexpr eng::Color4B kWhite{255, 255, 255, 255};
}

NationInfoPlate* NationInfoPlate::create(int number, int viewingNationID, Nation::Nation* nation) {
    return eng::createAutoreleased<NationInfoPlate>(number, viewingNationID, nation);
}

bool NationInfoPlate::init(int number, int viewing, Nation::Nation* record) {
    if (!ObjectBase::init()) return false;
    // Set before updateNationInfo(), which reads it for the relation and state columns.
    viewingNationID = viewing;
    if (!loadRow(Resource::kLayoutNationInfoPlate)) return false;
    nation = record;
    updateNationInfo(number, record);
    wireRowTouch();
    return true;
}

// Changes only the texts: getNation() still returns the record given to init(). A null record
// leaves the row as the layout has it.
void NationInfoPlate::updateNationInfo(int number, Nation::Nation* record) {
    if (!record) return;
    Scene::SceneBase* current = Scene::SceneBase::getCurrentLayer();
    DatabasePipe* pipe = current ? current->getPipe() : nullptr;
    Human::HumanDatabase* humans = pipe ? pipe->getHumanDatabase() : nullptr;
    Diplomacy::DiplomacyDatabase* diplomacy = pipe ? pipe->getDiplomacyDatabase() : nullptr;
    // Any missing link in the chain (scene, pipe, database, head) ends in a null here, and the
    // head's column is then empty.
    Human::Human* head = humans ? humans->getHumanByID(record->getHeadID()) : nullptr;
    const int id = record->getNationID();
    setStatus("Param1", Util::Utility::format("%d", number), kWhite);
    setStatus("Param2", record->getName(), kWhite);
    setStatus("Param3", head ? head->getName() : "", kWhite);
    setStatus("Param4", Util::Utility::format("%d", static_cast<int>(record->getFame())), kWhite);
    // Without a diplomacy database the column shows 50.
    setStatus("Param5",
              Util::Utility::format(
                  "%d", diplomacy ? diplomacy->getRelationValue(viewingNationID, id) : 50),
              kWhite);
    // Two steps: the pair of nations gives a state, and the state gives the text to show.
    setStatus("Param6",
              diplomacy
                  ? diplomacy->getState(diplomacy->getStateByNationID(viewingNationID, id, false))
                  : "",
              kWhite);
}

}  // namespace Zandrel::Vantora::Object
