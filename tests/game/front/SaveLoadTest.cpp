/*
 * Drives the game through its own screens to check saving and loading: tap a path, run some frames
 * or seconds, then compare what is shown, which scene is current and what bytes lie on disk. Paths
 * are built from a Screen value, so the same checks serve the in-game save and load screens and
 * the menu's load scene. The in-game tests start from the settings box, which stays open beneath
 * the save and load screens; the menu tests plant their files first and then launch the app from
 * the title. A load counts as done when the current main scene is a new object, and as refused
 * when the earlier scene or layer is still current. The damaged-save test runs a table of cases
 * over three ways of loading, and the last test takes a newly prepared game through title and menu
 * back to an identical save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlayMonths.h"
#include "app/AppDelegate.h"
#include "app/DeveloperStart.h"
#include "eng/core/Diagnostics.h"
#include "eng/ui/ListView.h"
#include "game/main/MainSceneFixture.h"
#include "game/support/GameDriver.h"
#include "game/support/MainSceneApp.h"
#include "game/support/SmallWorld.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "stream/SaveDataLoader.h"
#include "stream/SaveDataWriter.h"
#include "support/TempDir.h"
#include "turn/NationTurnCycle.h"
#include "ui/dialog/ConfigDialog.h"
#include "ui/dialog/LoadDialog.h"
#include "ui/dialog/SaveDialog.h"
#include "ui/plate/SaveDataPlate.h"
#include "ui/scene/LoadScene.h"
#include "ui/scene/MainScene.h"
#include "ui/scene/MenuScene.h"
#include "ui/scene/TitleScene.h"
#include "world/CastleDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace {

using namespace Zandrel::Vantora;
using Zandrel::GameTest::GameDriver;
using Zandrel::GameTest::MainSceneApp;
using Zandrel::GameTest::SmallWorld;
using Zandrel::TestSupport::TempDir;
using Bytes = std::vector<unsigned char>;

// Prefix for the buttons of the settings box; a button's name is appended to it. In these paths
// "#n" picks a list item by its index, counted from zero.
const std::string kConfig = "ConfigDialog/#0/Panel/Dialog/";
const std::string kScenarioName = "小さな世界";

std::string lang(const char* key) {
    return Zandrel::Lib::LangUtil::getString(key);
}

// Asks the game for the path, so the tests look at the very file that the screens read and write.
std::string slotFile(int slot) {
    return Stream::SaveData::getSaveFullFileName(slot);
}

std::string autoFile() {
    return Stream::SaveData::getAutoSaveFullFilename();
}

Bytes bytesOf(const std::string& path) {
    return TempDir::read(path);
}

// Replaces the whole file. The directory is created first because a test may plant a file before
// the game has saved anything, and binary mode keeps the bytes from being translated on the way
// out.
void writeBytes(const std::string& path, const Bytes& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The drawing order of a child of the layer; -1 when it is not there.
int drawIndex(eng::Node* layer, const std::string& name) {
    const auto& children = layer->getChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The first child of that name wins. A higher index is drawn later and so lies on top,
        // which is how callers tell which dialog is above.
        if (children[i]->getName() == name) return static_cast<int>(i);
    }
    return -1;
}

// Where the rows of a save or load screen lie: the menu's load scene holds
// them in its own layout, the in-game screens in their layout child.
struct Screen {
    // The root ends in a slash, since the methods append to it directly.
    std::string root;  // "~/" or "LoadDialog/#0/"
    // Slots count from 1 and list items from 0: slot 3 of the save screen becomes
    // "SaveDialog/#0/SaveDataList/#2/Panel".
    std::string row(int slot) const {
        return root + "SaveDataList/#" + std::to_string(slot - 1) + "/Panel";
    }
    std::string autoSaveButton() const { return root + "ButtonPanel/ButtonOK"; }
    std::string back() const { return root + "ButtonPanel/ButtonBack"; }
    std::string loadingPanel() const { return root + "NowLoadingDialog"; }
};

// These three are also told apart by address, so code that picks one has to hold a pointer or a
// reference to it and not a copy.
const Screen kSaveScreen{"SaveDialog/#0/"};
const Screen kLoadScreen{"LoadDialog/#0/"};
const Screen kLoadScene{"~/"};

// The row's look: true for the filled one, checked to be the only one.
bool filledLook(GameDriver& d, const Screen& screen, int slot) {
    // A row has two looks, "Default" when filled and "None" when empty. If both or neither are
    // shown the check below fails, but the value is still returned and the caller goes on.
    const bool filled = d.shown(screen.row(slot) + "/Default");
    EXPECT_NE(filled, d.shown(screen.row(slot) + "/None")) << slot;
    return filled;
}

// Hands back the driver's result unchecked, so that the caller can assert on it and print the
// driver's last error at its own line.
bool tapBox(GameDriver& d, const std::string& box, const char* button) {
    return d.tap(box + "/#0/Panel/Dialog/" + button);
}

// The game tests' small world on the main scene, with a scenario name in
// its header so that the slot rows show one.
class SaveLoad : public Zandrel::GameTest::MainSceneTest {
protected:
    void prepare(SmallWorld& w) override {
        w.attribute->getSaveDataHeader()->setScenarioName(kScenarioName);
    }

    // An ASSERT inside a helper leaves only the helper, not the test that called it. After a
    // failure here the test runs on until one of its own fatal checks stops it.
    void openSettings() {
        ASSERT_TRUE(d.tap("~/ControlPanel/Config")) << d.lastError();
        d.frames(1);
        ASSERT_TRUE(d.exists("ConfigDialog"));
    }
    void openSaveScreen() {
        // Opens the settings itself, so they must be closed when this is called. A test with the
        // settings already open taps the button in them directly.
        openSettings();
        ASSERT_TRUE(d.tap(kConfig + "ButtonSave")) << d.lastError();
        d.frames(1);
        ASSERT_TRUE(d.exists("SaveDialog"));
    }
    void openLoadScreen() {
        openSettings();
        ASSERT_TRUE(d.tap(kConfig + "ButtonLoad")) << d.lastError();
        d.frames(1);
        ASSERT_TRUE(d.exists("LoadDialog"));
    }
    // Through the save screen: the row, then Yes.
    void saveToSlot(int slot) {
        // A successful save closes the save screen but leaves the settings open. Call
        // closeSettings before openSaveScreen, openLoadScreen or another saveToSlot on the same
        // scene.
        openSaveScreen();
        ASSERT_TRUE(d.tap(kSaveScreen.row(slot))) << d.lastError();
        ASSERT_TRUE(tapBox(d, "SaveConfirm", "ButtonYes")) << d.lastError();
        d.frames(1);
    }
    void closeSettings() {
        ASSERT_TRUE(d.tap(kConfig + "ButtonOK")) << d.lastError();
        d.frames(1);
    }
    // From the open load screen: the row, Yes, the pause and the fade.
    Scene::MainScene* loadSlot(int slot) {
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
        // The result is whatever main scene is current afterwards: after a refused load that is
        // still the old one, so callers compare it with scene and not just with null.
        EXPECT_TRUE(d.tap(kLoadScreen.row(slot))) << d.lastError();
        EXPECT_TRUE(tapBox(d, "LoadConfirm", "ButtonYes")) << d.lastError();
        d.seconds(0.3 + 1.0);
        return Scene::MainScene::getCurrent();
    }
};

TEST_F(SaveLoad, WithoutFilesBothScreensListTenEmptySlotsAndTheAutomaticSaveIsDisabled) {
    struct Case {
        const char* button;
        const char* dialog;
        const Screen* screen;
    };
    const Case cases[] = {{"ButtonSave", "SaveDialog", &kSaveScreen},
                          {"ButtonLoad", "LoadDialog", &kLoadScreen}};
    // Opened once for both cases: each pass closes its own screen and finds the settings still
    // there for the next.
    openSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        ASSERT_TRUE(d.tap(kConfig + c.button)) << d.lastError();
        d.frames(1);
        // Above the settings, which stay open beneath.
        ASSERT_TRUE(d.exists(c.dialog));
        // Both dialogs are children of the scene's layer, so the larger index is the one drawn
        // above. The next check rules out -1 for the settings, which would satisfy this one as
        // well.
        EXPECT_GT(drawIndex(scene, c.dialog), drawIndex(scene, "ConfigDialog"));
        EXPECT_GE(drawIndex(scene, "ConfigDialog"), 0);
        EXPECT_EQ(d.itemCount(c.screen->root + "SaveDataList"), SaveDataPlate::kSlotCount);
        for (int slot = 1; slot <= SaveDataPlate::kSlotCount; ++slot)
            EXPECT_FALSE(filledLook(d, *c.screen, slot)) << slot;
        // The logo panel holds several captions; the one for this screen must be visible and the
        // menu's own must be hidden.
        EXPECT_TRUE(d.shown(c.screen->root + "Menu/MenuLogoPanel/" +
                            (c.screen == &kSaveScreen ? "Save" : "Load")));
        EXPECT_FALSE(d.shown(c.screen->root + "Menu/MenuLogoPanel/Menu"));
        // The back button closes the screen without a sound.
        const int decide = d.effectCount(Resource::kSoundDecide);
        const int cancel = d.effectCount(Resource::kSoundCancel);
        ASSERT_TRUE(d.tap(c.screen->back())) << d.lastError();
        d.frames(1);
        EXPECT_FALSE(d.exists(c.dialog));
        EXPECT_EQ(d.effectCount(Resource::kSoundDecide), decide);
        EXPECT_EQ(d.effectCount(Resource::kSoundCancel), cancel);
        EXPECT_TRUE(d.exists("ConfigDialog"));
    }
    // Only the load screen is looked at here, with no automatic save on disk; the loop above has
    // closed it, so it is opened again.
    ASSERT_TRUE(d.tap(kConfig + "ButtonLoad")) << d.lastError();
    d.frames(1);
    EXPECT_FALSE(d.enabled(kLoadScreen.autoSaveButton()));
}

TEST_F(SaveLoad, ASavedSlotShowsItsSummaryOnBothScreens) {
    openSaveScreen();
    // Tapping a row only asks. The text must name slot 3 in the counting of the player, though the
    // row is item 2 of the list.
    ASSERT_TRUE(d.tap(kSaveScreen.row(3))) << d.lastError();
    EXPECT_EQ(d.text("SaveConfirm/#0/Panel/Dialog/Text"),
              Zandrel::Util::Utility::format(lang("SaveConfirm"), 3));
    // No writes nothing and keeps the screen.
    ASSERT_TRUE(tapBox(d, "SaveConfirm", "ButtonNo")) << d.lastError();
    d.frames(1);
    EXPECT_FALSE(std::filesystem::exists(slotFile(3)));
    ASSERT_TRUE(d.exists("SaveDialog"));

    // The same row is asked a second time, which also shows that answering No left the screen
    // usable.
    ASSERT_TRUE(d.tap(kSaveScreen.row(3))) << d.lastError();
    ASSERT_TRUE(tapBox(d, "SaveConfirm", "ButtonYes")) << d.lastError();
    d.frames(1);
    EXPECT_TRUE(std::filesystem::exists(slotFile(3)));
    EXPECT_FALSE(d.exists("SaveDialog"));
    EXPECT_TRUE(d.exists("ConfigDialog"));

    // The expected texts come from the running world. Nothing changes it between the save and the
    // listing, so the saved summary has to agree with it.
    Nation::Nation* player = world.nations()->getNationByID(SmallWorld::kPlayer);
    const int castles = world.castles()->getCountByNationID(SmallWorld::kPlayer);
    struct Field {
        const char* path;
        std::string expected;
    };
    // Each path is relative to the "Default" part of the row, the look of a filled slot.
    const Field fields[] = {
        {"Slot", Zandrel::Util::Utility::format(lang("SaveDataSlotName"), 3)},
        {"ScenarioName", kScenarioName},
        {"Date",
         Zandrel::Util::Utility::format(lang("AgePlate"), SmallWorld::kYear, SmallWorld::kMonth)},
        {"PlayerNation", player->getName()},
        {"CastleCountPanel/Value", std::to_string(castles)},
        {"MoneyPanel/Value", std::to_string(player->getMoney())},
        {"FamePanel/Value", std::to_string(player->getFame())},
    };
    // With a count of zero, a summary that had not been filled in could pass for a right one.
    ASSERT_GT(castles, 0);
    // A damaged file in another slot lists as an empty one.
    writeBytes(slotFile(5), Bytes(64, 0xEE));
    // Starts before either screen is opened, so the reports of both passes through the loop land
    // in the same count.
    eng::DiagnosticCapture damaged;
    for (const char* button : {"ButtonSave", "ButtonLoad"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(d.tap(kConfig + button)) << d.lastError();
        d.frames(1);
        // A reference, so that the address comparison further down still works; a copy would match
        // neither constant, and both pictures would get the load screen's name.
        const Screen& screen = std::string(button) == "ButtonSave" ? kSaveScreen : kLoadScreen;
        // Slot 3 is the only filled row. Slot 5 has a file too, but its 64 bytes do not make a
        // readable header.
        for (int slot = 1; slot <= SaveDataPlate::kSlotCount; ++slot)
            EXPECT_EQ(filledLook(d, screen, slot), slot == 3) << slot;
        for (const Field& f : fields)
            EXPECT_EQ(d.text(screen.row(3) + "/Default/" + f.path), f.expected) << f.path;
        EXPECT_TRUE(Zandrel::GameTest::writeShotIfAsked(
            d, &screen == &kSaveScreen ? "front_save_screen" : "front_load_screen"));
        ASSERT_TRUE(d.tap(screen.back())) << d.lastError();
        d.frames(1);
    }
    // Each screen reports the damaged slot once.
    EXPECT_EQ(damaged.count("savedata5.vtx: the file ends inside the header"), 2) << damaged.text();
}

TEST_F(SaveLoad, AnEmptyRowAnswersThatThereIsNoRecordAndOKClosesTheBox) {
    openLoadScreen();
    ASSERT_TRUE(d.tap(kLoadScreen.row(1))) << d.lastError();
    ASSERT_TRUE(d.exists("MessageNotFoundSaveData"));
    EXPECT_EQ(d.text("MessageNotFoundSaveData/#0/Panel/Dialog/Text"),
              lang("MessageNotFoundSaveData"));
    ASSERT_TRUE(tapBox(d, "MessageNotFoundSaveData", "ButtonOK")) << d.lastError();
    d.frames(1);
    EXPECT_FALSE(d.exists("MessageNotFoundSaveData"));
    EXPECT_TRUE(d.exists("LoadDialog"));
    // The box closes back onto the load screen, and the running game is still the current one.
    EXPECT_EQ(Scene::MainScene::getCurrent(), scene);
}

TEST_F(SaveLoad, AFilledRowAsksNoKeepsTheGameYesLoadsAfterTheLoadingPanel) {
    saveToSlot(3);
    ASSERT_TRUE(d.tap(kConfig + "ButtonLoad")) << d.lastError();
    d.frames(1);
    ASSERT_TRUE(d.tap(kLoadScreen.row(3))) << d.lastError();
    EXPECT_EQ(d.text("LoadConfirm/#0/Panel/Dialog/Text"),
              Zandrel::Util::Utility::format(lang("LoadConfirm"), 3));
    ASSERT_TRUE(tapBox(d, "LoadConfirm", "ButtonNo")) << d.lastError();
    // Longer than the pause before a load, so a load wrongly started by No would have replaced the
    // current scene by now.
    d.seconds(1.0);
    EXPECT_EQ(Scene::MainScene::getCurrent(), scene);
    EXPECT_FALSE(d.shown(kLoadScreen.loadingPanel()));

    // The world changes after the save; the load brings the saved one back.
    Nation::Nation* player = world.nations()->getNationByID(SmallWorld::kPlayer);
    const int savedMoney = player->getMoney();
    // Sets the running world apart from the file. With 1000 saved, the running game now has 1777,
    // and a loaded scene showing 1000 can only have taken it from the save.
    player->setMoney(savedMoney + 777);

    ASSERT_TRUE(d.tap(kLoadScreen.row(3))) << d.lastError();
    ASSERT_TRUE(tapBox(d, "LoadConfirm", "ButtonYes")) << d.lastError();
    EXPECT_TRUE(d.shown(kLoadScreen.loadingPanel()));
    // A few frames lie well within the pause: the panel is up but the old scene must still be
    // current.
    d.frames(7);
    EXPECT_EQ(Scene::MainScene::getCurrent(), scene);
    d.seconds(1.5);
    Scene::MainScene* loaded = Scene::MainScene::getCurrent();
    ASSERT_NE(loaded, nullptr);
    // A non-null scene is not enough, since the old one would pass that check too.
    ASSERT_NE(loaded, scene);
    EXPECT_TRUE(loaded->isLoadedGame());
    // The loaded game has a world object of its own; it is not the running world refilled.
    EXPECT_NE(loaded->getPipe(), world.pipe.get());
    EXPECT_EQ(loaded->getPlayerAttribute()->getSelectNation(), SmallWorld::kPlayer);
    EXPECT_EQ(loaded->getPlayerAttribute()->getYear(), SmallWorld::kYear);
    EXPECT_EQ(loaded->getPlayerAttribute()->getMonth(), SmallWorld::kMonth);
    EXPECT_EQ(loaded->getPlayerAttribute()->getDifficulty(), world.attribute->getDifficulty());
    // The castle selection is reset and starts at 0 in a loaded game.
    EXPECT_EQ(loaded->getPlayerAttribute()->getSelectCastle(), 0);
    EXPECT_EQ(
        loaded->getPipe()->getNationDatabase()->getNationByID(SmallWorld::kPlayer)->getMoney(),
        savedMoney);
    // The running game was read into nothing: its world is as it was.
    EXPECT_EQ(player->getMoney(), savedMoney + 777);
}

TEST_F(SaveLoad, ASavedSlotLoadedAndSavedAgainHoldsTheSameBytes) {
    saveToSlot(3);
    // Saving left the settings open, and openLoadScreen wants to open them itself.
    closeSettings();
    openLoadScreen();
    Scene::MainScene* loaded = loadSlot(3);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded, scene);
    // From here on the loaded scene is the current one, so the fixture's pointer has to follow it.
    scene = loaded;
    // Nothing is played between the load and this save, so a differing byte means that something
    // was lost or altered in reading or in writing.
    saveToSlot(4);
    const Bytes first = bytesOf(slotFile(3));
    // Two empty results would compare equal, so that is ruled out first.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(bytesOf(slotFile(4)), first);
}

TEST_F(SaveLoad, TheAutomaticSaveCarriesTheSummaryAndLoadsAtOnce) {
    saveToSlot(3);
    closeSettings();
    // The file is expected right after the tap, without running a frame: the automatic save is
    // written as part of ending the turn.
    ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd")) << d.lastError();
    ASSERT_TRUE(std::filesystem::exists(autoFile()));

    Stream::SaveData slot;
    Stream::SaveData automatic;
    Stream::SaveDataLoader loader;
    // The slot saved just before the turn ended supplies the expected summary. Both headers go
    // through the same loader, so a difference lies in what was written.
    ASSERT_TRUE(loader.loadHeaderOnly(slotFile(3), &slot));
    ASSERT_TRUE(loader.loadHeaderOnly(autoFile(), &automatic));
    EXPECT_EQ(automatic.getCacheNationHeadName(), slot.getCacheNationHeadName());
    EXPECT_EQ(automatic.getCacheCastleCount(), slot.getCacheCastleCount());
    EXPECT_EQ(automatic.getCacheMoney(), slot.getCacheMoney());
    EXPECT_EQ(automatic.getCacheFame(), slot.getCacheFame());
    EXPECT_EQ(automatic.getScenarioName(), kScenarioName);

    std::string error;
    // The computers' turns have to pass before the control panel can be used again. The frame
    // limit turns a turn cycle that hangs into a failure with a message.
    ASSERT_TRUE(Shot::runToPlayerTurn(d, Shot::kMonthFrameLimit, error)) << error;
    openLoadScreen();
    ASSERT_TRUE(d.enabled(kLoadScreen.autoSaveButton()));
    ASSERT_TRUE(d.tap(kLoadScreen.autoSaveButton())) << d.lastError();
    EXPECT_EQ(d.text("AutoSaveConfirm/#0/Panel/Dialog/Text"), lang("AutoSaveConfirm"));
    ASSERT_TRUE(tapBox(d, "AutoSaveConfirm", "ButtonYes")) << d.lastError();
    // No loading panel and no pause: the fade starts at once.
    EXPECT_FALSE(d.shown(kLoadScreen.loadingPanel()));
    d.frames(1);
    // During the change of scenes no layer is current, so null after a single frame shows that the
    // load did not wait for the pause a slot has.
    EXPECT_EQ(Scene::SceneBase::getCurrentLayer(), nullptr);
    d.seconds(1.0);
    Scene::MainScene* loaded = Scene::MainScene::getCurrent();
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, scene);
    EXPECT_TRUE(loaded->isLoadedGame());
}

TEST_F(SaveLoad, AnAutomaticSaveGoneBeforeTheAnswerLoadsNothing) {
    // Writes the running game straight to the given path, without passing through the save screen.
    ASSERT_TRUE(SaveDialog::save(autoFile()));
    openLoadScreen();
    ASSERT_TRUE(d.enabled(kLoadScreen.autoSaveButton()));
    ASSERT_TRUE(d.tap(kLoadScreen.autoSaveButton())) << d.lastError();
    // Removed while the question is open. The button was enabled when the screen opened, so the
    // answer has to cope with a file that has gone since.
    std::filesystem::remove(autoFile());
    ASSERT_TRUE(tapBox(d, "AutoSaveConfirm", "ButtonYes")) << d.lastError();
    d.seconds(1.5);
    EXPECT_EQ(Scene::MainScene::getCurrent(), scene);
    EXPECT_TRUE(d.exists("LoadDialog"));
    // The Yes is dropped silently: the load screen stays, and the box used for a failed load does
    // not appear.
    EXPECT_FALSE(d.exists("MessageLoadFailed"));
}

TEST_F(SaveLoad, ASaveWithoutAPlayerNationIsRefused) {
    // The all-computer run marks the player's nation -1.
    world.attribute->getSaveDataHeader()->setSelectNation(-1);
    // Written directly, because the point is a file that is well formed but names no player.
    Stream::SaveDataWriter writer;
    ASSERT_TRUE(writer.write(slotFile(2), world.attribute->getSaveDataHeader(), world.pipe.get()));
    // Only the file is to carry -1; the running game gets its player back before its screens are
    // used.
    world.attribute->setSelectNation(SmallWorld::kPlayer);

    openLoadScreen();
    // The header can be read, so the slot is listed as filled. The refusal comes only when the
    // load itself is tried.
    ASSERT_TRUE(filledLook(d, kLoadScreen, 2));
    eng::DiagnosticCapture diagnostics;
    // The returned scene is not needed here: the checks below ask for the current one again and
    // expect the old scene.
    loadSlot(2);
    EXPECT_TRUE(diagnostics.contains("player nation -1")) << diagnostics.text();
    EXPECT_EQ(Scene::MainScene::getCurrent(), scene);
    EXPECT_TRUE(d.exists("MessageLoadFailed"));
    EXPECT_EQ(d.text("MessageLoadFailed/#0/Panel/Dialog/Text"), lang("MessageLoadFailed"));
    EXPECT_FALSE(d.shown(kLoadScreen.loadingPanel()));
}

#ifdef __linux__
// A file whose bytes cannot reach the disk, as a full device refuses them.
bool linkToFullDevice(const std::string& path) {
    // The error code keeps a failed link from throwing. False means that the link could not be
    // made or the system has no such device, and the caller then skips its test. The path must not
    // exist yet, or creating the link fails.
    std::error_code linked;
    std::filesystem::create_symlink("/dev/full", path, linked);
    return !linked && std::filesystem::exists("/dev/full");
}

TEST_F(SaveLoad, AFailedSlotSaveIsToldAndKeepsTheEarlierRecord) {
    saveToSlot(3);
    const Bytes first = bytesOf(slotFile(3));
    ASSERT_FALSE(first.empty());
    // A save goes first to the slot's name with ".tmp" added. Pointing that name at the full
    // device makes the write fail before the earlier record is touched.
    if (!linkToFullDevice(slotFile(3) + ".tmp")) GTEST_SKIP() << "no /dev/full";
    // Makes the refused save differ from the kept one, so the equal bytes below cannot come from a
    // save that went through after all.
    world.nations()->getNationByID(SmallWorld::kPlayer)->setMoney(1);

    eng::DiagnosticCapture diagnostics;
    ASSERT_TRUE(d.tap(kConfig + "ButtonSave")) << d.lastError();
    d.frames(1);
    ASSERT_TRUE(d.tap(kSaveScreen.row(3))) << d.lastError();
    ASSERT_TRUE(tapBox(d, "SaveConfirm", "ButtonYes")) << d.lastError();
    d.frames(1);
    ASSERT_TRUE(d.exists("MessageSaveFailed"));
    EXPECT_EQ(d.text("MessageSaveFailed/#0/Panel/Dialog/Text"), lang("MessageSaveFailed"));
    // Unlike a successful save, a failed one leaves the save screen open.
    EXPECT_TRUE(d.exists("SaveDialog"));
    EXPECT_EQ(bytesOf(slotFile(3)), first);
    ASSERT_TRUE(tapBox(d, "MessageSaveFailed", "ButtonOK")) << d.lastError();
    d.frames(1);
    EXPECT_FALSE(d.exists("MessageSaveFailed"));
    ASSERT_TRUE(d.tap(kSaveScreen.back())) << d.lastError();
    d.frames(1);

    // The kept record still loads.
    ASSERT_TRUE(d.tap(kConfig + "ButtonLoad")) << d.lastError();
    d.frames(1);
    Scene::MainScene* loaded = loadSlot(3);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, scene);
    // The money of 1 was set after the good save; finding it here would mean that the failed save
    // had reached the record.
    EXPECT_NE(
        loaded->getPipe()->getNationDatabase()->getNationByID(SmallWorld::kPlayer)->getMoney(), 1);
}

TEST_F(SaveLoad, AFailedAutomaticSaveEndsTheTurnAndKeepsTheEarlierOne) {
    ASSERT_TRUE(SaveDialog::save(autoFile()));
    const Bytes first = bytesOf(autoFile());
    // The automatic save also goes through a temporary name beside its file, so the same trick
    // makes it fail.
    if (!linkToFullDevice(autoFile() + ".tmp")) GTEST_SKIP() << "no /dev/full";
    world.nations()->getNationByID(SmallWorld::kPlayer)->setMoney(1);
    eng::DiagnosticCapture diagnostics;
    ASSERT_TRUE(d.tap("~/ControlPanel/TurnEnd")) << d.lastError();
    // A failed automatic save is told in the message bar, in red, and not in a box that would hold
    // up the end of the turn.
    EXPECT_EQ(d.text("~/MessageBar/Panel/Text"), lang("AutoSaveFailed"));
    EXPECT_EQ(d.textColor("~/MessageBar/Panel/Text"), (eng::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(bytesOf(autoFile()), first);
    // The turn went on to the computers.
    auto* cycle =
        dynamic_cast<Turn::NationTurnCycle*>(scene->getChildByName(Resource::kNodeTurnCycle));
    // Null if the scene has no such child or if it is of another type; either way the next line
    // could not be run.
    ASSERT_NE(cycle, nullptr);
    EXPECT_FALSE(cycle->isPlayerTurn());
}
#endif

TEST_F(SaveLoad, AStaleTemporaryFileLeavesTheListAndTheNextSaveAlone) {
    // What a write killed half-way leaves beside the slot.
    writeBytes(slotFile(3) + ".tmp", Bytes(300, 0xAB));
    // The leftover lies beside slot 3 under its temporary name, so it must not make any row look
    // filled.
    openSaveScreen();
    for (int slot = 1; slot <= SaveDataPlate::kSlotCount; ++slot)
        EXPECT_FALSE(filledLook(d, kSaveScreen, slot)) << slot;
    ASSERT_TRUE(d.tap(kSaveScreen.row(3))) << d.lastError();
    ASSERT_TRUE(tapBox(d, "SaveConfirm", "ButtonYes")) << d.lastError();
    d.frames(1);
    EXPECT_FALSE(d.exists("MessageSaveFailed"));
    EXPECT_FALSE(d.exists("SaveDialog"));
    Stream::SaveData header;
    Stream::SaveDataLoader loader;
    // A readable header shows that the new save, and not the 300 leftover bytes, ended up in the
    // slot.
    EXPECT_TRUE(loader.loadHeaderOnly(slotFile(3), &header));
}

// --- damaged saves, on the three ways of loading ---------------------------

enum class Way { MenuLoadScene, InGameSlot, InGameAutoSave };
// What sets these apart is the header: a truncated file keeps a readable one, while garbage and an
// empty file do not. That decides how the row looks and which box answers.
enum class Damage { TruncatedInsideAList, GarbageHeader, EmptyFile };

// The bytes of a whole save of the small world.
Bytes goodSave(SmallWorld& world, const std::string& path) {
    // The save is written without the screens, so it can be made before any app is launched.
    // EXPECT is used because the function returns a value.
    Stream::SaveDataWriter writer;
    EXPECT_TRUE(writer.write(path, world.attribute->getSaveDataHeader(), world.pipe.get()));
    return bytesOf(path);
}

Bytes damaged(const Bytes& good, Damage damage) {
    switch (damage) {
        case Damage::TruncatedInsideAList:
            // Keeps the first three fifths: 1000 bytes become 600. The multiplication comes first,
            // as 3 / 5 on its own would be 0 in whole numbers.
            return Bytes(good.begin(), good.begin() + static_cast<long>(good.size() * 3 / 5));
        case Damage::GarbageHeader: {
            // As long as the good save, so the refusal must come from the contents and not from
            // the length.
            Bytes garbage(good.size(), 0xEE);
            return garbage;
        }
        case Damage::EmptyFile:
            return {};
    }
    // Not reached for the three values above; it gives the function a result on every path.
    return {};
}

// A game running on the main scene, or the title's way to the menu's load
// scene.
struct DamageRun {
    // The order matters: game is built with a reference to world, so world has to be declared
    // before it and is destroyed after it. Each case launches only one of game and app.
    SmallWorld world;
    GameDriver d;
    MainSceneApp game{world};
    AppDelegate app;
};

TEST(DamagedSaveTest, ADamagedSaveIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        Way way;
        Damage damage;
        const char* message;  // the box the refusal shows
    };
    // The expected box follows from where the damage is noticed. A slot with an unreadable header
    // is listed as empty, so tapping it answers that there is no record. The automatic save has no
    // row to show that, so its damage is found only by the load, whatever its kind.
    const Case cases[] = {
        {"load scene, truncated", Way::MenuLoadScene, Damage::TruncatedInsideAList,
         "MessageLoadFailed"},
        {"load scene, garbage header", Way::MenuLoadScene, Damage::GarbageHeader,
         "MessageNotFoundSaveData"},
        {"load scene, empty", Way::MenuLoadScene, Damage::EmptyFile, "MessageNotFoundSaveData"},
        {"in game, truncated", Way::InGameSlot, Damage::TruncatedInsideAList, "MessageLoadFailed"},
        {"in game, garbage header", Way::InGameSlot, Damage::GarbageHeader,
         "MessageNotFoundSaveData"},
        {"in game, empty", Way::InGameSlot, Damage::EmptyFile, "MessageNotFoundSaveData"},
        {"automatic save, truncated", Way::InGameAutoSave, Damage::TruncatedInsideAList,
         "MessageLoadFailed"},
        {"automatic save, garbage header", Way::InGameAutoSave, Damage::GarbageHeader,
         "MessageLoadFailed"},
        {"automatic save, empty", Way::InGameAutoSave, Damage::EmptyFile, "MessageLoadFailed"},
    };
    constexpr int kGoodSlot = 3;
    constexpr int kDamagedSlot = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists and the refused load report the damaged file.
        eng::DiagnosticCapture diagnostics;
        // Each case gets a new world, driver and app, so a refusal that did change something
        // cannot leak into the next case.
        DamageRun run;
        GameDriver& d = run.d;
        run.world.attribute->getSaveDataHeader()->setScenarioName(kScenarioName);
        const Bytes good = goodSave(run.world, slotFile(kGoodSlot));
        const std::string target =
            c.way == Way::InGameAutoSave ? autoFile() : slotFile(kDamagedSlot);
        const Bytes bad = damaged(good, c.damage);
        writeBytes(target, bad);
        {
            Stream::SaveData header;
            Stream::SaveDataLoader loader;
            // Confirms that the damage is of the intended kind before any screen is involved: the
            // truncated file must still yield its header and the other two must not. If the cut
            // ever fell inside the header, this would stop the test.
            ASSERT_EQ(loader.loadHeaderOnly(target, &header),
                      c.damage == Damage::TruncatedInsideAList);
        }

        const Screen& screen = c.way == Way::MenuLoadScene ? kLoadScene : kLoadScreen;
        Scene::SceneBase* before = nullptr;
        if (c.way == Way::MenuLoadScene) {
            ASSERT_TRUE(d.launch(run.app));
            d.frames(2);
            ASSERT_TRUE(d.tap("~/Title/Title")) << d.lastError();
            d.seconds(2.0);
            ASSERT_TRUE(d.tap("~/Menu/MenuLoad/MenuPanel2/Button")) << d.lastError();
            d.seconds(1.0);
            // Remembered by address. The refusal must leave this very layer current, not another
            // one of the same type.
            before = Scene::SceneBase::getCurrentLayer();
            ASSERT_NE(dynamic_cast<Scene::LoadScene*>(before), nullptr);
        } else {
            ASSERT_TRUE(d.launch(run.game));
            d.frames(1);
            std::string error;
            ASSERT_TRUE(Shot::readTutorial(d, error)) << error;
            before = Scene::MainScene::getCurrent();
            ASSERT_NE(before, nullptr);
            ASSERT_TRUE(d.tap("~/ControlPanel/Config")) << d.lastError();
            d.frames(1);
            ASSERT_TRUE(d.tap(kConfig + "ButtonLoad")) << d.lastError();
            d.frames(1);
        }
        // The running game is saved before and after the refused load and the two files are
        // compared, which covers everything a save holds. On the menu's way there is no running
        // game to compare.
        const std::string gameBefore = d.writable("before.vtx");
        if (c.way != Way::MenuLoadScene) {
            ASSERT_TRUE(SaveDialog::save(gameBefore));
        }

        if (c.way == Way::InGameAutoSave) {
            ASSERT_TRUE(d.enabled(screen.autoSaveButton()));
            ASSERT_TRUE(d.tap(screen.autoSaveButton())) << d.lastError();
            ASSERT_TRUE(tapBox(d, "AutoSaveConfirm", "ButtonYes")) << d.lastError();
        } else {
            // Only a readable header leads to the question, so only then is there a Yes to tap.
            // The other rows answer at once with their message.
            const bool headerReadable = c.damage == Damage::TruncatedInsideAList;
            EXPECT_EQ(filledLook(d, screen, kDamagedSlot), headerReadable);
            ASSERT_TRUE(d.tap(screen.row(kDamagedSlot))) << d.lastError();
            if (headerReadable) {
                ASSERT_TRUE(tapBox(d, "LoadConfirm", "ButtonYes")) << d.lastError();
            }
        }
        // Longer than the pause and the fade together, so a load that was wrongly allowed would
        // have finished by now.
        d.seconds(1.5);

        EXPECT_EQ(Scene::SceneBase::getCurrentLayer(), before);
        ASSERT_TRUE(d.exists(c.message));
        EXPECT_EQ(d.text(std::string(c.message) + "/#0/Panel/Dialog/Text"), lang(c.message));
        EXPECT_FALSE(d.shown(screen.loadingPanel()));
        if (c.way == Way::InGameSlot && c.damage == Damage::TruncatedInsideAList) {
            EXPECT_TRUE(Zandrel::GameTest::writeShotIfAsked(d, "front_load_failed"));
        }
        // Refusing a file must not rewrite or remove it.
        EXPECT_EQ(bytesOf(target), bad);
        // The other rows are as they were.
        EXPECT_TRUE(filledLook(d, screen, kGoodSlot));
        EXPECT_EQ(d.text(screen.row(kGoodSlot) + "/Default/ScenarioName"), kScenarioName);
        ASSERT_TRUE(tapBox(d, c.message, "ButtonOK")) << d.lastError();
        d.frames(1);
        EXPECT_FALSE(d.exists(c.message));
        if (c.way != Way::MenuLoadScene) {
            const std::string gameAfter = d.writable("after.vtx");
            ASSERT_TRUE(SaveDialog::save(gameAfter));
            // Equal bytes mean that the refused load left no trace in the running game, even where
            // part of the file could be read before the cut.
            EXPECT_EQ(bytesOf(gameAfter), bytesOf(gameBefore));
        }
    }
}

// --- the menu's load scene -------------------------------------------------

class MenuLoadScene : public ::testing::Test {
protected:
    // Nothing is launched here, so a test can write its files first; the load scene then finds
    // them when openLoadScene brings it up.
    void SetUp() override {
        world.attribute->getSaveDataHeader()->setScenarioName(kScenarioName);
        // Three years ahead of the small world's own year, so a loaded scene can show this date
        // only if it was read from the file.
        world.attribute->getSaveDataHeader()->setNowYear(SmallWorld::kYear + 3);
    }
    // Title, menu, then the load entry.
    void openLoadScene() {
        ASSERT_TRUE(d.launch(app));
        d.frames(2);
        ASSERT_TRUE(d.tap("~/Title/Title")) << d.lastError();
        d.seconds(2.0);
        // Counted once the menu is up, so whatever the title and menu did with the music is left
        // out and only calls made from the load scene onwards can change the number.
        musicCalls = musicCallCount();
        ASSERT_TRUE(d.tap("~/Menu/MenuLoad/MenuPanel2/Button")) << d.lastError();
        d.seconds(1.0);
        ASSERT_NE(loadScene(), nullptr);
    }
    // Null while a fade is running or when another scene is current, so it also serves to ask
    // whether the load scene is still there.
    Scene::LoadScene* loadScene() {
        return dynamic_cast<Scene::LoadScene*>(Scene::SceneBase::getCurrentLayer());
    }
    // Counts both starts and stops, because music that was stopped and started again would count
    // as interrupted too.
    int musicCallCount() {
        int n = 0;
        for (const eng::AudioCall& call : d.audioLog()) {
            if (call.kind == eng::AudioCall::Kind::PlayMusic ||
                call.kind == eng::AudioCall::Kind::StopMusic)
                ++n;
        }
        return n;
    }
    void writeSave(const std::string& path) {
        Stream::SaveDataWriter writer;
        ASSERT_TRUE(writer.write(path, world.attribute->getSaveDataHeader(), world.pipe.get()));
    }

    SmallWorld world;
    GameDriver d;
    AppDelegate app;
    int musicCalls = 0;
};

TEST_F(MenuLoadScene, WithoutFilesTenEmptyRowsAndOnlyTheWayBack) {
    openLoadScene();
    Scene::LoadScene* scene = loadScene();
    EXPECT_EQ(d.runningSceneName(), "Scene");
    EXPECT_EQ(scene->getName(), "BaseUI");
    EXPECT_TRUE(d.shown("~/Menu/MenuLogoPanel/Load"));
    EXPECT_FALSE(d.shown("~/Menu/MenuLogoPanel/Menu"));
    // Its own empty game state, held by the layer.
    ASSERT_NE(scene->getPipe(), nullptr);
    ASSERT_NE(scene->getPlayerAttribute(), nullptr);
    // Being children of the layer, both live and go with it.
    EXPECT_EQ(scene->getPipe()->getParent(), scene);
    EXPECT_EQ(scene->getPlayerAttribute()->getParent(), scene);
    EXPECT_EQ(d.itemCount("~/SaveDataList"), SaveDataPlate::kSlotCount);
    for (int slot = 1; slot <= SaveDataPlate::kSlotCount; ++slot)
        EXPECT_FALSE(filledLook(d, kLoadScene, slot)) << slot;
    EXPECT_FALSE(d.enabled(kLoadScene.autoSaveButton()));

    const int cancel = d.effectCount(Resource::kSoundCancel);
    ASSERT_TRUE(d.tap(kLoadScene.back())) << d.lastError();
    // Here the back button plays the cancel sound once, while on the in-game screens it is silent.
    EXPECT_EQ(d.effectCount(Resource::kSoundCancel), cancel + 1);
    d.seconds(1.0);
    EXPECT_NE(dynamic_cast<Scene::MenuScene*>(Scene::SceneBase::getCurrentLayer()), nullptr);
    // The lobby music went on through the load scene and back.
    EXPECT_EQ(musicCallCount(), musicCalls);
}

TEST_F(MenuLoadScene, AFilledSlotLoadsIntoAMainSceneOfTheLoadedGame) {
    writeSave(slotFile(6));
    openLoadScene();
    ASSERT_TRUE(filledLook(d, kLoadScene, 6));
    // The first round is answered No and the second Yes, on the same row and without leaving the
    // scene.
    ASSERT_TRUE(d.tap(kLoadScene.row(6))) << d.lastError();
    EXPECT_EQ(d.text("LoadConfirm/#0/Panel/Dialog/Text"),
              Zandrel::Util::Utility::format(lang("LoadConfirm"), 6));
    ASSERT_TRUE(tapBox(d, "LoadConfirm", "ButtonNo")) << d.lastError();
    d.seconds(1.0);
    ASSERT_NE(loadScene(), nullptr);
    EXPECT_FALSE(d.shown("~/NowLoadingDialog"));

    ASSERT_TRUE(d.tap(kLoadScene.row(6))) << d.lastError();
    ASSERT_TRUE(tapBox(d, "LoadConfirm", "ButtonYes")) << d.lastError();
    EXPECT_TRUE(d.shown("~/NowLoadingDialog"));
    EXPECT_TRUE(Zandrel::GameTest::writeShotIfAsked(d, "front_load_scene_loading"));
    d.frames(7);
    // Still within the pause: the loading panel is shown and the load scene has not been replaced.
    ASSERT_NE(loadScene(), nullptr);
    d.seconds(1.5);
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isLoadedGame());
    EXPECT_EQ(main->getPlayerAttribute()->getSelectNation(), SmallWorld::kPlayer);
    EXPECT_EQ(main->getPlayerAttribute()->getYear(), SmallWorld::kYear + 3);
    EXPECT_EQ(main->getPlayerAttribute()->getMonth(), SmallWorld::kMonth);
    // The loaded world now belongs to the main scene, so it does not go away with the load scene
    // it was loaded from.
    EXPECT_EQ(main->getPipe()->getParent(), main);
}

TEST_F(MenuLoadScene, TheAutomaticSaveLoadsAtOnceAfterItsQuestion) {
    writeSave(autoFile());
    openLoadScene();
    ASSERT_TRUE(d.enabled(kLoadScene.autoSaveButton()));
    const int decide = d.effectCount(Resource::kSoundDecide);
    ASSERT_TRUE(d.tap(kLoadScene.autoSaveButton())) << d.lastError();
    // Opening the question makes no decide sound.
    EXPECT_EQ(d.effectCount(Resource::kSoundDecide), decide);
    EXPECT_EQ(d.text("AutoSaveConfirm/#0/Panel/Dialog/Text"), lang("AutoSaveConfirm"));
    ASSERT_TRUE(tapBox(d, "AutoSaveConfirm", "ButtonYes")) << d.lastError();
    EXPECT_FALSE(d.shown("~/NowLoadingDialog"));
    d.frames(1);
    EXPECT_EQ(Scene::SceneBase::getCurrentLayer(), nullptr);  // the fade
    d.seconds(1.0);
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isLoadedGame());
    EXPECT_EQ(main->getPlayerAttribute()->getYear(), SmallWorld::kYear + 3);
}

}  // namespace

namespace {

// A game of scenario 1 saved into slot 3, left for the title, loaded from
// the menu's load scene and saved into slot 4 holds the same bytes in both
// slots, and the loaded game shows the saved date and nation.
TEST(SaveLoadRoundTrip, AGameLeftForTheTitleLoadsFromTheMenuAndSavesTheSameBytes) {
    GameDriver d;
    // The tutorial is behind the player: the game opens on the month's order.
    d.settings().setBool("EndTutorial", true);
    AppDelegate app;
    NewGame game;
    std::string error;
    ASSERT_TRUE(openLanguageFile());
    ASSERT_TRUE(prepareNewGame(58, game, error)) << error;
    // Read now, because the game is moved into the app below and must not be used after that.
    const int year = game.attribute->getYear();
    const int month = game.attribute->getMonth();
    app.setNewGame(std::move(game));
    ASSERT_TRUE(d.launch(app));
    ASSERT_TRUE(Shot::runToPlayerTurn(d, Shot::kMonthFrameLimit, error)) << error;

    // Returns nothing, so ASSERT may be used in it, but a failure leaves only the lambda. It ends
    // with the settings open, and the next step relies on that.
    const auto saveThroughTheSettings = [&](int slot) {
        ASSERT_TRUE(d.tap("~/ControlPanel/Config")) << d.lastError();
        d.frames(1);
        ASSERT_TRUE(d.tap(kConfig + "ButtonSave")) << d.lastError();
        d.frames(1);
        ASSERT_TRUE(d.tap(kSaveScreen.row(slot))) << d.lastError();
        ASSERT_TRUE(tapBox(d, "SaveConfirm", "ButtonYes")) << d.lastError();
        d.frames(1);
        ASSERT_TRUE(std::filesystem::exists(slotFile(slot)));
    };
    saveThroughTheSettings(3);
    // The settings are still open from the save, so the way back to the title starts here without
    // opening them again.
    ASSERT_TRUE(d.tap(kConfig + "ButtonEnd")) << d.lastError();
    ASSERT_TRUE(tapBox(d, "MessageGotoTitleConfirm", "ButtonYes")) << d.lastError();
    d.seconds(1.5);
    ASSERT_NE(dynamic_cast<Scene::TitleScene*>(Scene::SceneBase::getCurrentLayer()), nullptr);

    ASSERT_TRUE(d.tap("~/Title/Title")) << d.lastError();
    d.seconds(2.0);
    ASSERT_TRUE(d.tap("~/Menu/MenuLoad/MenuPanel2/Button")) << d.lastError();
    d.seconds(1.0);
    ASSERT_TRUE(filledLook(d, kLoadScene, 3));
    ASSERT_TRUE(d.tap(kLoadScene.row(3))) << d.lastError();
    ASSERT_TRUE(tapBox(d, "LoadConfirm", "ButtonYes")) << d.lastError();
    d.seconds(0.3 + 1.0);
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isLoadedGame());
    // The same nation that was handed to prepareNewGame at the start.
    EXPECT_EQ(main->getPlayerAttribute()->getSelectNation(), 58);
    EXPECT_EQ(main->getPlayerAttribute()->getYear(), year);
    EXPECT_EQ(main->getPlayerAttribute()->getMonth(), month);
    d.frames(2);

    // The game has not been played on since the load, so both slots describe the same moment and
    // have to match byte for byte.
    saveThroughTheSettings(4);
    const Bytes first = bytesOf(slotFile(3));
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(bytesOf(slotFile(4)), first);
}

}  // namespace
