// What the battle screen shows: the cells' pictures, turns and gauges, the
// header, the second theme, the result log's type and music, and the
// battles that start with nobody on one side or no owner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleDialog.h"
#include "battle/PlayerTurn.h"
#include "battle/Turn.h"
#include "battle/Unit.h"
#include "battle/UnitAttribute.h"
#include "battle/UnitInfo.h"
#include "eng/layout/NodePath.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "game/battle/BattleFixture.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "ui/dialog/EquipTypeIcon.h"
#include "ui/dialog/HumanTypeIcon.h"
#include "ui/dialog/LogDialog.h"

namespace Zandrel::Vantora::BattleTest {
namespace {

using Battle::Turn;
using Battle::Unit;

// Checks the battle screen by reading nodes out of the dialog's layout and comparing them with the
// officers, castle and results behind them. The helpers turn a cell number into a node path, and
// the tests start a battle, place officers or change their values, have the display updated and
// read it back. Two tests need no battle and call Unit's static functions directly. Music is
// checked through the shared audio log, which has to be cleared wherever an earlier entry could
// answer for a later one.
class BattleScreenTest : public BattleFixture {
protected:
    eng::Node* node(const std::string& path) const {
        return eng::findNodeByPath(dialog->getLayout(), path);
    }
    // Here cell is the number passed in and hides the fixture's method of that name. Pictures 0 to
    // 4 stand for the strength bands and 5 is the castle.
    eng::ImageView* picture(int cell, const char* colour, int k) const {
        return dynamic_cast<eng::ImageView*>(node("Panel/FieldPanel/UnitPanel/Unit" +
                                                  std::to_string(cell) + "/Panel/" + colour +
                                                  "/Image" + std::to_string(k)));
    }
    // The visible pictures of the cell, as "Blue0" or "Red5".
    std::vector<std::string> shownPictures(int cell) const {
        // Blue is gathered before Red and low numbers before high. A test that expects a list of
        // one thereby also checks that the other eleven pictures are hidden.
        std::vector<std::string> out;
        for (const char* colour : {"Blue", "Red"}) {
            for (int k = 0; k < 6; ++k) {
                if (picture(cell, colour, k)->isVisible())
                    out.push_back(colour + std::to_string(k));
            }
        }
        return out;
    }
    float gauge(int cell, const char* bar) const {
        return dynamic_cast<eng::LoadingBar*>(node("Panel/FieldPanel/UnitPanel/Unit" +
                                                   std::to_string(cell) + "/Panel/" + bar +
                                                   "/LoadingBar"))
            ->getPercent();
    }
    std::string text(const std::string& path) const {
        return dynamic_cast<eng::Text*>(node(path))->getString();
    }
    // Searches everything logged since the last clearLog(), so a true result says that the piece
    // was started at some point, not that it is the latest.
    bool musicPlayed(const std::string& path) const {
        for (const eng::AudioCall& call : eng::Audio::instance().log()) {
            if (call.kind == eng::AudioCall::Kind::PlayMusic && call.path == path) return true;
        }
        return false;
    }
};

TEST(UnitPictures, StrengthBands) {
    // The rows hold both ends of each band: 2999 soldiers are still band 1 and 3000 are band 2.
    // Above 7000 the band stays 4.
    const std::pair<int, int> rows[] = {{0, 0},    {999, 0},  {1000, 1}, {2999, 1}, {3000, 2},
                                        {4999, 2}, {5000, 3}, {6999, 3}, {7000, 4}, {10000, 4}};
    for (const auto& [soldiers, band] : rows)
        EXPECT_EQ(Unit::strengthBand(soldiers), band) << soldiers;
}

TEST(UnitPictures, EveryUnitFacesTheEnemy) {
    struct Row {
        Unit::Team team;
        int column;
        float rotation;  // negative: the layout's own, which faces the enemy
    };
    // Columns 0 to 2 are the left half and 3 to 5 the right. A computer unit on the left is turned
    // to 90 and a player's unit on the right to 270; in the other two cases the layout already
    // faces the right way and -1 leaves it alone.
    const Row rows[] = {{Unit::TEAM_COM, 0, 90.f},     {Unit::TEAM_COM, 2, 90.f},
                        {Unit::TEAM_PLAYER, 3, 270.f}, {Unit::TEAM_PLAYER, 5, 270.f},
                        {Unit::TEAM_PLAYER, 1, -1.f},  {Unit::TEAM_COM, 4, -1.f}};
    for (const Row& row : rows) {
        EXPECT_EQ(Unit::pictureRotation(0, row.team, row.column), row.rotation) << row.column;
        // The castle picture stays upright for either team in any of these columns.
        EXPECT_EQ(Unit::pictureRotation(Unit::ICON_CASTLE, row.team, row.column), 0.f);
    }
}

TEST_F(BattleScreenTest, TheLayoutTurnsBothHalvesTowardsEachOther) {
    setUpField();
    Human::Human* a = officer(600, kAttacker, kHome, 1500, 100);
    Human::Human* d = officer(601, kDefender, kTarget, 8000, 100);
    place(8, a);
    place(9, d);
    // 1500 soldiers fall in band 1 and 8000 in band 4, which gives the picture numbers.
    EXPECT_EQ(shownPictures(8), std::vector<std::string>{"Red1"});
    EXPECT_EQ(picture(8, "Red", 1)->getRotation(), 90.f);
    EXPECT_EQ(shownPictures(9), std::vector<std::string>{"Red4"});
    // For a computer unit on the right half pictureRotation() answers -1, so this 270 is the
    // layout's own angle, while the 90 in cell 8 was set.
    EXPECT_EQ(picture(9, "Red", 4)->getRotation(), 270.f);
}

TEST_F(BattleScreenTest, TheCastleCellAlwaysShowsTheCastle) {
    // The damage is done before the battle is set up, so a gauge that took the starting durability
    // as its full value would read 100 instead of 50.
    castleOf(kTarget)->setDurability(250);
    setUpField();
    EXPECT_EQ(shownPictures(10), std::vector<std::string>{"Red5"});
    EXPECT_FLOAT_EQ(gauge(10, "SoldierBar"), 50.f) << "against the maximum from the start";
    EXPECT_FLOAT_EQ(gauge(10, "FightingSpritBar"), 100.f);
    Human::Human* garrison = officer(610, kDefender, kTarget, 8000, 100);
    place(10, garrison);
    // The officer's 8000 soldiers would select picture 4 and could change the gauge, so the
    // display is updated once more before both are checked again.
    cell(10)->getUnit()->updateInfo();
    EXPECT_EQ(shownPictures(10), std::vector<std::string>{"Red5"}) << "no strength picture";
    EXPECT_FLOAT_EQ(gauge(10, "SoldierBar"), 50.f) << "the durability, not the garrison";
    EXPECT_EQ(text("Panel/FieldPanel/UnitInfoPanel/UnitInfo10/Panel/CastleName"),
              castleOf(kTarget)->getCastleName());
}

TEST_F(BattleScreenTest, GaugesStartFullAndABaseOfZeroShowsEmpty) {
    setUpField();
    Human::Human* a = officer(620, kAttacker, kHome, 800, 0);
    place(8, a);
    // The strength at placement becomes the full value of the bar, so 800 soldiers show 100.
    EXPECT_FLOAT_EQ(gauge(8, "SoldierBar"), 100.f);
    EXPECT_FLOAT_EQ(gauge(8, "FightingSpritBar"), 0.f) << "no spirit at placement";
    a->setMilitaryPower(200);
    a->setFightingSpirit(50);
    cell(8)->getUnit()->updateInfo();
    // 200 of the 800 at placement are 25 percent.
    EXPECT_FLOAT_EQ(gauge(8, "SoldierBar"), 25.f);
    // The spirit has risen to 50, but its base was taken as 0 at placement, so the bar stays empty
    // instead of dividing by it.
    EXPECT_FLOAT_EQ(gauge(8, "FightingSpritBar"), 0.f) << "a base of 0 never divides";
}

TEST_F(BattleScreenTest, ThePanelShowsTheOfficersTypeAndEquipmentIcons) {
    // One officer strongest in intellect with guns, one in power with horses.
    Human::Human* scholar = officer(630, kAttacker, kHome, 1500, 100, 4, 90, 10);
    // The last three arguments are equipment, intellect and power: the rider has 2, 10 and 90, the
    // scholar 4, 90 and 10.
    Human::Human* rider = officer(631, kAttacker, kHome, 1500, 100, 2, 10, 90);
    for (Human::Human* h : {scholar, rider}) {
        // The remaining abilities are set well below 90, so that intellect or power decides the
        // type.
        h->setDiplomacy(20);
        h->setGovernment(20);
        h->setPopularity(20);
    }
    const std::string base = "Panel/FieldPanel/UnitInfoPanel/UnitInfo";
    auto holder = [&](int cellIndex, const char* name) {
        return node(base + std::to_string(cellIndex) + "/Panel/" + name);
    };
    setUpField();
    place(8, scholar);
    Battle::UnitInfo* info = cell(8)->getInfo();
    ASSERT_NE(info->getHumanTypeIcon(), nullptr);
    ASSERT_NE(info->getEquipTypeIcon(), nullptr);
    EXPECT_EQ(info->getHumanTypeIcon()->getType(), Object::HumanTypeIcon::INTELLECT);
    EXPECT_EQ(info->getEquipTypeIcon()->getEquip(), Human::Equip{4});
    // The icon has to hang in the holder of this cell's own panel, not merely exist.
    EXPECT_EQ(info->getHumanTypeIcon()->getParent(), holder(8, "HumanTypeIcon"));
    EXPECT_EQ(info->getEquipTypeIcon()->getParent(), holder(8, "EquipTypeIcon"));

    // Another officer in the same cell replaces both icons.
    place(8, rider);
    EXPECT_EQ(info->getHumanTypeIcon()->getType(), Object::HumanTypeIcon::POWER);
    EXPECT_EQ(info->getEquipTypeIcon()->getEquip(), Human::Equip{2});
    // One child means that the old icon was removed; a new one laid over it would pass the type
    // checks above but leave two.
    EXPECT_EQ(holder(8, "HumanTypeIcon")->getChildren().size(), 1u);
    EXPECT_EQ(holder(8, "EquipTypeIcon")->getChildren().size(), 1u);

    // The castle's panel shows none, even with a garrison.
    place(10, scholar);
    EXPECT_FALSE(holder(10, "HumanTypeIcon")->isVisible());
    EXPECT_FALSE(holder(10, "EquipTypeIcon")->isVisible());

    // A battle fought unseen loads no icon.
    setUpField(true);
    place(9, rider);
    // Null is the expected answer here, and the empty holder confirms that nothing was attached to
    // the panel either.
    EXPECT_EQ(cell(9)->getInfo()->getHumanTypeIcon(), nullptr);
    EXPECT_EQ(cell(9)->getInfo()->getEquipTypeIcon(), nullptr);
    EXPECT_TRUE(holder(9, "HumanTypeIcon")->getChildren().empty());
}

TEST_F(BattleScreenTest, NoCastlePictureOfAnEarlierBattleStays) {
    // The player defends: his castle is drawn in blue.
    world.setPlayer(kDefender);
    setUpField();
    EXPECT_EQ(shownPictures(10), std::vector<std::string>{"Blue5"});
    // A battle between two computer nations on the same screen.
    world.setPlayer(-1);
    setUpField();
    // The same dialog is used for both battles. A blue castle left visible would come first in the
    // list and make it differ.
    EXPECT_EQ(shownPictures(10), std::vector<std::string>{"Red5"});
}

TEST_F(BattleScreenTest, HeaderTruncatesWhileTheThresholdUsesTheRate) {
    Human::Human* a = officer(630, kAttacker, kHome, 1000, 100);
    Human::Human* d = officer(631, kDefender, kTarget, 1000, 100);
    setUpField(false, {a}, {d});
    // 649 of 1000 soldiers are lost, a rate of 64.9: the header cuts it to 64 and does not round
    // it up to 65.
    d->setMilitaryPower(351);
    dialog->setInfoMessage();
    const std::string expected = Util::Utility::format(Lib::LangUtil::getString("BattleInfo"),
                                                       "Aoki", 1000, 0, "Kuroda", 351, 64);
    EXPECT_EQ(text("Panel/Info/Panel/Text"), expected);
    EXPECT_LT(dialog->getDefenseLossRate(), 65.f);
    d->setMilitaryPower(350);
    // 650 of 1000 lost. The comparison is exact because the second theme starts above 65, and a
    // rate a hair too high would start it too early.
    EXPECT_EQ(dialog->getDefenseLossRate(), 65.f) << "exactly 65";
}

TEST_F(BattleScreenTest, TheSecondThemeStartsAboveSixtyFiveOncePerBattle) {
    world.setPlayer(kAttacker);
    Human::Human* a = officer(640, kAttacker, kHome, 1000, 100);
    Human::Human* d = officer(641, kDefender, kTarget, 1000, 100);
    setUpField(false, {a}, {d});
    auto* player = dynamic_cast<Battle::PlayerTurn*>(dialog->getAttackerTurn());
    ASSERT_NE(player, nullptr);
    // phaseInit() is called directly, so the theme is tested at chosen loss rates without playing
    // the days between. 350 left of 1000 is a rate of 65, which is not yet above the limit.
    d->setMilitaryPower(350);
    player->phaseInit();
    EXPECT_FALSE(musicPlayed(Resource::kMusicBattle2)) << "not at exactly 65";
    // One soldier fewer gives 65.1, which crosses it.
    d->setMilitaryPower(349);
    player->phaseInit();
    EXPECT_TRUE(musicPlayed(Resource::kMusicBattle2));
    // Without this the entry from the call before would still be found, and the last check could
    // not tell a repeat from the first start.
    eng::Audio::instance().clearLog();
    player->phaseInit();
    EXPECT_FALSE(musicPlayed(Resource::kMusicBattle2)) << "once per battle";
}

TEST_F(BattleScreenTest, LogTypeAndMusicFollowTheAttackersResult) {
    struct Row {
        int player;
        Turn::Result attacker;
        int type;  // -1: no title set
        const char* music;
    };
    // The attacker's result is turned into the player's: if he attacks, a won attack is his win,
    // and if he defends, the same result is his loss.
    const Row rows[] = {
        {kAttacker, Turn::RESULT_WON, LogDialog::LOG_WIN, "win"},
        {kAttacker, Turn::RESULT_LOST, LogDialog::LOG_LOSE, "lose"},
        {kDefender, Turn::RESULT_WON, LogDialog::LOG_LOSE, "lose"},
        {kDefender, Turn::RESULT_LOST, LogDialog::LOG_WIN, "win"},
    };
    for (const Row& row : rows) {
        world.setPlayer(row.player);
        setUpField();
        // The result is set by hand on the attacker's turn alone; together with the player's
        // nation it is enough to choose type and music.
        dialog->getAttackerTurn()->setResult(row.attacker);
        // Cleared in every row and after the setup, since two rows expect each piece and an
        // earlier row's entry would otherwise satisfy a later one.
        eng::Audio::instance().clearLog();
        eng::RefPtr<LogDialog> log(dialog->createLogDialog());
        ASSERT_TRUE(log);
        EXPECT_EQ(log->getLogDialogType(), row.type);
        const std::string music =
            std::string(row.music) == "win" ? Resource::kMusicWin : Resource::kMusicLose;
        EXPECT_TRUE(musicPlayed(music)) << row.player << " " << row.attacker;
    }
}

TEST_F(BattleScreenTest, ASecondBattleShowsItsOwnCastle) {
    setUpField();
    const std::string first = text("Panel/Info/Panel/Title");
    // The second battle starts on the same dialog without a clear() in between. The sides are
    // handed over first and initBattle() follows, here for another castle.
    dialog->setAttacker(kAttacker, {});
    dialog->setDefender(kDefender, {});
    dialog->initBattle(kRefuge, false, nullptr);
    const std::string second = text("Panel/Info/Panel/Title");
    EXPECT_NE(first.find(castleOf(kTarget)->getCastleName()), std::string::npos);
    EXPECT_NE(second.find(castleOf(kRefuge)->getCastleName()), std::string::npos);
    // The first castle's name must be gone from the title, not just joined by the new one.
    EXPECT_EQ(second.find(castleOf(kTarget)->getCastleName()), std::string::npos);
}

TEST_F(BattleScreenTest, NoDefendersMeansALossOfOneHundredFromTheStart) {
    Human::Human* a = officer(650, kAttacker, kHome, 1000, 100);
    setUpField(false, {a}, {});
    // A side that starts with no soldiers has no base to reckon a loss from, so the rate is 100 by
    // rule. The header then shows 0 soldiers beside a loss of 100.
    EXPECT_EQ(dialog->getDefenseLossRate(), 100.f);
    const std::string expected = Util::Utility::format(Lib::LangUtil::getString("BattleInfo"),
                                                       "Aoki", 1000, 0, "Kuroda", 0, 100);
    EXPECT_EQ(text("Panel/Info/Panel/Text"), expected);
}

TEST_F(BattleScreenTest, AnInvasionWithNoAttackersEndsOnDayThreeWithTheirDefeat) {
    Human::Human* d = officer(660, kDefender, kTarget, 1000, 100);
    setUpField(false, {}, {d});
    int day = 0;
    // The day is read after every frame, so it holds the day on which the battle ended. The limit
    // of 20 frames makes a battle that never ends fail the checks below instead of hanging.
    for (int i = 0; i < 20 && !dialog->getAttackerTurn()->getEndBattle(); ++i) {
        frames(1);
        day = dialog->getDay();
    }
    EXPECT_EQ(day, 3);
    EXPECT_EQ(dialog->getAttackerTurn()->getResult(), Turn::RESULT_LOST);
    EXPECT_EQ(dialog->getDefenderTurn()->getResult(), Turn::RESULT_WON);
    // There is no attacking officer to take a name from, so it has to come from the nation. A
    // position of 0 means that the text begins with it.
    EXPECT_EQ(text("Panel/Info/Panel/Text").find("Aoki"), 0u) << "the attacking nation by its ID";
}

TEST_F(BattleScreenTest, PlayerNationZeroOrNoneMakesEverySideAComputerSide) {
    struct Row {
        int player;
        int owner;
    };
    // The first row matters most: player and castle both carry nation 0, and this match must not
    // make an ownerless castle the player's. The others cover no player at all and a player who is
    // on neither side.
    for (const Row& row : {Row{0, 0}, Row{-1, kDefender}, Row{kOther, kDefender}}) {
        world.setPlayer(row.player);
        castleOf(kTarget)->setNationID(row.owner);
        // The ID depends on the row, 675 for player 0 and 674 for -1, so the rows do not share an
        // officer.
        Human::Human* ronin = officer(670 + row.player + 5, row.owner, kTarget, 300, 100);
        dialog->setAttacker(kAttacker, {});
        dialog->setDefender(row.owner, {ronin});
        dialog->initBattle(kTarget, false, nullptr);
        EXPECT_EQ(dynamic_cast<Battle::PlayerTurn*>(dialog->getDefenderTurn()), nullptr)
            << row.player;
        EXPECT_EQ(dynamic_cast<Battle::PlayerTurn*>(dialog->getAttackerTurn()), nullptr)
            << row.player;
        EXPECT_EQ(cell(10)->getUnit()->getTeam(), Unit::TEAM_COM);
        // The officer is taken out of his nation and out of play before the next row, which uses
        // the same castle with another owner or player.
        ronin->setMasterID(0);
        ronin->dead();
    }
}

}  // namespace
}  // namespace Zandrel::Vantora::BattleTest
