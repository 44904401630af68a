#pragma once

#include <vector>

#include "eng/core/Ref.h"
#include "turn/NationTurn.h"
#include "world/HumanGroup.h"

namespace Zandrel::Vantora::Human {
class Human;
}

namespace Zandrel::Vantora::Turn {

// A computer nation's turn, reused for every computer nation. The whole turn
// is decided and carried out inside initTurn: the nation is scored, its
// officers are split into groups, and the steps of personnel, diplomacy,
// government and military (ending with at most one invasion) give their
// commands through the computer's command factory, as the player would. A
// command that outlives its call (a question to the player, an invasion)
// stays pending, and the turn waits until every pending command has ended;
// otherwise the turn ends on the next frame. The turn draws nothing itself:
// every chance is a command's.
class ComTurn : public NationTurn {
public:
    static ComTurn* create(int nationID);
    using NationTurn::init;
    bool init(int nationID) override;
    void initTurn(int nationID) override;
    // The four scores, then the groups.
    void phaseAnalysis() override;
    // Empties the pending commands, runs the steps, and ends the turn unless
    // a step left a command to wait for.
    void phaseExecute() override;
    // Once every pending command has ended (finished, stopped or failed):
    // removes them and ends the turn.
    void phaseWait() override;

    // Keeps a command that has not finished within its step: it becomes a
    // child of the turn and the turn waits for it.
    void addPendingCommand(eng::Node* command);
    const eng::RefVector<eng::Node>& getPendingCommands() const { return pendingCommands; }
    const std::vector<Human::HumanGroup>& getGroups() const { return groups; }

    // Moves the officer to the castle when the move is allowed.
    void move(Human::Human* officer, int castleID);
    void initGroups();
    void createGroups();
    // Forms one group of the policy from the best of the list for it (at most
    // `maximum`), taking them out of the list.
    void createOneGroup(std::vector<Human::Human*>* list, Human::HumanGroup* group,
                        Human::GroupPolicy policy, int maximum);

protected:
    // Whether a pending command has ended and holds the turn no longer.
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
