/*
 * Builds one officer's row: init loads the layout, writes the name and six parameter texts, then
 * wires the touch. Which six values appear depends on plateInfoType, so the type has to be stored
 * before updateHumanInfo runs. The first column set reads the record alone. The second also goes
 * through the current layer's databases, for names and for the officer's standing in his nation.
 */
#include "ui/dialog/HumanInfoPlate.h"

#include <string>

#include "eng/ui/Widget.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "ui/framework/SceneBase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora::Object {
namespace {

constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kOrange{255, 127, 0, 255};
constexpr eng::Color4B kSpringGreen{0, 255, 127, 255};
constexpr eng::Color4B kYellow{255, 255, 0, 255};

std::string number(int value) {
    return Util::Utility::format("%d", value);
}

}  // namespace

HumanInfoPlate* HumanInfoPlate::create(Human::Human* human, PlateInfoType type) {
    return eng::createAutoreleased<HumanInfoPlate>(human, type);
}

bool HumanInfoPlate::init(Human::Human* record, PlateInfoType type) {
    if (!ObjectBase::init()) return false;
    plateInfoType = type;
    if (!loadRow(Resource::kLayoutHumanInfoPlate)) return false;
    human = record;
    // A null record leaves the layout's own texts in place, and init still succeeds.
    updateHumanInfo(record);
    if (auto* row = dynamic_cast<eng::Widget*>(layout)) {
        // The list view under the row takes the touch as its own, so a drag
        // on a row scrolls the list (or turns the page) and a tap selects.
        row->setPropagateTouchEvents(false);
        row->setSwallowTouches(false);
    }
    wireRowTouch();
    return true;
}

// Null when the row has no layout or the layout has no such child, so a holder has to check before
// adding an icon.
eng::Node* HumanInfoPlate::getIconLayout() const {
    return layout ? layout->getChildByName("HumanTypeIcon") : nullptr;
}

void HumanInfoPlate::updateHumanInfo(Human::Human* record) {
    if (!record) return;
    setStatus("Name", record->getFamilyName() + record->getFirstName(), kWhite);
    // These columns need no database, so the method returns before the lookups below.
    if (plateInfoType == TYPE_A) {
        setStatus("Param1", number(record->getNowPower()), kWhite);
        setStatus("Param2", number(record->getNowDiplomacy()), kWhite);
        setStatus("Param3", number(record->getNowIntellect()), kWhite);
        setStatus("Param4", number(record->getNowGovernment()), kWhite);
        setStatus("Param5", number(record->getNowPopularity()), kWhite);
        setStatus("Param6", number(record->getMilitaryPower()), kWhite);
        return;
    }
    // Each link of this chain may be null. Then head and headsChild are false and the looked-up
    // names are empty, but the plain numbers are still written.
    Scene::SceneBase* current = Scene::SceneBase::getCurrentLayer();
    DatabasePipe* pipe = current ? current->getPipe() : nullptr;
    Human::HumanDatabase* humans = pipe ? pipe->getHumanDatabase() : nullptr;
    Nation::NationDatabase* nations = pipe ? pipe->getNationDatabase() : nullptr;
    // Being a head wins over being a head's child: an officer who is both is treated as a head,
    // because headsChild is tested only when head is false.
    const bool head = nations && nations->isHead(record->getHumanID());
    const bool headsChild = !head && nations && nations->isHead(record->getParentID());

    setStatus("Param1", number(record->getFightingSpirit()), kWhite);
    setStatus("Param2", number(record->getOfficialPay()), kWhite);
    setStatus("Param3", head || headsChild ? std::string("---") : number(record->getAllegiance()),
              kWhite);
    // The name, then the level's digits: the name is never a format template.
    const std::string equipment =
        humans ? humans->getEqipNameByEqip(static_cast<int>(record->getEquipment())) : "";
    // A name "Bow" at level 3 reads "Bow3"; without a human database only "3" is left.
    setStatus("Param4", equipment + number(record->getEquipmentLevel()), kWhite);

    // From here post is only the value shown; the record keeps its own. A head stored with post 1
    // is looked up as 3 and painted orange.
    int post = static_cast<int>(record->getPost());
    eng::Color4B postColour = kWhite;
    if (head) {
        post = 3;
        postColour = kOrange;
    } else if (headsChild) {
        post = 4;
        postColour = kOrange;
    }
    // Tested after the replacement above, so a head or a head's child, now 3 or 4, keeps the
    // orange.
    if (post == 1 || post == 2) postColour = kSpringGreen;
    setStatus("Param5", humans ? humans->getHumanPost(static_cast<Human::HumanPost>(post)) : "",
              postColour);

    const int state = static_cast<int>(record->getState());
    setStatus("Param6", humans ? humans->getStateNameByState(state) : "",
              state == 2 || state == 3 ? kYellow : kWhite);
}

}  // namespace Zandrel::Vantora::Object
