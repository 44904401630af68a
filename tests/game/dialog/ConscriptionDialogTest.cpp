/*
 * Drives the conscription dialog over the main screen of a small world and checks the numbers,
 * colours and button states it shows. The fixture adds twelve officers, open() puts a dialog for
 * the first few of them on the scene and keeps it in current, and path() and slot() turn names
 * inside that dialog into driver paths for taps and reads, so open() has to come first. The submit
 * callback copies the chosen counts into result. The cost formula is checked by itself at the end,
 * without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/Tyouhei.h"
#include "eng/core/Diagnostics.h"
#include "eng/layout/NodePath.h"
#include "eng/ui/ListView.h"
#include "game/main/MainSceneFixture.h"
#include "ui/dialog/HumanDetailDialog.h"
#include "ui/dialog/HumanTyouheiDialog.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"

namespace Zandrel::GameTest {
namespace {

using Vantora::HumanTyouheiDialog;
using Vantora::Human::Human;

constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kRed{255, 0, 0, 255};
constexpr int kFirst = 100;

// The main screen of the small world with twelve more officers of the
// player's home castle (IDs 100..111).
class ConscriptionDialogTest : public MainSceneTest {
protected:
    // All twelve share a family name and carry their index as first name, so the text of a row
    // tells which officer it holds. The age of 30 comes back in the title of the officer's sheet.
    void prepare(SmallWorld& w) override {
        for (int i = 0; i < 12; ++i) {
            Human* h = w.addHuman(kFirst + i, SmallWorld::kPlayer, SmallWorld::kHomeCastle, 30);
            h->setFamilyName("足軽");
            h->setFirstName(std::to_string(i));
        }
    }

    // Officers are taken in ID order from kFirst, so count may not exceed the twelve that
    // prepare() adds. The helper returns a value, which rules out ASSERT macros; it records the
    // failure and returns null, and callers assert on that.
    HumanTyouheiDialog* open(int count, int limit = 8000) {
        std::vector<Human*> officers;
        for (int i = 0; i < count; ++i)
            officers.push_back(world.humans()->getHumanByID(kFirst + i));
        HumanTyouheiDialog* dialog =
            HumanTyouheiDialog::create(SmallWorld::kPlayer, officers, limit);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        // The callback receives the dialog as a plain node, hence the cast back. It writes into
        // the fixture, so result can be read after the dialog has gone.
        dialog->setSubmitCallback([this](eng::Node* node) {
            static_cast<HumanTyouheiDialog*>(node)->getSelectHumanList(&result);
        });
        scene->addDialog(dialog);
        d.frames(1);
        current = dialog;
        return dialog;
    }

    std::string path(const std::string& below) {
        return d.pathOf(eng::findNodeByPath(current->getDialog(), below));
    }
    // Rows are named from 1 while officers are numbered from 0: slot(2, ...) is the row of officer
    // kFirst + 1.
    std::string slot(int i, const std::string& below) {
        return path("TyouheiPanel/Human" + std::to_string(i) + "/Panel/" + below);
    }
    // Taps a step button of row i (from 1) n times.
    void press(int i, const char* button, int n = 1) {
        // A failed ASSERT leaves press() but not the test that called it, so a test that depends
        // on the count should check it afterwards.
        for (int k = 0; k < n; ++k)
            ASSERT_TRUE(d.tap(slot(i, std::string("ControlPanel/") + button))) << d.lastError();
    }
    std::string strip(const char* name) {
        return d.text(path(std::string("StatePlate/Panel/Tyouhei/") + name));
    }
    eng::Color4B stripColour(const char* name) {
        return d.textColor(path(std::string("StatePlate/Panel/Tyouhei/") + name));
    }

    // The dialog opened last, held without ownership. Each open() replaces it, and the lookups
    // above resolve against it.
    HumanTyouheiDialog* current = nullptr;
    std::vector<Vantora::Human::Tyouhei> result;
};

TEST_F(ConscriptionDialogTest, OpensAtZeroWithTheLimitShownAndOKDisabled) {
    // A limit other than the default shows that "Point" displays the argument passed in.
    ASSERT_NE(open(3, 7500), nullptr);
    EXPECT_EQ(d.itemCount(path("TyouheiPanel")), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(d.text(slot(i, "CountPanel/Text")), "0");
        EXPECT_EQ(d.text(slot(i, "Text")), "足軽" + std::to_string(i - 1));
        EXPECT_FALSE(d.enabled(slot(i, "ControlPanel/Minus")));
        EXPECT_FALSE(d.enabled(slot(i, "ControlPanel/MinusMinus")));
        EXPECT_TRUE(d.enabled(slot(i, "ControlPanel/Plus")));
        EXPECT_TRUE(d.enabled(slot(i, "ControlPanel/PlusPlus")));
    }
    EXPECT_TRUE(d.shown(path("StatePlate/Panel/Tyouhei")));
    EXPECT_FALSE(d.shown(path("StatePlate/Panel/Normal")));
    EXPECT_EQ(strip("Point"), "7500");
    EXPECT_EQ(strip("Money"), "0");
    // With no soldiers the cost is 0, although the formula's fixed part alone would give 5.
    EXPECT_EQ(strip("Count"), "0");
    EXPECT_EQ(stripColour("Money"), kWhite);
    EXPECT_FALSE(d.enabled(path("ButtonOK")));
}

// One press from a given count, with the count and the button states expected afterwards. plusOn
// and minusOn each cover both the single and the double button of that direction.
struct StepCase {
    int start;  // reached with PlusPlus and Plus from 0
    const char* button;
    const char* shown;
    bool plusOn, minusOn;
};

TEST_F(ConscriptionDialogTest, StepsStayWithinZeroAndFiveHundred) {
    // Steps that would overshoot are cut to the bound: 460 + 50 gives 500 rather than 510, and 30
    // - 50 gives 0 rather than -20.
    const StepCase cases[] = {
        {460, "PlusPlus", "500", false, true}, {499, "Plus", "500", false, true},
        {500, "Minus", "499", true, true},     {30, "MinusMinus", "0", true, false},
        {0, "Minus", "0", true, false},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.start));
        ASSERT_NE(open(1), nullptr);
        // The start is built from steps of 50 and 1: 460 takes nine PlusPlus and ten Plus.
        press(1, "PlusPlus", c.start / 50);
        press(1, "Plus", c.start % 50);
        ASSERT_EQ(d.text(slot(1, "CountPanel/Text")), std::to_string(c.start));
        // At 0 "Minus" is disabled: it takes the touch and does nothing, and the
        // driver reports the refused tap.
        {
            eng::DiagnosticCapture refused;
            const bool tapped = d.tap(slot(1, std::string("ControlPanel/") + c.button));
            // A tap that fails for another reason also fails here, because then neither side
            // reports the disabled button.
            EXPECT_EQ(tapped, !refused.contains("it is disabled"));
        }
        EXPECT_EQ(d.text(slot(1, "CountPanel/Text")), c.shown);
        EXPECT_EQ(d.enabled(slot(1, "ControlPanel/Plus")), c.plusOn);
        EXPECT_EQ(d.enabled(slot(1, "ControlPanel/PlusPlus")), c.plusOn);
        EXPECT_EQ(d.enabled(slot(1, "ControlPanel/Minus")), c.minusOn);
        EXPECT_EQ(d.enabled(slot(1, "ControlPanel/MinusMinus")), c.minusOn);
        // Each case closes its dialog so that the next one starts again from zero.
        ASSERT_TRUE(d.tap(path("ButtonNO"))) << d.lastError();
        d.frames(1);
    }
}

TEST_F(ConscriptionDialogTest, TheCostIsRedWhenMoneyIsShortAndNeverBlocksOK) {
    world.nations()->getNationByID(SmallWorld::kPlayer)->setMoney(10);
    ASSERT_NE(open(2), nullptr);
    press(1, "PlusPlus", 2);
    press(2, "PlusPlus", 2);
    EXPECT_EQ(strip("Count"), "200");
    // The cost is taken from the sum of the rows: 200 / 25 + 5 = 13, which exceeds the 10 set
    // above. Costing each row alone would give 9 + 9 = 18.
    EXPECT_EQ(strip("Money"), "13");
    EXPECT_EQ(stripColour("Money"), kRed);
    EXPECT_TRUE(d.enabled(path("ButtonOK")));
    press(1, "MinusMinus", 2);
    press(2, "MinusMinus", 2);
    EXPECT_EQ(strip("Money"), "0");
    EXPECT_EQ(stripColour("Money"), kWhite);
    // OK depends on soldiers being chosen, not on money: it was enabled while the cost was red and
    // goes off once the count is back at 0.
    EXPECT_FALSE(d.enabled(path("ButtonOK")));
}

TEST_F(ConscriptionDialogTest, OKHandsOneRecordPerRowInRowOrder) {
    ASSERT_NE(open(3), nullptr);
    press(2, "PlusPlus");
    press(3, "PlusPlus", 10);
    ASSERT_TRUE(d.tap(path("ButtonOK"))) << d.lastError();
    d.frames(1);
    ASSERT_EQ(result.size(), 3u);
    // The untouched first row is handed over too, with a count of 0, so records line up with the
    // officers passed in.
    const int counts[] = {0, 50, 500};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(result[static_cast<std::size_t>(i)].humanID, kFirst + i);
        EXPECT_EQ(result[static_cast<std::size_t>(i)].count, counts[i]);
    }
}

TEST_F(ConscriptionDialogTest, EveryOfficerGetsARowAndNoEmptySlotShows) {
    for (int count : {12, 3}) {
        SCOPED_TRACE(count);
        ASSERT_NE(open(count), nullptr);
        EXPECT_EQ(d.itemCount(path("TyouheiPanel")), count);
        std::vector<Vantora::Human::Tyouhei> list;
        current->getSelectHumanList(&list);
        ASSERT_EQ(list.size(), static_cast<std::size_t>(count));
        // The last ID is 111 for twelve officers and 102 for three, which shows that the list is
        // neither cut short nor padded.
        EXPECT_EQ(list.back().humanID, kFirst + count - 1);
        ASSERT_TRUE(d.tap(path("ButtonNO"))) << d.lastError();
        d.frames(1);
    }
}

TEST_F(ConscriptionDialogTest, ATouchOnARowOpensTheOfficersSheetAbove) {
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(d.tap(path("TyouheiPanel/Human2/Panel"), {100.f, 36.f})) << d.lastError();
    d.frames(1);
    Vantora::HumanDetailDialog* sheet = nullptr;
    // The sheet is a sibling of the dialog on the scene, so it is searched for among the scene's
    // children.
    for (eng::Node* child : scene->getChildren())
        if (auto* found = dynamic_cast<Vantora::HumanDetailDialog*>(child)) sheet = found;
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(d.text(d.pathOf(eng::findNodeByPath(sheet->getDialog(), "NamePlate/Name"))),
              "足軽1(30)");
    // Still having a parent means the conscription dialog stays open beneath the sheet.
    EXPECT_NE(current->getParent(), nullptr);
}

TEST(ConscriptionCost, SoldiersOverTwentyFivePlusFive) {
    // The division drops the remainder: 24 / 25 + 5 = 5, while 25 / 25 + 5 = 6. 1000 is more than
    // one row can hold, but a sum over rows can reach it.
    const int cases[][2] = {{1, 5}, {24, 5}, {25, 6}, {500, 25}, {1000, 45}};
    for (const auto& c : cases)
        EXPECT_EQ(Vantora::Command::Tyouhei::calcCost(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace Zandrel::GameTest
