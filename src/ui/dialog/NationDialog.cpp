/*
 * Fills a list with nation rows in batches, so that a long list does not have to be built in one
 * go. init() stores the records and loads the layout, load() appends the next batch, and
 * scheduleFill() starts the timer that keeps the filling going. loadedCount carries the position
 * from one batch to the next. Derived dialogs gather their records with createListFull() and set
 * playerNationID before the first load().
 */
#include "ui/dialog/NationDialog.h"

#include "eng/ui/ListView.h"
#include "lib/ResourceConstants.h"
#include "lib/WidgetUtility.h"
#include "ui/dialog/ListRows.h"
#include "ui/dialog/NationInfoPlate.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "world/DatabasePipe.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora {

bool NationDialog::init(const std::vector<Nation::Nation*>& records) {
    if (!ObjectBase::init()) return false;
    nations = records;
    loadedCount = 0;
    layout = Util::WidgetUtility::loadUI(Resource::kLayoutNationInfoDialog);
    if (!layout) return false;
    addChild(layout);
    eng::ListView* listView =
        requireLayoutNode<eng::ListView>(getDialog(), "Page/ListView", "nation list");
    if (!listView) return false;
    ListRows::prepare(listView);
    return true;
}

eng::ListView* NationDialog::getListView() const {
    return findLayoutNode<eng::ListView>(getDialog(), "Page/ListView");
}

// Continues at loadedCount and stops at the next multiple of rowsPerLoad or at the end of the
// records. With 130 nations and 60 rows a batch, three calls add rows 1 to 60, 61 to 120 and 121
// to 130; a fourth adds nothing.
void NationDialog::load() {
    if (!getListView()) return;
    while (loadedCount < static_cast<int>(nations.size())) {
        Nation::Nation* nation = nations[static_cast<std::size_t>(loadedCount)];
        Object::NationInfoPlate* plate =
            addRecord(loadedCount + 1, nation, [this, nation](eng::Node* row) {
                touchPlate(static_cast<Object::DialogPlateBase*>(row), nation);
            });
        if (plate) plates.push_back(plate);
        // Advances even when no row could be built, so the loop cannot stick on one record.
        ++loadedCount;
        if (loadedCount % rowsPerLoad == 0) break;
    }
}

Object::NationInfoPlate* NationDialog::addRecord(int number, Nation::Nation* nation,
                                                 Object::DialogPlateBase::TouchCallback callback) {
    Object::NationInfoPlate* plate =
        Object::NationInfoPlate::create(number, playerNationID, nation);
    if (!plate) return nullptr;
    plate->setTouchCallback(std::move(callback));
    ListRows::append(getListView(), plate);
    return plate;
}

void NationDialog::scheduleFill() {
    schedule([this](float delta) { updateListView(delta); }, kTick, "updateListView");
}

void NationDialog::createListFull(std::vector<Nation::Nation*>* list, int nationID, bool include) {
    if (!list) return;
    // Cleared before the lookups, so the caller gets an empty list, not a stale one, when there is
    // no scene or database.
    list->clear();
    Scene::SceneBase* current = Scene::SceneBase::getCurrentLayer();
    Nation::NationDatabase* database =
        current && current->getPipe() ? current->getPipe()->getNationDatabase() : nullptr;
    if (!database) return;
    for (int i = 0; i < database->getCount(); ++i) {
        Nation::Nation* nation = database->getNation(static_cast<unsigned>(i));
        // `i` is a position in the database, so the ID is read from the record. With IDs 1, 2, 3
        // and nationID 2, the result is 1 and 3, or all three when `include` is set.
        if (!nation || (!include && nation->getNationID() == nationID)) continue;
        list->push_back(nation);
    }
}

}  // namespace Zandrel::Vantora
