/*
 * Opens the officer picker, the nation picker, the conscription dialog, the castle window and the
 * officer's sheet in turn and takes a picture of each in a telling state. They share one scene, so
 * the pickers and the conscription dialog are closed, with frames run, before the next window is
 * added. The order matters for the money as well, which is changed halfway through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/layout/NodePath.h"
#include "eng/ui/ListView.h"
#include "eng/ui/PageView.h"
#include "game/main/MainSceneFixture.h"
#include "ui/dialog/CastleDetailDialog.h"
#include "ui/dialog/HumanDetailDialog.h"
#include "ui/dialog/HumanSelectDialog.h"
#include "ui/dialog/HumanTyouheiDialog.h"
#include "ui/dialog/NationSelectDialog.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"

namespace Zandrel::GameTest {
namespace {

// The pickers and windows over the main screen, written as pictures when
// VANTORA_SHOTS names a folder (to be looked at); each must draw.
class ListShots : public MainSceneTest {
protected:
    GameDriver& driver() { return d; }
    // The head, an officer and a masterless man, in that order; both the officer picker and the
    // conscription dialog get this list.
    std::vector<Vantora::Human::Human*> officers() {
        std::vector<Vantora::Human::Human*> list;
        for (int id : {SmallWorld::kPlayerHead, SmallWorld::kPlayerOfficer, SmallWorld::kRouninn})
            list.push_back(world.humans()->getHumanByID(id));
        return list;
    }
};

TEST_F(ListShots, PickersAndWindowsDraw) {
    auto* picker = Vantora::HumanSelectDialog::create(
        SmallWorld::kPlayer, officers(), Vantora::Object::HumanInfoPlate::TYPE_B, true);
    ASSERT_NE(picker, nullptr);
    picker->setBaseMoney(900);
    picker->setBasePoint(5);
    scene->addDialog(picker);
    d.frames(2);
    auto* list = picker->getPage1ListView();
    // Two of the three rows are tapped, so the picture shows chosen and unchosen rows together.
    for (int i : {0, 1})
        ASSERT_TRUE(
            d.tap(d.pathOf(eng::findNodeByPath(list, "#" + std::to_string(i) + "/#0/Panel"))))
            << d.lastError();
    d.frames(2);
    EXPECT_TRUE(writeShotIfAsked(d, "picker_officers"));
    picker->close();
    d.frames(2);

    auto* nations = Vantora::NationSelectDialog::create(SmallWorld::kPlayer, false);
    ASSERT_NE(nations, nullptr);
    scene->addDialog(nations);
    d.frames(2);
    EXPECT_TRUE(writeShotIfAsked(d, "picker_nations"));
    nations->close();
    d.frames(2);

    // Leaves the player short on purpose: the single PlusPlus below makes 50 soldiers, which cost
    // 50 / 25 + 5 = 7 against 3, so the cost is drawn in red.
    world.nations()->getNationByID(SmallWorld::kPlayer)->setMoney(3);
    auto* conscription = Vantora::HumanTyouheiDialog::create(SmallWorld::kPlayer, officers(), 8000);
    ASSERT_NE(conscription, nullptr);
    scene->addDialog(conscription);
    d.frames(2);
    ASSERT_TRUE(d.tap(d.pathOf(eng::findNodeByPath(
        conscription->getDialog(), "TyouheiPanel/Human1/Panel/ControlPanel/PlusPlus"))))
        << d.lastError();
    d.frames(2);
    EXPECT_TRUE(writeShotIfAsked(d, "conscription"));
    conscription->close();
    d.frames(2);

    auto* detail = Vantora::CastleDetailDialog::create(
        world.pipe->getCastleDatabase()->getCastleByID(SmallWorld::kHomeCastle));
    ASSERT_NE(detail, nullptr);
    scene->addDialog(detail);
    d.frames(2);
    // Each page is given fifteen frames after the switch before its picture is taken, and the page
    // index from 0 to 2 ends up in the picture's name.
    for (int page = 0; page < 3; ++page) {
        detail->getPageView()->setCurrentPageIndex(page);
        d.frames(15);
        EXPECT_TRUE(writeShotIfAsked(d, "castle_detail_" + std::to_string(page)));
    }
    // This call creates the sheet and also shows it, so no addDialog() follows. The castle window
    // is still open, which puts the sheet above it in the last picture.
    auto* sheet = Vantora::HumanDetailDialog::openOnLayer(
        world.humans()->getHumanByID(SmallWorld::kPlayerOfficer));
    ASSERT_NE(sheet, nullptr);
    d.frames(2);
    EXPECT_TRUE(writeShotIfAsked(d, "officer_sheet"));
}

}  // namespace
}  // namespace Zandrel::GameTest
