// The browse lists, the pickers and the windows on the main screen of a new
// game of scenario 1 (nation 58). With VANTORA_SHOTS set, each screen is
// written there as a picture, to be looked at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/core/Ref.h"
#include "eng/layout/NodePath.h"
#include "eng/ui/ListView.h"
#include "eng/ui/PageView.h"
#include "game/map/MapSceneFixture.h"
#include "lib/ResourceConstants.h"
#include "rules/HumanUtil.h"
#include "turn/NationTurnCycle.h"
#include "ui/dialog/CastleDetailDialog.h"
#include "ui/dialog/CastleInfoDialog.h"
#include "ui/dialog/CountryInfoDialog.h"
#include "ui/dialog/FactionInfoDialog.h"
#include "ui/dialog/HumanDetailDialog.h"
#include "ui/dialog/HumanInfoDialog.h"
#include "ui/dialog/HumanSelectDialog.h"
#include "ui/dialog/HumanTyouheiDialog.h"
#include "ui/dialog/NationInfoDialog.h"
#include "ui/dialog/NationSelectDialog.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"

namespace Zandrel::GameTest {
namespace {

using Vantora::HumanSelectDialog;
using Vantora::Human::Human;
using Plate = Vantora::Object::HumanInfoPlate;

constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kRed{255, 0, 0, 255};

// Looks only at direct children and lets each match overwrite the one before, so the result is the
// last child of type T in child order, or null when there is none. With two windows of one type
// open, that is the one added last.
template <class T>
T* topChild(eng::Node* layer) {
    T* found = nullptr;
    for (eng::Node* child : layer->getChildren())
        if (auto* node = dynamic_cast<T*>(child)) found = node;
    return found;
}

// The ListView item i's row (the plate's layout).
eng::Node* row(eng::ListView* list, std::size_t i) {
    // A null list, a missing item and an item without children all end in a null row, so callers
    // can pass an index that has not been built yet.
    eng::Node* item = list ? list->getItem(i) : nullptr;
    if (!item || item->getChildren().empty()) return nullptr;
    // The cast is unchecked: the item's first child has to be an ObjectBase, because the texts are
    // looked up on that object's layout and not on the list item itself.
    return static_cast<Vantora::ObjectBase*>(item->getChildren().front())->getLayout();
}

// At the player's first turn, with Kiyosu chosen so that the command menu
// shows.
class Scenario1Lists : public MapScene {
protected:
    void SetUp() override {
        MapScene::SetUp();
        // A fatal failure inside the base SetUp returns only from that function. Without this
        // check the code below would go on to use a scene that may never have been made.
        if (HasFatalFailure()) return;
        // The turn cycle node may not exist on the first polls. The cast then gives null and the
        // predicate is simply false, so waiting goes on until the node is there and reports the
        // player's turn.
        ASSERT_TRUE(d.until(
            [&] {
                auto* cycle = dynamic_cast<Vantora::Turn::NationTurnCycle*>(
                    scene->getChildByName(Vantora::Resource::kNodeTurnCycle));
                return cycle && cycle->isPlayerTurn();
            },
            300));
        // Found by its displayed name, then tapped by its ID. The tests that need a castle reuse
        // this pointer.
        kiyosu = castleNamed("清洲城");
        ASSERT_NE(kiyosu, nullptr);
        ASSERT_TRUE(tapCastle(kiyosu->getCastleID())) << d.lastError();
    }

    Vantora::Human::HumanDatabase* humans() const { return scene->getPipe()->getHumanDatabase(); }
    Vantora::Nation::Nation* player() const {
        return scene->getPipe()->getNationDatabase()->getNationByID(kPlayer);
    }
    // Opens the Info group's list of the button.
    bool openInfo(int button) {
        // Button6 is tapped only when the Info group is not already showing, so the function can
        // be called repeatedly in one test whether or not the group stayed open after the last
        // list.
        if (!d.shown("~/CommandPlate/Panel/Info") && !d.tap("~/CommandPlate/Panel/Main/Button6"))
            return false;
        return d.tap("~/CommandPlate/Panel/Info/Button" + std::to_string(button));
    }
    // A missing row gives a marker text instead of a null dereference, so a comparison with a name
    // fails with a readable message.
    std::string text(eng::Node* rowNode, const char* name) {
        return rowNode ? d.text(d.pathOf(rowNode->getChildByName(name))) : "<no row>";
    }
    // Every enabled person older than 15, of the nation (or of all for -1),
    // in database order.
    std::vector<Human*> walk(int nationID) const {
        // Worked out straight from the database and not through any dialog, which makes it an
        // independent expectation for what the lists show.
        std::vector<Human*> list;
        for (int i = 0; i < humans()->getCount(); ++i) {
            Human* h = humans()->getHuman(i);
            // The age limit is strict: a person aged 15 is left out, one aged 16 is in. A negative
            // nationID skips the nation test altogether.
            if (h->isEnableHuman() && h->getAge() > 15 &&
                (nationID < 0 || h->getMasterID() == nationID))
                list.push_back(h);
        }
        return list;
    }
    void shotAs(const std::string& name) { EXPECT_TRUE(writeShotIfAsked(d, name)); }

    Vantora::Castle::Castle* kiyosu = nullptr;
};

// Runs one open, check and close cycle for each of the five buttons. Each list must be gone before
// the next is opened, since topChild finds a list by its base type and could not tell two of them
// apart.
TEST_F(Scenario1Lists, TheInfoGroupsFiveListsCloseOnNoTheOfficerListSilently) {
    struct Case {
        int button;
        const char* shot;
        bool sound;
    };
    const Case cases[] = {{1, "list_nations", true},
                          {2, "list_officers", false},
                          {3, "list_provinces", true},
                          {4, "list_castles", true},
                          {5, "list_factions", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        ASSERT_TRUE(openInfo(c.button)) << d.lastError();
        // Gives the list time to build its rows before they are counted and photographed.
        d.seconds(2.0);
        // The reference keeps the dialog alive after it closes, so that its parent can still be
        // read below.
        eng::RefPtr<Vantora::ListDialogBase> list(topChild<Vantora::ListDialogBase>(scene));
        ASSERT_TRUE(list);
        if (c.button == 1) {
            // Every nation, the player's own among them.
            auto* nations = static_cast<Vantora::NationInfoDialog*>(list.get());
            const auto count =
                static_cast<std::size_t>(scene->getPipe()->getNationDatabase()->getCount());
            ASSERT_EQ(nations->getListView()->getItemCount(), count);
            bool own = false;
            // Rows can be in any order here: one row whose Param2 text equals the player's nation
            // name is enough.
            for (std::size_t i = 0; i < count; ++i)
                own = own || text(row(nations->getListView(), i), "Param2") == player()->getName();
            EXPECT_TRUE(own);
        }
        shotAs(c.shot);
        // The count runs on through the whole test, so the value just before the tap is kept and
        // only the difference is judged: 1 more for the lists with a sound, 0 more for the officer
        // list.
        const int sounds = d.effectCount(Vantora::Resource::kSoundCancel);
        ASSERT_TRUE(d.tap(d.pathOf(list->getDialog()->getChildByName("ButtonNO"))))
            << d.lastError();
        d.frames(1);
        EXPECT_EQ(list->getParent(), nullptr);
        EXPECT_EQ(d.effectCount(Vantora::Resource::kSoundCancel), sounds + (c.sound ? 1 : 0));
    }
}

TEST_F(Scenario1Lists, TheOfficerListOpensSheetsScrollsAndEndsWithEveryOfficerInOrder) {
    ASSERT_TRUE(openInfo(2)) << d.lastError();
    // A plain pointer is enough, because this list stays on the screen for the whole test.
    auto* list = topChild<Vantora::HumanInfoDialog>(scene);
    ASSERT_NE(list, nullptr);
    eng::ListView* view = list->getPage1ListView();
    // The rows arrive over several frames. After 9 frames at least 20 must be there, but the list
    // need not be complete, which the check for further loading under the sheet relies on.
    d.frames(9);
    ASSERT_GE(view->getItemCount(), 20u);

    // A tap opens the sheet above; the list stays and keeps loading.
    ASSERT_TRUE(d.tap(row(view, 0))) << d.lastError();
    d.frames(1);
    auto* sheet = topChild<Vantora::HumanDetailDialog>(scene);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(scene->getChildren().back(), sheet);
    EXPECT_NE(list->getParent(), nullptr);
    // Counted while the sheet is open. More rows after another 9 frames show that the list below
    // is still being filled.
    const std::size_t before = view->getItemCount();
    d.frames(9);
    EXPECT_GT(view->getItemCount(), before);
    ASSERT_TRUE(d.tap(d.pathOf(eng::findNodeByPath(sheet->getDialog(), "ButtonOK"))))
        << d.lastError();
    d.frames(1);
    EXPECT_EQ(topChild<Vantora::HumanDetailDialog>(scene), nullptr);

    // A vertical drag on a row scrolls the list and opens no sheet.
    const std::string listPath = d.pathOf(view);
    // The starting position is taken first, as only the direction of the change is checked:
    // dragging by +200 in y must raise the scroll percentage.
    const float top = d.scrollPercent(listPath).y;
    ASSERT_TRUE(d.drag(d.pathOf(row(view, 2)), {0.f, 200.f})) << d.lastError();
    d.frames(1);
    EXPECT_GT(d.scrollPercent(listPath).y, top);
    EXPECT_EQ(topChild<Vantora::HumanDetailDialog>(scene), nullptr);

    // Once built, the rows are exactly the officers in database order.
    const std::vector<Human*> expected = walk(-1);
    // Waits for the list's own loaded count to reach the expected number of people from all
    // nations, then runs 30 more frames before the rows themselves are counted.
    ASSERT_TRUE(d.until([&] { return list->getLoadedCount() == static_cast<int>(expected.size()); },
                        30 * 30));
    d.frames(30);
    ASSERT_EQ(view->getItemCount(), expected.size());
    // The assertion stops at the first wrong row, since one missing officer would shift all the
    // rows after it and repeat the same failure.
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(text(row(view, i), "Name"), expected[i]->getName()) << "row " << i;
}

class Scenario1Picker : public Scenario1Lists {
protected:
    // Builds the officer list for the player's nation, hooks both callbacks to the fixture's
    // counters and shows the picker. The callbacks are set before the picker is added, so no close
    // can go uncounted.
    HumanSelectDialog* openPicker(bool multi, Plate::PlateInfoType type = Plate::TYPE_A) {
        std::vector<Human*> officers;
        HumanSelectDialog::createListByNationID(&officers, kPlayer);
        HumanSelectDialog* picker = HumanSelectDialog::create(kPlayer, officers, type, multi);
        // A fatal assertion can be used only in a function returning void. This one returns a
        // pointer, so it records the failure and hands back null for the caller to assert on.
        EXPECT_NE(picker, nullptr);
        if (!picker) return nullptr;
        // The callback receives the dialog as a plain node. The choice has to be read here, while
        // the picker still exists, and is kept in chosen for the test to look at afterwards.
        picker->setSubmitCallback([this](eng::Node* dialog) {
            ++submits;
            static_cast<HumanSelectDialog*>(dialog)->getSelectHumanList(&chosen);
        });
        picker->setCancelCallback([this](eng::Node*) { ++cancels; });
        scene->addDialog(picker);
        d.frames(1);
        return picker;
    }
    // Takes the name of a text below the Normal panel, such as Count, Money or Point, and returns
    // what the picker's status strip shows there.
    std::string strip(HumanSelectDialog* picker, const char* name) {
        return d.text(d.pathOf(eng::findNodeByPath(
            picker->getDialog(), std::string("StatePlate/Panel/Normal/") + name)));
    }
    eng::Color4B stripColour(HumanSelectDialog* picker, const char* name) {
        return d.textColor(d.pathOf(eng::findNodeByPath(
            picker->getDialog(), std::string("StatePlate/Panel/Normal/") + name)));
    }
    bool okEnabled(HumanSelectDialog* picker) {
        return d.enabled(d.pathOf(picker->getDialog()->getChildByName("ButtonOK")));
    }

    // The counters start at zero in every test, as the test framework makes a new fixture object
    // for each one.
    int submits = 0;
    int cancels = 0;
    std::vector<Human*> chosen;
};

TEST_F(Scenario1Picker, ListsTheNationsOfficersInOrderAndHandsOverTheSingleChoice) {
    HumanSelectDialog* picker = openPicker(false);
    ASSERT_NE(picker, nullptr);
    eng::RefPtr<HumanSelectDialog> held(picker);  // looked at once it has closed
    eng::ListView* view = picker->getPage1ListView();
    const std::vector<Human*> expected = walk(kPlayer);
    // Three officers are the least that the list checks accept; the taps below use indexes 0 and
    // 1.
    ASSERT_GE(expected.size(), 3u);
    d.seconds(3.0);
    ASSERT_EQ(view->getItemCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(text(row(view, i), "Name"), expected[i]->getName()) << "row " << i;

    // A then B leaves B; B again keeps B; no sheet opens.
    for (std::size_t index : {0u, 1u, 1u})
        ASSERT_TRUE(d.tap(row(view, index))) << d.lastError();
    EXPECT_EQ(topChild<Vantora::HumanDetailDialog>(scene), nullptr);
    // The taps went to rows 0, 1 and 1. The second replaced the first and the third changed
    // nothing, so one officer is selected, and after OK it must be the one at index 1.
    EXPECT_EQ(picker->getSelectedCount(), 1);
    ASSERT_TRUE(d.tap(d.pathOf(picker->getDialog()->getChildByName("ButtonOK")))) << d.lastError();
    d.frames(1);
    EXPECT_EQ(submits, 1);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], expected[1]);
    EXPECT_EQ(picker->getParent(), nullptr);
}

TEST_F(Scenario1Picker, MultipleChoiceTotalsColoursOKAndListOrder) {
    struct Case {
        const char* what;
        int baseMoney, basePoint, money, point;
        std::vector<std::size_t> touches;
        const char *count, *moneyTotal;
        eng::Color4B moneyColour;
        const char* pointTotal;
        eng::Color4B pointColour;
        bool ok;
    };
    // Each total is the base value times the number chosen: 30 x 2 = 60 money and 5 x 2 = 10
    // points in the first case. A total turns red when it exceeds what the nation has, as 1 x 2 =
    // 2 points against 1, or 140 money against 100. Too few points also disable OK, while too
    // little money changes only the colour.
    const Case cases[] = {
        {"two chosen", 30, 5, 1000, 50, {2, 0}, "2", "60", kWhite, "10", kWhite, true},
        {"points short", 0, 1, 1000, 1, {0, 1}, "2", "0", kWhite, "2", kRed, false},
        {"money short", 140, 0, 100, 50, {0}, "1", "140", kRed, "0", kWhite, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The nation's means are set before the picker opens and the base costs after it. Both
        // must be in place before the first row is touched.
        player()->setMoney(c.money);
        player()->setPoint(c.point);
        HumanSelectDialog* picker = openPicker(true, Plate::TYPE_B);
        ASSERT_NE(picker, nullptr);
        picker->setBaseMoney(c.baseMoney);
        picker->setBasePoint(c.basePoint);
        for (std::size_t index : c.touches)
            ASSERT_TRUE(d.tap(row(picker->getPage1ListView(), index))) << d.lastError();
        EXPECT_EQ(strip(picker, "Count"), c.count);
        EXPECT_EQ(strip(picker, "Money"), c.moneyTotal);
        EXPECT_EQ(stripColour(picker, "Money"), c.moneyColour);
        EXPECT_EQ(strip(picker, "Point"), c.pointTotal);
        EXPECT_EQ(stripColour(picker, "Point"), c.pointColour);
        EXPECT_EQ(okEnabled(picker), c.ok);
        if (c.touches.size() == 2) {
            // The choice comes in list order.
            std::vector<Human*> list;
            picker->getSelectHumanList(&list);
            ASSERT_EQ(list.size(), 2u);
            // In the first case the touches are 2 and then 0, so the smaller index, 0, must come
            // first although it was tapped last.
            EXPECT_EQ(list[0], walk(kPlayer)[std::min(c.touches[0], c.touches[1])]);
        }
        // Each case cancels its picker so that the next one starts without it. Three cases
        // therefore give three cancels and no submit, which is checked after the loop.
        ASSERT_TRUE(d.tap(d.pathOf(picker->getDialog()->getChildByName("ButtonNO"))))
            << d.lastError();
        d.frames(1);
    }
    EXPECT_EQ(cancels, 3);
    EXPECT_EQ(submits, 0);
}

TEST_F(Scenario1Lists, TheNationPickerLeavesThePlayerOutAndReturnsTheChoice) {
    auto* picker = Vantora::NationSelectDialog::create(kPlayer, false);
    ASSERT_NE(picker, nullptr);
    std::vector<Vantora::Nation::Nation*> result;
    // The result is captured by reference, which holds because the callback runs during the tap on
    // OK, while this test's locals are alive.
    picker->setSubmitCallback([&result](eng::Node* dialog) {
        static_cast<Vantora::NationSelectDialog*>(dialog)->getSelectNationList(&result);
    });
    scene->addDialog(picker);
    d.seconds(1.5);
    eng::ListView* view = picker->getListView();
    const int nations = scene->getPipe()->getNationDatabase()->getCount();
    // One row fewer than there are nations, since the player's own is left out. The loop below
    // confirms that the missing one is indeed the player's.
    ASSERT_EQ(view->getItemCount(), static_cast<std::size_t>(nations - 1));
    for (std::size_t i = 0; i < view->getItemCount(); ++i)
        ASSERT_NE(text(row(view, i), "Param2"), player()->getName()) << "row " << i;
    const std::string ok = d.pathOf(picker->getDialog()->getChildByName("ButtonOK"));
    // Nothing is chosen yet, so OK has to be disabled; a single tap on a row enables it.
    EXPECT_FALSE(d.enabled(ok));
    ASSERT_TRUE(d.tap(row(view, 4))) << d.lastError();
    EXPECT_TRUE(d.enabled(ok));
    shotAs("picker_nations");
    // Read before OK is tapped, because the row can be relied on only while the picker is open.
    const std::string chosenName = text(row(view, 4), "Param2");
    ASSERT_TRUE(d.tap(ok)) << d.lastError();
    d.frames(1);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0]->getName(), chosenName);
}

TEST_F(Scenario1Lists, TheConscriptionDialogOverKiyosusOfficers) {
    std::vector<Human*> officers;
    Vantora::Human::HumanUtil::createListByNationIDAndCastleID(scene->getPipe(), &officers, kPlayer,
                                                               kiyosu->getCastleID(), false);
    ASSERT_FALSE(officers.empty());
    // Deliberately less than the 13 that the recruits below will cost, so that the red total can
    // be seen.
    player()->setMoney(10);
    auto* dialog = Vantora::HumanTyouheiDialog::create(kPlayer, officers, 6400);
    ASSERT_NE(dialog, nullptr);
    scene->addDialog(dialog);
    d.frames(1);
    // Resolves a path inside the dialog to a driver path on every call, so each check looks the
    // node up afresh.
    auto at = [&](const std::string& path) {
        return d.pathOf(eng::findNodeByPath(dialog->getDialog(), path));
    };
    EXPECT_EQ(d.text(at("StatePlate/Panel/Tyouhei/Point")), "6400");
    EXPECT_EQ(d.text(at("StatePlate/Panel/Tyouhei/Count")), "0");
    EXPECT_EQ(d.text(at("StatePlate/Panel/Tyouhei/Money")), "0");
    EXPECT_FALSE(d.enabled(at("ButtonOK")));
    // The slots are numbered from 1 and the vector from 0, so Human1 shows officers[0].
    for (std::size_t i = 1; i <= officers.size(); ++i) {
        const std::string slot = "TyouheiPanel/Human" + std::to_string(i) + "/Panel/";
        EXPECT_EQ(d.text(at(slot + "CountPanel/Text")), "0") << i;
        EXPECT_EQ(d.text(at(slot + "Text")), officers[i - 1]->getName()) << i;
    }
    // 200 soldiers cost 13, more than the 10 money: red, OK still enabled.
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(d.tap(at("TyouheiPanel/Human1/Panel/ControlPanel/PlusPlus"))) << d.lastError();
    // Four taps make the 200 soldiers, 50 for each tap. As in the officer picker, money that falls
    // short only colours the total and leaves OK enabled.
    EXPECT_EQ(d.text(at("StatePlate/Panel/Tyouhei/Money")), "13");
    EXPECT_EQ(d.textColor(at("StatePlate/Panel/Tyouhei/Money")), kRed);
    EXPECT_TRUE(d.enabled(at("ButtonOK")));
    shotAs("conscription");
}

// The remaining pictures: the officer picker with TYPE_B rows, two chosen
// and a red total; the castle detail's three pages; an officer's sheet.
TEST_F(Scenario1Picker, PicturesOfThePickerAndTheWindows) {
    player()->setMoney(20);
    HumanSelectDialog* picker = openPicker(true, Plate::TYPE_B);
    ASSERT_NE(picker, nullptr);
    picker->setBaseMoney(30);
    picker->setBasePoint(5);
    for (std::size_t index : {1u, 3u})
        ASSERT_TRUE(d.tap(row(picker->getPage1ListView(), index))) << d.lastError();
    // Two officers at 30 each cost 60, more than the 20 money set above.
    EXPECT_EQ(stripColour(picker, "Money"), kRed);
    shotAs("picker_officers");
    // Closed from code, and a frame is run, so that the castle window opens without the picker on
    // the screen.
    picker->close();
    d.frames(1);

    scene->openCastleDetail(kiyosu);
    d.frames(1);
    auto* detail = topChild<Vantora::CastleDetailDialog>(scene);
    ASSERT_NE(detail, nullptr);
    for (int page = 0; page < 3; ++page) {
        detail->getPageView()->setCurrentPageIndex(page);
        // Lets each page settle before its picture is taken. The pages are numbered from 0, and so
        // are the picture names.
        d.frames(15);
        shotAs("castle_detail_" + std::to_string(page));
    }
    // The loop leaves the view at index 2, and the officer row is tapped with that page showing.
    auto* list = eng::findNodeByPath(detail->getHumanTypeBPage(), "HumanListPage2/Panel/ListView");
    ASSERT_TRUE(d.tap(row(dynamic_cast<eng::ListView*>(list), 0))) << d.lastError();
    d.frames(1);
    ASSERT_NE(topChild<Vantora::HumanDetailDialog>(scene), nullptr);
    shotAs("officer_sheet");
}

}  // namespace
}  // namespace Zandrel::GameTest
