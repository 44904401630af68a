/*
 * Checks the start straight into a new game, without the title and the menus. parseNationID turns
 * an argument into a nation ID, prepareNewGame builds the pipe and the player's attribute for such
 * an ID, and NewGameApp has to bring up the main scene for it as the first scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/DeveloperStart.h"
#include "game/support/GameDriver.h"
#include "game/support/NewGameApp.h"
#include "ui/scene/MainScene.h"
#include "world/DatabasePipe.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"
#include "world/Scenario.h"

namespace {

using namespace Zandrel::Vantora;
using Zandrel::GameTest::GameDriver;
using Zandrel::GameTest::NewGameApp;

TEST(DeveloperStart, NationArgumentsAreDecimalIDsAboveZero) {
    const std::pair<const char*, int> good[] = {{"58", 58}, {"1", 1}, {"007", 7}};
    for (const auto& [text, id] : good) {
        int parsed = 0;
        EXPECT_TRUE(parseNationID(text, parsed)) << text;
        EXPECT_EQ(parsed, id) << text;
    }
    // The last number does not fit a 32-bit int, and a null pointer has to be refused without
    // being read. The 42 shows that a refused text leaves the output as it was.
    const char* const bads[] = {"", "abc", "58x", "-3", "+5", "0", " 5", "99999999999", nullptr};
    for (const char* bad : bads) {
        int parsed = 42;
        EXPECT_FALSE(parseNationID(bad, parsed)) << (bad ? bad : "null");
        EXPECT_EQ(parsed, 42);
    }
}

TEST(DeveloperStart, ANewGameOfScenario1AsTheOptionsFirstChoicesWouldMakeIt) {
    GameDriver d;  // the packaged files and the language
    NewGame game;
    std::string error;
    ASSERT_TRUE(prepareNewGame(58, game, error)) << error;
    Scenario::Scenario* scenario = game.pipe->getScenario();
    ASSERT_NE(scenario, nullptr);
    PlayerAttribute* attribute = game.attribute.get();
    EXPECT_EQ(attribute->getSelectNation(), 58);
    EXPECT_EQ(attribute->getYear(), scenario->getBeginYear());
    EXPECT_EQ(attribute->getMonth(), scenario->getBeginMonth());
    EXPECT_EQ(attribute->getSaveDataHeader()->getEndYear(), scenario->getEndYear());
    EXPECT_EQ(attribute->getSaveDataHeader()->getEndMonth(), scenario->getEndMonth());
    // The options count from 0, so 1 is the second difficulty, the one their dialog shows first.
    EXPECT_EQ(attribute->getDifficulty(), 1);
    EXPECT_FALSE(attribute->isVirtualHumanCreate());
    EXPECT_EQ(attribute->getSaveDataHeader()->getCacheNationHeadName(),
              game.pipe->getNationDatabase()->getNationByID(58)->getName());

    NewGame missing;
    // A nation outside the scenario gives an error that names it and leaves the game without a
    // pipe, so no half-built state is handed out.
    EXPECT_FALSE(prepareNewGame(9999, missing, error));
    EXPECT_EQ(error, "nation 9999 is not a nation of scenario 1");
    EXPECT_FALSE(missing.pipe);
}

TEST(DeveloperStart, TheNewGameRunsAsTheFirstSceneWithoutAFade) {
    GameDriver d;
    NewGameApp app(58);
    ASSERT_TRUE(d.launch(app)) << app.error;
    d.frames(1);
    EXPECT_EQ(d.runningSceneName(), "MainScene");
    Scene::MainScene* scene = Scene::MainScene::getCurrent();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->isLoadedGame());
    EXPECT_EQ(scene->getPlayerAttribute()->getSelectNation(), 58);
}

}  // namespace
