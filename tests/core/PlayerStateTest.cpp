/*
 * Checks the player's state around a game: its defaults, the summary of the chosen nation, the
 * options of a new game, the save file names and the achievement flags. PlayerAttribute is created
 * on a DatabasePipe, looks up nations and castles there and writes much of what it is told into
 * its SaveData header, which the tests read back. Save paths and settings both hang on the
 * engine's writable folder, so the fixture redirects that folder for each test.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "eng/platform/Files.h"
#include "eng/platform/Settings.h"
#include "support/TempDir.h"
#include "world/Achievement.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"
#include "world/Scenario.h"

namespace Zandrel::Vantora {
namespace {

// Points the writable folder (and with it the settings store) at a fresh
// temporary folder for the test, and back afterwards.
class PlayerState : public testing::Test {
protected:
    // The old path has to be read before it is replaced, and the settings loaded after, since load
    // reads from the folder that is set at that moment.
    void SetUp() override {
        TestSupport::openTestLanguage();
        previous = eng::Files::instance().writablePath();
        eng::Files::instance().setWritablePath(dir.path());
        eng::Settings::instance().load();
    }
    // The settings are loaded again after the path is back, otherwise flags set by the test would
    // stay in memory for later tests.
    void TearDown() override {
        eng::AutoreleasePool::instance().drain();
        eng::Files::instance().setWritablePath(previous);
        eng::Settings::instance().load();
    }

    // As a member, the folder outlives TearDown and is still there while the settings are switched
    // back.
    TestSupport::TempDir dir;
    std::string previous;
};

TEST_F(PlayerState, FreshStateHasItsDefaults) {
    eng::RefPtr<DatabasePipe> pipe(DatabasePipe::create());
    ASSERT_TRUE(pipe);
    EXPECT_EQ(pipe->getName(), "DatabasePipe");
    eng::RefPtr<PlayerAttribute> player(PlayerAttribute::create(pipe.get()));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->getName(), "PlayerAttribute");
    EXPECT_EQ(player->getPipe(), pipe.get());
    EXPECT_EQ(player->getSelectCastle(), 0);
    EXPECT_EQ(player->getDifficulty(), 2);
    const Stream::SaveData* h = player->getSaveDataHeader();
    // The turn count starts at 1, while the year and the rout count start at 0.
    EXPECT_EQ(h->getTurnCount(), 1);
    EXPECT_EQ(h->getDifficulty(), 2);
    EXPECT_EQ(h->getQuestRoutCount(), 0);
    EXPECT_EQ(h->getNowYear(), 0);
    EXPECT_EQ(h->getSelectNation(), 0);
    EXPECT_EQ(h->getScenarioName(), "");
    EXPECT_EQ(h->getGunryakuValue(), "");
    EXPECT_TRUE(h->getNationOrderList()->empty());
}

TEST_F(PlayerState, SelectNationCachesTheSummary) {
    eng::RefPtr<DatabasePipe> pipe(DatabasePipe::create());
    Nation::Nation* oda = TestSupport::nation(1, 100);
    oda->setName("Oda");
    oda->setMoney(800);
    oda->setFame(40);
    pipe->getNationDatabase()->add(oda);
    pipe->getNationDatabase()->add(TestSupport::nation(2, 200));
    pipe->getCastleDatabase()->add(TestSupport::castle(10, 1));
    pipe->getCastleDatabase()->add(TestSupport::castle(11, 1));
    eng::RefPtr<PlayerAttribute> player(PlayerAttribute::create(pipe.get()));
    Stream::SaveData* h = player->getSaveDataHeader();

    struct Case {
        int nation;
        std::string name;
        int castles, money, fame;
    };
    // The cases run in this order on one player, and the second builds on the first: choosing
    // nation 0 clears the name and the castle count, but the 800 and 40 cached for nation 1
    // remain.
    const Case cases[] = {
        {1, "Oda", 2, 800, 40},
        {0, "", 0, 800, 40},  // money and fame keep their old values
        {2, "", 0, 0, 0},     // a nation without castles
        {9, "", 0, 0, 0},     // no such nation: the cleared summary stays
    };
    for (const Case& c : cases) {
        player->setSelectNation(c.nation);
        // The number is stored even when no such nation exists, as with 9, so a selected nation is
        // no proof that the database holds it.
        EXPECT_EQ(player->getSelectNation(), c.nation);
        EXPECT_EQ(h->getCacheNationHeadName(), c.name) << c.nation;
        EXPECT_EQ(h->getCacheCastleCount(), c.castles) << c.nation;
        EXPECT_EQ(h->getCacheMoney(), c.money) << c.nation;
        EXPECT_EQ(h->getCacheFame(), c.fame) << c.nation;
    }
}

TEST_F(PlayerState, NewGameOptionsAndTheTwoDifficulties) {
    eng::RefPtr<DatabasePipe> pipe(DatabasePipe::create());
    eng::RefPtr<PlayerAttribute> player(PlayerAttribute::create(pipe.get()));
    Scenario::Scenario scenario;
    scenario.setScenarioID(3);
    scenario.setTitle("Okehazama");
    // The scenario supplies the id and title found in the header below, and the 4 comes back as
    // the human filter.
    player->setGameOption(&scenario, 4, 0);
    player->setYear(1560);
    player->setMonth(5);
    player->setLimitYearAndMonth(1600, 12);
    player->setDifficulty(4);
    player->setVirtualHumanCreate(true);
    const Stream::SaveData* h = player->getSaveDataHeader();
    EXPECT_EQ(h->getScenarioID(), 3);
    EXPECT_EQ(h->getScenarioName(), "Okehazama");
    EXPECT_EQ(h->getHumanFilter(), 4);
    EXPECT_EQ(player->getYear(), 1560);
    EXPECT_EQ(player->getMonth(), 5);
    EXPECT_EQ(h->getEndYear(), 1600);
    EXPECT_EQ(h->getEndMonth(), 12);
    EXPECT_TRUE(player->isVirtualHumanCreate());
    // The header keeps the switch as a number, 1 for on, while the player offers it as a bool.
    EXPECT_EQ(h->getHumanVirtualCreate(), 1);
    // The chosen difficulty is the player's own; the header keeps 2.
    EXPECT_EQ(player->getDifficulty(), 4);
    // getDifficulty gives 4 here and getDifficultyState gives 2, so the two getters cannot stand
    // in for each other.
    EXPECT_EQ(player->getDifficultyState(), 2);
    player->setGunryakuOption(5, "x");
    EXPECT_EQ(h->getGunryakuDifficulty(), 5);
    EXPECT_EQ(h->getGunryakuValue(), "x");

    // A loaded game's player state is a fresh one: difficulty 2.
    eng::RefPtr<PlayerAttribute> loaded(PlayerAttribute::create(pipe.get()));
    // The second player shares the pipe with the first, which chose 4, so the choice is held by
    // the player object and not by the pipe.
    EXPECT_EQ(loaded->getDifficulty(), 2);
}

TEST_F(PlayerState, SaveFileNames) {
    // The folder name is appended directly to the writable path, which therefore has to end with a
    // separator.
    const std::string folder = Stream::SaveData::getSaveFilePath();
    EXPECT_EQ(folder, dir.path() + "SaveData/");
    EXPECT_EQ(Stream::SaveData::getSaveFullFileName(3), folder + "savedata3.vtx");
    // Slot numbers are written without padding, so 3 and 10 give names of different length.
    EXPECT_EQ(Stream::SaveData::getSaveFullFileName(10), folder + "savedata10.vtx");
    EXPECT_EQ(Stream::SaveData::getAutoSaveFullFilename(), folder + "auto_savedata.vtx");
}

TEST_F(PlayerState, AchievementFlagsSurviveARestart) {
    EXPECT_FALSE(Achievement::isFlag(5));
    Achievement::onFlag(5);
    EXPECT_TRUE(Achievement::isFlag(5));
    // Loading replaces what is in memory with what was stored, so the flag can only still be set
    // if onFlag wrote it out itself.
    eng::Settings::instance().load();  // what the next launch reads
    EXPECT_TRUE(Achievement::isFlag(5));
    EXPECT_FALSE(Achievement::isFlag(6));
    // The settings key is "Achievement" followed by the number. Changing this form would make
    // flags that players already have unreadable.
    EXPECT_TRUE(eng::Settings::instance().getBool("Achievement5", false));
}

}  // namespace
}  // namespace Zandrel::Vantora
