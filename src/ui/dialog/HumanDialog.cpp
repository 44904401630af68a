/*
 * Lists officers in batches and offers helpers that select which ones to list. init copies the
 * records, prepares the list on the first page and picks the matching header; load() appends rows
 * up to the next batch boundary, and the scheduled updateListView() repeats it. loadedCount is the
 * cursor they share, counting officers handled, not rows created.
 */
#include "ui/dialog/HumanDialog.h"

#include "eng/ui/ListView.h"
#include "eng/ui/PageView.h"
#include "lib/ResourceConstants.h"
#include "lib/WidgetUtility.h"
#include "ui/dialog/ListRows.h"
#include "ui/dialog/StatePlate.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"

namespace Zandrel::Vantora {
namespace {
constexpr const char* kWhat = "officer list";
}

bool HumanDialog::init(const std::vector<Human::Human*>& records) {
    if (!ObjectBase::init()) return false;
    humans = records;
    loadedCount = 0;
    layout = Util::WidgetUtility::loadUI(Resource::kLayoutHumanListDialog);
    if (!layout) return false;
    addChild(layout);
    eng::ListView* listView = getPage1ListView();
    eng::PageView* pageView = getPageView();
    if (!listView || !pageView) {
        // The node returned here is unused, and init fails whatever the call finds.
        requireLayoutNode<eng::ListView>(getDialog(), "PageView/#0/HumanListPage1/Panel/ListView",
                                         kWhat);
        return false;
    }
    ListRows::prepare(listView);
    pageView->setCustomScrollThreshold(30.f);
    // The header is chosen once, here, while load() reads plateInfoType again for each row. The
    // type must therefore be set before init; changing it later would put rows under the wrong
    // header.
    const bool typeA = plateInfoType == Object::HumanInfoPlate::TYPE_A;
    if (auto* header = findLayoutNode<eng::Node>(pageView, "#0/HeaderA")) header->setVisible(typeA);
    if (auto* header = findLayoutNode<eng::Node>(pageView, "#0/HeaderB"))
        header->setVisible(!typeA);
    statePlate = Object::StatePlate::create(layout);
    if (statePlate) {
        addChild(statePlate);
        // The plate starts hidden, so the list opens without it.
        statePlate->setVisible(false);
    }
    return true;
}

void HumanDialog::load() {
    eng::ListView* listView = getPage1ListView();
    if (!listView) return;
    while (loadedCount < static_cast<int>(humans.size())) {
        Human::Human* human = humans[static_cast<std::size_t>(loadedCount)];
        Object::HumanInfoPlate* plate =
            addRecord(listView, plateInfoType, human, [this, human](eng::Node* row) {
                touchPlate(static_cast<Object::DialogPlateBase*>(row), human);
            });
        // A row that could not be created is left out of plates, yet its officer is still counted
        // below, so loading moves on to the next one.
        if (plate) plates.push_back(plate);
        ++loadedCount;
        if (loadedCount % rowsPerLoad == 0) break;
    }
}

// Despite the constant's name, each step is a whole load() call, so a tick can add kRowsPerTick
// times rowsPerLoad rows. The count check ends the loop early once the officers run out, and i
// bounds it even if load() cannot find the list view and makes no progress.
void HumanDialog::updateListView(float) {
    for (int i = 0; i < kRowsPerTick && loadedCount < static_cast<int>(humans.size()); ++i)
        load();
}

Object::HumanInfoPlate* HumanDialog::addRecord(eng::ListView* listView,
                                               Object::HumanInfoPlate::PlateInfoType type,
                                               Human::Human* human,
                                               Object::DialogPlateBase::TouchCallback callback) {
    Object::HumanInfoPlate* plate = Object::HumanInfoPlate::create(human, type);
    if (!plate) return nullptr;
    plate->setTouchCallback(std::move(callback));
    ListRows::append(listView, plate);
    return plate;
}

void HumanDialog::scheduleFill() {
    schedule([this](float delta) { updateListView(delta); }, kTick, "updateListView");
}

eng::PageView* HumanDialog::getPageView() const {
    return findLayoutNode<eng::PageView>(getDialog(), "PageView");
}

eng::ListView* HumanDialog::getPage1ListView() const {
    return findLayoutNode<eng::ListView>(getPageView(), "#0/HumanListPage1/Panel/ListView");
}

void HumanDialog::createListByNationID(std::vector<Human::Human*>* list, int nationID) {
    if (!list) return;
    list->clear();
    Scene::SceneBase* current = Scene::SceneBase::getCurrentLayer();
    Human::HumanDatabase* database =
        current && current->getPipe() ? current->getPipe()->getHumanDatabase() : nullptr;
    if (!database) return;
    for (int i = 0; i < database->getCount(); ++i) {
        Human::Human* human = database->getHuman(i);
        // Keeps enabled officers aged 16 or more: at 15 an officer is skipped.
        if (!human || !human->isEnableHuman() || human->getAge() <= 15) continue;
        // Only a negative ID switches the nation filter off; 0 is compared like any other ID.
        if (nationID >= 0 && human->getMasterID() != nationID) continue;
        list->push_back(human);
    }
}

void HumanDialog::createListFull(std::vector<Human::Human*>* list) {
    // -1 drops the nation filter only. Disabled officers and those of 15 or younger are still left
    // out, so the list can be shorter than the database.
    createListByNationID(list, -1);
}

}  // namespace Zandrel::Vantora
