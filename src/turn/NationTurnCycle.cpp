/*
 * Passes control from turn to turn. Four turn objects are made once and reused; each frame goes to
 * the current one, which calls next() when it is done. next() looks up the nation holding
 * turnOrderIndex, moves the index on and starts the matching turn, while monthEnd remembers that
 * this nation was the last, so that the call after it starts the month update instead.
 */
#include "turn/NationTurnCycle.h"

#include "lib/ResourceConstants.h"
#include "turn/ComTurn.h"
#include "turn/PlayerTurn.h"
#include "turn/TurnScreen.h"
#include "turn/UpdateMonthTurn.h"
#include "turn/UpdateYearTurn.h"
#include "ui/framework/SceneBase.h"
#include "world/DatabasePipe.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora::Turn {

namespace {

// Makes a turn, ties it to the cycle and adds it as the cycle's child.
template <class T>
T* adopt(NationTurnCycle* cycle, T* turn) {
    // A failed creation passes through as null, so init can test all four turns together.
    if (!turn) return nullptr;
    turn->setNationTurnCycle(cycle);
    cycle->addChild(turn);
    return turn;
}

}  // namespace

NationTurnCycle* NationTurnCycle::create(Scene::SceneBase* layer) {
    return eng::createAutoreleased<NationTurnCycle>(layer);
}

bool NationTurnCycle::init(Scene::SceneBase* layer) {
    if (!ObjectBase::init()) return false;
    if (!layer || !layer->getPipe() || !layer->getPlayerAttribute()) return false;
    setName(Resource::kNodeTurnCycle);
    monthEnd = false;
    turnOrderIndex = 0;
    currentTurn = nullptr;
    scene = layer;
    // Needs scene, which is why the layer is stored first.
    resetTurn();
    playerTurn = adopt(this, PlayerTurn::create(layer->getPlayerAttribute()->getSelectNation()));
    // The computer turn and the updates start with nation 0; the computer turn receives its real
    // nation in each initTurn.
    comTurn = adopt(this, ComTurn::create(0));
    yearTurn = adopt(this, UpdateYearTurn::create(0));
    monthTurn = adopt(this, UpdateMonthTurn::create(0));
    if (!playerTurn || !comTurn || !yearTurn || !monthTurn) return false;
    // currentTurn is still null here, so frames do nothing until a turn is started.
    scheduleUpdate();
    return true;
}

void NationTurnCycle::update(float /*dt*/) {
    // While the layer fades out, the game state may already belong to the
    // next scene: no turn moves on.
    if (Scene::SceneBase::getCurrentLayer() != scene) return;
    if (currentTurn) currentTurn->updateTurn();
}

void NationTurnCycle::next() {
    if (monthEnd) {
        // The last nation of the order has finished its turn.
        monthEnd = false;
        // The flag is cleared first and the index has already wrapped to 0, so the next() that
        // follows the updates begins the new order at its first place.
        startMonthUpdate();
        return;
    }
    Nation::NationDatabase* nations = scene->getPipe()->getNationDatabase();
    const int count = nations->getCount();
    if (count == 0) return;
    const int player = scene->getPlayerAttribute()->getSelectNation();

    // Ends after at most one pass over the order: each empty place moves the index on, and the
    // wrap to 0 returns.
    for (;;) {
        // Kept because the index moves on before the progress is worked out.
        const unsigned int place = turnOrderIndex;
        Nation::Nation* nation = nullptr;
        for (int i = 0; i < count && !nation; ++i) {
            Nation::Nation* candidate = nations->getNation(static_cast<unsigned int>(i));
            // A nation made during the month holds -1 until the next order.
            if (candidate && candidate->getTurnIndex() == static_cast<int>(place))
                nation = candidate;
        }
        if (!nation) {
            // Nobody holds this place (a nation went during the month): the
            // next place comes at once, so one end-turn press always ends
            // the player's turn.
            if (nextTurnOrder()) {
                startMonthUpdate();
                return;
            }
            continue;
        }

        const int nationID = nation->getNationID();
        if (nationID == player) {
            currentTurn = playerTurn;
            scene->unlockTouch();
        } else {
            currentTurn = comTurn;
            scene->lockTouch();
        }
        // Done before initTurn, so a call back into the cycle from there finds the following
        // place. With 3 nations, place 2 moves to 3, wraps to 0 and sets monthEnd.
        monthEnd = nextTurnOrder();
        currentTurn->initTurn(nationID);

        // Read after initTurn: the turn that is current now.
        if (currentTurn->getNationID() != player) {
            // The share of places before this one: place 2 of 4 shows 50. Without the casts the
            // whole-number division would give 0.
            TurnScreen::showProgress(
                scene, count, static_cast<float>(place) / static_cast<float>(count) * 100.0f);
        } else {
            TurnScreen::hideProgress(scene);
        }
        return;
    }
}

void NationTurnCycle::seekSelectNation() {
    const int player = scene->getPlayerAttribute()->getSelectNation();
    Nation::NationDatabase* nations = scene->getPipe()->getNationDatabase();
    Nation::Nation* nation = nullptr;
    for (int i = 0; i < nations->getCount() && !nation; ++i) {
        Nation::Nation* candidate = nations->getNation(static_cast<unsigned int>(i));
        if (candidate && candidate->getNationID() == player) nation = candidate;
    }
    if (!nation) return;
    currentTurn = playerTurn;
    playerTurn->initTurn(player);
    scene->unlockTouch();
    // Continues from the player's own place: at place 2 of 5 the index becomes 3, and at place 4
    // it wraps and the month update follows his turn.
    setTurnOrderIndex(static_cast<unsigned int>(nation->getTurnIndex()));
    monthEnd = nextTurnOrder();
    TurnScreen::hideProgress(scene);
}

bool NationTurnCycle::nextTurnOrder() {
    ++turnOrderIndex;
    // Counted afresh on each call, so the wrap follows the number of nations at that moment.
    const int count = scene->getPipe()->getNationDatabase()->getCount();
    if (turnOrderIndex >= static_cast<unsigned int>(count)) {
        turnOrderIndex = 0;
        return true;
    }
    return false;
}

void NationTurnCycle::endPlayerTurn() {
    if (isPlayerTurn()) next();
}

void NationTurnCycle::resetTurn() {
    scene->getPipe()->getNationDatabase()->createNationTurn();
}

void NationTurnCycle::setUpdateYearTurn() {
    currentTurn = yearTurn;
    yearTurn->initTurn(0);
}

bool NationTurnCycle::isPlayerTurn() const {
    // The nation is compared as well as the object, so the player's turn counts only while it
    // holds the selected nation.
    return currentTurn != nullptr && currentTurn == playerTurn &&
           currentTurn->getNationID() == scene->getPlayerAttribute()->getSelectNation();
}

bool NationTurnCycle::endGameIfOver() {
    if (!TurnScreen::isGameOver(scene)) return false;
    TurnScreen::executeGameOver(scene);
    return true;
}

// Leaves the index and monthEnd alone: both callers arrive with the index at 0 and the flag false.
void NationTurnCycle::startMonthUpdate() {
    TurnScreen::hideProgress(scene);
    currentTurn = monthTurn;
    monthTurn->initTurn(0);
}

}  // namespace Zandrel::Vantora::Turn
