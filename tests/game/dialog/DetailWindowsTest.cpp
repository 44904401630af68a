/*
 * Checks the windows that show castles, officers and nations: the figures they print, who is
 * listed, and how one window opens above another and closes again. prepare() gives the home castle
 * and a son of the head known values, which later tests expect as text or as bar percentages.
 * Windows are opened through the scene, by a tap or by adding a dialog directly; topChild() then
 * finds the ones the scene created itself, and at() turns a node below them into a path for the
 * driver. Frames are run after each change before the result is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/layout/NodePath.h"
#include "eng/ui/ListView.h"
#include "eng/ui/PageView.h"
#include "game/main/MainSceneFixture.h"
#include "lib/LangUtil.h"
#include "ui/dialog/CastleDetailDialog.h"
#include "ui/dialog/HumanDetailDialog.h"
#include "ui/dialog/HumanInfoDialog.h"
#include "ui/dialog/NationInfoDialog.h"
#include "ui/main/CastleMiniInfo.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"

namespace Zandrel::GameTest {
namespace {

using Vantora::CastleDetailDialog;
using Vantora::HumanDetailDialog;
using Vantora::Human::Human;

// Returns the last child that is a T or derives from it, or null if there is none. Later matches
// overwrite earlier ones, so with several windows of one type the one latest in child order wins.
template <class T>
T* topChild(eng::Node* layer) {
    T* found = nullptr;
    for (eng::Node* child : layer->getChildren())
        if (auto* node = dynamic_cast<T*>(child)) found = node;
    return found;
}

class DetailWindowsTest : public MainSceneTest {
protected:
    // Changes the world through the fixture's hook, so the tests find these values already set.
    // The castle figures all differ, so a value shown in the wrong field is noticed.
    void prepare(SmallWorld& w) override {
        Vantora::Castle::Castle* home =
            w.pipe->getCastleDatabase()->getCastleByID(SmallWorld::kHomeCastle);
        home->setTownValue(55);
        home->setFarms(40);
        home->setApprovalRate(70);
        home->setDurability(300);
        home->setMaxDurability(500);
        home->setFood(120);
        home->setMaxFood(999);
        // At the home castle: the head (26) and his heir (15, no master), a
        // retainer of 15, a head's son of 20, and a masterless man.
        Human* young = w.addHuman(200, SmallWorld::kPlayer, SmallWorld::kHomeCastle, 15);
        young->setFamilyName("若");
        young->setFirstName("侍");
        Human* son = w.addHuman(201, SmallWorld::kPlayer, SmallWorld::kHomeCastle, 20);
        son->setFamilyName("織田");
        son->setFirstName("信包");
        son->setParentID(SmallWorld::kPlayerHead);
        // These three values are picked up again as bar lengths on the officer's sheet: 25, about
        // 50.005 and 100 percent.
        son->setMilitaryPower(2500);
        son->setFightingSpirit(5000);
        son->setOfficialPay(9999);
        son->setPower(60);
        w.addHuman(202, 0, SmallWorld::kHomeCastle, 40);
    }

    // The path may use names or, after "#", a child's index from 0: "#1/#0/Panel" is the panel in
    // the first child of the second row.
    std::string at(eng::Node* from, const std::string& path) {
        return d.pathOf(eng::findNodeByPath(from, path));
    }
    // Goes through the scene's own entry point and looks for the window afterwards, so null means
    // that none was opened. Callers assert on it.
    CastleDetailDialog* openDetail(int castleID) {
        scene->openCastleDetail(world.pipe->getCastleDatabase()->getCastleByID(castleID));
        d.frames(1);
        return topChild<CastleDetailDialog>(scene);
    }
};

TEST_F(DetailWindowsTest, TheCastlePageShowsItsFigures) {
    CastleDetailDialog* detail = openDetail(SmallWorld::kHomeCastle);
    ASSERT_NE(detail, nullptr);
    eng::Node* page = detail->getCastlePage();
    // Durability and food are shown against the maximum set in prepare(); the first three are
    // shown against 100, for which nothing is set there.
    const std::pair<const char*, std::string> cases[] = {
        {"TownValueStatus", "55/100"},
        {"FarmStatus", "40/100"},
        {"ApprovalRateStatus", "70/100"},
        {"DurabilityRateStatus", "300/500"},
        {"FoodRateStatus", "120/999"},
        {"NationStatus", "織田"},
        {"TotalHuman", "2"},
    };
    for (const auto& [node, text] : cases)
        EXPECT_EQ(d.text(at(page, std::string(node) + "/ValueText")), text) << node;
    EXPECT_EQ(d.text(at(page, "CastleName")), "清洲城");
    EXPECT_EQ(d.text(at(page, "CountryName")), "尾張");
    // The image panel holds several pictures, and the one for this castle is the first.
    EXPECT_TRUE(d.shown(at(page, "CastleImagePanel/#0")));
    EXPECT_FALSE(d.shown(at(page, "CastleImagePanel/#1")));
    // The lists: the head first, then his son; the retainer of 15, the heir
    // of 15 without a master and the masterless man are not listed.
    auto* list = dynamic_cast<eng::ListView*>(
        eng::findNodeByPath(detail->getHumanTypeAPage(), "HumanListPage1/Panel/ListView"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(d.text(at(list, "#0/#0/Panel/Name")), "織田信長");
    EXPECT_EQ(d.text(at(list, "#1/#0/Panel/Name")), "織田信包");
}

// A head of 14 is listed and counted among the officers but his soldiers
// are not; the castle's sea access comes from its province.
TEST_F(DetailWindowsTest, AYoungHeadCountsAsAnOfficerNotForSoldiersAndSeaAccessShows) {
    Human* head = world.humans()->getHumanByID(SmallWorld::kPlayerHead);
    // The age follows from the birth year and the world's year. Both setters run before the window
    // is opened, so its figures are built from the changed head.
    head->setBorn(static_cast<short>(SmallWorld::kYear - 14));
    head->setMilitaryPower(1000);
    CastleDetailDialog* detail = openDetail(SmallWorld::kHomeCastle);
    ASSERT_NE(detail, nullptr);
    eng::Node* page = detail->getCastlePage();
    EXPECT_EQ(d.text(at(page, "TotalHuman/ValueText")), "2");
    // 2500 is the son's force alone; with the head's 1000 it would be 3500.
    EXPECT_EQ(d.text(at(page, "TotalSoldier/ValueText")), "2500");
    auto* list = dynamic_cast<eng::ListView*>(
        eng::findNodeByPath(detail->getHumanTypeAPage(), "HumanListPage1/Panel/ListView"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(d.text(at(list, "#0/#0/Panel/Name")), "織田信長");
    std::vector<std::string> confirm;
    Lib::LangUtil::getStringArray(&confirm, "ConfirmState");
    // Checked before the entries are used as indexes: entry 1 is the text for yes, entry 0 for no.
    // Taking the words from the language data keeps the test free of their wording.
    ASSERT_EQ(confirm.size(), 2u);
    // The home province lies on the sea, the neighbour's does not.
    EXPECT_EQ(d.text(at(page, "IsKoueki/ValueText")), confirm[1]);
    // The first window is closed before the second opens, so the search below cannot pick up the
    // home castle's window.
    scene->closeDialog();
    d.frames(1);
    detail = openDetail(SmallWorld::kNeighbourCastle);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(d.text(at(detail->getCastlePage(), "IsKoueki/ValueText")), confirm[0]);
}

TEST_F(DetailWindowsTest, AnUnownedCastleShowsNoNation) {
    CastleDetailDialog* detail = openDetail(SmallWorld::kFreeCastle);
    ASSERT_NE(detail, nullptr);
    eng::RefPtr<CastleDetailDialog> held(detail);  // looked at once it has closed
    EXPECT_EQ(d.text(at(detail->getCastlePage(), "NationStatus/ValueText")), "");
    ASSERT_TRUE(d.tap(at(detail->getDialog(), "ButtonOK"))) << d.lastError();
    d.frames(1);
    // Without the reference taken above, closing could destroy the dialog and this call would read
    // freed memory. No parent means it has left the scene.
    EXPECT_EQ(detail->getParent(), nullptr);
}

TEST_F(DetailWindowsTest, ARowOpensTheSheetAndItsOKReturnsToTheSamePage) {
    CastleDetailDialog* detail = openDetail(SmallWorld::kHomeCastle);
    ASSERT_NE(detail, nullptr);
    // Pages count from 0, so 2 is the third page, the one that holds the second officer list.
    detail->getPageView()->setCurrentPageIndex(2);
    d.frames(10);
    auto* list = eng::findNodeByPath(detail->getHumanTypeBPage(), "HumanListPage2/Panel/ListView");
    // The second row is the head's son, since the head is listed first.
    ASSERT_TRUE(d.tap(at(list, "#1/#0/Panel"))) << d.lastError();
    d.frames(1);
    HumanDetailDialog* sheet = topChild<HumanDetailDialog>(scene);
    ASSERT_NE(sheet, nullptr);
    eng::Node* dialog = sheet->getDialog();
    EXPECT_EQ(d.text(at(dialog, "NamePlate/Name")), "織田信包(20)");
    EXPECT_EQ(d.text(at(dialog, "NamePlate/Castle")), "清洲城");
    // The head's son has dashes in place of an allegiance number, together with a full bar.
    EXPECT_EQ(d.text(at(dialog, "StatusPanel/AllegianceStatus/BarText")), "---");
    EXPECT_FLOAT_EQ(d.percent(at(dialog, "StatusPanel/AllegianceStatus/BarValue")), 100.f);
    // The bars have different full scales: 2500 is 25 percent of 10000, while 5000 is 5000 / 9999
    // = 50.005 percent. The tolerance of 0.001 is tight enough to tell that from a plain 50.
    EXPECT_FLOAT_EQ(d.percent(at(dialog, "StatusPanel/MilitaryPowerStatus/BarValue")), 25.f);
    EXPECT_NEAR(d.percent(at(dialog, "StatusPanel/FightingSpiritStatus/BarValue")), 50.005f,
                0.001f);
    EXPECT_FLOAT_EQ(d.percent(at(dialog, "StatusPanel/OfficialPayStatus/BarValue")), 100.f);
    ASSERT_TRUE(d.tap(at(dialog, "ButtonOK"))) << d.lastError();
    d.frames(1);
    EXPECT_EQ(topChild<HumanDetailDialog>(scene), nullptr);
    // Closing the sheet leaves the castle window on the page it was on, not back at the first.
    EXPECT_EQ(detail->getPageView()->getCurrentPageIndex(), 2);
}

TEST_F(DetailWindowsTest, APageTurnsOnlyFromThirtyUnits) {
    CastleDetailDialog* detail = openDetail(SmallWorld::kHomeCastle);
    ASSERT_NE(detail, nullptr);
    const std::string pages = at(detail->getDialog(), "PageView");
    // The two drags lie on either side of the threshold, 29 and 31 units to the left. The frames
    // after each let the page come to rest before its index is read.
    ASSERT_TRUE(d.drag(pages, {-29.f, 0.f})) << d.lastError();
    d.frames(15);
    EXPECT_EQ(d.page(pages), 0);
    ASSERT_TRUE(d.drag(pages, {-31.f, 0.f})) << d.lastError();
    d.frames(15);
    EXPECT_EQ(d.page(pages), 1);
}

TEST_F(DetailWindowsTest, TheCastlePanelOpensTheDetail) {
    // The cast gives null both when no child has this name and when the child is of another type.
    auto* panel =
        dynamic_cast<Vantora::MainUI::CastleMiniInfo*>(scene->getChildByName("CastleMiniInfo"));
    ASSERT_NE(panel, nullptr);
    // The panel is given the rival's castle, so the name checked at the end proves that the tap
    // opens the castle the panel was last updated with.
    panel->updateCastleInfo(
        world.pipe->getCastleDatabase()->getCastleByID(SmallWorld::kRivalCastle));
    d.frames(1);
    ASSERT_TRUE(d.tap(d.pathOf(eng::findNodeByPath(panel->getLayout(), "Panel")))) << d.lastError();
    d.frames(1);
    CastleDetailDialog* detail = topChild<CastleDetailDialog>(scene);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(d.text(at(detail->getCastlePage(), "CastleName")), "岡崎城");
}

TEST_F(DetailWindowsTest, TheOfficerListOpensASheetAndKeepsLoading) {
    auto* list = Vantora::HumanInfoDialog::create(SmallWorld::kPlayer);
    ASSERT_NE(list, nullptr);
    scene->addDialog(list);
    d.frames(1);
    // Makes sure there is a first row before it is tapped.
    ASSERT_GE(list->getPage1ListView()->getItemCount(), 1u);
    ASSERT_TRUE(d.tap(at(list->getPage1ListView(), "#0/#0/Panel"))) << d.lastError();
    d.frames(1);
    EXPECT_NE(topChild<HumanDetailDialog>(scene), nullptr);
    // The list remains on the scene under the sheet.
    EXPECT_NE(list->getParent(), nullptr);
}

TEST_F(DetailWindowsTest, TheNationListShowsEveryNationAndHidesOK) {
    auto* list = Vantora::NationInfoDialog::create(SmallWorld::kPlayer);
    ASSERT_NE(list, nullptr);
    scene->addDialog(list);
    d.frames(1);
    // The player's own nation is counted among the three and stands in the first row.
    EXPECT_EQ(list->getListView()->getItemCount(), 3u);
    EXPECT_FALSE(d.shown(at(list->getDialog(), "ButtonOK")));
    // The player's own row: relation 50 and the state of no record.
    EXPECT_EQ(d.text(at(list->getListView(), "#0/#0/Panel/Param5")), "50");
}

}  // namespace
}  // namespace Zandrel::GameTest
