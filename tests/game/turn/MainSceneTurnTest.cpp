// The month cycle on the real main screen over the small world: the first
// turn after the entry, the progress of the computer turns, the end-turn
// button outside the player's turn, the year log and the end date.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "eng/core/Diagnostics.h"
#include "game/support/GameDriver.h"
#include "game/support/MainSceneApp.h"
#include "game/support/SmallWorld.h"
#include "game/support/TestEvent.h"
#include "game/turn/TurnWorld.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "turn/NationTurnCycle.h"
#include "ui/dialog/EventDialog.h"
#include "ui/framework/DialogQueue.h"
#include "ui/scene/MainScene.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora {
namespace {

using GameTest::SmallWorld;
using TurnTest::describeTurn;

constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kGreen{0, 255, 0, 255};

// The main scene over the small world, launched by start() so that a test
// can first change the world, the settings and the draws.
class MainTurnTest : public ::testing::Test {
protected:
    void start(bool loaded = false) {
        app = std::make_unique<GameTest::MainSceneApp>(world, loaded);
        ASSERT_TRUE(d.launch(*app));
        d.frames(1);
        scene = Scene::MainScene::getCurrent();
        cycle = TurnTest::turnCycleOf(scene);
        ASSERT_NE(cycle, nullptr);
    }
    // A loaded game whose first order is the list order (the raw draws
    // 0, 1, 2 swap each nation with itself): the player first.
    void startInListOrder() {
        Util::Utility::scriptRandom({0, 1, 2});
        start(true);
    }
    std::string turn() const { return describeTurn(cycle); }
    // Frames until the player's turn comes back (or a window waits).
    bool untilPlayersTurn(int maxFrames = 400) {
        return d.until([&] { return cycle->isPlayerTurn(); }, maxFrames);
    }
    // The nations by place in the order.
    void setOrder(const std::vector<int>& nationIDs) {
        for (std::size_t place = 0; place < nationIDs.size(); ++place) {
            world.nations()->getNationByID(nationIDs[place])->setTurnIndex(static_cast<int>(place));
        }
    }
    // Thirty-seven more computer nations, 4..40, each with a head and a castle.
    void growToFortyNations() {
        for (int id = 4; id <= 40; ++id) {
            world.addNation(id, 100 + id, "Nation" + std::to_string(id));
            world.addCastle(100 + id, id, 1);
            world.addHuman(100 + id, id, 100 + id);
        }
    }
    std::string logText(int row) {
        return d.text("~/LogDialog/Panel/Dialog/ListView/#" + std::to_string(row) +
                      "/#0/Panel/Text");
    }
    eng::Color4B logColour(int row) {
        return d.textColor("~/LogDialog/Panel/Dialog/ListView/#" + std::to_string(row) +
                           "/#0/Panel/Text");
    }

    // In this order: the world outlives the driver's scenes.
    SmallWorld world;
    GameTest::GameDriver d;
    std::unique_ptr<GameTest::MainSceneApp> app;
    GameTest::ScopedEventCreator noEvents{[](int) -> Event::Event* { return nullptr; }};
    Scene::MainScene* scene = nullptr;
    Turn::NationTurnCycle* cycle = nullptr;
};

struct EntryCase {
    const char* name;
    bool loaded;
    bool endTutorial;
    const char* firstTurn;
    bool tutorial;  // the tutorial's pages cover the screen
};

// The first order: raw draws 2, 2, 2 give nation 2 place 0, nation 3 place 1
// and the player's nation 1 place 2.
const EntryCase kEntryCases[] = {
    {"newGameBeforeTheTutorial", false, false, "P1", true},
    {"newGameAfterTheTutorial", false, true, "C2", false},
    {"loadedGame", true, false, "P1", false},
    {"loadedGameAfterTheTutorial", true, true, "P1", false},
};

class EntryTable : public MainTurnTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTable, FirstTurnAfterTheEntry) {
    const EntryCase& c = GetParam();
    d.settings().setBool("EndTutorial", c.endTutorial);
    Util::Utility::scriptRandom({2, 2, 2});
    start(c.loaded);
    EXPECT_EQ(turn(), c.firstTurn);
    EXPECT_EQ(world.nations()->getNationByID(SmallWorld::kPlayer)->getTurnIndex(), 2);
    EXPECT_EQ(d.exists("Tutorial"), c.tutorial);
    EXPECT_EQ(d.settings().getBool("EndTutorial", false), c.endTutorial);
}

INSTANTIATE_TEST_SUITE_P(MainSceneTurn, EntryTable, ::testing::ValuesIn(kEntryCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainTurnTest, ProgressOfTheComputerTurnsAndThePlayersTurnHidesIt) {
    growToFortyNations();
    d.settings().setBool("EndTutorial", true);
    start();
    std::vector<int> order;
    for (int id = 2; id <= 40; ++id)
        order.push_back(id);
    order.insert(order.begin() + 11, SmallWorld::kPlayer);
    setOrder(order);
    cycle->setTurnOrderIndex(10);
    cycle->next();
    ASSERT_EQ(turn(), "C12");
    EXPECT_TRUE(d.shown("~/ThinkDialog"));
    EXPECT_FLOAT_EQ(d.percent("~/ThinkDialog/Panel/Background/LoadingBar"), 25.0f);
    EXPECT_EQ(d.text("~/ThinkDialog/Panel/Background/LoadingBar/Text"), "25 %");
    d.frames(1);
    ASSERT_EQ(turn(), "P1");
    EXPECT_FALSE(d.shown("~/ThinkDialog"));
}

TEST_F(MainTurnTest, TurnEndDuringAComputerTurnDoesNothing) {
    growToFortyNations();
    startInListOrder();
    // The player's turn is current after the entry; the button ends it.
    ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd"));
    ASSERT_EQ(turn().front(), 'C');
    const std::string save = Stream::SaveData::getAutoSaveFullFilename();
    std::filesystem::remove(save);
    const std::string before = turn();
    ASSERT_TRUE(d.press("~/ControlPanel/TurnEnd"));
    d.release();
    // Only the computer turns moved on, one a frame; nothing was saved.
    EXPECT_NE(turn(), before);
    EXPECT_FALSE(cycle->isPlayerTurn());
    EXPECT_FALSE(std::filesystem::exists(save));
}

TEST_F(MainTurnTest, TheNationsFiguresAsSevenDebugLines) {
    startInListOrder();
    cycle->getPlayerTurn()->outputLog();
    ASSERT_EQ(d.itemCount("~/DebugView"), 7);
    const std::vector<std::string> expected = {
        std::string(39, '='),   "織田 [TRN:1] [SCORE:0]", "MONEY:1200 FAME:40 POINT:30",
        "GOVERNMENT SCORE : 0", " MILITARY  SCORE : 0",   "DIPLOMACY  SCORE : 0",
        "  HUMAN    SCORE : 0",
    };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(d.text("~/DebugView/#" + std::to_string(i) + "/#0"), expected[i]) << i;
}

TEST_F(MainTurnTest, StatusWithoutANationRefreshesOnlyTheDate) {
    startInListOrder();
    const std::string money = d.text("~/InfoBar/Panel/MoneyPanel/Text");
    world.nations()->getNationByID(SmallWorld::kPlayer)->setMoney(4321);
    cycle->getPlayerTurn()->updateStatus(1570, 7, nullptr);
    EXPECT_EQ(d.text("~/DateInfo/Panel/Year"),
              Util::Utility::format(Lib::LangUtil::getString("AgePlate"), 1570, 7));
    EXPECT_EQ(d.text("~/InfoBar/Panel/MoneyPanel/Text"), money);
    cycle->getPlayerTurn()->updateStatus(1570, 7,
                                         world.nations()->getNationByID(SmallWorld::kPlayer));
    EXPECT_EQ(d.text("~/InfoBar/Panel/MoneyPanel/Text"), "4321");
}

TEST_F(MainTurnTest, TheNationsTurnInTheMessageBar) {
    startInListOrder();
    cycle->getPlayerTurn()->showNationRate(25);
    EXPECT_EQ(d.text("~/MessageBar/Panel/Text"),
              Util::Utility::format(Lib::LangUtil::getString("NationTurnTemplate"), "織田", 25));
    EXPECT_EQ(d.textColor("~/MessageBar/Panel/Text"), kWhite);
}

// December of the small world: the head's son turns 16 in the new year and
// joins the player's nation.
class YearLogTest : public MainTurnTest {
protected:
    void startDecember() {
        world.attribute->setMonth(12);
        startInListOrder();
    }
    // Ends the player's December turn; the two computer nations follow.
    void toTheYearLog() {
        ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd"));
        ASSERT_TRUE(d.until([&] { return turn() == "Y"; }, 10));
    }
};

TEST_F(YearLogTest, TheYearLogWaitsForItsOKThenJanuaryBegins) {
    startDecember();
    toTheYearLog();
    EXPECT_EQ(world.attribute->getYear(), SmallWorld::kYear + 1);
    EXPECT_EQ(world.attribute->getMonth(), 1);
    EXPECT_TRUE(d.shown("~/LogDialog"));
    ASSERT_EQ(d.itemCount("~/LogDialog/Panel/Dialog/ListView"), 1);
    EXPECT_EQ(logText(0),
              Util::Utility::format(Lib::LangUtil::getString("UpdateLogMessageNewComer"), "織田",
                                    "清洲城", "織田信忠"));
    EXPECT_EQ(logColour(0), kGreen);
    // The year update is current until the log is closed: the end-turn
    // button does nothing meanwhile.
    cycle->endPlayerTurn();
    d.frames(10);
    EXPECT_EQ(turn(), "Y");

    ASSERT_TRUE(d.tap("~/LogDialog/Panel/Dialog/ButtonOK"));
    EXPECT_FALSE(d.shown("~/LogDialog"));
    EXPECT_EQ(d.itemCount("~/LogDialog/Panel/Dialog/ListView"), 0);
    EXPECT_NE(turn(), "Y");
    EXPECT_NE(turn(), "-");
}

TEST_F(YearLogTest, TheLogOpensWhenTheYearBringsNobody) {
    world.humans()->getHumanByID(SmallWorld::kHeirToBe)->setBorn(SmallWorld::kYear - 30);
    startDecember();
    toTheYearLog();
    EXPECT_TRUE(d.shown("~/LogDialog"));
    EXPECT_EQ(d.itemCount("~/LogDialog/Panel/Dialog/ListView"), 0);
}

TEST_F(YearLogTest, EachLineKeepsItsColour) {
    // A masterless sixteen-year-old at the rival's castle, whose father heads
    // no nation, stays masterless: a white line of the second template.
    Human::Human* youth = world.addHuman(50, 0, SmallWorld::kRivalCastle, 15);
    youth->setFamilyName("山内");
    youth->setFirstName("一豊");
    startDecember();
    toTheYearLog();
    ASSERT_EQ(d.itemCount("~/LogDialog/Panel/Dialog/ListView"), 2);
    EXPECT_EQ(logColour(0), kGreen);
    EXPECT_EQ(logText(1),
              Util::Utility::format(Lib::LangUtil::getString("UpdateLogMessageNewComer2"), "今川",
                                    "岡崎城", "山内一豊"));
    EXPECT_EQ(logColour(1), kWhite);
}

// Events on the main screen: the hook makes the first `count` draws of each
// month into test events, the i-th titled "Event <i>", each giving the
// player 1 money.
class EventWindowTest : public MainTurnTest {
protected:
    void makeEvents(int count) {
        events.reset();  // the old hook restores the table when it goes
        events =
            std::make_unique<GameTest::ScopedEventCreator>([this, count](int) -> Event::Event* {
                if (made >= count) return nullptr;
                ++made;
                GameTest::TestEventSetup setup;
                setup.title = "Event " + std::to_string(made);
                setup.change = [this] {
                    Nation::Nation* player = world.nations()->getNationByID(SmallWorld::kPlayer);
                    player->setMoney(player->getMoney() + 1);
                };
                return GameTest::TestEvent::create(setup);
            });
    }
    // The player's turn ended; the computer nations follow, then the month
    // update.
    void toTheMonthUpdate() {
        startInListOrder();
        ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd"));
        d.frames(2);
    }
    EventDialog* front() const {
        return dynamic_cast<EventDialog*>(scene->getDialogQueue()->front());
    }
    std::string frontTitle() const {
        return front() && front()->getEvent() ? front()->getEvent()->getTitle() : "";
    }
    int made = 0;
    std::unique_ptr<GameTest::ScopedEventCreator> events;
};

TEST_F(EventWindowTest, NoEventTheNextNationStartsInsideTheMonthUpdate) {
    makeEvents(0);
    toTheMonthUpdate();
    EXPECT_EQ(world.attribute->getMonth(), SmallWorld::kMonth + 1);
    EXPECT_EQ(scene->getDialogQueue()->size(), 0u);
    EXPECT_NE(turn(), "M");
    EXPECT_NE(turn(), "-");
}

TEST_F(EventWindowTest, WindowsOneAtATimeInOrderAndTheMonthEndsWithTheLast) {
    for (int count : {1, 4}) {
        SCOPED_TRACE(count);
        made = 0;
        makeEvents(count);
        if (count == 4) {
            // A second month on the same screen.
            ASSERT_TRUE(untilPlayersTurn());
            ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd"));
            ASSERT_TRUE(d.until([&] { return front() != nullptr; }, 10));
        } else {
            toTheMonthUpdate();
        }
        const int money = world.nations()->getNationByID(SmallWorld::kPlayer)->getMoney();
        ASSERT_EQ(scene->getDialogQueue()->size(), static_cast<std::size_t>(count));
        for (int i = 1; i <= count; ++i) {
            EXPECT_EQ(frontTitle(), "Event " + std::to_string(i));
            // The month update is current while its windows are open.
            cycle->endPlayerTurn();
            EXPECT_EQ(turn(), "M");
            ASSERT_TRUE(d.tap(front()->getDialog()));
        }
        EXPECT_EQ(scene->getDialogQueue()->size(), 0u);
        EXPECT_NE(turn(), "M");
        // The events changed the world when they were made, not when shown.
        EXPECT_EQ(world.nations()->getNationByID(SmallWorld::kPlayer)->getMoney(), money);
    }
}

TEST_F(EventWindowTest, DecemberEventsThenTheYearLogThenJanuary) {
    makeEvents(2);
    world.attribute->setMonth(12);
    toTheMonthUpdate();
    ASSERT_EQ(frontTitle(), "Event 1");
    EXPECT_EQ(world.attribute->getMonth(), 1);
    // The year moves on with the year update, after the month's windows.
    EXPECT_EQ(world.attribute->getYear(), SmallWorld::kYear);
    EXPECT_FALSE(d.shown("~/LogDialog"));
    ASSERT_TRUE(d.tap(front()->getDialog()));
    EXPECT_EQ(frontTitle(), "Event 2");
    EXPECT_FALSE(d.shown("~/LogDialog"));
    ASSERT_TRUE(d.tap(front()->getDialog()));
    EXPECT_EQ(turn(), "Y");
    EXPECT_EQ(world.attribute->getYear(), SmallWorld::kYear + 1);
    EXPECT_TRUE(d.shown("~/LogDialog"));
    ASSERT_TRUE(d.tap("~/LogDialog/Panel/Dialog/ButtonOK"));
    EXPECT_NE(turn(), "Y");
    EXPECT_NE(turn(), "M");
}

struct EndDateCase {
    const char* name;
    int startMonth;
    int endYearOffset;  // from the small world's year
    int endMonth;
};

// The month whose update reaches the end date is not played.
const EndDateCase kEndDateCases[] = {
    {"ordinaryMonthChange", 4, 0, 5},
    {"changeToJanuaryAfterTheLog", 12, 1, 1},
};

class EndDateTable : public MainTurnTest, public ::testing::WithParamInterface<EndDateCase> {};

TEST_P(EndDateTable, GameOverBoxAndNoFurtherTurn) {
    const EndDateCase& c = GetParam();
    world.attribute->setMonth(c.startMonth);
    world.attribute->setLimitYearAndMonth(SmallWorld::kYear + c.endYearOffset, c.endMonth);
    startInListOrder();
    ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd"));
    d.frames(3);
    if (c.startMonth == 12) {
        ASSERT_EQ(turn(), "Y");
        EXPECT_FALSE(d.exists("GameOverMessage"));
        ASSERT_TRUE(d.tap("~/LogDialog/Panel/Dialog/ButtonOK"));
    }
    EXPECT_TRUE(d.shown("GameOverMessage"));
    const std::string after = turn();
    EXPECT_TRUE(after == "M" || after == "Y") << after;
    d.frames(10);
    EXPECT_EQ(turn(), after);
    EXPECT_FALSE(cycle->isPlayerTurn());
}

INSTANTIATE_TEST_SUITE_P(MainSceneTurn, EndDateTable, ::testing::ValuesIn(kEndDateCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace Zandrel::Vantora
