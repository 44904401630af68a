/*
 * Runs the officer and nation pickers on a main screen with enough officers and nations to need
 * filling in steps. openPicker creates a picker, attaches the callbacks, queues it and runs one
 * frame; the tests then tap rows and read the totals, the state of OK and the selection handed
 * back. The callbacks write to the fixture's submitted, cancelled and chosen, which are shared by
 * all pickers opened in one test. Nodes are found relative to the dialog and turned into full
 * paths by d.pathOf where the driver needs one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/Domestic.h"
#include "eng/core/Ref.h"
#include "eng/layout/NodePath.h"
#include "eng/ui/ListView.h"
#include "game/main/MainSceneFixture.h"
#include "lib/ResourceConstants.h"
#include "ui/dialog/HumanSelectDialog.h"
#include "ui/dialog/NationSelectDialog.h"
#include "ui/dialog/StatePlate.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"

namespace Zandrel::GameTest {
namespace {

using Vantora::HumanSelectDialog;
using Vantora::NationSelectDialog;
using Vantora::Human::Human;
using Vantora::Nation::Nation;
using Plate = Vantora::Object::HumanInfoPlate;

constexpr eng::Color4B kWhite{255, 255, 255, 255};
// Red marks a total above what the nation holds; a total equal to the stock stays white.
constexpr eng::Color4B kRed{255, 0, 0, 255};
constexpr int kFirstExtra = 100;
constexpr int kExtraOfficers = 30;

// The main screen of the small world with thirty more officers of the
// player's nation (IDs 100..129, each age 30) and fifty-nine more nations.
class PickerTest : public MainSceneTest {
protected:
    void prepare(SmallWorld& w) override {
        // The index becomes the first name, so a row's text tells its place in the list: officer
        // 107 reads "家臣7".
        for (int i = 0; i < kExtraOfficers; ++i) {
            Human* h =
                w.addHuman(kFirstExtra + i, SmallWorld::kPlayer, SmallWorld::kHomeCastle, 30);
            h->setFamilyName("家臣");
            h->setFirstName(std::to_string(i));
        }
        // IDs 10 to 68 make the fifty-nine nations, named "国10" to "国68".
        for (int id = 10; id < 69; ++id)
            w.addNation(id, 0, "国" + std::to_string(id));
    }

    // Gives the first count officers in ID order. Keep count at or below kExtraOfficers, since no
    // officers are added here past ID 129.
    std::vector<Human*> extras(int count) {
        std::vector<Human*> list;
        for (int i = 0; i < count; ++i)
            list.push_back(world.humans()->getHumanByID(kFirstExtra + i));
        return list;
    }

    HumanSelectDialog* openPicker(const std::vector<Human*>& officers, bool multi,
                                  Plate::PlateInfoType type = Plate::TYPE_A) {
        HumanSelectDialog* picker =
            HumanSelectDialog::create(SmallWorld::kPlayer, officers, type, multi);
        // An EXPECT with an early return, because gtest's ASSERT macros work only in functions
        // returning void. Callers therefore assert on the returned pointer themselves.
        EXPECT_NE(picker, nullptr);
        if (!picker) return nullptr;
        picker->setSubmitCallback([this](eng::Node* dialog) {
            submitted = true;
            // The selection is read inside the callback, while the dialog is still at hand;
            // afterwards the test needs only chosen.
            static_cast<HumanSelectDialog*>(dialog)->getSelectHumanList(&chosen);
        });
        picker->setCancelCallback([this](eng::Node*) { cancelled = true; });
        // With another picker already open this one waits in the queue, so the frame below does
        // not put it on screen.
        scene->addDialog(picker);
        d.frames(1);
        return picker;
    }

    // The row node of item i of the dialog's list.
    static eng::Node* row(eng::ListView* list, int i) {
        // A list item wraps a row object as its first child, and that object's layout holds the
        // labels. A missing or empty item gives null. i must not be negative, as the cast would
        // turn it into a huge index.
        eng::Node* item = list->getItem(static_cast<std::size_t>(i));
        if (!item || item->getChildren().empty()) return nullptr;
        return static_cast<Vantora::ObjectBase*>(item->getChildren().front())->getLayout();
    }
    eng::Node* dialogNode(Vantora::DialogBase* dialog, const std::string& path) {
        // The path starts at the dialog's own layout, so the same short path works for whichever
        // picker is passed in, even with two of them alive.
        return eng::findNodeByPath(dialog->getDialog(), path);
    }
    std::string plateText(Vantora::DialogBase* dialog, const std::string& name) {
        return d.text(d.pathOf(dialogNode(dialog, "StatePlate/Panel/Normal/" + name)));
    }
    eng::Color4B plateColour(Vantora::DialogBase* dialog, const std::string& name) {
        return d.textColor(d.pathOf(dialogNode(dialog, "StatePlate/Panel/Normal/" + name)));
    }
    bool okEnabled(Vantora::DialogBase* dialog) {
        return d.enabled(d.pathOf(dialogNode(dialog, "ButtonOK")));
    }

    // gtest builds a new fixture for each test, so these start clean there, but nothing resets
    // them between two pickers of the same test.
    bool submitted = false;
    bool cancelled = false;
    std::vector<Human*> chosen;
};

TEST_F(PickerTest, OfficerRowsComeFiveAtOpenThenUpToTwentyATick) {
    HumanSelectDialog* picker = openPicker(extras(30), false);
    ASSERT_NE(picker, nullptr);
    eng::ListView* list = picker->getPage1ListView();
    EXPECT_EQ(list->getItemCount(), 5u);
    // Nine frames are one tick of filling: 5 + 20 = 25 rows.
    d.frames(9);  // 0.3 s
    EXPECT_EQ(list->getItemCount(), 25u);
    d.frames(9);
    // The second tick has only five officers left to add, so it stops at 30 and not at 45.
    EXPECT_EQ(list->getItemCount(), 30u);
    d.seconds(1.0);
    // A further second must add nothing, neither repeated nor empty rows.
    EXPECT_EQ(list->getItemCount(), 30u);
    // The rows are the officers in the order given.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(d.text(d.pathOf(row(list, i)->getChildByName("Name"))),
                  "家臣" + std::to_string(i));
}

TEST_F(PickerTest, APickerQueuedBehindAnotherFillsOnlyOnceOnScreen) {
    HumanSelectDialog* first = openPicker(extras(1), false);
    HumanSelectDialog* second = openPicker(extras(30), false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Two seconds would fill all thirty rows of a visible picker. The waiting one keeps the five
    // it was created with.
    d.seconds(2.0);
    EXPECT_EQ(second->getPage1ListView()->getItemCount(), 5u);
    ASSERT_TRUE(d.tap(dialogNode(first, "ButtonNO"))) << d.lastError();
    d.frames(1);
    ASSERT_NE(second->getParent(), nullptr);
    // Coming on screen adds no rows by itself; the first tick has to run its full time from here.
    EXPECT_EQ(second->getPage1ListView()->getItemCount(), 5u);
    // Ten frames are a third of a second, enough for one tick of twenty rows and too short for a
    // second one.
    d.frames(10);
    EXPECT_EQ(second->getPage1ListView()->getItemCount(), 25u);
}

TEST_F(PickerTest, OpensWithZeroTotalsInWhiteAndOKDisabled) {
    HumanSelectDialog* picker = openPicker(extras(3), true);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(d.shown(d.pathOf(dialogNode(picker, "StatePlate/Panel/Normal"))));
    EXPECT_FALSE(d.shown(d.pathOf(dialogNode(picker, "StatePlate/Panel/Tyouhei"))));
    EXPECT_TRUE(d.shown(d.pathOf(dialogNode(picker, "ButtonOK"))));
    // OK is visible but disabled, since nobody is selected yet.
    EXPECT_FALSE(okEnabled(picker));
    for (const char* name : {"Money", "Point", "Count"}) {
        EXPECT_EQ(plateText(picker, name), "0") << name;
        EXPECT_EQ(plateColour(picker, name), kWhite) << name;
    }
    // TYPE_A rows come under the ability headings.
    EXPECT_TRUE(d.shown(d.pathOf(dialogNode(picker, "PageView/#0/HeaderA"))));
    EXPECT_FALSE(d.shown(d.pathOf(dialogNode(picker, "PageView/#0/HeaderB"))));
}

TEST_F(PickerTest, SingleChoiceKeepsTheLastTouchedRowAndHandsItToSubmit) {
    HumanSelectDialog* picker = openPicker(extras(3), false);
    ASSERT_NE(picker, nullptr);
    // Closing takes the picker out of the scene, which could free it. This reference keeps the
    // getParent() check at the end valid.
    eng::RefPtr<HumanSelectDialog> held(picker);  // looked at once it has closed
    eng::ListView* list = picker->getPage1ListView();
    ASSERT_TRUE(d.tap(row(list, 0))) << d.lastError();
    ASSERT_TRUE(d.tap(row(list, 1))) << d.lastError();
    ASSERT_TRUE(d.tap(row(list, 1))) << d.lastError();  // a second touch keeps it
    // Yellow marks the chosen row. In single choice the touch on row 1 also takes the mark off row
    // 0, so the count stays 1.
    EXPECT_EQ(d.tint(d.pathOf(row(list, 0))), eng::Color3B::white());
    EXPECT_EQ(d.tint(d.pathOf(row(list, 1))), eng::Color3B::yellow());
    EXPECT_EQ(picker->getSelectedCount(), 1);
    EXPECT_EQ(plateText(picker, "Count"), "1");
    ASSERT_TRUE(okEnabled(picker));
    ASSERT_TRUE(d.tap(dialogNode(picker, "ButtonOK"))) << d.lastError();
    d.frames(1);
    EXPECT_TRUE(submitted);
    ASSERT_EQ(chosen.size(), 1u);
    // Row 1 holds the second officer given, ID 100 + 1.
    EXPECT_EQ(chosen[0]->getHumanID(), kFirstExtra + 1);
    EXPECT_EQ(picker->getParent(), nullptr);
    EXPECT_GE(d.effectCount(Vantora::Resource::kSoundDecide), 1);
}

// baseMoney and basePoint are the cost per chosen officer, money and point what the nation has.
// The touches are tapped in order, and a repeated index takes the officer back. The remaining
// fields are the expected totals, their colours and whether OK is enabled.
struct TotalsCase {
    const char* what;
    int baseMoney, basePoint, money, point;
    std::vector<int> touches;  // row indexes
    const char* count;
    const char* moneyTotal;
    eng::Color4B moneyColour;
    const char* pointTotal;
    eng::Color4B pointColour;
    bool ok;
};

TEST_F(PickerTest, MultipleChoiceTotalsColoursAndOK) {
    // Two officers at 30 money and 5 points give 60 and 10. With 1 point in stock, two at 1 point
    // each total 2: red, and OK is disabled, while one officer totals 1 and passes. A cost of 140
    // against 100 money turns red, yet OK stays enabled: lack of money alone does not block it.
    const TotalsCase cases[] = {
        {"two chosen", 30, 5, 1200, 30, {0, 1}, "2", "60", kWhite, "10", kWhite, true},
        {"one taken back", 30, 5, 1200, 30, {0, 1, 0}, "1", "30", kWhite, "5", kWhite, true},
        {"none left", 30, 5, 1200, 30, {0, 1, 0, 1}, "0", "0", kWhite, "0", kWhite, false},
        {"points short", 0, 1, 1200, 1, {0, 1}, "2", "0", kWhite, "2", kRed, false},
        {"points enough", 0, 1, 1200, 1, {0}, "1", "0", kWhite, "1", kWhite, true},
        {"money short", 140, 0, 100, 30, {0}, "1", "140", kRed, "0", kWhite, true},
    };
    for (const TotalsCase& c : cases) {
        SCOPED_TRACE(c.what);
        Nation* player = world.nations()->getNationByID(SmallWorld::kPlayer);
        // The stock is set before the picker opens, so each case is independent of what the last
        // one left in the nation.
        player->setMoney(c.money);
        player->setPoint(c.point);
        HumanSelectDialog* picker = openPicker(extras(3), true);
        ASSERT_NE(picker, nullptr);
        // The costs are set before the first touch, so the totals checked below are worked out
        // from them.
        picker->setBaseMoney(c.baseMoney);
        picker->setBasePoint(c.basePoint);
        for (int index : c.touches)
            ASSERT_TRUE(d.tap(row(picker->getPage1ListView(), index))) << d.lastError();
        EXPECT_EQ(plateText(picker, "Count"), c.count);
        EXPECT_EQ(plateText(picker, "Money"), c.moneyTotal);
        EXPECT_EQ(plateColour(picker, "Money"), c.moneyColour);
        EXPECT_EQ(plateText(picker, "Point"), c.pointTotal);
        EXPECT_EQ(plateColour(picker, "Point"), c.pointColour);
        EXPECT_EQ(okEnabled(picker), c.ok);
        // Closing through NO clears the queue; otherwise the next case's picker would wait behind
        // this one and its rows could not be tapped.
        ASSERT_TRUE(d.tap(dialogNode(picker, "ButtonNO"))) << d.lastError();
        d.frames(1);
    }
}

TEST_F(PickerTest, TheChoiceComesInListOrderNotTouchOrder) {
    HumanSelectDialog* picker = openPicker(extras(4), true);
    ASSERT_NE(picker, nullptr);
    // Touching rows 3, 0 and 2 must give officers 100, 102 and 103.
    for (int index : {3, 0, 2})
        ASSERT_TRUE(d.tap(row(picker->getPage1ListView(), index))) << d.lastError();
    std::vector<Human*> list;
    picker->getSelectHumanList(&list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->getHumanID(), kFirstExtra + 0);
    EXPECT_EQ(list[1]->getHumanID(), kFirstExtra + 2);
    EXPECT_EQ(list[2]->getHumanID(), kFirstExtra + 3);
    picker->clearSelectAll();
    EXPECT_EQ(picker->getSelectedCount(), 0);
    // Clearing has to reset the row's tint as well as the count, or the list would show a choice
    // that no longer exists.
    EXPECT_EQ(d.tint(d.pathOf(row(picker->getPage1ListView(), 3))), eng::Color3B::white());
}

TEST_F(PickerTest, NoRunsTheCancelCallbackWithTheCancelSound) {
    HumanSelectDialog* picker = openPicker(extras(2), false, Plate::TYPE_B);
    ASSERT_NE(picker, nullptr);
    eng::RefPtr<HumanSelectDialog> held(picker);  // looked at once it has closed
    EXPECT_TRUE(d.shown(d.pathOf(dialogNode(picker, "PageView/#0/HeaderB"))));
    // A difference is compared, as the total may already hold earlier cancel sounds.
    const int sounds = d.effectCount(Vantora::Resource::kSoundCancel);
    ASSERT_TRUE(d.tap(dialogNode(picker, "ButtonNO"))) << d.lastError();
    d.frames(1);
    EXPECT_TRUE(cancelled);
    // NO must run the cancel callback alone; the submit callback stays out of it.
    EXPECT_FALSE(submitted);
    EXPECT_EQ(d.effectCount(Vantora::Resource::kSoundCancel), sounds + 1);
    EXPECT_EQ(picker->getParent(), nullptr);
}

TEST_F(PickerTest, NationPickerListsEveryOtherNationAndReturnsTheChosenOne) {
    // 3 nations of the small world and 59 more: 60 others at open, the
    // last one a second later.
    NationSelectDialog* picker = NationSelectDialog::create(SmallWorld::kPlayer, false);
    ASSERT_NE(picker, nullptr);
    std::vector<Nation*> result;
    // result is captured by reference and filled when OK is tapped, so it has to outlive the open
    // dialog.
    picker->setSubmitCallback([&result](eng::Node* dialog) {
        static_cast<NationSelectDialog*>(dialog)->getSelectNationList(&result);
    });
    scene->addDialog(picker);
    d.frames(1);
    eng::ListView* list = picker->getListView();
    EXPECT_EQ(list->getItemCount(), 60u);
    // Thirty frames make one second. Of 62 nations the player's own is left out, so 61 is the full
    // list.
    d.frames(30);
    EXPECT_EQ(list->getItemCount(), 61u);
    EXPECT_FALSE(okEnabled(picker));
    // The player's own nation must not appear in any row, the late one included.
    for (std::size_t i = 0; i < list->getItemCount(); ++i)
        EXPECT_NE(d.text(d.pathOf(row(list, static_cast<int>(i))->getChildByName("Param2"))),
                  "織田");
    // The rival is the first row.
    EXPECT_EQ(d.text(d.pathOf(row(list, 0)->getChildByName("Param2"))), "今川");
    ASSERT_TRUE(d.tap(row(list, 0))) << d.lastError();
    EXPECT_TRUE(okEnabled(picker));
    ASSERT_TRUE(d.tap(dialogNode(picker, "ButtonOK"))) << d.lastError();
    d.frames(1);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0]->getNationID(), SmallWorld::kRival);
}

// The player's command opens the real picker: NO ends it with nothing
// changed, a choice and OK carries it out.
TEST_F(PickerTest, ThePlayersCommandOpensTheOfficerPicker) {
    using Role = Vantora::Command::Command::Role;
    auto* command = Vantora::Command::Shirofushin::create(SmallWorld::kPlayer,
                                                          SmallWorld::kHomeCastle, Role::Player);
    ASSERT_NE(command, nullptr);
    eng::RefPtr<Vantora::Command::Shirofushin> held(command);  // looked at once it has left
    scene->addChild(command);
    command->executeCommand();
    d.frames(2);
    HumanSelectDialog* picker = nullptr;
    // The command does not hand out its dialog, so it is looked for among the scene's children by
    // type.
    for (eng::Node* child : scene->getChildren())
        if (auto* found = dynamic_cast<HumanSelectDialog*>(child)) picker = found;
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(d.tap(dialogNode(picker, "ButtonNO"))) << d.lastError();
    d.frames(2);
    // NO ends the whole command, not just the picker: the command node has left the scene too.
    EXPECT_EQ(command->getParent(), nullptr);
    // The money is still 1200, so opening and refusing the picker cost nothing.
    EXPECT_EQ(world.nations()->getNationByID(SmallWorld::kPlayer)->getMoney(), 1200);
}

}  // namespace
}  // namespace Zandrel::GameTest
