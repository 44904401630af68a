/*
 * Tests the main scene over a small made-up world of five castles. The fixture launches the scene,
 * reads the tutorial through and keeps the running scene in a member, so each TEST_F starts on a
 * screen ready for input. The scene works on the very pipe and attribute that the world holds: a
 * test changes an owner, a relation or a date there, and the scene's next answer reflects it.
 * Other tests tap the controls and look at the widgets, the audio log or the automatic save. The
 * last test stands outside the fixture because its launch has to fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "eng/action/IntervalActions.h"
#include "eng/audio/Audio.h"
#include "eng/core/Diagnostics.h"
#include "eng/nodes/Label.h"
#include "eng/platform/Settings.h"
#include "eng/ui/ListView.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "stream/SaveDataLoader.h"
#include "ui/framework/DialogQueue.h"
#include "ui/main/MessageBar.h"
#include "ui/scene/GameOverScene.h"
#include "world/Achievement.h"
#include "world/CastleDatabase.h"
#include "world/HumanDatabase.h"
#include "world/NationDatabase.h"
#include "world/SaveData.h"

namespace {

using namespace Zandrel::Vantora;
using Zandrel::GameTest::GameDriver;
using Zandrel::GameTest::MainSceneApp;
using Zandrel::GameTest::MainSceneTest;
using Zandrel::GameTest::SmallWorld;
using State = Diplomacy::DiplomacyState;

using MainScreen = MainSceneTest;

std::string autoSave() {
    return Stream::SaveData::getAutoSaveFullFilename();
}

TEST_F(MainScreen, TheSceneHoldsCameraLayerAndLayoutInOrder) {
    eng::Scene* running = eng::App::instance().runningScene();
    EXPECT_EQ(d.runningSceneName(), "MainScene");
    ASSERT_EQ(running->getChildrenCount(), 2u);
    EXPECT_EQ(running->getChildAt(0), running->camera());
    EXPECT_EQ(running->getChildAt(1), scene);
    EXPECT_EQ(scene->getName(), "BaseUI");
    // The layout lies above the widgets the scene made; the turn cycle
    // came after, at the end of the entry.
    const auto& children = scene->getChildren();
    // Gives the position in the child list. A node that is not in the list gets the list's size,
    // which is beyond every real position.
    const auto at = [&](const eng::Node* n) {
        return std::find(children.begin(), children.end(), n) - children.begin();
    };
    for (const char* name :
         {"AgePlate", "InfoBar", "MessageBar", "NationInfo", "CastleMiniInfo", "ThinkDialog"})
        EXPECT_LT(at(scene->getChildByName(name)), at(scene->getScene())) << name;
    EXPECT_GT(at(scene->getChildByName("TurnCycle")), at(scene->getScene()));
    // The scene uses the world's own objects, not copies, and takes the pipe as a child. The other
    // tests rely on this when they change the world behind a running scene.
    EXPECT_EQ(scene->getPipe(), world.pipe.get());
    EXPECT_EQ(scene->getPlayerAttribute(), world.attribute.get());
    EXPECT_EQ(world.pipe->getParent(), scene);
    EXPECT_FALSE(scene->isLoadedGame());
    EXPECT_NE(scene->getJapanMap(), nullptr);
    EXPECT_NE(scene->getBattleDialog(), nullptr);
}

TEST_F(MainScreen, TheEndDateAndTheLastCastleEndTheGame) {
    struct Case {
        const char* name;
        int year;
        int month;
        bool over;
    };
    // The year decides before the month: month 1 of the following year is over, while month 12 of
    // the year before is not. Within the last year the end month itself already counts as over.
    const Case cases[] = {
        {"the month before the end", SmallWorld::kEndYear, SmallWorld::kEndMonth - 1, false},
        {"the end month", SmallWorld::kEndYear, SmallWorld::kEndMonth, true},
        {"after the end month", SmallWorld::kEndYear, SmallWorld::kEndMonth + 1, true},
        {"a later year", SmallWorld::kEndYear + 1, 1, true},
        {"an earlier year", SmallWorld::kEndYear - 1, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.attribute->setYear(c.year);
        world.attribute->setMonth(c.month);
        EXPECT_EQ(scene->isGameOver(), c.over);
    }
    // Back to the starting date, so that only the castles can end the game now. The player holds
    // two: losing the home castle is not enough, losing the branch as well is.
    world.attribute->setYear(SmallWorld::kYear);
    world.castles()->getCastleByID(SmallWorld::kHomeCastle)->setNationID(SmallWorld::kRival);
    EXPECT_FALSE(scene->isGameOver());
    world.castles()->getCastleByID(SmallWorld::kBranchCastle)->setNationID(SmallWorld::kRival);
    EXPECT_TRUE(scene->isGameOver());
}

TEST_F(MainScreen, TheGameIsClearWhenEveryCastleIsOursOrAVassals) {
    // Give the free castle to the neighbour: 2 ours, 1 rival, 2 neighbour.
    world.castles()->getCastleByID(SmallWorld::kFreeCastle)->setNationID(SmallWorld::kNeighbour);
    EXPECT_FALSE(scene->isGameClear());

    // The state says which of the two named nations is the vassal. SubordinateSecond makes it the
    // rival here; SubordinateFirst below makes it the neighbour, as that is named first. Both
    // serve the player although the records are written in opposite order.
    world.relate(SmallWorld::kPlayer, SmallWorld::kRival, State::SubordinateSecond);
    EXPECT_FALSE(scene->isGameClear());  // the neighbour is still free
    world.relate(SmallWorld::kNeighbour, SmallWorld::kPlayer, State::SubordinateFirst);
    EXPECT_TRUE(scene->isGameClear());

    // A castle without owner prevents the clear.
    world.castles()->getCastleByID(SmallWorld::kFreeCastle)->setNationID(0);
    EXPECT_FALSE(scene->isGameClear());
}

TEST_F(MainScreen, ReversedVassalRecordsDoNotCount) {
    world.castles()->getCastleByID(SmallWorld::kFreeCastle)->setNationID(SmallWorld::kNeighbour);
    // The player is the vassal in both records.
    world.relate(SmallWorld::kRival, SmallWorld::kPlayer, State::SubordinateSecond);
    // With the player named first, SubordinateFirst makes the player the vassal. The same states
    // as in the test above therefore must not count once the names are swapped.
    world.relate(SmallWorld::kPlayer, SmallWorld::kNeighbour, State::SubordinateFirst);
    EXPECT_FALSE(scene->isGameClear());
    // Every castle the player's own: cleared.
    for (int id = 1; id <= 5; ++id)
        world.castles()->getCastleByID(id)->setNationID(SmallWorld::kPlayer);
    EXPECT_TRUE(scene->isGameClear());
}

TEST_F(MainScreen, TheMusicFollowsTheNationsRank) {
    struct Case {
        int castles;
        const std::string* music;
    };
    const Case cases[] = {{0, &Resource::kMusicNationRank1},
                          {7, &Resource::kMusicNationRank2},
                          {15, &Resource::kMusicNationRank3},
                          {40, &Resource::kMusicNationRank3},
                          {80, &Resource::kMusicNationRank3}};
    // Only the new castles count: the small world's two are given away.
    for (int id = 1; id <= 5; ++id)
        world.castles()->getCastleByID(id)->setNationID(SmallWorld::kRival);
    // Carried over from case to case, since castles are only ever added: going from 7 to 15 adds
    // eight, with the IDs 107 to 114. The offset of 100 keeps them apart from the world's own 1 to
    // 5.
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.castles);
        for (; made < c.castles; ++made)
            world.addCastle(100 + made, SmallWorld::kPlayer);
        scene->playNationBGM();
        const eng::AudioCall& last = d.audioLog().back();
        EXPECT_EQ(last.kind, eng::AudioCall::Kind::PlayMusic);
        EXPECT_EQ(last.path, *c.music);
        EXPECT_TRUE(last.loop);
        // The entry just before the newest has to be a stop, so the old track ends before the new
        // one starts.
        EXPECT_EQ(d.audioLog()[d.audioLog().size() - 2].kind, eng::AudioCall::Kind::StopMusic);
    }
}

// No call is cut off the front of the log, so the single play has to come from the fixture's
// launch, its one frame or the reading of the tutorial.
TEST_F(MainScreen, TheScreenStartsWithTheRankMusicLooping) {
    int plays = 0;
    for (const eng::AudioCall& call : d.audioLog()) {
        if (call.kind != eng::AudioCall::Kind::PlayMusic) continue;
        ++plays;
        EXPECT_EQ(call.path, Resource::kMusicNationRank1);
        EXPECT_TRUE(call.loop);
    }
    EXPECT_EQ(plays, 1);
}

TEST_F(MainScreen, ATouchedCastleFillsThePanelTheCaptionAndTheCommandMenu) {
    struct Case {
        const char* name;
        int castle;
        bool commands;
        int selected;
        const char* nation;
        const char* country;
    };
    // The order matters. The first case selects the branch castle, and the other two expect that
    // selection to survive a touch on a castle that is not the player's. A null country stands for
    // an empty caption, as a castle without owner shows neither nation nor country.
    const Case cases[] = {
        {"the player's castle", SmallWorld::kBranchCastle, true, SmallWorld::kBranchCastle, "織田",
         "尾張"},
        {"a foreign castle keeps the selection", SmallWorld::kRivalCastle, false,
         SmallWorld::kBranchCastle, "今川", "三河"},
        {"a castle without owner", SmallWorld::kFreeCastle, false, SmallWorld::kBranchCastle, "",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Castle::Castle* castle = world.castles()->getCastleByID(c.castle);
        scene->onMapCastleTouched(castle);
        EXPECT_TRUE(d.shown("~/CastleMiniInfo"));
        EXPECT_EQ(d.shown("~/CommandPlate"), c.commands);
        EXPECT_EQ(world.attribute->getSelectCastle(), c.selected);
        EXPECT_EQ(d.text("~/NationInfo/Panel/NationName"), c.nation);
        EXPECT_EQ(d.text("~/NationInfo/Panel/CastleName"), castle->getCastleName());
        const std::string country =
            c.country ? Zandrel::Util::Utility::format(
                            Zandrel::Lib::LangUtil::getString("CountryNameTemplate"), c.country)
                      : "";
        EXPECT_EQ(d.text("~/NationInfo/Panel/CountryName"), country);
        // The image panel holds one child per castle graphic, and the graphic's number is the
        // index of the child to be shown.
        EXPECT_TRUE(d.shown("~/CastleMiniInfo/Panel/CastleImage/#" +
                            std::to_string(castle->getCastleGraphic())));
    }
}

TEST_F(MainScreen, EndingTheTurnWithoutAMarchSavesAtOnce) {
    // A file left from elsewhere would make the check after the tap pass without any save, so its
    // absence is made sure of first.
    ASSERT_FALSE(std::filesystem::exists(autoSave()));
    ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd")) << d.lastError();
    EXPECT_FALSE(d.exists("TurnEndConfirm"));
    ASSERT_TRUE(std::filesystem::exists(autoSave()));
    EXPECT_EQ(d.effectCount(Resource::kSoundDecide), 1);

    // The file loads back with the date and the summary of the nation.
    Stream::SaveData header;
    Stream::SaveDataLoader loader;
    // Only the header is read, so the values below have to be stored in it: the castle count of 2,
    // for example, is the home and the branch castle, available without loading the world.
    ASSERT_TRUE(loader.loadHeaderOnly(autoSave(), &header));
    EXPECT_EQ(header.getNowYear(), SmallWorld::kYear);
    EXPECT_EQ(header.getNowMonth(), SmallWorld::kMonth);
    EXPECT_EQ(header.getSelectNation(), SmallWorld::kPlayer);
    EXPECT_EQ(header.getCacheNationHeadName(), "織田");
    EXPECT_EQ(header.getCacheCastleCount(), 2);
    EXPECT_EQ(header.getCacheMoney(), 1200);
    EXPECT_EQ(header.getCacheFame(), 40);
}

TEST_F(MainScreen, AMarchingOfficerMakesTurnEndAsk) {
    // A target castle is what makes the officer count as marching. It stays set after No, so the
    // second tap on TurnEnd asks again.
    world.humans()
        ->getHumanByID(SmallWorld::kPlayerOfficer)
        ->setToCastleID(SmallWorld::kRivalCastle);
    ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd")) << d.lastError();
    ASSERT_TRUE(d.exists("TurnEndConfirm"));
    EXPECT_EQ(d.text("TurnEndConfirm/#0/Panel/Dialog/Text"),
              Zandrel::Lib::LangUtil::getString("TurnEndConfirm"));
    ASSERT_TRUE(d.tap("TurnEndConfirm/#0/Panel/Dialog/ButtonNo")) << d.lastError();
    EXPECT_FALSE(d.exists("TurnEndConfirm"));
    // No file after No shows that the save waits for the answer and is not made when the box
    // opens.
    EXPECT_FALSE(std::filesystem::exists(autoSave()));

    ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd")) << d.lastError();
    ASSERT_TRUE(d.tap("TurnEndConfirm/#0/Panel/Dialog/ButtonYes")) << d.lastError();
    EXPECT_FALSE(d.exists("TurnEndConfirm"));
    EXPECT_TRUE(std::filesystem::exists(autoSave()));
}

TEST_F(MainScreen, AFailedAutomaticSaveIsToldInRed) {
    std::filesystem::create_directories(autoSave());  // a folder where the file should go
    // Has to exist before the tap, as the report that names the file is made during it.
    eng::DiagnosticCapture diagnostics;
    ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd")) << d.lastError();
    EXPECT_TRUE(diagnostics.contains("auto_savedata.vtx"));
    EXPECT_TRUE(d.shown("~/MessageBar"));
    EXPECT_EQ(d.text("~/MessageBar/Panel/Text"),
              Zandrel::Lib::LangUtil::getString("AutoSaveFailed"));
    EXPECT_EQ(d.textColor("~/MessageBar/Panel/Text"), (eng::Color4B{255, 0, 0, 255}));
}

TEST_F(MainScreen, TakingOverTheGameStateKeepsItsActionsAndDropsTheOldState) {
    // Ten seconds is far longer than the test runs, so a delay missing from the counts below was
    // dropped and did not simply finish.
    world.pipe->runAction(eng::Delay::create(10.f));
    eng::RefPtr<DatabasePipe> other(DatabasePipe::create());
    eng::RefPtr<PlayerAttribute> otherAttribute(PlayerAttribute::create(other.get()));
    scene->setInitData(other.get(), otherAttribute.get());
    EXPECT_EQ(world.pipe->getParent(), nullptr);
    EXPECT_EQ(scene->getPipe(), other.get());
    EXPECT_EQ(other->getParent(), scene);

    // The pipe moves to a new layer with its running action.
    eng::RefPtr<DatabasePipe> moving(DatabasePipe::create());
    scene->addChild(moving.get());
    moving->runAction(eng::Delay::create(10.f));
    // This pipe already has a parent, the scene itself. Taking it over must not clean up its
    // actions on the way: the count stays 1 right after the call and after three more frames.
    scene->setInitData(moving.get(), otherAttribute.get());
    EXPECT_EQ(moving->getNumberOfRunningActions(), 1u);
    d.frames(3);
    EXPECT_EQ(moving->getNumberOfRunningActions(), 1u);
}

TEST_F(MainScreen, TheEndOfGameBoxStaysAndItsOKActsOnce) {
    scene->executeGameOver();
    // The first call wins: the box of the lost game is already up, so no second one for a cleared
    // game may join it.
    scene->executeGameClear();  // at most one box
    int boxes = 0;
    for (eng::Node* n : scene->getChildren())
        boxes += n->getName() == "GameOverMessage" || n->getName() == "GameClearMessage";
    EXPECT_EQ(boxes, 1);
    ASSERT_TRUE(d.exists("GameOverMessage"));
    EXPECT_EQ(d.text("GameOverMessage/#0/Panel/Dialog/Text"),
              Zandrel::Lib::LangUtil::getString("GameOverMessage"));
    ASSERT_TRUE(d.tap("GameOverMessage/#0/Panel/Dialog/ButtonOK")) << d.lastError();
    // The box is still there right after OK, and the scene changes only with the fade that
    // follows, for which the 1.5 seconds leave time.
    EXPECT_TRUE(d.exists("GameOverMessage"));
    d.seconds(1.5);
    EXPECT_NE(dynamic_cast<Scene::GameOverScene*>(Scene::SceneBase::getCurrentLayer()), nullptr);
}

TEST_F(MainScreen, AnAchievementIsAwardedOnce) {
    EXPECT_FALSE(Achievement::isFlag(3));
    scene->executeGetAchievement(3);
    EXPECT_TRUE(Achievement::isFlag(3));
    // The flag is kept in the settings under the number of the achievement, so 3 becomes the key
    // Achievement3. A second award leaves it set, and its neighbour 4 is not touched.
    EXPECT_TRUE(d.settings().getBool("Achievement3"));
    scene->executeGetAchievement(3);
    EXPECT_TRUE(Achievement::isFlag(3));
    EXPECT_FALSE(Achievement::isFlag(4));
}

TEST_F(MainScreen, DebugLinesStandAtTheirIndex) {
    scene->addDebugMessage("後", 0);
    // Without an index the lines go in at the front in their own order. They take the places 0 and
    // 1 and push the line added before from 0 to 2.
    scene->addDebugMessage(std::vector<std::string>{"一", "二"});
    ASSERT_EQ(d.itemCount("~/DebugView"), 3);
    const char* expected[] = {"一", "二", "後"};
    for (int i = 0; i < 3; ++i) {
        eng::Node* row = d.find("~/DebugView/#" + std::to_string(i));
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->getContentSize().height, 32.f);
        EXPECT_FLOAT_EQ(row->getContentSize().width, d.find("~/DebugView")->getContentSize().width);
        auto* label = dynamic_cast<eng::Label*>(row->getChildAt(0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), expected[i]);
        EXPECT_FLOAT_EQ(label->getFontSize(), 28.f);
        EXPECT_FLOAT_EQ(label->getPosition().x, 10.f);
    }
}

TEST(MainScreenStart, NoGameWithoutThePlayersNation) {
    SmallWorld world;
    // The small world has no nation 99. This has to be set before the launch, which builds the
    // scene from the attribute.
    world.attribute->setSelectNation(99);
    eng::DiagnosticCapture diagnostics;
    GameDriver d;
    MainSceneApp app(world);
    EXPECT_FALSE(d.launch(app));
    EXPECT_EQ(Scene::MainScene::createScene(world.pipe.get(), world.attribute.get(), 0, false),
              nullptr);
    // One report comes from the failed launch and one from the direct call of createScene, which
    // returns null instead of a scene.
    EXPECT_EQ(diagnostics.count("the player's nation 99 is not in the world"), 2);
}

}  // namespace
