// A year of scenario 1 played as nation 58 through the real main screen:
// the player's turn is ended twelve times through the end-turn button, and
// after each month the world is checked against a twin that starts from the
// automatic save of the player's turn and gets the month's rules applied
// directly, with the random generator at the same state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PlayMonths.h"
#include "eng/audio/Audio.h"
#include "eng/ui/ListView.h"
#include "game/support/GameDriver.h"
#include "game/support/NewGameApp.h"
#include "game/support/TestEvent.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "stream/SaveDataLoader.h"
#include "turn/MonthRules.h"
#include "ui/dialog/LogDialog.h"
#include "ui/framework/DialogQueue.h"
#include "ui/scene/MainScene.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/SaveData.h"

namespace {

using namespace Zandrel::Vantora;
using Zandrel::GameTest::GameDriver;
using Zandrel::GameTest::NewGameApp;
using Zandrel::GameTest::ScopedEventCreator;

// Used both to start the game and to decide which log lines count as the player's own and are
// green.
constexpr int kNation = 58;
const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color4B kGreen{0, 255, 0, 255};

// One row of the year log. Rows read from the screen and rows worked out by the twin share this
// form, so they can be compared one by one.
struct LogLine {
    std::string text;
    eng::Color4B colour;
};

// The world as the automatic save holds it, in a pipe of its own.
struct Twin {
    // The pipe must stay declared before the attribute, because members are initialised in this
    // order and the attribute is created from the pipe.
    eng::RefPtr<DatabasePipe> pipe{DatabasePipe::create()};
    eng::RefPtr<PlayerAttribute> attribute{PlayerAttribute::create(pipe.get())};

    // Fills only the twin's own header and databases, so the running game is not touched. The
    // loader's result is passed on to the caller.
    bool load(const std::string& path) {
        Stream::SaveDataLoader loader;
        return loader.load(path, attribute->getSaveDataHeader(), pipe->getCastleDatabase(),
                           pipe->getNationDatabase(), pipe->getHumanDatabase(),
                           pipe->getCastlePathwayDatabase(), pipe->getFactionDatabase(),
                           pipe->getCountryDatabase(), pipe->getDiplomacyDatabase());
    }

    // The year update's rules: the new year, the stipends and the persons
    // who come of age, with the lines of the year log.
    std::vector<LogLine> updateYear() {
        // Called only for December, after the month's rules, so the year goes up by one and the
        // month returns to 1.
        const int year = attribute->getYear() + 1;
        attribute->setYear(year);
        attribute->setMonth(1);
        Human::HumanDatabase* humans = pipe->getHumanDatabase();
        for (int i = 0; i < humans->getCount(); ++i)
            humans->getHuman(i)->setNowYear(year);
        // Stipends come before the coming of age, so a person who joins a nation in this update is
        // not yet among its officers when they are paid.
        Nation::NationUtil::paymentOfficialpay(pipe.get());
        std::vector<LogLine> lines;
        // Both templates are held in named strings because the callback below picks one of them by
        // reference.
        const std::string joined = Zandrel::Lib::LangUtil::getString("UpdateLogMessageNewComer");
        const std::string masterless =
            Zandrel::Lib::LangUtil::getString("UpdateLogMessageNewComer2");
        // Every call of the callback adds one line. The order of the calls becomes the order of
        // the lines, which the test compares by index.
        Human::HumanUtil::executeComingOfAge(
            pipe.get(), [&](Human::HumanUtil::NewComerPlace place, Nation::Nation* nation,
                            Castle::Castle* castle, Human::Human* human) {
                const std::string& templ =
                    place == Human::HumanUtil::NewComerPlace::JoinedNation ? joined : masterless;
                // The colour depends only on the nation, not on whether the person joined it. A
                // masterless newcomer reported for nation 58 is therefore green too.
                lines.push_back(
                    {Zandrel::Util::Utility::format(templ, nation->getName(),
                                                    castle->getCastleName(), human->getName()),
                     nation->getNationID() == kNation ? kGreen : kWhite});
            });
        return lines;
    }
};

// Compares the results of a month: date, turn count, each nation's money and points, and each
// castle's food. A mismatch in a value is reported with the name it belongs to, and the comparison
// goes on, so one run shows all the differences.
void expectSameWorld(DatabasePipe* game, PlayerAttribute* attribute, Twin& twin) {
    EXPECT_EQ(attribute->getYear(), twin.attribute->getYear());
    EXPECT_EQ(attribute->getMonth(), twin.attribute->getMonth());
    EXPECT_EQ(attribute->getSaveDataHeader()->getTurnCount(),
              twin.attribute->getSaveDataHeader()->getTurnCount());
    Nation::NationDatabase* nations = game->getNationDatabase();
    ASSERT_EQ(nations->getCount(), twin.pipe->getNationDatabase()->getCount());
    for (int i = 0; i < nations->getCount(); ++i) {
        Nation::Nation* n = nations->getNation(static_cast<unsigned int>(i));
        // The twin's entry is found by ID, so the two databases need not hold their entries in the
        // same order. The castles below are matched in the same way.
        Nation::Nation* t = twin.pipe->getNationDatabase()->getNationByID(n->getNationID());
        ASSERT_NE(t, nullptr) << n->getNationID();
        EXPECT_EQ(n->getMoney(), t->getMoney()) << n->getName();
        EXPECT_EQ(n->getPoint(), t->getPoint()) << n->getName();
    }
    Castle::CastleDatabase* castles = game->getCastleDatabase();
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* c = castles->getCastle(static_cast<unsigned int>(i));
        Castle::Castle* t = twin.pipe->getCastleDatabase()->getCastleByID(c->getCastleID());
        ASSERT_NE(t, nullptr) << c->getCastleID();
        EXPECT_EQ(c->getFood(), t->getFood()) << c->getCastleName();
    }
}

// Taps the end-turn button (and Yes on its question).
void endTurn(GameDriver& d, Scene::MainScene* scene) {
    ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd")) << d.lastError();
    // The question does not come up every month. When it is absent, the tap alone has ended the
    // turn.
    if (scene->getChildByName("TurnEndConfirm")) {
        ASSERT_TRUE(d.tap("TurnEndConfirm/#0/Panel/Dialog/ButtonYes")) << d.lastError();
    }
}

TEST(TwelveMonthGame, AYearOfScenario1ThroughTheEndTurnButton) {
    // The events are drawn but none happens, so the twin needs only the rules.
    ScopedEventCreator noEvents([](int) -> Event::Event* { return nullptr; });
    GameDriver d(Zandrel::GameTest::pinnedFontOptions());
    NewGameApp app(kNation);
    ASSERT_TRUE(d.launch(app)) << app.error;
    std::string error;
    ASSERT_TRUE(Shot::runToPlayerTurn(d, Shot::kMonthFrameLimit, error)) << error;

    bool sawYearLog = false;
    for (int month = 0; month < 12; ++month) {
        // Fetched again each month, so that no pointer to an earlier scene is kept across a turn.
        Scene::MainScene* scene = Scene::MainScene::getCurrent();
        ASSERT_NE(scene, nullptr);
        SCOPED_TRACE(std::to_string(scene->getPlayerAttribute()->getYear()) + "/" +
                     std::to_string(scene->getPlayerAttribute()->getMonth()));
        // Must be read before the turn ends, because afterwards the month is already 1.
        const bool december = scene->getPlayerAttribute()->getMonth() == 12;
        // Nobody draws between the end of the player's turn and the month update.
        const std::uint64_t before = Zandrel::Util::Utility::getRandomState();
        endTurn(d, scene);

        std::vector<LogLine> yearLog;
        if (december) {
            // In December the year log stops the cycle until it is answered, so it has to be
            // handled before waiting for the next player's turn.
            ASSERT_TRUE(
                d.until([&] { return dynamic_cast<LogDialog*>(scene->getDialogQueue()->front()); },
                        Shot::kMonthFrameLimit));
            const std::string list = "~/LogDialog/Panel/Dialog/ListView";
            EXPECT_TRUE(d.shown("~/LogDialog"));
            // The rows are copied out now, because the list is gone after OK. They are compared
            // further down, once the twin has worked out its own lines.
            const int rows = d.itemCount(list);
            for (int i = 0; i < rows; ++i) {
                const std::string text = list + "/#" + std::to_string(i) + "/#0/Panel/Text";
                yearLog.push_back({d.text(text), d.textColor(text)});
            }
            EXPECT_TRUE(Zandrel::GameTest::writeShotIfAsked(d, "year-log"));
            ASSERT_TRUE(d.tap("~/LogDialog/Panel/Dialog/ButtonOK")) << d.lastError();
            sawYearLog = true;
        }
        ASSERT_TRUE(Shot::runToPlayerTurn(d, Shot::kMonthFrameLimit, error)) << error;

        Twin twin;
        // The file still holds the world as it was when the player ended the turn. It must be
        // loaded before the next tap on the button, which saves again.
        ASSERT_TRUE(twin.load(Stream::SaveData::getAutoSaveFullFilename()));
        // The game's present state is put aside before the generator is set back, and restored
        // after the twin's rules. Without that, the twin's draws would change the course of the
        // following months.
        const std::uint64_t after = Zandrel::Util::Utility::getRandomState();
        Zandrel::Util::Utility::resetRandom(before);
        Turn::applyMonthRules(twin.attribute.get(), twin.pipe.get());
        Zandrel::Util::Utility::resetRandom(after);
        if (december) {
            const std::vector<LogLine> expected = twin.updateYear();
            // The sizes must match before the loop, which uses the same index in both lists.
            ASSERT_EQ(yearLog.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(yearLog[i].text, expected[i].text) << i;
                EXPECT_EQ(yearLog[i].colour, expected[i].colour) << i;
            }
            // Two lines of scenario 1's first January.
            bool asai = false, yamauchi = false;
            // These checks name fixed persons and so do not depend on the twin. They would still
            // fail if the game and the twin went wrong in the same way. The first line belongs to
            // another nation and is white, the second to the player's nation and is green.
            for (const LogLine& line : yearLog) {
                asai = asai ||
                       (line.text.find("浅井長政") != std::string::npos && line.colour == kWhite);
                yamauchi = yamauchi ||
                           (line.text.find("山内一豊") != std::string::npos &&
                            line.text.find("犬山城") != std::string::npos && line.colour == kGreen);
            }
            EXPECT_TRUE(asai);
            EXPECT_TRUE(yamauchi);
        }
        // For December this comes after updateYear, so both worlds stand at January.
        expectSameWorld(scene->getPipe(), scene->getPlayerAttribute(), twin);
    }
    // Twelve months in a row contain exactly one December, whatever month the scenario begins in.
    EXPECT_TRUE(sawYearLog);

    // 山内一豊 stays masterless after his line.
    Human::HumanDatabase* humans = Scene::MainScene::getCurrent()->getPipe()->getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        if (humans->getHuman(i)->getName() == "山内一豊") {
            // A master ID of 0 means that the person serves nobody.
            EXPECT_EQ(humans->getHuman(i)->getMasterID(), 0);
        }
    }

    // The music of rank 1 throughout, looping, never stopped for good.
    int plays = 0;
    // The log covers the whole run. Entries other than music starts are skipped.
    for (const eng::AudioCall& call : d.audioLog()) {
        if (call.kind != eng::AudioCall::Kind::PlayMusic) continue;
        ++plays;
        EXPECT_EQ(call.path, "BGM_SE/android/bgm/nation_rank1.ogg");
        EXPECT_TRUE(call.loop);
    }
    // Without this, a run that never started any music would pass the loop above.
    EXPECT_GE(plays, 1);
}

}  // namespace
