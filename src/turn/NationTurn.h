#pragma once

#include <string>
#include <vector>

#include "eng/scene/Node.h"
#include "turn/AIScores.h"

namespace Zandrel::Vantora {
class DatabasePipe;
class PlayerAttribute;
namespace Nation {
class Nation;
}
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::Turn {

class NationTurnCycle;

// One turn of the month's order: a nation's (the player's or a computer
// nation's) or one of the month and year updates, which belong to no nation
// (nation 0). The cycle calls initTurn to start it and updateTurn every
// frame while it is current.
//
// The turns reach the game through the layer their cycle was made with;
// the screen refreshes go through the main scene when it is the current
// layer and are skipped otherwise (during a fade).
class NationTurn : public eng::Node {
public:
    enum Phase : int {
        PHASE_ANALYSIS =
            0,              // the player's turn and the updates stay here until called from outside
        PHASE_EXECUTE = 1,  // set by no turn
        PHASE_WAIT = 2,     // phaseWait() every frame
        PHASE_NEXT = 3,     // the cycle starts the following turn on this frame
    };

    // Stores the nation and sets PHASE_ANALYSIS; never fails.
    using eng::Node::init;
    virtual bool init(int nationID);
    // Starts the turn of the nation; nothing in the base.
    virtual void initTurn(int nationID);
    // Per frame: phaseWait() in PHASE_WAIT, next() in PHASE_NEXT.
    virtual void updateTurn();
    virtual void phaseAnalysis() {}
    virtual void phaseExecute() {}
    virtual void phaseWait() {}
    // Asks the cycle to start the following turn.
    virtual void next();
    // Brings the map to the castle of the nation's head; nothing when the
    // nation or its head is missing.
    virtual void toMainCastle();
    // Queues "<nation>'s turn (value)" in white on the message bar.
    virtual void showNationRate(int value);

    void setNationTurnCycle(NationTurnCycle* cycle) { nationTurnCycle = cycle; }
    NationTurnCycle* getNationTurnCycle() const { return nationTurnCycle; }
    int getNationID() const { return nationID; }
    int getPhase() const { return phase; }

    // The game state of the cycle's layer; null without a cycle.
    PlayerAttribute* getPlayerAttribute() const;
    DatabasePipe* getPipe() const;

    // The date plate, and with a nation the status bar: rank, name, money,
    // points and fame.
    void updateStatus(int year, int month, Nation::Nation* nation);
    // The map's relation and masterless-person marks.
    void updateRelationMap();
    void updateRouninnMap();
    // The main screen's debug list: one text at the top, or the texts at
    // the top in their order.
    void addDebugMessage(const std::string& text);
    void addDebugMessage(const std::vector<std::string>& texts);
    // The nation's figures and scores as seven debug lines.
    void outputLog();

protected:
    int nationID = 0;
    int phase = PHASE_ANALYSIS;
    NationTurnCycle* nationTurnCycle = nullptr;  // not owned: the cycle owns its turns
    AI::GOVERNMENT_SCORE governmentScore;
    AI::MILITARY_SCORE militaryScore;
    DIPLOMACY_SCORE diplomacyScore;
    float humanResourceScore = 0.0f;
};

}  // namespace Zandrel::Vantora::Turn
