// A computer nation's turn: it ends on the next frame, or once every
// command it left pending has finished.

#include <gtest/gtest.h>

#include "eng/core/Ref.h"
#include "eng/scene/Node.h"
#include "turn/ComTurn.h"

namespace Zandrel::Vantora {
namespace {

// A turn whose pending commands finish when the test says so.
class WaitingTurn : public Turn::ComTurn {
public:
    bool finished = false;

protected:
    // The node is ignored, so one flag answers for all pending commands at once.
    bool isPendingCommandFinished(eng::Node*) const override { return finished; }
};

TEST(ComTurn, WithoutPendingCommandsTheTurnEndsOnTheNextFrame) {
    eng::RefPtr<Turn::ComTurn> turn = Turn::ComTurn::create(0);
    turn->initTurn(7);
    EXPECT_EQ(turn->getNationID(), 7);
    // No updateTurn call comes first: initTurn alone has to leave an empty turn in this phase.
    EXPECT_EQ(turn->getPhase(), Turn::NationTurn::PHASE_NEXT);
}

TEST(ComTurn, APendingCommandHoldsTheTurnUntilItHasFinished) {
    eng::RefPtr<WaitingTurn> turn = eng::createAutoreleased<WaitingTurn>(0);
    turn->initTurn(7);
    eng::RefPtr<eng::Node> command = eng::Node::create();
    // This has to follow initTurn, which would empty the list again.
    turn->addPendingCommand(command.get());
    EXPECT_EQ(turn->getPhase(), Turn::NationTurn::PHASE_WAIT);
    EXPECT_EQ(command->getParent(), turn.get());

    // Two updates with the flag still false show that waiting lasts beyond a single check.
    turn->updateTurn();
    turn->updateTurn();
    EXPECT_EQ(turn->getPhase(), Turn::NationTurn::PHASE_WAIT);
    EXPECT_EQ(turn->getPendingCommands().size(), 1u);

    turn->finished = true;
    // One update must both drop the finished command and move the phase on.
    turn->updateTurn();
    EXPECT_EQ(turn->getPhase(), Turn::NationTurn::PHASE_NEXT);
    EXPECT_TRUE(turn->getPendingCommands().empty());
    // The local RefPtr keeps the node alive after the turn lets go, so its parent can still be
    // read.
    EXPECT_EQ(command->getParent(), nullptr);
}

TEST(ComTurn, TheNextTurnEmptiesTheOldPendingList) {
    eng::RefPtr<WaitingTurn> turn = eng::createAutoreleased<WaitingTurn>(0);
    turn->initTurn(7);
    turn->addPendingCommand(eng::Node::create());
    // The flag is still false here, so only initTurn can have emptied the list.
    turn->initTurn(8);
    EXPECT_TRUE(turn->getPendingCommands().empty());
    EXPECT_EQ(turn->getPhase(), Turn::NationTurn::PHASE_NEXT);
}

}  // namespace
}  // namespace Zandrel::Vantora
