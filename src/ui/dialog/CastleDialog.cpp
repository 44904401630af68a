/*
 * Turns a list of castles into rows batch by batch, and builds the lists that such dialogs show.
 * init keeps the castle pointers and prepares the list view but adds no rows; load adds the next
 * batch, with loadedCount marking where to go on. Starting the first batch and the timer is left
 * to the derived dialog, which must also set the player's nation before load. The static builders
 * fetch the running game's pipe, and three of them leave the choosing to CastleUtil.
 */
#include "ui/dialog/CastleDialog.h"

#include "eng/ui/ListView.h"
#include "lib/ResourceConstants.h"
#include "lib/WidgetUtility.h"
#include "rules/CastleUtil.h"
#include "ui/dialog/CastleInfoPlate.h"
#include "ui/dialog/ListRows.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"

namespace Zandrel::Vantora {
namespace {

DatabasePipe* currentPipe() {
    Scene::SceneBase* current = Scene::SceneBase::getCurrentLayer();
    return current ? current->getPipe() : nullptr;
}

}  // namespace

bool CastleDialog::init(const std::vector<Castle::Castle*>& records) {
    if (!ObjectBase::init()) return false;
    castles = records;
    loadedCount = 0;
    layout = Util::WidgetUtility::loadUI(Resource::kLayoutCastleInfoDialog);
    if (!layout) return false;
    addChild(layout);
    eng::ListView* listView =
        requireLayoutNode<eng::ListView>(getDialog(), "Page/Page1/ListView", "castle list");
    if (!listView) return false;
    ListRows::prepare(listView);
    return true;
}

eng::ListView* CastleDialog::getListView() const {
    return findLayoutNode<eng::ListView>(getDialog(), "Page/Page1/ListView");
}

// Adds rows up to the next multiple of rowsPerLoad. With seven castles and three rows a batch,
// successive calls stop at 3, 6 and 7; a further call adds nothing.
void CastleDialog::load() {
    if (!getListView()) return;
    while (loadedCount < static_cast<int>(castles.size())) {
        Castle::Castle* castle = castles[static_cast<std::size_t>(loadedCount)];
        Object::CastleInfoPlate* plate =
            addRecord(loadedCount + 1, castle, [this, castle](eng::Node* row) {
                touchPlate(static_cast<Object::DialogPlateBase*>(row), castle);
            });
        if (plate) plates.push_back(plate);
        // Counts the castle even when its plate failed, so the loop moves on instead of trying it
        // again; plates may therefore hold fewer entries than loadedCount.
        ++loadedCount;
        if (loadedCount % rowsPerLoad == 0) break;
    }
}

Object::CastleInfoPlate* CastleDialog::addRecord(int number, Castle::Castle* castle,
                                                 Object::DialogPlateBase::TouchCallback callback) {
    // The player's nation is read as each row is made, so a later setPlayerNationID does not reach
    // rows already listed.
    Object::CastleInfoPlate* plate =
        Object::CastleInfoPlate::create(number, playerNationID, castle);
    if (!plate) return nullptr;
    plate->setTouchCallback(std::move(callback));
    ListRows::append(getListView(), plate);
    return plate;
}

void CastleDialog::scheduleFill() {
    schedule([this](float delta) { updateListView(delta); }, kTick, "updateListView");
}

void CastleDialog::createListFull(std::vector<Castle::Castle*>* list) {
    if (!list) return;
    // Cleared before the pipe is tested, so without a running game the caller gets an empty list,
    // not its old entries.
    list->clear();
    DatabasePipe* pipe = currentPipe();
    if (!pipe) return;
    Castle::CastleDatabase* database = pipe->getCastleDatabase();
    for (int i = 0; i < database->getCount(); ++i)
        if (Castle::Castle* castle = database->getCastle(static_cast<unsigned>(i)))
            list->push_back(castle);
}

void CastleDialog::createCastleListByNeighborhoodCastleID(std::vector<Castle::Castle*>* list,
                                                          int nationID, int castleID) {
    DatabasePipe* pipe = currentPipe();
    if (!list || !pipe) return;
    Castle::CastleUtil::createCastleListByNeighborhoodCastleID(pipe, list, nationID, castleID);
}

void CastleDialog::createMoveEnableCastleList(std::vector<Castle::Castle*>* list, int nationID,
                                              int castleID) {
    DatabasePipe* pipe = currentPipe();
    if (!list || !pipe) return;
    Castle::CastleUtil::createMoveEnableCastleList(pipe, list, nationID, castleID);
}

void CastleDialog::createShinnkouByCastleID(std::vector<Castle::Castle*>* list, int nationID) {
    DatabasePipe* pipe = currentPipe();
    if (!list || !pipe) return;
    Castle::CastleUtil::createShinnkouByCastleID(pipe, list, nationID);
}

}  // namespace Zandrel::Vantora
