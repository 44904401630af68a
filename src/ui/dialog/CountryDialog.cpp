/*
 * Lists provinces with the name of the nation holding the most castles in each, adding the rows
 * batch by batch. createListFull builds two lists that run in step, provinces and owner names, and
 * init takes both and prepares the list view. load then makes the next rows by using one index
 * into both lists. The first call of load and the start of the timer are left to the derived
 * dialog.
 */
#include "ui/dialog/CountryDialog.h"

#include <map>

#include "eng/ui/ListView.h"
#include "lib/ResourceConstants.h"
#include "lib/WidgetUtility.h"
#include "ui/dialog/CountryInfoPlate.h"
#include "ui/dialog/ListRows.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/Country.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora {

bool CountryDialog::init(const std::vector<Country::Country*>& records,
                         const std::vector<std::string>& owners) {
    if (!ObjectBase::init()) return false;
    countries = records;
    ownerNames = owners;
    // Makes both lists equally long, so load can index the names without a test. Five provinces
    // with three names get two blank owners; surplus names are dropped.
    ownerNames.resize(countries.size());
    loadedCount = 0;
    layout = Util::WidgetUtility::loadUI(Resource::kLayoutCountryInfoDialog);
    if (!layout) return false;
    addChild(layout);
    eng::ListView* listView =
        requireLayoutNode<eng::ListView>(getDialog(), "Page/ListView", "province list");
    if (!listView) return false;
    ListRows::prepare(listView);
    return true;
}

eng::ListView* CountryDialog::getListView() const {
    return findLayoutNode<eng::ListView>(getDialog(), "Page/ListView");
}

// Goes on from loadedCount and stops at the next multiple of rowsPerLoad, or at the end of the
// list.
void CountryDialog::load() {
    if (!getListView()) return;
    while (loadedCount < static_cast<int>(countries.size())) {
        const auto index = static_cast<std::size_t>(loadedCount);
        Country::Country* country = countries[index];
        Object::CountryInfoPlate* plate =
            addRecord(loadedCount + 1, country, ownerNames[index], [this, country](eng::Node* row) {
                touchPlate(static_cast<Object::DialogPlateBase*>(row), country);
            });
        if (plate) plates.push_back(plate);
        // Advances even without a plate, so a province whose row failed is passed over and the
        // names stay matched to their provinces.
        ++loadedCount;
        if (loadedCount % rowsPerLoad == 0) break;
    }
}

Object::CountryInfoPlate* CountryDialog::addRecord(
    int number, Country::Country* country, const std::string& owner,
    Object::DialogPlateBase::TouchCallback callback) {
    Object::CountryInfoPlate* plate =
        Object::CountryInfoPlate::create(number, playerNationID, country, owner);
    if (!plate) return nullptr;
    plate->setTouchCallback(std::move(callback));
    ListRows::append(getListView(), plate);
    return plate;
}

void CountryDialog::scheduleFill() {
    schedule([this](float delta) { updateListView(delta); }, kTick, "updateListView");
}

// Both lists are emptied before the pipe is tested, so without a running game the caller gets two
// empty lists.
void CountryDialog::createListFull(std::vector<Country::Country*>* list,
                                   std::vector<std::string>* names) {
    if (!list || !names) return;
    list->clear();
    names->clear();
    Scene::SceneBase* current = Scene::SceneBase::getCurrentLayer();
    DatabasePipe* pipe = current ? current->getPipe() : nullptr;
    if (!pipe) return;
    Country::CountryDatabase* provinces = pipe->getCountryDatabase();
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    for (int i = 0; i < provinces->getCount(); ++i) {
        Country::Country* country = provinces->getCountry(static_cast<unsigned>(i));
        if (!country) continue;
        // Castles by owner, in ascending nation ID; nation 0 holds the
        // unowned ones.
        std::map<int, int> counts;
        // Goes through all the castles again for each province, counting those that lie in it.
        for (int c = 0; c < castles->getCount(); ++c) {
            Castle::Castle* castle = castles->getCastle(static_cast<unsigned>(c));
            if (castle && castle->getCountryID() == country->getCountryID())
                ++counts[castle->getNationID()];
        }
        int owner = 0;
        int best = 0;
        for (const auto& [nationID, count] : counts) {
            // The test is strict, so on a tie the lower nation ID stays. Counts of 2 for nation 3
            // and 2 for nation 5 give 3; counts of 2 for nation 0 and 2 for nation 3 give 0, and
            // the owner shows blank.
            if (count > best) {
                best = count;
                owner = nationID;
            }
        }
        // Owner 0 means that unowned castles lead or tie for the lead, or that the province has no
        // castle; it is never looked up as a nation.
        Nation::Nation* nation = owner != 0 ? nations->getNationByID(owner) : nullptr;
        // Each province found adds one entry to both lists, a blank name included, which keeps
        // their indexes matched.
        list->push_back(country);
        names->push_back(nation ? nation->getName() : "");
    }
}

}  // namespace Zandrel::Vantora
