/*
 * Fills the window once, while init runs: the layout is loaded, the castle's figures are written
 * into page 0, and one sorted list of its officers becomes rows on the other two pages. The world
 * is reached through the pipe of the current layer, while the castle itself is handed in by the
 * caller. Pages are looked up anew at each use, and the writers of labels, picture and rows pass
 * over a node that isn't found. Nothing here follows later changes of the castle; fresh figures
 * need another call of updateCastleInfo.
 */
#include "ui/dialog/CastleDetailDialog.h"

#include "eng/ui/Button.h"
#include "eng/ui/ListView.h"
#include "eng/ui/PageView.h"
#include "eng/ui/Text.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "lib/WidgetUtility.h"
#include "rules/CastleUtil.h"
#include "rules/HumanUtil.h"
#include "ui/dialog/HumanDetailDialog.h"
#include "ui/dialog/HumanInfoPlate.h"
#include "ui/dialog/HumanTypeIcon.h"
#include "ui/dialog/ListRows.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "world/Castle.h"
#include "world/Country.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora {
namespace {

// Null while no layer is current, so the result has to be tested before a database is taken from
// it.
DatabasePipe* currentPipe() {
    Scene::SceneBase* current = Scene::SceneBase::getCurrentLayer();
    return current ? current->getPipe() : nullptr;
}

// Value 35 of 100 gives "35/100"; nothing is clamped, so a value above its maximum shows as it
// stands.
std::string ratio(int value, int max) {
    return Util::Utility::format("%d/%d", value, max);
}

}  // namespace

CastleDetailDialog* CastleDetailDialog::create(Castle::Castle* castle) {
    return eng::createAutoreleased<CastleDetailDialog>(castle);
}

bool CastleDetailDialog::init(Castle::Castle* record) {
    if (!ObjectBase::init()) return false;
    castle = record;
    // Has to come before updateCastleInfo, which indexes these names; with the array still empty
    // the option would show blank.
    Lib::LangUtil::getStringArray(&optionNames, "CastleOption");
    layout = Util::WidgetUtility::loadUI(Resource::kLayoutCastleDetailDialog);
    if (!layout) return false;
    addChild(layout);
    if (eng::PageView* pages = getPageView()) pages->setCustomScrollThreshold(30.f);
    touch(
        requireLayoutNode<eng::Button>(getDialog(), "ButtonOK", "castle detail"),
        [this](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) close();
        },
        SE_DECIDE);
    // A null castle passes through here and the list below stays empty, so the window still opens,
    // without figures or officers.
    updateCastleInfo(record);
    DatabasePipe* pipe = currentPipe();
    std::vector<Human::Human*> list;
    if (pipe && record) {
        Human::HumanUtil::createListFromCastleID(pipe, &list, record->getCastleID(), false);
        // Sorted once, before either page is filled, so that both pages show the officers in the
        // same order.
        if (pipe->getHumanDatabase())
            pipe->getHumanDatabase()->sortHuman(pipe->getNationDatabase(), &list);
    }
    updateHumanListTypeA(list);
    updateHumanListTypeB(list);
    return true;
}

eng::PageView* CastleDetailDialog::getPageView() const {
    return findLayoutNode<eng::PageView>(getDialog(), "PageView");
}

// Pages are told apart by position alone: reordering them in the layout would send the figures and
// the officer lists to the wrong page.
eng::Node* CastleDetailDialog::getCastlePage() const {
    eng::PageView* pages = getPageView();
    return pages ? pages->getPage(0) : nullptr;
}

eng::Node* CastleDetailDialog::getHumanTypeAPage() const {
    eng::PageView* pages = getPageView();
    return pages ? pages->getPage(1) : nullptr;
}

eng::Node* CastleDetailDialog::getHumanTypeBPage() const {
    eng::PageView* pages = getPageView();
    return pages ? pages->getPage(2) : nullptr;
}

void CastleDetailDialog::updateCastleInfo(Castle::Castle* record) {
    if (!record) return;
    DatabasePipe* pipe = currentPipe();
    eng::Node* page = getCastlePage();
    if (auto* name = findLayoutNode<eng::Text>(page, "CastleName"))
        name->setString(record->getCastleName());
    Country::Country* country =
        pipe && pipe->getCountryDatabase()
            ? pipe->getCountryDatabase()->getCountryByID(record->getCountryID())
            : nullptr;
    // An unknown province writes an empty text instead of skipping the label, so no text from the
    // layout is left standing.
    if (auto* name = findLayoutNode<eng::Text>(page, "CountryName"))
        name->setString(country ? country->getName() : "");
    setVisibleCastleImage(record->getCastleGraphic());
    // These three figures are shown against a fixed 100; durability and food below bring their own
    // maximum from the castle.
    setCastleStatus("TownValueStatus", ratio(record->getTownValue(), 100));
    setCastleStatus("FarmStatus", ratio(record->getFarms(), 100));
    setCastleStatus("ApprovalRateStatus", ratio(record->getApprovalRate(), 100));
    setCastleStatus("DurabilityRateStatus",
                    ratio(record->getDurability(), record->getMaxDurability()));
    setCastleStatus("FoodRateStatus", ratio(record->getFood(), record->getMaxFood()));
    // An unowned castle (or an owner not found) shows no nation.
    Nation::Nation* owner = pipe && pipe->getNationDatabase()
                                ? pipe->getNationDatabase()->getNationByID(record->getNationID())
                                : nullptr;
    setCastleStatus("NationStatus", owner ? owner->getName() : "");
    // Held as an unsigned index, so one upper bound test is enough: a negative option would turn
    // into a huge index and show blank too.
    const std::size_t option = record->getOption();
    setCastleStatus("OptionStatus", option < optionNames.size() ? optionNames[option] : "");
    Human::HumanDatabase* humans = pipe ? pipe->getHumanDatabase() : nullptr;
    setCastleStatus(
        "TotalSoldier",
        Util::Utility::format(
            "%d", humans ? humans->getCountMilitaryPowerByCastleID(record->getCastleID()) : 0));
    setCastleStatus("TotalHuman", Util::Utility::format("%d", Human::HumanUtil::getCountByCastleID(
                                                                  pipe, record->getCastleID())));
    std::vector<std::string> confirm;
    Lib::LangUtil::getStringArray(&confirm, "ConfirmState");
    // Any sea value other than 0 becomes index 1: a value of 3 picks the second ConfirmState text,
    // a value of 0 the first. Without a pipe the first is shown.
    const std::size_t sea =
        pipe && Castle::CastleUtil::getSeaValue(record->getCastleID(), pipe) != 0 ? 1 : 0;
    setCastleStatus("IsKoueki", sea < confirm.size() ? confirm[sea] : "");
}

// The panel's children are the pictures, and a child's position is its graphic number. With four
// children, n = 2 shows the third and hides the rest; n = -1 or n = 4 hides all four.
void CastleDetailDialog::setVisibleCastleImage(int n) {
    eng::Node* panel = findLayoutNode<eng::Node>(getCastlePage(), "CastleImagePanel");
    if (!panel) return;
    const auto& children = panel->getChildren();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->setVisible(static_cast<int>(i) == n);
}

// The name is that of the node around the label: "FarmStatus" writes to "FarmStatus/ValueText" on
// the castle page.
void CastleDetailDialog::setCastleStatus(const std::string& name, const std::string& text) {
    if (auto* label = findLayoutNode<eng::Text>(getCastlePage(), name + "/ValueText"))
        label->setString(text);
}

void CastleDetailDialog::updateHumanListTypeA(const std::vector<Human::Human*>& list) {
    fillList(getHumanTypeAPage(), "HumanListPage1/Panel/ListView", Object::HumanInfoPlate::TYPE_A,
             list);
}

void CastleDetailDialog::updateHumanListTypeB(const std::vector<Human::Human*>& list) {
    fillList(getHumanTypeBPage(), "HumanListPage2/Panel/ListView", Object::HumanInfoPlate::TYPE_B,
             list);
}

// Both officer pages share this; they differ in the page, the path of the list and the plate type.
// The type travels as an int and is cast back below, so only PlateInfoType values may be passed.
void CastleDetailDialog::fillList(eng::Node* page, const char* listPath, int type,
                                  const std::vector<Human::Human*>& list) {
    auto* listView = findLayoutNode<eng::ListView>(page, listPath);
    if (!listView) return;
    ListRows::prepare(listView);
    for (Human::Human* human : list) {
        Object::HumanInfoPlate* plate = Object::HumanInfoPlate::create(
            human, static_cast<Object::HumanInfoPlate::PlateInfoType>(type));
        // A plate that can't be made costs only its own row; the officers after it are still
        // listed.
        if (!plate) continue;
        // Captures the person's pointer by value, so each row opens its own officer; the person
        // must live as long as the row can be touched.
        plate->setTouchCallback([human](eng::Node*) { HumanDetailDialog::openOnLayer(human); });
        if (eng::Node* holder = plate->getIconLayout())
            if (auto* icon = Object::HumanTypeIcon::create(human)) holder->addChild(icon);
        ListRows::append(listView, plate);
    }
}

}  // namespace Zandrel::Vantora
