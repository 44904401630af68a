// Twelve months of scenario 1 played as nation 58 through the real main
// screen, the end-turn button tapped once a month. After every month the
// world is checked against a twin: the automatic save of the player's turn
// (the world as the month update found it; the computer nations have no
// officers and so do nothing), loaded into a second pipe, with the month update's rules applied
// to it in their order and the random generator at the same state.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "PlayMonths.h"
#include "app/AppDelegate.h"
#include "app/DeveloperStart.h"
#include "eng/audio/Audio.h"
#include "eng/core/Diagnostics.h"
#include "game/support/GameDriver.h"
#include "game/turn/TurnWorld.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "rules/CastleUtil.h"
#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "stream/SaveDataLoader.h"
#include "turn/NationTurnCycle.h"
#include "ui/framework/DialogQueue.h"
#include "ui/scene/MainScene.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathwayDatabase.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/DiplomacyDatabase.h"
#include "world/FactionDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora {
namespace {

constexpr int kPlayer = 58;
constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kGreen{0, 255, 0, 255};

struct LogLine {
    std::string text;
    eng::Color4B colour;
    bool operator==(const LogLine&) const = default;
};

// The world of the automatic save with the month update applied, rule by
// rule, in the month update's order.
class Twin {
public:
    explicit Twin(const std::string& savePath) {
        pipe = DatabasePipe::create();
        attribute = PlayerAttribute::create(pipe.get());
        Stream::SaveDataLoader loader;
        loaded = loader.load(savePath, attribute->getSaveDataHeader(), pipe->getCastleDatabase(),
                             pipe->getNationDatabase(), pipe->getHumanDatabase(),
                             pipe->getCastlePathwayDatabase(), pipe->getFactionDatabase(),
                             pipe->getCountryDatabase(), pipe->getDiplomacyDatabase());
    }

    void applyMonth() {
        PlayerAttribute* a = attribute.get();
        DatabasePipe* p = pipe.get();
        p->getHumanDatabase()->resetWork();
        Nation::NationUtil::addPoint(a, p);
        Human::HumanUtil::shuffleRouninn(a, p);
        a->getSaveDataHeader()->setTurnCount(a->getSaveDataHeader()->getTurnCount() + 1);
        Human::HumanUtil::repairHuman(p->getHumanDatabase());
        const int month = a->getMonth() + 1;
        a->setMonth(month);
        Nation::NationDatabase* nations = p->getNationDatabase();
        for (int i = 0; i < nations->getCount(); ++i) {
            Nation::Nation* nation = nations->getNation(static_cast<unsigned int>(i));
            std::vector<Castle::Castle*> area;
            Castle::CastleUtil::getAreaByNationID(nation->getNationID(), &area,
                                                  p->getCastleDatabase());
            int money = static_cast<int>(static_cast<float>(nation->getMoney()) +
                                         7.0f * static_cast<float>(area.size()));
            nation->setMoney(money > 99999 ? 99999 : money);
        }
        if (month == 3 || month == 9) Nation::NationUtil::addMoney(a, p);
        if (month == 10) Nation::NationUtil::addFood(a, p->getCastleDatabase());
        if (month > 12) a->setMonth(1);
        for (int i = 0; i < 4; ++i)
            Util::Utility::random(16);  // the events: no event class gives one yet
        nations->createNationTurn();
        if (a->getMonth() == 1) applyYear();
    }

    std::vector<LogLine> yearLog;
    eng::RefPtr<DatabasePipe> pipe;
    eng::RefPtr<PlayerAttribute> attribute;
    bool loaded = false;

private:
    void applyYear() {
        PlayerAttribute* a = attribute.get();
        DatabasePipe* p = pipe.get();
        const int year = a->getYear() + 1;
        a->setYear(year);
        a->setMonth(1);
        Human::HumanDatabase* humans = p->getHumanDatabase();
        for (int i = 0; i < humans->getCount(); ++i)
            humans->getHuman(i)->setNowYear(year);
        Nation::NationUtil::paymentOfficialpay(p);
        using Place = Human::HumanUtil::NewComerPlace;
        Human::HumanUtil::executeComingOfAge(p, [&](Place place, Nation::Nation* nation,
                                                    Castle::Castle* castle, Human::Human* human) {
            const char* key = place == Place::JoinedNation ? "UpdateLogMessageNewComer"
                                                           : "UpdateLogMessageNewComer2";
            yearLog.push_back(
                {Util::Utility::format(Lib::LangUtil::getString(key), nation->getName(),
                                       castle->getCastleName(), human->getName()),
                 nation->getNationID() == kPlayer ? kGreen : kWhite});
        });
    }
};

// The rival nations keep no officers, so their turns give no command and
// each month's twin is the month update alone. Done at every player's turn
// and after the year update (persons come of age and join nations), to the
// twin alike.
void dismissRivals(DatabasePipe* pipe) {
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* human = humans->getHuman(i);
        if (human->getMasterID() != kPlayer) human->setMasterID(0);
    }
}

class TwelveMonthGame : public ::testing::Test {
protected:
    void SetUp() override {
        NewGame game;
        std::string error;
        ASSERT_TRUE(prepareNewGame(kPlayer, game, error)) << error;
        app.setNewGame(std::move(game));
        ASSERT_TRUE(d.launch(app));
        d.frames(1);
        ASSERT_TRUE(Vantora::Shot::readTutorial(d, error)) << error;
        scene = Scene::MainScene::getCurrent();
        cycle = TurnTest::turnCycleOf(scene);
        ASSERT_NE(cycle, nullptr);
    }
    PlayerAttribute* attribute() const { return scene->getPlayerAttribute(); }
    DatabasePipe* pipe() const { return scene->getPipe(); }

    std::vector<LogLine> shownYearLog() {
        std::vector<LogLine> lines;
        const int rows = d.itemCount("~/LogDialog/Panel/Dialog/ListView");
        for (int i = 0; i < rows; ++i) {
            const std::string path =
                "~/LogDialog/Panel/Dialog/ListView/#" + std::to_string(i) + "/#0/Panel/Text";
            lines.push_back({d.text(path), d.textColor(path)});
        }
        return lines;
    }

    void expectSameWorld(const Twin& twin) {
        PlayerAttribute* t = twin.attribute.get();
        EXPECT_EQ(attribute()->getYear(), t->getYear());
        EXPECT_EQ(attribute()->getMonth(), t->getMonth());
        EXPECT_EQ(attribute()->getSaveDataHeader()->getTurnCount(),
                  t->getSaveDataHeader()->getTurnCount());
        Nation::NationDatabase* nations = pipe()->getNationDatabase();
        ASSERT_EQ(nations->getCount(), twin.pipe->getNationDatabase()->getCount());
        for (int i = 0; i < nations->getCount(); ++i) {
            Nation::Nation* mine = nations->getNation(static_cast<unsigned int>(i));
            Nation::Nation* theirs =
                twin.pipe->getNationDatabase()->getNationByID(mine->getNationID());
            ASSERT_NE(theirs, nullptr) << mine->getNationID();
            EXPECT_EQ(mine->getMoney(), theirs->getMoney()) << mine->getName();
            EXPECT_EQ(mine->getPoint(), theirs->getPoint()) << mine->getName();
        }
        Castle::CastleDatabase* castles = pipe()->getCastleDatabase();
        for (int i = 0; i < castles->getCount(); ++i) {
            Castle::Castle* mine = castles->getCastle(static_cast<unsigned int>(i));
            Castle::Castle* theirs =
                twin.pipe->getCastleDatabase()->getCastleByID(mine->getCastleID());
            ASSERT_NE(theirs, nullptr);
            EXPECT_EQ(mine->getFood(), theirs->getFood()) << mine->getCastleName();
        }
    }

    // The month's event draws give no event: the twin applies the rules
    // alone.
    GameTest::ScopedEventCreator noEvents{[](int) -> Event::Event* { return nullptr; }};
    GameTest::GameDriver d;
    AppDelegate app;
    Scene::MainScene* scene = nullptr;
    Turn::NationTurnCycle* cycle = nullptr;
};

TEST_F(TwelveMonthGame, EveryMonthMatchesItsTwin) {
    ASSERT_TRUE(cycle->isPlayerTurn());
    bool sawYearLog = false;
    for (int month = 0; month < 12; ++month) {
        SCOPED_TRACE("month " + std::to_string(month + 1));
        // Nothing draws between the player's turn and the month update.
        const std::uint64_t before = Util::Utility::getRandomState();
        dismissRivals(pipe());
        ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd")) << d.lastError();
        ASSERT_TRUE(d.until([&] { return cycle->isPlayerTurn() || d.shown("~/LogDialog"); }, 400));
        std::vector<LogLine> yearLog;
        if (d.shown("~/LogDialog")) {
            sawYearLog = true;
            yearLog = shownYearLog();
            // Those who came of age and joined a rival leave it again before
            // the rivals' turns.
            dismissRivals(pipe());
            ASSERT_TRUE(d.tap("~/LogDialog/Panel/Dialog/ButtonOK")) << d.lastError();
            ASSERT_TRUE(d.until([&] { return cycle->isPlayerTurn(); }, 400));
        }
        const std::uint64_t after = Util::Utility::getRandomState();

        Twin twin(Stream::SaveData::getAutoSaveFullFilename());
        ASSERT_TRUE(twin.loaded);
        dismissRivals(twin.pipe.get());
        Util::Utility::resetRandom(before);
        twin.applyMonth();
        dismissRivals(twin.pipe.get());
        // The twin made the same draws, so the generator is where the game's is.
        EXPECT_EQ(Util::Utility::getRandomState(), after);
        Util::Utility::resetRandom(after);
        expectSameWorld(twin);
        EXPECT_EQ(yearLog, twin.yearLog);
        if (!twin.yearLog.empty()) {
            const LogLine asai{
                Util::Utility::format(Lib::LangUtil::getString("UpdateLogMessageNewComer"), "浅井",
                                      "小谷城", "浅井長政"),
                kWhite};
            const LogLine yamauchi{
                Util::Utility::format(Lib::LangUtil::getString("UpdateLogMessageNewComer2"), "織田",
                                      "犬山城", "山内一豊"),
                kGreen};
            EXPECT_NE(std::find(yearLog.begin(), yearLog.end(), asai), yearLog.end());
            EXPECT_NE(std::find(yearLog.begin(), yearLog.end(), yamauchi), yearLog.end());
        }
    }
    EXPECT_TRUE(sawYearLog);
    EXPECT_EQ(attribute()->getYear(), 1561);
    EXPECT_EQ(attribute()->getMonth(), 3);
    EXPECT_EQ(eng::Audio::instance().currentMusic(), Resource::kMusicNationRank1);
}

}  // namespace
}  // namespace Zandrel::Vantora
