// A first game from the title to a reloaded save, all through the real
// layouts: the menu, the scenario and nation selections, the options, the
// tutorial, the settings' save, the way back to the title and the menu's
// load. A game saved, left, loaded and saved again holds the same bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PlayMonths.h"
#include "app/AppDelegate.h"
#include "game/support/GameDriver.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "support/TempDir.h"
#include "ui/dialog/GameConfigDialog.h"
#include "ui/framework/DialogQueue.h"
#include "ui/scene/MainScene.h"
#include "ui/scene/MenuScene.h"
#include "ui/scene/SelectNationScene.h"
#include "ui/scene/SelectScenarioScene.h"
#include "ui/scene/TitleScene.h"
#include "world/DatabasePipe.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace {

using namespace Zandrel::Vantora;
using Zandrel::GameTest::GameDriver;
using Zandrel::TestSupport::TempDir;

const std::string kConfig = "ConfigDialog/#0/Panel/Dialog/";

template <class T>
T* current() {
    return dynamic_cast<T*>(Scene::SceneBase::getCurrentLayer());
}

template <class T>
bool until(GameDriver& d, int maxFrames = 120) {
    return d.until([] { return current<T>() != nullptr; }, maxFrames);
}

std::string slotFile(int slot) {
    return Stream::SaveData::getSaveFullFileName(slot);
}

std::string saveRow(int slot) {
    return "SaveDialog/#0/SaveDataList/#" + std::to_string(slot - 1) + "/Panel";
}

std::string loadSceneRow(int slot) {
    return "~/SaveDataList/#" + std::to_string(slot - 1) + "/Panel";
}

std::string nationRow(int index) {
    return "~/NationList/Panel/ListView/#" + std::to_string(index) + "/#0";
}

// The nation a row of the selection lists: the rows hold the nations with
// grown officers, in the database's order.
int listedNation(DatabasePipe* pipe, int row) {
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    int seen = 0;
    for (int i = 0; i < nations->getCount(); ++i) {
        const int id = nations->getNation(static_cast<unsigned>(i))->getNationID();
        if (pipe->getHumanDatabase()->getCountByNationID(id) > 0 && seen++ == row) return id;
    }
    return -1;
}

TEST(Walk, ANewGameSavedLeftForTheTitleLoadedAndSavedAgainHoldsTheSameBytes) {
    GameDriver d;
    AppDelegate app;

    // 1. The title, the menu's new game, the scenario's flag and OK.
    ASSERT_TRUE(d.launch(app));
    d.frames(2);
    ASSERT_NE(current<Scene::TitleScene>(), nullptr);
    ASSERT_TRUE(d.tap("~/Title/Title")) << d.lastError();
    ASSERT_TRUE(until<Scene::MenuScene>(d));
    d.seconds(1.0);  // the entries slide in
    ASSERT_TRUE(d.tap("~/Menu/MenuNew/MenuPanel1/Button")) << d.lastError();
    ASSERT_TRUE(until<Scene::SelectScenarioScene>(d));
    ASSERT_TRUE(d.tap("~/Background/Scenario1/Panel")) << d.lastError();
    ASSERT_TRUE(d.tap("~/ButtonPanel/ButtonOK")) << d.lastError();
    ASSERT_TRUE(until<Scene::SelectNationScene>(d));
    auto* selection = current<Scene::SelectNationScene>();
    ASSERT_TRUE(selection->isLoaded());
    d.seconds(1.2);  // the map's entry scroll

    // 2. A row, OK, one press of each option, OK.
    constexpr int kRow = 2;
    const int nation = listedNation(selection->getPipe(), kRow);
    ASSERT_GT(nation, 0);
    ASSERT_TRUE(d.tap(nationRow(kRow))) << d.lastError();
    EXPECT_EQ(selection->getPlayerAttribute()->getSelectNation(), nation);
    ASSERT_TRUE(d.tap("~/ButtonPanel/ButtonOK")) << d.lastError();
    auto* options = dynamic_cast<GameConfigDialog*>(selection->getDialogQueue()->front());
    ASSERT_NE(options, nullptr);
    const std::string base = d.pathOf(options) + "/#0/Panel/Dialog/";
    ASSERT_TRUE(d.tap(base + "Config/DifficultyButton")) << d.lastError();
    ASSERT_TRUE(d.tap(base + "Config/VirtualHumanButton")) << d.lastError();
    const int difficulty = options->getDifficultyIndex();
    EXPECT_EQ(difficulty, 2);  // one press on from the shown second choice
    EXPECT_EQ(options->getVirtualHumanIndex(), 1);
    ASSERT_TRUE(d.tap(base + "ButtonOK")) << d.lastError();
    d.frames(1);

    // 3. The main screen of a first game, under the tutorial.
    Scene::MainScene* main = current<Scene::MainScene>();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->isLoadedGame());
    ASSERT_NE(Shot::tutorialOverlay(), nullptr);
    std::string error;
    ASSERT_TRUE(Shot::readTutorial(d, error)) << error;
    ASSERT_TRUE(Shot::runToPlayerTurn(d, Shot::kMonthFrameLimit, error)) << error;
    ASSERT_EQ(Scene::MainScene::getCurrent(), main);
    PlayerAttribute* attribute = main->getPlayerAttribute();
    EXPECT_EQ(attribute->getSelectNation(), nation);
    EXPECT_EQ(attribute->getDifficulty(), difficulty);
    EXPECT_TRUE(attribute->isVirtualHumanCreate());
    const std::string nationName =
        main->getPipe()->getNationDatabase()->getNationByID(nation)->getName();
    EXPECT_EQ(d.text("~/InfoBar/Panel/NationName"), nationName);
    const int year = attribute->getYear();
    const int month = attribute->getMonth();
    const std::string date =
        Zandrel::Util::Utility::format(Zandrel::Lib::LangUtil::getString("AgePlate"), year, month);
    EXPECT_EQ(d.text("~/DateInfo/Panel/Year"), date);

    const auto saveThroughTheSettings = [&](int slot) {
        ASSERT_TRUE(d.tap("~/ControlPanel/Config")) << d.lastError();
        d.frames(1);
        ASSERT_TRUE(d.tap(kConfig + "ButtonSave")) << d.lastError();
        d.frames(1);
        ASSERT_TRUE(d.tap(saveRow(slot))) << d.lastError();
        ASSERT_TRUE(d.tap("SaveConfirm/#0/Panel/Dialog/ButtonYes")) << d.lastError();
        d.frames(1);
        EXPECT_FALSE(d.exists("MessageSaveFailed"));
        ASSERT_TRUE(std::filesystem::exists(slotFile(slot)));
    };

    // 4. Settings, save, slot 3, Yes.
    saveThroughTheSettings(3);
    if (HasFatalFailure()) return;

    // 5. Settings (still open), back to the title, Yes.
    ASSERT_TRUE(d.exists("ConfigDialog"));
    ASSERT_TRUE(d.tap(kConfig + "ButtonEnd")) << d.lastError();
    ASSERT_TRUE(d.tap("MessageGotoTitleConfirm/#0/Panel/Dialog/ButtonYes")) << d.lastError();
    ASSERT_TRUE(until<Scene::TitleScene>(d));
    EXPECT_EQ(Scene::MainScene::getCurrent(), nullptr);

    // 6. The title, the menu's load, slot 3, Yes, the loading pause.
    ASSERT_TRUE(d.tap("~/Title/Title")) << d.lastError();
    ASSERT_TRUE(until<Scene::MenuScene>(d));
    d.seconds(1.0);
    ASSERT_TRUE(d.tap("~/Menu/MenuLoad/MenuPanel2/Button")) << d.lastError();
    d.seconds(1.0);
    ASSERT_TRUE(d.shown(loadSceneRow(3) + "/Default"));
    ASSERT_TRUE(d.tap(loadSceneRow(3))) << d.lastError();
    ASSERT_TRUE(d.tap("LoadConfirm/#0/Panel/Dialog/ButtonYes")) << d.lastError();
    d.seconds(0.3);
    ASSERT_TRUE(d.until([] { return Scene::MainScene::getCurrent() != nullptr; }, 120));
    Scene::MainScene* loaded = Scene::MainScene::getCurrent();
    EXPECT_TRUE(loaded->isLoadedGame());
    EXPECT_EQ(loaded->getPlayerAttribute()->getSelectNation(), nation);
    EXPECT_EQ(loaded->getPlayerAttribute()->getYear(), year);
    EXPECT_EQ(loaded->getPlayerAttribute()->getMonth(), month);
    EXPECT_TRUE(loaded->getPlayerAttribute()->isVirtualHumanCreate());
    d.frames(2);
    EXPECT_EQ(d.text("~/InfoBar/Panel/NationName"), nationName);
    EXPECT_EQ(d.text("~/DateInfo/Panel/Year"), date);

    // 7. Settings, save, slot 4: the same bytes as slot 3.
    saveThroughTheSettings(4);
    if (HasFatalFailure()) return;
    const std::vector<unsigned char> first = TempDir::read(slotFile(3));
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(TempDir::read(slotFile(4)), first);
}

}  // namespace
