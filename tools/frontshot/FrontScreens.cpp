/*
 * Holds the table of front-end screens to be pictured and the steps that lead to each. A screen is
 * prepared before the game launches, by storing saves or achievements or by handing the handler a
 * new game, and is then reached by taps and waits on the driver. The longer walks build on the
 * shorter ones, so the guide pop-up and the settings both start from the player's turn. Steps
 * share nothing but the Run they are given and the game's own current scene and map. The first
 * step that fails leaves its reason in the Run and ends the walk.
 */
#include "FrontScreens.h"

#include <filesystem>
#include <fstream>

#include "PlayMonths.h"
#include "app/AppDelegate.h"
#include "app/DeveloperStart.h"
#include "eng/testing/Driver.h"
#include "lib/Utility.h"
#include "stream/SaveDataWriter.h"
#include "ui/main/CastleIcon.h"
#include "ui/main/JapanMap.h"
#include "ui/scene/EndingScene.h"
#include "ui/scene/GameOverScene.h"
#include "ui/scene/MainScene.h"
#include "world/Achievement.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::FrontShot {

namespace {

// The nation every game of these pictures is played with.
constexpr int kNation = 58;

// Returns false so that a step can record its reason and give up in one return statement.
bool fail(Run& run, const std::string& what) {
    run.error = what;
    return false;
}

bool tap(Run& run, const std::string& path) {
    if (run.driver.tap(path)) return true;
    return fail(run, run.driver.lastError());
}

bool nothing(Run&) {
    return true;
}

// A new game of scenario 1 for the nation, ready to hand to the handler or
// to write as a save.
bool prepareGame(Run& run, NewGame& game) {
    if (!openLanguageFile()) return fail(run, "the language file cannot be opened");
    return prepareNewGame(kNation, game, run.error);
}

// Belongs in a screen's prepare step, since the handler must have the game before the launch. The
// game is moved into the handler, so the local one is spent.
bool startInGame(Run& run) {
    NewGame game;
    if (!prepareGame(run, game)) return false;
    run.app.setNewGame(std::move(game));
    return true;
}

// Writes a new game's first month into the slot, whole or cut short.
enum class SaveShape { Whole, CutShort, Garbage };

// Each call builds a game of its own, so writing a slot does not disturb one already handed to the
// handler. Every shape starts as a complete save, and the damaged ones are made from that file.
bool writeSlot(Run& run, int slot, SaveShape shape) {
    NewGame game;
    if (!prepareGame(run, game)) return false;
    const std::string path = Stream::SaveData::getSaveFullFileName(slot);
    Stream::SaveDataWriter writer;
    if (!writer.write(path, game.attribute->getSaveDataHeader(), game.pipe.get()))
        return fail(run, "cannot write " + path);
    if (shape == SaveShape::Whole) return true;
    const auto size = std::filesystem::file_size(path);
    if (shape == SaveShape::CutShort) {
        // The header stays whole, the lists end early.
        std::filesystem::resize_file(path, size / 2);
        return true;
    }
    // Opening with trunc empties the file, so its size has to be read beforehand. The garbage then
    // has the same length as a real save and differs only in content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (std::uintmax_t i = 0; i < size; ++i)
        out.put(static_cast<char>(0xEE));
    return static_cast<bool>(out) || fail(run, "cannot write " + path);
}

bool toMenu(Run& run) {
    run.driver.frames(2);
    if (!tap(run, "~/Title/Title")) return false;
    // The fade, then the entries' timeline to its end.
    run.driver.seconds(2.5);
    return true;
}

// Every screen that comes through here has startInGame in its prepare step; the walk begins in a
// running game, not at the title.
bool toPlayerTurn(Run& run) {
    return Shot::runToPlayerTurn(run.driver, Shot::kMonthFrameLimit, run.error);
}

bool toSettings(Run& run) {
    if (!toPlayerTurn(run) || !tap(run, "~/ControlPanel/Config")) return false;
    run.driver.frames(2);
    return true;
}

// The button is a node name that completes the path inside the settings dialog, such as
// "ButtonSave".
bool toSettingsButton(Run& run, const char* button) {
    if (!toSettings(run) || !tap(run, std::string("ConfigDialog/#0/Panel/Dialog/") + button))
        return false;
    run.driver.frames(2);
    return true;
}

bool toGuideScene(Run& run) {
    if (!toMenu(run) || !tap(run, "~/Menu/MenuManual/MenuPanel5/Button")) return false;
    run.driver.seconds(1.0);
    return true;
}

// The guide book over the command menu of the player's head's castle.
bool toGuidePopup(Run& run) {
    if (!toPlayerTurn(run)) return false;
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    JapanMap* map = JapanMap::current();
    if (!main || !map) return fail(run, "no main scene");
    // A missing nation and a missing head both end as a null head, so the one check below covers
    // the two.
    Nation::Nation* nation = main->getPipe()->getNationDatabase()->getNationByID(kNation);
    Human::Human* head =
        nation ? main->getPipe()->getHumanDatabase()->getHumanByID(nation->getHeadID()) : nullptr;
    if (!head) return fail(run, "the nation has no head");
    // The map goes to the castle and gets a frame before the icon is looked up, so that the tap
    // meets the map in its new place.
    map->toCastle(head->getCastleID(), true);
    run.driver.frames(1);
    CastleIcon* icon = map->getIcon(head->getCastleID());
    if (!icon || !run.driver.tap(icon)) return fail(run, "the head's castle cannot be tapped");
    run.driver.frames(1);
    if (!tap(run, "~/CommandPlate/Panel/Help")) return false;
    run.driver.frames(2);
    return true;
}

// The order here is the order in which the pictures are made. A name serves both as the picture's
// file name and as the argument of --centre, so it must be unique: a second "menu" would overwrite
// the first picture and could never be selected. The steps are plain function pointers, so a
// lambda here cannot capture and has to keep its state in the Run.
const std::vector<Screen> kScreens = {
    {"title", nothing,
     [](Run& run) {
         run.driver.seconds(1.5);
         return true;
     }},
    {"menu", nothing, toMenu},
    {"end_confirm", nothing,
     [](Run& run) {
         if (!toMenu(run)) return false;
         run.driver.backKey();
         run.driver.frames(2);
         return true;
     }},
    {"achievements",
     [](Run&) {
         for (int number : {1, 2, 5, 9, 13})
             Achievement::onFlag(number);
         return true;
     },
     [](Run& run) {
         if (!toMenu(run) || !tap(run, "~/Menu/MenuKouseki/MenuPanel4/Button")) return false;
         run.driver.seconds(1.0);
         if (!tap(run, "~/ListView/Kouseki2")) return false;
         run.driver.frames(2);
         return true;
     }},
    {"settings", startInGame, toSettings},
    {"save_screen",
     [](Run& run) {
         // One picture shows every kind of slot: 1 is whole, 2 is cut short, 4 is garbage, and 3
         // is left unwritten in the fresh folder.
         return startInGame(run) && writeSlot(run, 1, SaveShape::Whole) &&
                writeSlot(run, 2, SaveShape::CutShort) && writeSlot(run, 4, SaveShape::Garbage);
     },
     [](Run& run) { return toSettingsButton(run, "ButtonSave"); }},
    {"load_scene_loading", [](Run& run) { return writeSlot(run, 2, SaveShape::Whole); },
     [](Run& run) {
         if (!toMenu(run) || !tap(run, "~/Menu/MenuLoad/MenuPanel2/Button")) return false;
         run.driver.seconds(1.0);
         // Rows count from 0 and slots from 1, so the save in slot 2 is row #1.
         if (!tap(run, "~/SaveDataList/#1/Panel") ||
             !tap(run, "LoadConfirm/#0/Panel/Dialog/ButtonYes"))
             return false;
         // Only two frames pass after the confirmation, so that the picture catches the loading
         // itself and not the game that follows.
         run.driver.frames(2);
         return true;
     }},
    {"load_failed",
     [](Run& run) { return startInGame(run) && writeSlot(run, 2, SaveShape::CutShort); },
     [](Run& run) {
         if (!toSettingsButton(run, "ButtonLoad") ||
             !tap(run, "LoadDialog/#0/SaveDataList/#1/Panel") ||
             !tap(run, "LoadConfirm/#0/Panel/Dialog/ButtonYes"))
             return false;
         // Longer than the two frames of the loading picture, because here the load has to run
         // into the cut-off file and show its failure.
         run.driver.seconds(0.6);
         return true;
     }},
    {"banner", startInGame,
     [](Run& run) {
         if (!toPlayerTurn(run)) return false;
         Scene::MainScene* main = Scene::MainScene::getCurrent();
         if (!main) return fail(run, "no main scene");
         // The banner is asked for directly, so the game need not be played until an achievement
         // is earned.
         main->executeGetAchievement(3);
         run.driver.seconds(1.5);
         return true;
     }},
    {"ending", nothing,
     [](Run& run) {
         run.driver.frames(2);
         Util::Utility::changeScene(Scene::EndingScene::createScene(), false);
         // Waits for a state instead of a fixed time, up to a limit of 1800. While another scene
         // is still current the cast gives null, so the condition simply stays false during the
         // change.
         const bool done = run.driver.until(
             [] {
                 auto* ending =
                     dynamic_cast<Scene::EndingScene*>(Scene::SceneBase::getCurrentLayer());
                 return ending && ending->isWaitingForTap();
             },
             30 * 60);
         return done || fail(run, "the ending did not reach its last frame");
     }},
    {"gameover", nothing,
     [](Run& run) {
         run.driver.frames(2);
         Util::Utility::changeScene(Scene::GameOverScene::createScene(), false);
         run.driver.seconds(4.0);
         return true;
     }},
    {"guide_scene", nothing, toGuideScene},
    {"guide_scene_table_page", nothing,
     [](Run& run) {
         // The page of the domestic commands and their table.
         if (!toGuideScene(run)) return false;
         // Entries count from 0, so #6 is the seventh page of the contents.
         if (!tap(run, "~/Dialog/Panel/Dialog/Panel/TableOfContents/#6")) return false;
         run.driver.frames(2);
         return true;
     }},
    {"guide_popup", startInGame, toGuidePopup},
};

}  // namespace

// The table lives as long as the program, so callers may keep the reference. It is filled during
// static initialisation, so code that runs before main in another source file must not rely on it.
const std::vector<Screen>& screens() {
    return kScreens;
}

}  // namespace Zandrel::Vantora::FrontShot
