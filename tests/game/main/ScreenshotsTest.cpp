// The main screen's moments a player sees, in scenario 1 as nation 58: the
// computer turns with their progress, the end-turn question, an event
// window with a red message and a red line in the message bar. With
// VANTORA_SHOTS set, each is also written as a picture into that folder,
// drawn with a pinned font.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PlayMonths.h"
#include "eng/core/Diagnostics.h"
#include "game/support/GameDriver.h"
#include "game/support/NewGameApp.h"
#include "game/support/TestEvent.h"
#include "lib/LangUtil.h"
#include "turn/NationTurnCycle.h"
#include "ui/dialog/EventDialog.h"
#include "ui/dialog/LogDialog.h"
#include "ui/framework/DialogQueue.h"
#include "ui/scene/MainScene.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/SaveData.h"

namespace {

using namespace Zandrel::Vantora;
using Zandrel::GameTest::GameDriver;
using Zandrel::GameTest::NewGameApp;
using Zandrel::GameTest::pinnedFontOptions;
using Zandrel::GameTest::ScopedEventCreator;
using Zandrel::GameTest::TestEvent;
using Zandrel::GameTest::TestEventSetup;
using Zandrel::GameTest::writeShotIfAsked;

// Each test gets a freshly launched game that has already been played forward to the player's
// first turn, so the end-turn button can be tapped straight away. Paths starting with "~/" and
// plain ones go through the driver, while world data is reached through the scene pointer.
class MainScreenMoments : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
        // scene without checking it for null again.
        ASSERT_TRUE(d.launch(app)) << app.error;
        std::string error;
        ASSERT_TRUE(Shot::runToPlayerTurn(d, Shot::kMonthFrameLimit, error)) << error;
        scene = Scene::MainScene::getCurrent();
        ASSERT_NE(scene, nullptr);
    }
    void shot(const std::string& name) { EXPECT_TRUE(writeShotIfAsked(d, name)); }
    // Looks the cycle up by name on every call instead of keeping a pointer. The cast gives null
    // when the child is missing or has another type.
    Turn::NationTurnCycle* cycle() const {
        return dynamic_cast<Turn::NationTurnCycle*>(scene->getChildByName("TurnCycle"));
    }

    GameDriver d{pinnedFontOptions()};
    NewGameApp app{58};
    Scene::MainScene* scene = nullptr;
};

TEST_F(MainScreenMoments, TheComputerTurnsShowTheirProgress) {
    ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd")) << d.lastError();
    // Waits at most 300 frames for the turn to leave the player. The 20 frames after it give the
    // progress bar time to rise above zero, and the second check proves that the player's turn has
    // not come round again meanwhile.
    ASSERT_TRUE(d.until([&] { return !cycle()->isPlayerTurn(); }, 300));
    d.frames(20);
    ASSERT_FALSE(cycle()->isPlayerTurn());
    EXPECT_TRUE(d.shown("~/ThinkDialog"));
    EXPECT_GT(d.percent("~/ThinkDialog/Panel/Background/LoadingBar"), 0.f);
    shot("computer-turns");
}

TEST_F(MainScreenMoments, TheEndTurnQuestion) {
    // An officer of the player ordered to march.
    Human::HumanDatabase* humans = scene->getPipe()->getHumanDatabase();
    // One marching officer is enough to raise the question, so the loop stops at the first person
    // whose master is nation 58.
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* h = humans->getHuman(i);
        if (h->getMasterID() == 58) {
            h->setToCastleID(1);
            break;
        }
    }
    ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd")) << d.lastError();
    ASSERT_TRUE(d.shown("TurnEndConfirm"));
    shot("turn-end-question");
    // Answering No must leave the turn with the player.
    ASSERT_TRUE(d.tap("TurnEndConfirm/#0/Panel/Dialog/ButtonNo")) << d.lastError();
    EXPECT_TRUE(cycle()->isPlayerTurn());
}

TEST_F(MainScreenMoments, AnEventWindowWithARedMessage) {
    bool made = false;
    // Hands out one event and then null, so a single window appears. The lambda holds made by
    // reference, so made has to be declared before the creator and outlive it.
    ScopedEventCreator oneEvent([&made](int) -> Event::Event* {
        if (made) return nullptr;
        made = true;
        TestEventSetup setup;
        setup.title = "大地震";
        setup.message = "尾張で大きな地震が起きた。\n清洲城の耐久が下がった。";
        setup.colour = eng::Color4B{255, 0, 0, 255};
        setup.picture = 2;
        return TestEvent::create(setup);
    });
    ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd")) << d.lastError();
    // Another kind of dialog at the front of the queue does not end this wait.
    ASSERT_TRUE(d.until(
        [&] { return dynamic_cast<EventDialog*>(scene->getDialogQueue()->front()) != nullptr; },
        Shot::kMonthFrameLimit));
    d.frames(2);
    shot("event-window");
    // The static cast relies on the wait above having found an EventDialog at the front.
    auto* window = static_cast<EventDialog*>(scene->getDialogQueue()->front());
    ASSERT_TRUE(d.tap(window->getDialog())) << d.lastError();
    EXPECT_TRUE(scene->getDialogQueue()->empty());
}

TEST_F(MainScreenMoments, AFailedAutomaticSaveShowsARedLine) {
    // A directory now occupies the path of the save file, so opening that path for writing fails.
    // Missing parent folders are created too.
    std::filesystem::create_directories(Stream::SaveData::getAutoSaveFullFilename());
    // The capture has to exist before the tap, because ending the turn is what triggers the save
    // and its report.
    eng::DiagnosticCapture diagnostics;
    ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd")) << d.lastError();
    d.frames(20);
    EXPECT_EQ(d.text("~/MessageBar/Panel/Text"),
              Zandrel::Lib::LangUtil::getString("AutoSaveFailed"));
    EXPECT_EQ(diagnostics.count("save file could not be written"), 1) << diagnostics.text();
    shot("auto-save-failed");
}

TEST_F(MainScreenMoments, TheJanuaryYearLogWithWhiteAndGreenLines) {
    // No event window stands before the year log.
    ScopedEventCreator noEvents([](int) -> Event::Event* { return nullptr; });
    std::string error;
    // The year log belongs to the step from December to January, so whole months are played until
    // it is month 12.
    while (scene->getPlayerAttribute()->getMonth() != 12)
        ASSERT_TRUE(Shot::playOneMonth(d, error)) << error;
    ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd")) << d.lastError();
    ASSERT_TRUE(d.until(
        [&] { return dynamic_cast<LogDialog*>(scene->getDialogQueue()->front()) != nullptr; },
        Shot::kMonthFrameLimit));
    const std::string list = "~/LogDialog/Panel/Dialog/ListView";
    bool white = false, green = false;
    for (int i = 0; i < d.itemCount(list); ++i) {
        // Row 3, for example, is read at ListView/#3/#0/Panel/Text.
        const eng::Color4B colour = d.textColor(list + "/#" + std::to_string(i) + "/#0/Panel/Text");
        // The flags only ever turn on, so one row of each colour is enough, and an empty list
        // fails both checks.
        white = white || colour == eng::Color4B{255, 255, 255, 255};
        green = green || colour == eng::Color4B{0, 255, 0, 255};
    }
    EXPECT_TRUE(white);
    EXPECT_TRUE(green);
    shot("year-log");
    // The log must be closed before the run to the next player's turn, where the month has wrapped
    // from 12 to 1.
    ASSERT_TRUE(d.tap("~/LogDialog/Panel/Dialog/ButtonOK")) << d.lastError();
    ASSERT_TRUE(Shot::runToPlayerTurn(d, Shot::kMonthFrameLimit, error)) << error;
    EXPECT_EQ(scene->getPlayerAttribute()->getMonth(), 1);
}

}  // namespace
