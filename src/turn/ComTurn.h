#pragma once

#include <vector>

#include "eng/core/Ref.h"
#include "turn/NationTurn.h"
#include "world/HumanGroup.h"

namespace Zandrel::Vantora::Turn {

// A computer nation's turn, reused for every computer nation. The whole turn
// is decided and carried out inside initTurn: the analysis, then the steps
// of personnel, diplomacy, government and military (ending with one
// invasion). A command that outlives its call (a question to the player, an
// invasion) stays pending, and the turn waits for it; otherwise the turn
// ends on the next frame.
class ComTurn : public NationTurn {
public:
    static ComTurn* create(int nationID);
    void initTurn(int nationID) override;
    void phaseAnalysis() override;
    // Empties the pending commands, runs the steps, and ends the turn unless
    // a step left a command to wait for.
    void phaseExecute() override;
    // Once every pending command has finished: removes them and ends the
    // turn.
    void phaseWait() override;

    // Keeps a command that has not finished within its step: it becomes a
    // child of the turn and the turn waits for it.
    void addPendingCommand(eng::Node* command);
    const eng::RefVector<eng::Node>& getPendingCommands() const { return pendingCommands; }

protected:
    // Whether a pending command has finished. No command outlives its step
    // yet, so nothing holds the turn.
    virtual bool isPendingCommandFinished(eng::Node* command) const;

    void executeHuman();
    void executeDiplomacy();
    void executeGovernment();
    void executeMilitary();
    void executeBattle();

    int groupCounter = 0;
    std::vector<Human::HumanGroup> groups;
    eng::RefVector<eng::Node> pendingCommands;
};

}  // namespace Zandrel::Vantora::Turn
