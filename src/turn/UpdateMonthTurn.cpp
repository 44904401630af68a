/*
 * Runs the month's rules, refreshes the screen and then shows the random events before the cycle
 * may go on. Control leaves through nextPhase, either directly or from the close callback of the
 * last event window, so the turn must stay alive while that window is open.
 */
#include "turn/UpdateMonthTurn.h"

#include <vector>

#include "eng/core/Diagnostics.h"
#include "event/Event.h"
#include "event/EventFactory.h"
#include "turn/MonthRules.h"
#include "turn/NationTurnCycle.h"
#include "turn/TurnScreen.h"
#include "ui/framework/DialogBase.h"
#include "ui/framework/SceneBase.h"
#include "world/DatabasePipe.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora::Turn {

namespace {
// Random events drawn each month.
constexpr int kEventDrawsPerMonth = 4;
}  // namespace

UpdateMonthTurn* UpdateMonthTurn::create(int nationID) {
    return eng::createAutoreleased<UpdateMonthTurn>(nationID);
}

void UpdateMonthTurn::initTurn(int /*nationID*/) {
    init(0);
    PlayerAttribute* attribute = getPlayerAttribute();
    DatabasePipe* pipe = getPipe();
    if (!attribute || !pipe) return;

    const MonthChange change = applyMonthRules(attribute, pipe);
    // January's plate already shows the new year; the year update stores it.
    const int shownYear = change.month == 1 ? change.year + 1 : change.year;
    updateStatus(shownYear, change.month,
                 pipe->getNationDatabase()->getNationByID(attribute->getSelectNation()));
    updateRelationMap();
    updateRouninnMap();

    Scene::SceneBase* layer = nationTurnCycle->getSceneLayer();
    DialogBase* last = nullptr;
    for (int i = 0; i < kEventDrawsPerMonth; ++i) {
        Event::Event* event = Event::EventFactory::createRandom();
        // A draw may bring no event; it still uses up one of the four.
        if (!event) continue;
        DialogBase* dialog = TurnScreen::createEventWindow(event);
        if (!dialog) {
            eng::report(
                "month update: the window of the event \"%s\" cannot be built; the "
                "event is not shown",
                event->getTitle().c_str());
            continue;
        }
        layer->addDialog(dialog);
        last = dialog;
    }
    // Without a window no close callback would ever come, so the turn has to move on by itself.
    if (!last) {
        nextPhase();
        return;
    }
    // Only the last window gets the callback; one on each would advance the cycle several times.
    last->setCancelCallback([this](eng::Node*) { onMonthEventsClosed(); });
}

void UpdateMonthTurn::nextPhase() {
    NationTurnCycle* cycle = nationTurnCycle;
    PlayerAttribute* attribute = getPlayerAttribute();
    if (!cycle || !attribute) return;
    cycle->resetTurn();
    // The game-over test is left out on this path because the year update makes it when it ends.
    if (attribute->getMonth() == 1) {
        cycle->setUpdateYearTurn();
        return;
    }
    if (cycle->endGameIfOver()) return;
    cycle->next();
}

void UpdateMonthTurn::onMonthEventsClosed() {
    nextPhase();
}

}  // namespace Zandrel::Vantora::Turn
