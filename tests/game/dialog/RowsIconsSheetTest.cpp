/*
 * Checks the pieces that show an officer's data: the row plate, the type and equipment icons, the
 * totals strip and the detail sheet. prepare() sets up officers who each bring out one display
 * rule, and the tests build the pieces straight from them or from a loaded layout, without
 * queueing a dialog. Most tests walk a table of cases and read labels by node path. In the strip,
 * icon and sheet tests one object serves all steps, so every step also shows that the previous
 * state was properly replaced.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eng/core/Ref.h"
#include "eng/layout/NodePath.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "game/main/MainSceneFixture.h"
#include "lib/ResourceConstants.h"
#include "lib/WidgetUtility.h"
#include "ui/dialog/EquipTypeIcon.h"
#include "ui/dialog/HumanDetailDialog.h"
#include "ui/dialog/HumanInfoPlate.h"
#include "ui/dialog/HumanTypeIcon.h"
#include "ui/dialog/StatePlate.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"

namespace Zandrel::GameTest {
namespace {

using Vantora::Human::Human;
using Vantora::Object::HumanInfoPlate;
using Vantora::Object::HumanTypeIcon;

constexpr eng::Color4B kWhite{255, 255, 255, 255};
// Orange is for the head and his son, spring green for a strategist, yellow for an ill officer's
// state; the rest is white.
constexpr eng::Color4B kOrange{255, 127, 0, 255};
constexpr eng::Color4B kSpringGreen{0, 255, 127, 255};
constexpr eng::Color4B kYellow{255, 255, 0, 255};
constexpr eng::Color4B kRed{255, 0, 0, 255};

// Officers who get no name of their own show their ID in it: 201 reads "Family201Given".
constexpr int kHeadsSon = 201;
constexpr int kStrategist = 202;
constexpr int kYoung = 203;
constexpr int kUnborn = 204;
constexpr int kHomeless = 205;

eng::Text* textAt(eng::Node* from, const std::string& path) {
    // The cast gives null when the node found is not a Text, so a wrong path or type has to be
    // caught by the caller.
    return dynamic_cast<eng::Text*>(eng::findNodeByPath(from, path));
}

// The small world with a head's son of post 2, a strategist, an officer of
// 20, one born after this year and one whose castle does not exist.
class RowsIconsSheetTest : public MainSceneTest {
protected:
    void prepare(SmallWorld& w) override {
        Human* head = w.humans()->getHumanByID(SmallWorld::kPlayerHead);
        // The head also gets the strategist's post, to show that being head comes first: his row
        // reads "当主", not "軍師".
        head->setPost(Vantora::Human::HumanPost::Gunshi);
        Human* son = w.addHuman(kHeadsSon, SmallWorld::kPlayer, SmallWorld::kHomeCastle, 20);
        // The parent ID makes him the head's son. His row then reads "若殿" in place of the post set
        // below.
        son->setParentID(SmallWorld::kPlayerHead);
        son->setPost(Vantora::Human::HumanPost::Karou);
        Human* strategist =
            w.addHuman(kStrategist, SmallWorld::kPlayer, SmallWorld::kHomeCastle, 30);
        strategist->setFamilyName("竹中");
        strategist->setFirstName("重治");
        strategist->setPost(Vantora::Human::HumanPost::Gunshi);
        // This number is shown because he is neither the head nor the head's son; those two get
        // "---".
        strategist->setAllegiance(77);
        // Kind 2 and level 7 are joined in the row's equipment column as "騎馬7".
        strategist->setEquipment(static_cast<Vantora::Human::Equip>(2));
        strategist->setEquipmentLevel(7);
        strategist->setState(Vantora::Human::HumanStatus::UnhealthyB);
        strategist->setFightingSpirit(5000);
        strategist->setOfficialPay(120);
        Human* young = w.addHuman(kYoung, SmallWorld::kPlayer, SmallWorld::kHomeCastle, 20);
        // The stored values count in part at a young age: at 20, 80 becomes 40 and 60 becomes 30.
        young->setPower(80);
        young->setIntellect(60);
        young->setMilitaryPower(2500);
        // A negative age puts the birth three years ahead. The sheet must show 0 for it, not -3.
        Human* unborn = w.addHuman(kUnborn, 0, SmallWorld::kHomeCastle, -3);
        unborn->setFamilyName("未");
        unborn->setFirstName("生");
        // No castle has ID 99, so the sheet has to cope with a failed castle lookup.
        w.addHuman(kHomeless, SmallWorld::kPlayer, 99, 30);
    }
    Human* human(int id) { return world.humans()->getHumanByID(id); }
};

TEST_F(RowsIconsSheetTest, OfficerRowsShowTheirColumnsWithPostAndStateColours) {
    struct Case {
        const char* what;
        int id;
        int type;  // any value but 0 is TYPE_B
        // Only the columns listed here are checked; a case leaves out those it does not care
        // about.
        std::vector<std::pair<const char*, std::string>> texts;
        std::vector<std::pair<const char*, eng::Color4B>> colours;
    };
    // The same label name holds different data per type. Param1 is the fighting spirit (5000) in
    // TYPE_B but the current power (40) in TYPE_A, and Param6 is the state in one and the military
    // power in the other.
    const Case cases[] = {
        {"a head holding post 1",
         SmallWorld::kPlayerHead,
         1,
         {{"Name", "織田信長"}, {"Param3", "---"}, {"Param5", "当主"}, {"Param6", "健康"}},
         {{"Param5", kOrange}, {"Param6", kWhite}}},
        {"a head's son holding post 2",
         kHeadsSon,
         1,
         {{"Param3", "---"}, {"Param5", "若殿"}},
         {{"Param5", kOrange}}},
        {"a strategist, ill, with horses at level 7",
         kStrategist,
         5,
         {{"Name", "竹中重治"},
          {"Param1", "5000"},
          {"Param2", "120"},
          {"Param3", "77"},
          {"Param4", "騎馬7"},
          {"Param5", "軍師"},
          {"Param6", "病気"}},
         {{"Param5", kSpringGreen}, {"Param6", kYellow}, {"Param3", kWhite}}},
        {"anyone else", SmallWorld::kPlayerOfficer, 1, {{"Param5", "なし"}}, {{"Param5", kWhite}}},
        // Current abilities: 80 and 60 at 20 are 40 and 30.
        {"a young officer's abilities",
         kYoung,
         0,
         {{"Param1", "40"}, {"Param3", "30"}, {"Param6", "2500"}},
         {{"Param1", kWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The plate is not added to any parent, so this reference is what keeps it alive through
        // the checks.
        eng::RefPtr<HumanInfoPlate> plate(HumanInfoPlate::create(
            human(c.id), static_cast<HumanInfoPlate::PlateInfoType>(c.type)));
        ASSERT_TRUE(plate);
        for (const auto& [name, text] : c.texts) {
            eng::Text* label = textAt(plate->getLayout(), name);
            ASSERT_NE(label, nullptr) << name;
            EXPECT_EQ(label->getString(), text) << name;
        }
        for (const auto& [name, colour] : c.colours)
            EXPECT_EQ(textAt(plate->getLayout(), name)->getTextColor(), colour) << name;
    }
}

TEST_F(RowsIconsSheetTest, TheOfficerTypeIsTheLargestStoredAbilityTheFirstOnATie) {
    struct Case {
        int power, diplomacy, intellect, government, popularity, age;
        HumanTypeIcon::Type type;
    };
    // Types count from 1 in the order of the abilities. 80, 40, 80 ties the first and third, so
    // type 1 wins; 30, 90, 20, 90, 90 gives 2, the first of the three 90s. All zeros is a tie too
    // and gives 1.
    const Case cases[] = {
        {80, 40, 80, 10, 5, 45, HumanTypeIcon::Type(1)},
        {30, 90, 20, 90, 90, 45, HumanTypeIcon::Type(2)},
        {0, 0, 0, 0, 0, 45, HumanTypeIcon::Type(1)},
        {10, 20, 30, 40, 50, 45, HumanTypeIcon::Type(5)},
        // At 20 the current power is 15, below the intellect of 20; the
        // stored values decide.
        {30, 10, 20, 10, 10, 20, HumanTypeIcon::Type(1)},
    };
    for (const Case& c : cases) {
        // A bare officer outside the database is enough here, as long as the year and the birth
        // year are set to give him his age.
        Human h;
        h.setNowYear(SmallWorld::kYear);
        h.setBorn(static_cast<short>(SmallWorld::kYear - c.age));
        // The abilities are stored as bytes, so values in the table must stay within 0 to 255.
        h.setPower(static_cast<unsigned char>(c.power));
        h.setDiplomacy(static_cast<unsigned char>(c.diplomacy));
        h.setIntellect(static_cast<unsigned char>(c.intellect));
        h.setGovernment(static_cast<unsigned char>(c.government));
        h.setPopularity(static_cast<unsigned char>(c.popularity));
        EXPECT_EQ(HumanTypeIcon::getHumanType(&h), c.type)
            << c.power << " " << c.diplomacy << " " << c.intellect << " " << c.government << " "
            << c.popularity << " at " << c.age;
    }
}

TEST_F(RowsIconsSheetTest, IconsShowOnePictureAndNoneOutOfRange) {
    eng::RefPtr<HumanTypeIcon> type(HumanTypeIcon::create(human(kStrategist)));
    ASSERT_TRUE(type);
    eng::Node* typePanel = eng::findNodeByPath(type->getLayout(), "Panel");
    ASSERT_NE(typePanel, nullptr);
    // Types count from 1 and pictures from 0: type 3 shows picture 2. For -1, 0 and 6 no index
    // matches, so all five must be hidden.
    for (int shown : {-1, 0, 1, 3, 5, 6}) {
        type->updateIcon(shown);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(typePanel->getChildren()[static_cast<std::size_t>(i)]->isVisible(),
                      i == shown - 1)
                << "type " << shown << " picture " << i;
    }
    eng::RefPtr<Vantora::Object::EquipTypeIcon> equip(
        Vantora::Object::EquipTypeIcon::create(static_cast<Vantora::Human::Equip>(0)));
    ASSERT_TRUE(equip);
    eng::Node* equipPanel = eng::findNodeByPath(equip->getLayout(), "Panel");
    ASSERT_NE(equipPanel, nullptr);
    // Equipment kinds count from 0, unlike the types above: kind 2 shows picture 2. Here 6 and -1
    // are the values without a picture.
    for (int kind : {0, 1, 2, 3, 4, 5, 6, -1}) {
        equip->changeIcon(static_cast<Vantora::Human::Equip>(kind));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(equipPanel->getChildren()[static_cast<std::size_t>(i)]->isVisible(),
                      i == kind)
                << "kind " << kind << " picture " << i;
    }
    // The icon takes the layout's size and holds it at its centre.
    const eng::Size size = equip->getContentSize();
    // Without this check a size of zero would let the centre checks below pass trivially.
    EXPECT_GT(size.width, 0.f);
    EXPECT_EQ(equip->getLayout()->getPosition().x, size.width / 2);
    EXPECT_EQ(equip->getLayout()->getPosition().y, size.height / 2);
}

TEST_F(RowsIconsSheetTest, TheStatePlateWritesItsTypesPanelAndShowsItOnSetVisible) {
    eng::RefPtr<eng::Node> root(
        Util::WidgetUtility::loadUI(Vantora::Resource::kLayoutHumanListDialog));
    ASSERT_TRUE(root);
    // The plate is given the root of the whole list dialog and works on the strip inside it. root
    // is held for the full test, so the plain node pointers below stay valid.
    eng::RefPtr<Vantora::Object::StatePlate> plate(Vantora::Object::StatePlate::create(root.get()));
    ASSERT_TRUE(plate);
    eng::Node* strip = eng::findNodeByPath(root.get(), "Panel/Dialog/StatePlate");
    eng::Node* normal = eng::findNodeByPath(strip, "Panel/Normal");
    eng::Node* tyouhei = eng::findNodeByPath(strip, "Panel/Tyouhei");
    using Type = Vantora::Object::StatusPlateType;
    // One action and the full state expected after it. The steps build on each other, so their
    // order matters; panel and field may name a label that is hidden at that moment.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool stripShown, normalShown, tyouheiShown;
        const char* panel;  // where to read the field
        const char* field;
        const char* text;
        eng::Color4B colour;
    };
    // Writing and showing are separate: the setters write to the current type's panel at once, but
    // the visible panel changes only on setVisible(true). That is why "12" is already in Tyouhei
    // while Normal is still on screen.
    const Step steps[] = {
        {"shown", [&] { plate->setVisible(true); }, true, true, false, "Normal", "Money", "0",
         kWhite},
        {"conscription type, money written",
         [&] {
             // The type comes first, because setMoney writes to the panel of the type set at that
             // time.
             plate->setPlateType(Type::TYOUHEI);
             plate->setMoney(12, kRed);
         },
         true, true, false, "Tyouhei", "Money", "12", kRed},
        {"the other panel is untouched", [] {}, true, true, false, "Normal", "Money", "0", kWhite},
        {"shown again: the type's panel", [&] { plate->setVisible(true); }, true, false, true,
         "Tyouhei", "Money", "12", kRed},
        {"hidden", [&] { plate->setVisible(false); }, false, false, true, "Tyouhei", "Money", "12",
         kRed},
        {"type 2 acts as the conscription type",
         [&] {
             plate->setPlateType(static_cast<Type>(2));
             plate->setVisible(true);
             // Negative numbers are written as they are, with their sign.
             plate->setPoint(-5, kWhite);
         },
         true, false, true, "Tyouhei", "Point", "-5", kWhite},
        {"back to normal",
         [&] {
             plate->setPlateType(Type::NORMAL);
             // The count goes into the Normal panel while that is still hidden and must be there
             // when it is shown.
             plate->setCount(3, kYellow);
             plate->setVisible(true);
         },
         true, true, false, "Normal", "Count", "3", kYellow},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The actions run here, not when the table is built, so each one meets the state left by
        // the step before.
        s.act();
        EXPECT_EQ(strip->isVisible(), s.stripShown);
        EXPECT_EQ(normal->isVisible(), s.normalShown);
        EXPECT_EQ(tyouhei->isVisible(), s.tyouheiShown);
        eng::Text* text = textAt(strip, std::string("Panel/") + s.panel + "/" + s.field);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), s.text);
        EXPECT_EQ(text->getTextColor(), s.colour);
    }
}

TEST_F(RowsIconsSheetTest, TheSheetsBarsNamesAndCastle) {
    eng::RefPtr<Vantora::HumanDetailDialog> sheet(
        Vantora::HumanDetailDialog::create(human(kYoung)));
    ASSERT_TRUE(sheet);
    eng::Node* dialog = sheet->getDialog();
    auto bar = [&](const char* name) {
        // Gives null if the node is no LoadingBar. barText below uses its label unchecked, so both
        // need the name of an existing status row.
        return dynamic_cast<eng::LoadingBar*>(
            eng::findNodeByPath(dialog, std::string("StatusPanel/") + name + "/BarValue"));
    };
    auto barText = [&](const char* name) {
        return textAt(dialog, std::string("StatusPanel/") + name + "/BarText")->getString();
    };
    struct BarCase {
        int value;
        float max;
        const char* text;
        float percent;
    };
    // The bar is value / max in percent: 2500 of 10000 is 25. 12000 of 10000 would be 120 and is
    // held at 100, while the text keeps the real number. A value of -1 reads "---" with a full
    // bar.
    const BarCase bars[] = {
        {2500, 10000.f, "2500", 25.f}, {12000, 10000.f, "12000", 100.f},
        {-1, 100.f, "---", 100.f},     {5000, 9999.f, "5000", 5000.f / 9999.f * 100.f},
        {9999, 9999.f, "9999", 100.f}, {0, 100.f, "0", 0.f},
    };
    for (const BarCase& c : bars) {
        // The status row is chosen by its node name, and one row takes all the cases in turn.
        sheet->setParam("MilitaryPowerStatus", c.value, c.max);
        EXPECT_EQ(barText("MilitaryPowerStatus"), c.text) << c.value << "/" << c.max;
        EXPECT_FLOAT_EQ(bar("MilitaryPowerStatus")->getPercent(), c.percent)
            << c.value << "/" << c.max;
    }
    // A young officer's current abilities fill his bars.
    sheet->updateInfo(human(kYoung));
    // The sheet shows current abilities, as the row does: a stored 80 at age 20 gives "40" and a
    // bar at 40 percent.
    EXPECT_EQ(barText("PowerStatus"), "40");
    EXPECT_FLOAT_EQ(bar("PowerStatus")->getPercent(), 40.f);
    EXPECT_EQ(barText("IntellectStatus"), "30");

    struct NameCase {
        int id;
        std::string name, castle, allegiance;
    };
    // The name is followed by the age in brackets. The head and his son have no allegiance number,
    // and the officer without a castle gets an empty text.
    const NameCase names[] = {
        {kStrategist, "竹中重治(30)", "清洲城", "77"},
        {kUnborn, "未生(0)", "清洲城", "0"},
        {SmallWorld::kPlayerHead, "織田信長(26)", "清洲城", "---"},
        {kHeadsSon, "Family201Given(20)", "清洲城", "---"},
        {kHomeless, "Family205Given(30)", "", "0"},
    };
    // One sheet is refilled for each officer, so the empty castle in the last case also proves
    // that the previous castle's name was cleared.
    for (const NameCase& c : names) {
        sheet->updateInfo(human(c.id));
        EXPECT_EQ(textAt(dialog, "NamePlate/Name")->getString(), c.name) << c.id;
        EXPECT_EQ(textAt(dialog, "NamePlate/Castle")->getString(), c.castle) << c.id;
        EXPECT_EQ(barText("AllegianceStatus"), c.allegiance) << c.id;
    }
    // The state and the equipment level.
    sheet->updateInfo(human(kStrategist));
    // The sheet writes the level alone, while the row puts the kind in front of it.
    EXPECT_EQ(textAt(dialog, "StatusPanel2/EquipmentLevelStatus/BarText")->getString(), "7");
    EXPECT_EQ(textAt(dialog, "StatusPanel2/HumanStatus/BarText")->getString(), "病気");
    // 5000 is measured against a maximum of 9999, giving 50.005 percent; the tolerance is small
    // enough to tell that from 5000 of 10000.
    EXPECT_NEAR(bar("FightingSpiritStatus")->getPercent(), 50.005f, 0.001f);
}

}  // namespace
}  // namespace Zandrel::GameTest
