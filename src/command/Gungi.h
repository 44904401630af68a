#pragma once

#include <functional>

#include "command/Command.h"

namespace Zandrel::Vantora::Command {

// The war council: officers of the castle are ordered to attack a castle a
// road joins to it. At most 8 officers of a nation may hold the same target.
// The orders last until the month update clears them.
class Gungi : public Command {
public:
    static Gungi* create(int nationID, int castleID, Role commandRole);
    virtual bool init(int nationID, int castleID, Role commandRole);
    virtual int getTargetCastleID() const { return targetCastleID; }
    virtual void setTargetCastleID(int castleID) { targetCastleID = castleID; }

    // The price of one officer: his soldiers / 50, integer division (49
    // soldiers cost 0, 149 cost 2); 0 for no officer. The computer player
    // prices its officer groups with it too.
    static int getHumanCost(Human::Human* human);

    void error(CommandError code) override;
    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override;
    void phaseExecute() override;
    void executePlayer();
    void executeCOM();

protected:
    using Command::init;
    int targetCastleID = 0;
};

// The invasion of a castle the nation's officers are ordered to attack: the
// relation with its owner falls by 40 and the field battle is fought. A
// battle that concerns the player is announced in a box and shown; between
// two computer nations it is fought unseen. When the battle is over the
// command goes to FinishStay, runs its end callback, and an unseen battle's
// command (and the player's own) leaves its parent.
class Shinkou : public Command {
public:
    using BattleEndCallback = std::function<void()>;

    static Shinkou* create(int nationID, int castleID, Role commandRole);
    virtual bool init(int nationID, int castleID, Role commandRole);
    virtual int getTargetCastleID() const { return targetCastleID; }
    virtual void setTargetCastleID(int castleID) { targetCastleID = castleID; }
    void setBattleEndCallback(BattleEndCallback callback) {
        battleEndCallback = std::move(callback);
    }
    const BattleEndCallback& getBattleEndCallback() const { return battleEndCallback; }

    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override {}
    void phaseExecute() override;
    // Builds both sides afresh and starts the battle.
    void beginBattle(bool hidden);

protected:
    using Command::init;
    void onBattleEnd(bool hidden);

    int targetCastleID = 0;
    BattleEndCallback battleEndCallback;
};

}  // namespace Zandrel::Vantora::Command
