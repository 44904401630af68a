/*
 * Fills an officer's sheet from the record, with castle, nation and state text looked up through
 * the current scene layer's pipe. init loads the layout, insists on the OK button, places the
 * equipment icon and then calls updateInfo, which writes bars through setParam and plain texts
 * through setParam2. Without a layer or pipe the sheet still shows the record's own numbers, while
 * castle and state stay blank.
 */
#include "ui/dialog/HumanDetailDialog.h"

#include "eng/core/Ref.h"
#include "eng/ui/Button.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "lib/WidgetUtility.h"
#include "ui/dialog/EquipTypeIcon.h"
#include "ui/dialog/HumanTypeIcon.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora {
namespace {
constexpr const char* kWhat = "officer sheet";
}

HumanDetailDialog* HumanDetailDialog::create(Human::Human* record) {
    return eng::createAutoreleased<HumanDetailDialog>(record);
}

HumanDetailDialog* HumanDetailDialog::openOnLayer(Human::Human* record) {
    Scene::SceneBase* current = Scene::SceneBase::getCurrentLayer();
    // The condition covers both parts, so create() runs only with a layer and an officer. A failed
    // create() also ends in null, and nothing is added.
    HumanDetailDialog* sheet = current && record ? create(record) : nullptr;
    if (sheet) current->addChild(sheet);
    return sheet;
}

bool HumanDetailDialog::init(Human::Human* record) {
    if (!ObjectBase::init()) return false;
    human = record;
    layout = Util::WidgetUtility::loadUI(Resource::kLayoutHumanDetailDialog);
    if (!layout) return false;
    addChild(layout);
    auto* ok = requireLayoutNode<eng::Button>(getDialog(), "ButtonOK", kWhat);
    if (!ok) return false;
    touch(
        ok,
        [this](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) removeFromParent();
        },
        SE_DECIDE);
    eng::Node* iconPanel =
        findLayoutNode<eng::Node>(getDialog(), "StatusPanel2/EquipmentStatus/EqupmentIconPanel");
    // Kind 0 is only a starting value; updateInfo below switches the icon to the officer's
    // equipment, so the icon has to exist before that call.
    equipIcon = Object::EquipTypeIcon::create(Human::Equip{0});
    if (iconPanel && equipIcon) {
        const eng::Size panel = iconPanel->getContentSize();
        const eng::Size icon = equipIcon->getContentSize();
        // With the anchor at the corner, the position is the icon's lower left, so half the
        // difference in size centres it: a panel 100 wide and an icon 40 wide give x = 50 - 20 =
        // 30.
        equipIcon->setAnchorPoint({0.f, 0.f});
        equipIcon->setPosition(
            {panel.width / 2 - icon.width / 2, panel.height / 2 - icon.height / 2});
        iconPanel->addChild(equipIcon);
    }
    updateInfo(record);
    return true;
}

eng::Node* HumanDetailDialog::getDialog() const {
    return findLayoutNode<eng::Node>(layout, "Panel/Dialog");
}

void HumanDetailDialog::setParam(const std::string& name, int value, float max) {
    eng::Node* bar = findLayoutNode<eng::Node>(getDialog(), "StatusPanel/" + name);
    auto* text = findLayoutNode<eng::Text>(bar, "BarText");
    auto* gauge = findLayoutNode<eng::LoadingBar>(bar, "BarValue");
    // -1 is reserved to mean "does not apply" and returns before the division, so it never shows
    // as a number. Other values scale to a percentage: 2500 with a max of 10000 fills 25 percent
    // of the bar.
    if (value == -1) {
        if (text) text->setString("---");
        if (gauge) gauge->setPercent(100.f);
        return;
    }
    if (text) text->setString(Util::Utility::format("%d", value));
    if (gauge) gauge->setPercent(static_cast<float>(value) / max * 100.f);
}

void HumanDetailDialog::setParam2(const std::string& name, const std::string& text) {
    if (auto* label = findLayoutNode<eng::Text>(getDialog(), "StatusPanel2/" + name + "/BarText"))
        label->setString(text);
}

void HumanDetailDialog::updateInfo(Human::Human* record) {
    // A null record leaves the layout's own texts in place, and init still succeeds.
    if (!record) return;
    Scene::SceneBase* current = Scene::SceneBase::getCurrentLayer();
    DatabasePipe* pipe = current ? current->getPipe() : nullptr;
    if (eng::Node* holder = findLayoutNode<eng::Node>(getDialog(), "NamePlate/HumanTypeIcon")) {
        // Clears the icon of an earlier call, so that updating the sheet again replaces it instead
        // of stacking a second one on top.
        holder->removeAllChildren();
        if (auto* icon = Object::HumanTypeIcon::create(record)) holder->addChild(icon);
    }
    if (auto* name = findLayoutNode<eng::Text>(getDialog(), "NamePlate/Name"))
        name->setString(record->getFamilyName() + record->getFirstName() + "(" +
                        Util::Utility::format("%d", record->getAge()) + ")");
    Castle::Castle* castle = pipe && pipe->getCastleDatabase()
                                 ? pipe->getCastleDatabase()->getCastleByID(record->getCastleID())
                                 : nullptr;
    if (auto* text = findLayoutNode<eng::Text>(getDialog(), "NamePlate/Castle"))
        text->setString(castle ? castle->getCastleName() : "");

    Nation::NationDatabase* nations = pipe ? pipe->getNationDatabase() : nullptr;
    // True for an officer who heads a nation or whose parent ID belongs to a head; the allegiance
    // bar then gets -1 and reads "---". Without a nation database this is false and the stored
    // allegiance is shown.
    const bool noAllegiance = nations && (nations->isHead(record->getHumanID()) ||
                                          nations->isHead(record->getParentID()));
    setParam("PowerStatus", record->getNowPower(), 100.f);
    setParam("DiplomacyStatus", record->getNowDiplomacy(), 100.f);
    setParam("IntellectStatus", record->getNowIntellect(), 100.f);
    setParam("GovernmentStatus", record->getNowGovernment(), 100.f);
    setParam("PopularityStatus", record->getNowPopularity(), 100.f);
    setParam("AllegianceStatus", noAllegiance ? -1 : record->getAllegiance(), 100.f);
    // The maximum must suit each value's range, as it sets the bar's scale: the abilities above
    // use 100, while a military power of 5000 out of 10000 half fills its bar.
    setParam("MilitaryPowerStatus", record->getMilitaryPower(), 10000.f);
    setParam("FightingSpiritStatus", record->getFightingSpirit(), 9999.f);
    setParam("OfficialPayStatus", record->getOfficialPay(), 9999.f);
    if (equipIcon) equipIcon->changeIcon(record->getEquipment());
    setParam2("EquipmentLevelStatus",
              Util::Utility::format("%d", static_cast<int>(record->getEquipmentLevel())));
    Human::HumanDatabase* humans = pipe ? pipe->getHumanDatabase() : nullptr;
    setParam2("HumanStatus",
              humans ? humans->getStateNameByState(static_cast<int>(record->getState())) : "");
}

}  // namespace Zandrel::Vantora
