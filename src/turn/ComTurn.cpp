#include "turn/ComTurn.h"

namespace Zandrel::Vantora::Turn {

ComTurn* ComTurn::create(int nationID) {
    return eng::createAutoreleased<ComTurn>(nationID);
}

void ComTurn::initTurn(int id) {
    init(id);
    toMainCastle();
    phaseAnalysis();
    phaseExecute();
}

void ComTurn::phaseAnalysis() {
    // The nation's scores and officer groups come with the computer player.
}

void ComTurn::phaseExecute() {
    pendingCommands.clear();
    executeHuman();
    executeDiplomacy();
    executeGovernment();
    executeMilitary();
    if (phase != PHASE_WAIT) phase = PHASE_NEXT;
}

void ComTurn::phaseWait() {
    for (eng::Node* command : pendingCommands) {
        if (!isPendingCommandFinished(command)) return;
    }
    // Copied first: removing a command can release the last other holder.
    const eng::RefVector<eng::Node> finished = pendingCommands;
    pendingCommands.clear();
    for (eng::Node* command : finished)
        command->removeFromParent();
    phase = PHASE_NEXT;
}

void ComTurn::addPendingCommand(eng::Node* command) {
    if (!command) return;
    pendingCommands.pushBack(command);
    if (!command->getParent()) addChild(command);
    phase = PHASE_WAIT;
}

bool ComTurn::isPendingCommandFinished(eng::Node* /*command*/) const {
    return true;
}

// The steps of the computer player; each issues its commands through the
// command factory once it exists.
void ComTurn::executeHuman() {}

void ComTurn::executeDiplomacy() {}

void ComTurn::executeGovernment() {}

void ComTurn::executeMilitary() {
    executeBattle();
}

void ComTurn::executeBattle() {}

}  // namespace Zandrel::Vantora::Turn
