/*
 * Turns a nation ID into a playable new game, either as bare state or as a finished main scene,
 * and holds the parsing and language steps that main runs first. With a nation given, the language
 * file is opened before the game is prepared and again at launch. Failures come back as false or
 * null with a text for the caller to print, except in openLanguageFile, which reports its own.
 */
#include "app/DeveloperStart.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "eng/core/Diagnostics.h"
#include "eng/platform/Files.h"
#include "eng/scene/Scene.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "ui/scene/MainScene.h"
#include "world/DatabasePipe.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/Scenario.h"

namespace Zandrel::Vantora {

namespace {
// The new-game options' first choices.
constexpr int kFirstDifficultyIndex = 1;
}  // namespace

bool prepareNewGame(int nationID, NewGame& game, std::string& error) {
    eng::Files& files = eng::Files::instance();
    if (!files.exists(kScenario1File)) {
        error = "no scenario file " + kScenario1File + " (build the project first)";
        return false;
    }
    eng::RefPtr<DatabasePipe> pipe(DatabasePipe::create());
    if (!pipe || !pipe->load(files.fullPath(kScenario1File)) || !pipe->getScenario()) {
        error = "cannot read the scenario file " + files.fullPath(kScenario1File);
        return false;
    }
    // The ID can only be checked after the load, against the nations of the loaded scenario.
    if (!pipe->getNationDatabase()->getNationByID(nationID)) {
        error = "nation " + std::to_string(nationID) + " is not a nation of scenario 1";
        return false;
    }
    eng::RefPtr<PlayerAttribute> attribute(PlayerAttribute::create(pipe.get()));
    if (!attribute) {
        error = "cannot make the player's state";
        return false;
    }
    Scenario::Scenario* scenario = pipe->getScenario();
    attribute->setSelectNation(nationID);
    attribute->setGameOption(scenario, 0, 0);
    attribute->setYear(scenario->getBeginYear());
    attribute->setMonth(scenario->getBeginMonth());
    attribute->setLimitYearAndMonth(scenario->getEndYear(), scenario->getEndMonth());
    attribute->setDifficulty(kFirstDifficultyIndex);
    attribute->setVirtualHumanCreate(false);
    // Handed over only once every check has passed, so a failure leaves the caller's game
    // untouched.
    game.pipe = pipe;
    game.attribute = attribute;
    return true;
}

eng::Scene* createNewGameScene(int nationID, std::string& error) {
    NewGame game;
    if (!prepareNewGame(nationID, game, error)) return nullptr;
    eng::Scene* scene =
        Scene::MainScene::createScene(game.pipe.get(), game.attribute.get(), 0, false);
    if (!scene) error = "the main screen could not be built";
    // The local game drops its references on return, so the scene must hold its own.
    return scene;
}

bool parseNationID(const char* text, int& nationID) {
    // strtol would skip leading spaces and take a sign, so " 5" and "+5" are refused here.
    if (!text || *text < '0' || *text > '9') return false;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text, &end, 10);
    // "12x" stops at the x, and a number too big for long sets errno. Zero is refused because main
    // reads 0 as no nation given.
    if (errno != 0 || *end != '\0' || n <= 0 || n > INT_MAX) return false;
    nationID = static_cast<int>(n);
    return true;
}

bool openLanguageFile() {
    eng::Files& files = eng::Files::instance();
    if (files.exists(Resource::kLanguageFile) &&
        Lib::LangUtil::openStringLanguageFile(files.fullPath(Resource::kLanguageFile)))
        return true;
    eng::report("cannot open the language file %s", Resource::kLanguageFile.c_str());
    return false;
}

}  // namespace Zandrel::Vantora
