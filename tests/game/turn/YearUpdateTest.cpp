// The change to January: the year moves on, the stipends are paid, the
// year's new persons come with their log lines, and January's first nation
// follows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/core/Diagnostics.h"
#include "game/turn/TurnWorld.h"
#include "lib/LangUtil.h"
#include "turn/UpdateYearTurn.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora {
namespace {

using RulesTest::kYear;
using TurnTest::CycleWorld;
using EventLog = Turn::UpdateYearTurn::EventLog;

constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kGreen{0, 255, 0, 255};

// December of the player's nation 1 (castle 10) among three; a youth of
// nation 1's castle whose father heads nation 2, and a youth at nation 2's
// castle whose father heads nothing, both sixteen in the new year.
class DecemberWorld : public CycleWorld {
public:
    bool startDecember() {
        if (!start(3, 1)) return false;
        attribute->setMonth(12);
        Human::Human* joins = addHuman(100, 0, 10, 15);
        joins->setParentID(2);
        joins->setFamilyName("Asai");
        joins->setFirstName("Nagamasa");
        Human::Human* stays = addHuman(101, 0, 20, 15);
        stays->setFamilyName("Yamauchi");
        stays->setFirstName("Kazutoyo");
        Human::Human* retainer = addHuman(5, 1, 10);
        retainer->setOfficialPay(10);
        nations()->getNationByID(1)->setMoney(100);
        setOrder({1, 2, 3});
        return true;
    }
    std::string line(const char* key, int nationID, int castleID, int humanID) {
        return Util::Utility::format(Lib::LangUtil::getString(key),
                                     nations()->getNationByID(nationID)->getName(),
                                     castles()->getCastleByID(castleID)->getCastleName(),
                                     humans()->getHumanByID(humanID)->getName());
    }
};

TEST(YearUpdate, TheYearMovesOnAndTheNewPersonsAreLogged) {
    DecemberWorld world;
    ASSERT_TRUE(world.startDecember());
    world.cycle->next();
    world.cycle->endPlayerTurn();
    eng::DiagnosticCapture diagnostics;
    world.driver.frames(2);  // nations 2 and 3, then the month update
    // This screen has no year log: January goes on at once.
    EXPECT_EQ(diagnostics.count("year update: the year log cannot be shown"), 1)
        << diagnostics.text();

    EXPECT_EQ(world.attribute->getYear(), kYear + 1);
    EXPECT_EQ(world.attribute->getMonth(), 1);
    for (int i = 0; i < world.humans()->getCount(); ++i)
        EXPECT_EQ(world.humans()->getHuman(i)->getNowYear(), kYear + 1);
    EXPECT_EQ(world.nations()->getNationByID(1)->getMoney(), 100 + 7 - 10);
    EXPECT_EQ(world.humans()->getHumanByID(100)->getMasterID(), 1);
    EXPECT_EQ(world.humans()->getHumanByID(101)->getMasterID(), 0);

    const std::vector<EventLog>& logs = world.cycle->getYearTurn()->getLogs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].text, world.line("UpdateLogMessageNewComer", 1, 10, 100));
    EXPECT_EQ(logs[0].colour, kGreen);
    EXPECT_EQ(logs[1].text, world.line("UpdateLogMessageNewComer2", 2, 20, 101));
    EXPECT_EQ(logs[1].colour, kWhite);
    EXPECT_NE(world.current(), "Y");
    EXPECT_NE(world.current(), "M");
}

TEST(YearUpdate, InventedPersonsOnlyWithTheOption) {
    for (int option : {0, 1}) {
        SCOPED_TRACE(option);
        DecemberWorld world;
        ASSERT_TRUE(world.startDecember());
        world.attribute->getSaveDataHeader()->setHumanVirtualCreate(
            static_cast<unsigned char>(option));
        const int before = world.humans()->getCount();
        world.cycle->next();
        world.cycle->endPlayerTurn();
        eng::DiagnosticCapture noYearLog;
        world.driver.frames(2);
        EXPECT_EQ(noYearLog.count("year update: the year log cannot be shown"), 1)
            << noYearLog.text();
        ASSERT_EQ(world.attribute->getMonth(), 1);
        EXPECT_EQ(world.humans()->getCount(), before + 5 * option);
        for (int i = before; i < world.humans()->getCount(); ++i) {
            Human::Human* made = world.humans()->getHuman(i);
            EXPECT_EQ(made->getHumanID(), 101 + (i - before) + 1);
            EXPECT_EQ(made->getState(), Human::HumanStatus::Inactive);
            EXPECT_EQ(made->getBorn(), kYear + 1 + 16);
        }
    }
}

}  // namespace
}  // namespace Zandrel::Vantora
