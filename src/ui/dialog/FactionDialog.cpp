/*
 * Lists factions in small batches so that a long list is not built in one go. init copies the
 * records and prepares the list view, load() appends the next batch, and scheduleFill() sets up
 * the timed updates. loadedCount is the shared cursor: it is both the index of the next faction
 * and, plus one, its row number.
 */
#include "ui/dialog/FactionDialog.h"

#include "eng/ui/ListView.h"
#include "lib/ResourceConstants.h"
#include "lib/WidgetUtility.h"
#include "ui/dialog/FactionInfoPlate.h"
#include "ui/dialog/ListRows.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "world/DatabasePipe.h"
#include "world/Faction.h"
#include "world/FactionDatabase.h"

namespace Zandrel::Vantora {

bool FactionDialog::init(const std::vector<Faction::Faction*>& records) {
    if (!ObjectBase::init()) return false;
    // Only the pointers are copied, so the factions must outlive the dialog.
    factions = records;
    loadedCount = 0;
    layout = Util::WidgetUtility::loadUI(Resource::kLayoutFactionInfoDialog);
    if (!layout) return false;
    addChild(layout);
    eng::ListView* listView =
        requireLayoutNode<eng::ListView>(getDialog(), "Page/ListView", "faction list");
    if (!listView) return false;
    ListRows::prepare(listView);
    return true;
}

eng::ListView* FactionDialog::getListView() const {
    return findLayoutNode<eng::ListView>(getDialog(), "Page/ListView");
}

void FactionDialog::load() {
    if (!getListView()) return;
    while (loadedCount < static_cast<int>(factions.size())) {
        Faction::Faction* faction = factions[static_cast<std::size_t>(loadedCount)];
        Object::FactionInfoPlate* plate =
            addRecord(loadedCount + 1, faction, [this, faction](eng::Node* row) {
                touchPlate(static_cast<Object::DialogPlateBase*>(row), faction);
            });
        if (plate) plates.push_back(plate);
        // Counts the faction even when its row could not be created, so the loop moves on instead
        // of retrying it; plates can therefore be shorter than loadedCount.
        ++loadedCount;
        // With 7 factions and rowsPerLoad 3, successive calls stop at 3, 6 and 7 rows, and later
        // calls add nothing.
        if (loadedCount % rowsPerLoad == 0) break;
    }
}

Object::FactionInfoPlate* FactionDialog::addRecord(
    int number, Faction::Faction* faction, Object::DialogPlateBase::TouchCallback callback) {
    Object::FactionInfoPlate* plate =
        Object::FactionInfoPlate::create(number, playerNationID, faction);
    if (!plate) return nullptr;
    plate->setTouchCallback(std::move(callback));
    ListRows::append(getListView(), plate);
    return plate;
}

void FactionDialog::scheduleFill() {
    schedule([this](float delta) { updateListView(delta); }, kTick, "updateListView");
}

void FactionDialog::createListFull(std::vector<Faction::Faction*>* list) {
    if (!list) return;
    // Cleared before the lookups, so without a scene layer or pipe the caller gets an empty list,
    // not stale entries.
    list->clear();
    Scene::SceneBase* current = Scene::SceneBase::getCurrentLayer();
    DatabasePipe* pipe = current ? current->getPipe() : nullptr;
    if (!pipe) return;
    Faction::FactionDatabase* database = pipe->getFactionDatabase();
    for (int i = 0; i < database->getCount(); ++i)
        if (Faction::Faction* faction = database->getFaction(static_cast<unsigned>(i)))
            list->push_back(faction);
}

}  // namespace Zandrel::Vantora
