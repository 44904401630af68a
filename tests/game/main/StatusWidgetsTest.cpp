/*
 * Checks the small status displays of the main screen: date, nation status, captions, castle
 * panel, message bar and progress window. The tests change a widget through its own methods and
 * then read the result back through the driver by node path, so they see what is really on the
 * screen. The fixture supplies the driver, the scene and a small world with known values. The
 * message bar tests count frames exactly, so an added or removed frame step shifts every later
 * check in them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "ui/framework/DialogQueue.h"
#include "ui/main/AgePlate.h"
#include "ui/main/CastleMiniInfo.h"
#include "ui/main/InfoBar.h"
#include "ui/main/MessageBar.h"
#include "ui/main/NationInfo.h"
#include "ui/main/ThinkDialog.h"
#include "world/CastleDatabase.h"

namespace {

using namespace Zandrel::Vantora;
using Zandrel::GameTest::MainSceneTest;
using Zandrel::GameTest::SmallWorld;

// Finds a direct child of the scene by name and type. The result is null if the name is absent or
// the child is of another class.
template <class T>
T* child(Scene::MainScene* scene, const char* name) {
    return dynamic_cast<T*>(scene->getChildByName(name));
}

using StatusWidgets = MainSceneTest;

TEST_F(StatusWidgets, TheScreenStartsWithTheDateAndTheNationsStatus) {
    // The expected text is built from the same language template the screen uses, so a change of
    // wording does not break the test.
    EXPECT_EQ(d.text("~/DateInfo/Panel/Year"),
              Zandrel::Util::Utility::format(Zandrel::Lib::LangUtil::getString("AgePlate"),
                                             SmallWorld::kYear, SmallWorld::kMonth));
    EXPECT_EQ(d.text("~/InfoBar/Panel/NationName"), "織田");
    EXPECT_EQ(d.text("~/InfoBar/Panel/MoneyPanel/Text"), "1200");
    EXPECT_EQ(d.text("~/InfoBar/Panel/PointPanel/Text"), "30");
    EXPECT_EQ(d.text("~/InfoBar/Panel/FamePanel/Text"), "40");
    EXPECT_TRUE(d.shown("~/InfoBar/Panel/Icon/Flag1"));
    // The captions start empty and the panels below start hidden.
    EXPECT_EQ(d.text("~/NationInfo/Panel/NationName"), "");
    EXPECT_EQ(d.text("~/NationInfo/Panel/CountryName"), "");
    EXPECT_FALSE(d.shown("~/CastleMiniInfo"));
    EXPECT_FALSE(d.shown("~/MessageBar"));
    EXPECT_FALSE(d.shown("~/ThinkDialog"));
    EXPECT_FALSE(d.shown("~/CommandPlate"));
    EXPECT_TRUE(d.shown("~/ControlPanel/TurnEnd"));
    EXPECT_TRUE(d.shown("~/ControlPanel/Config"));
    EXPECT_TRUE(d.shown("~/ControlPanel/IconMinimap"));
    // Hidden widgets must exist as well, and so must the two data nodes, which show nothing
    // themselves.
    for (const char* name : {"AgePlate", "InfoBar", "NationInfo", "CastleMiniInfo", "MessageBar",
                             "ThinkDialog", "DatabasePipe", "PlayerAttribute"})
        EXPECT_NE(scene->getChildByName(name), nullptr) << name;
    // The getter and the lookup by name must lead to the same object.
    EXPECT_EQ(scene->getInfoBar(), child<InfoBar>(scene, "InfoBar"));
    EXPECT_EQ(scene->getMessageBar(), child<MessageBar>(scene, "MessageBar"));
}

TEST_F(StatusWidgets, SetRankShowsOneFlagAndRankZeroCountsAsOne) {
    InfoBar* bar = scene->getInfoBar();
    // Rank 0 shows flag 1 and ranks 1 to 5 show their own flag. Rank 6 matches none of the five
    // flags, so all of them must be hidden.
    for (int rank = 0; rank <= 6; ++rank) {
        SCOPED_TRACE(rank);
        bar->setRank(rank);
        const int shownFlag = rank == 0 ? 1 : rank;
        for (int flag = 1; flag <= 5; ++flag) {
            EXPECT_EQ(d.shown("~/InfoBar/Panel/Icon/Flag" + std::to_string(flag)),
                      flag == shownFlag)
                << flag;
        }
    }
}

TEST_F(StatusWidgets, SetAgeAndTheCaptionTexts) {
    // The node called AgePlate in the scene writes the text that the driver reads under DateInfo.
    child<AgePlate>(scene, "AgePlate")->setAge(1575, 5);
    EXPECT_EQ(
        d.text("~/DateInfo/Panel/Year"),
        Zandrel::Util::Utility::format(Zandrel::Lib::LangUtil::getString("AgePlate"), 1575, 5));

    auto* caption = child<MainUI::NationInfo>(scene, "NationInfo");
    caption->setCountryText("尾張");
    EXPECT_EQ(d.text("~/NationInfo/Panel/CountryName"),
              Zandrel::Util::Utility::format(
                  Zandrel::Lib::LangUtil::getString("CountryNameTemplate"), "尾張"));
    // An empty name bypasses the template. Otherwise the template's fixed words would stand there
    // alone.
    caption->setCountryText("");
    EXPECT_EQ(d.text("~/NationInfo/Panel/CountryName"), "");
}

TEST_F(StatusWidgets, CastlePanelBarsAndPicture) {
    auto* panel = child<MainUI::CastleMiniInfo>(scene, "CastleMiniInfo");
    struct Case {
        int value;
        float maximum;
        float percent;
        const char* text;
    };
    // The percentage is value / maximum * 100, so 45 of 300 gives 15. The text prints the maximum
    // as a whole number although it is passed as a float.
    const Case cases[] = {
        {45, 300.f, 15.f, "45/300"},
        {1, 1.f, 100.f, "1/1"},
        {45, 0.f, 0.f, "45/0"},  // no maximum: an empty bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The layout argument selects which bar is filled, here the food bar.
        panel->setParam(panel->getFoodLayout(), c.value, c.maximum);
        EXPECT_FLOAT_EQ(d.percent("~/CastleMiniInfo/Panel/Food/BarValue"), c.percent);
        EXPECT_EQ(d.text("~/CastleMiniInfo/Panel/Food/BarText"), c.text);
    }

    // No castle: the panel shows, without a picture and with full bars.
    panel->updateCastleInfo(nullptr);
    EXPECT_TRUE(d.shown("~/CastleMiniInfo"));
    // The five pictures are children #0 to #4 of the image node, and the castle's graphic number
    // is the index of the one shown.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(d.shown("~/CastleMiniInfo/Panel/CastleImage/#" + std::to_string(i)));
    // Without a castle both bars fall back to 1 of 1, which is why they look full.
    EXPECT_EQ(d.text("~/CastleMiniInfo/Panel/Durability/BarText"), "1/1");
    EXPECT_FLOAT_EQ(d.percent("~/CastleMiniInfo/Panel/Food/BarValue"), 100.f);

    // A touch before any castle was shown opens nothing.
    const std::size_t children = scene->getChildrenCount();
    ASSERT_TRUE(d.tap("~/CastleMiniInfo/Panel")) << d.lastError();
    EXPECT_EQ(scene->getChildrenCount(), children);
    EXPECT_TRUE(scene->getDialogQueue()->empty());

    // The rival's castle, graphic 2: 400 of 800 durability, 2000 of 4000 food.
    Castle::Castle* castle = world.castles()->getCastleByID(SmallWorld::kRivalCastle);
    panel->updateCastleInfo(castle);
    EXPECT_EQ(panel->getCastle(), castle);
    // Graphic 2 shows picture #2 and hides the other four.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d.shown("~/CastleMiniInfo/Panel/CastleImage/#" + std::to_string(i)), i == 2) << i;
    EXPECT_EQ(d.text("~/CastleMiniInfo/Panel/Durability/BarText"), "400/800");
    EXPECT_FLOAT_EQ(d.percent("~/CastleMiniInfo/Panel/Durability/BarValue"), 50.f);
    EXPECT_EQ(d.text("~/CastleMiniInfo/Panel/Food/BarText"), "2000/4000");

    // A graphic without a picture shows none.
    castle->setCastleGraphic(9);
    // Graphic 9 lies beyond the five pictures. The update must also hide picture #2, which is left
    // from the call before.
    panel->updateCastleInfo(castle);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(d.shown("~/CastleMiniInfo/Panel/CastleImage/#" + std::to_string(i)));
}

TEST_F(StatusWidgets, ThreeLinesShowInTurnAndTheBarFadesAfterTheLast) {
    MessageBar* bar = scene->getMessageBar();
    const eng::Color4B red{255, 0, 0, 255}, white{255, 255, 255, 255}, green{0, 255, 0, 255};
    // All three are reserved in the same frame: the first shows at once and the others wait their
    // turn.
    bar->reserveMessage("一", red);
    bar->reserveMessage("二", white);
    bar->reserveMessage("三", green);
    const std::string text = "~/MessageBar/Panel/Text";
    const std::string panel = "~/MessageBar/Panel";
    EXPECT_TRUE(d.shown("~/MessageBar"));

    struct Step {
        int frame;
        const char* line;
        eng::Color4B color;
        int opacity;
    };
    // Each line holds for 60 frames, so the changes fall on 60 and 120. The last line ends at 180,
    // the bar waits 45 frames until 225 and then fades over 15, reaching zero at 240. At frame 0
    // the panel is still transparent because it has yet to fade in.
    const Step steps[] = {
        {0, "一", red, 0},       {59, "一", red, 255},    {60, "二", white, 255},
        {120, "三", green, 255}, {225, "三", green, 255}, {240, "三", green, 0},
    };
    int at = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.frame);
        // The table holds absolute frames, so only the difference is run, for example 60 - 59 = 1.
        // The steps must therefore stay in rising order.
        d.frames(s.frame - at);
        at = s.frame;
        EXPECT_EQ(d.text(text), s.line);
        EXPECT_EQ(d.textColor(text), s.color);
        EXPECT_EQ(d.opacity(panel), s.opacity);
    }
    // Once faded, the panel must not come back by itself.
    d.frames(30);
    EXPECT_EQ(d.opacity(panel), 0);
    EXPECT_TRUE(d.shown("~/MessageBar"));  // the bar stays; only its panel fades
}

TEST_F(StatusWidgets, ALineReservedInTheFinalWaitShowsAtOnce) {
    MessageBar* bar = scene->getMessageBar();
    bar->reserveMessage("一", eng::Color4B{255, 255, 255, 255});
    d.frames(80);  // taken off the queue at 60; the bar waits
    EXPECT_EQ(d.opacity("~/MessageBar/Panel"), 255);
    // Frame 80 lies inside the final wait, which runs from 60 to 105. The new line replaces the
    // text without any frame being run.
    bar->reserveMessage("二", eng::Color4B{255, 0, 0, 255});
    EXPECT_EQ(d.text("~/MessageBar/Panel/Text"), "二");
    // The old wait would have ended 25 frames into this stretch. Full opacity at its end shows
    // that the new line cancelled it.
    d.frames(59);
    EXPECT_EQ(d.text("~/MessageBar/Panel/Text"), "二");
    EXPECT_EQ(d.opacity("~/MessageBar/Panel"), 255);
    // One frame completes the new line's 60, then come the 45 of waiting and the 15 of fading.
    d.frames(45 + 15 + 1);
    EXPECT_EQ(d.opacity("~/MessageBar/Panel"), 0);
}

TEST_F(StatusWidgets, ProgressShowsTheWholePercent) {
    auto* think = child<ThinkDialog>(scene, "ThinkDialog");
    EXPECT_EQ(think->getMaxCount(), 1);
    think->setVisible(true);
    EXPECT_TRUE(d.shown("~/ThinkDialog"));
    // The text cuts the fraction off instead of rounding, so 66.7 reads "66 %", while the bar
    // keeps the exact value.
    const std::pair<float, const char*> cases[] = {{25.f, "25 %"}, {66.7f, "66 %"}};
    for (const auto& [percent, shown] : cases) {
        think->setPercent(percent);
        EXPECT_FLOAT_EQ(d.percent("~/ThinkDialog/Panel/Background/LoadingBar"), percent);
        EXPECT_EQ(d.text("~/ThinkDialog/Panel/Background/LoadingBar/Text"), shown);
    }
    think->setVisible(false);
    EXPECT_FALSE(d.shown("~/ThinkDialog"));
}

}  // namespace
