/*
 * Plays the running game from outside, with taps and frames through a test driver. runToPlayerTurn
 * is the central loop: each pass finds the player's turn free, answers one open question or steps
 * one frame. playOneMonth ends the turn, waits until the cycle has left it and then enters that
 * loop.
 */
#include "PlayMonths.h"

#include "eng/app/App.h"
#include "eng/testing/Driver.h"
#include "lib/ResourceConstants.h"
#include "turn/NationTurnCycle.h"
#include "ui/dialog/EventDialog.h"
#include "ui/dialog/LogDialog.h"
#include "ui/framework/DialogQueue.h"
#include "ui/framework/MessageDialog.h"
#include "ui/framework/NodeLookup.h"
#include "ui/scene/MainScene.h"

namespace Zandrel::Vantora::Shot {

namespace {

// Null for a missing scene, a missing child or a child of another type, so callers need to test
// one pointer only.
Turn::NationTurnCycle* cycleOf(Scene::MainScene* scene) {
    return scene ? dynamic_cast<Turn::NationTurnCycle*>(
                       scene->getChildByName(Resource::kNodeTurnCycle))
                 : nullptr;
}

constexpr const char* kTutorial = "Tutorial";

// Answers the topmost open question; true when it tapped something.
bool answerOne(eng::testing::Driver& driver, Scene::MainScene* scene) {
    // While the tutorial is up, nothing else is tried, even when the tap on it misses.
    if (eng::Node* tutorial = scene->getChildByName(kTutorial))
        return driver.tap(findLayoutNode<eng::Node>(tutorial, "#0/Panel"));
    // Runs from the last child to the first, so of two stacked boxes the one added later is
    // answered first.
    const auto& children = scene->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* box = dynamic_cast<MessageDialog*>(*it);
        if (!box) continue;
        for (const char* button : {"Panel/Dialog/ButtonOK", "Panel/Dialog/ButtonYes"}) {
            eng::Node* node = findLayoutNode<eng::Node>(box->getLayout(), button);
            // A hidden button is passed over, so a layout that holds both gets a tap on the one it
            // shows.
            if (node && node->isVisible()) return driver.tap(node);
        }
    }
    eng::Node* front = scene->getDialogQueue() ? scene->getDialogQueue()->front() : nullptr;
    if (auto* window = dynamic_cast<EventDialog*>(front)) return driver.tap(window->getDialog());
    if (auto* log = dynamic_cast<LogDialog*>(front))
        return driver.tap(findLayoutNode<eng::Node>(log->getDialog(), "ButtonOK"));
    return false;
}

}  // namespace

eng::Node* tutorialOverlay() {
    Scene::SceneBase* layer = Scene::SceneBase::getCurrentLayer();
    return layer ? layer->getChildByName(kTutorial) : nullptr;
}

bool readTutorial(eng::testing::Driver& driver, std::string& error, int maxPages) {
    for (int page = 0; page < maxPages; ++page) {
        eng::Node* tutorial = tutorialOverlay();
        if (!tutorial) return true;
        if (!driver.tap(findLayoutNode<eng::Node>(tutorial, "#0/Panel"))) {
            error = driver.lastError();
            return false;
        }
    }
    // The last allowed tap may have closed the overlay: with maxPages 3 and three pages, the loop
    // runs out without looking again and this test reports success.
    if (!tutorialOverlay()) return true;
    error = "the tutorial was still open after " + std::to_string(maxPages) + " pages";
    return false;
}

bool runToPlayerTurn(eng::testing::Driver& driver, int maxFrames, std::string& error) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (eng::App::instance().isEnded()) {
            error = "the game has ended";
            return false;
        }
        Scene::MainScene* scene = Scene::MainScene::getCurrent();
        Turn::NationTurnCycle* cycle = cycleOf(scene);
        // A non-null cycle implies a non-null scene, so the tests after it can use `scene`. The
        // turn alone is not enough, as a queued dialog or the tutorial may still be open over it.
        if (cycle && cycle->isPlayerTurn() && scene->getDialogQueue()->empty() &&
            !scene->getChildByName(kTutorial))
            return true;
        // A pass that taps steps no frame here but still uses up one of `maxFrames`, so a box that
        // never closes cannot hold the loop forever.
        if (!scene || !answerOne(driver, scene)) driver.frames(1);
    }
    error = "no player's turn came within " + std::to_string(maxFrames) + " frames";
    return false;
}

bool playOneMonth(eng::testing::Driver& driver, std::string& error) {
    Scene::MainScene* scene = Scene::MainScene::getCurrent();
    if (!cycleOf(scene) || !cycleOf(scene)->isPlayerTurn()) {
        error = "it is not the player's turn";
        return false;
    }
    if (!driver.tap("~/ControlPanel/TurnEnd")) {
        error = driver.lastError();
        return false;
    }
    // The question is optional; without it the tap on the button has already done all that is
    // needed.
    if (eng::Node* question = scene->getChildByName("TurnEndConfirm")) {
        eng::Node* yes = findLayoutNode<eng::Node>(question, "#0/Panel/Dialog/ButtonYes");
        if (!driver.tap(yes)) {
            error = driver.lastError();
            return false;
        }
    }
    // The player's turn has ended once the cycle has moved on.
    for (int frame = 0; frame < kMonthFrameLimit && cycleOf(scene)->isPlayerTurn(); ++frame)
        driver.frames(1);
    // The wait above has to come first: with the old turn still on, this call could return at once
    // and no month would be played. It gets a full frame limit of its own.
    return runToPlayerTurn(driver, kMonthFrameLimit, error);
}

}  // namespace Zandrel::Vantora::Shot
