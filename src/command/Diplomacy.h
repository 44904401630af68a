#pragma once

#include <functional>
#include <string>

#include "command/Command.h"

namespace Zandrel::Vantora::Command {

// The six diplomacy commands: one envoy (the first acting officer) goes to
// one other nation. The player picks the envoy among the castle's idle
// officers, then the nation. A proposal or demand a computer nation makes to
// the player's nation is answered by the player in a Yes/No box; the command
// waits in its phase meanwhile and ends in FinishStay.
//
// What the six share, used by each class (each derives from Command itself).
class DiplomacyEnvoy {
public:
    DiplomacyEnvoy() = delete;

    // The envoy picker (one idle officer of the castle, no costs shown), then
    // Dialog2.
    static void pickEnvoy(Command* command);
    // The nation picker (one nation), then Execute with the target set.
    static void pickTarget(Command* command, int* targetNationID);
    // random(2): 0 diplomacy, 1 popularity gets the ability bonus.
    static void bonus(Command* command, Human::Human* envoy);
    // The Yes/No question to the player; the answer runs once.
    static void askPlayer(Command* command, const std::string& text,
                          std::function<void(bool yes)> onAnswer);
    // The acting nation is somebody's vassal: error(13), true.
    static bool refuseVassal(Command* command);
    // A record is stored as (a, b).
    static bool hasRecord(Diplomacy::DiplomacyDatabase* relations, int a, int b);
    // The nation's ID; 0 for none.
    static int nationID(const Command* command);
};

// Improves the relation value with the target (at most 100).
class Kankeikaizen : public Command {
public:
    static Kankeikaizen* create(int nationID, int castleID, Role commandRole);
    virtual bool init(int nationID, int castleID, Role commandRole);
    virtual int getTargetNationID() const { return targetNationID; }
    virtual void setTargetNationID(int value) { targetNationID = value; }

    // trunc(0.85 x (diplomacy / 20 + popularity / 20)) + trunc(0.05 x
    // allegiance) + 1, x 1.12 for a chief retainer, halved (at least 1) when
    // unhealthy.
    static int calcGain(Human::Human* envoy);

    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override;
    void phaseExecute() override;

protected:
    using Command::init;
    int targetNationID = 0;
};

// Proposes an alliance; the target accepts by chance, or the player answers.
class DoumeiTeiketsu : public Command {
public:
    static DoumeiTeiketsu* create(int nationID, int castleID, Role commandRole);
    virtual bool init(int nationID, int castleID, Role commandRole);
    virtual int getTargetNationID() const { return targetNationID; }
    virtual void setTargetNationID(int value) { targetNationID = value; }

    // relation / 2 + diplomacy / 4 + popularity / 4 + allegiance / 10, halved
    // when unhealthy.
    int calcChance(Human::Human* envoy) const;
    // Writes the alliance into the pair's record that holds state 0, else
    // into the pair's only order stored, else as (acting, target).
    void commit();

    void error(CommandError code) override;
    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override;
    void phaseExecute() override;

protected:
    using Command::init;
    int targetNationID = 0;
};

// Breaks an alliance.
class DoumeiHaki : public Command {
public:
    static DoumeiHaki* create(int nationID, int castleID, Role commandRole);
    virtual bool init(int nationID, int castleID, Role commandRole);
    virtual int getTargetNationID() const { return targetNationID; }
    virtual void setTargetNationID(int value) { targetNationID = value; }

    void error(CommandError code) override;
    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override;
    void phaseExecute() override;

protected:
    using Command::init;
    int targetNationID = 0;
};

// Demands that an ally become the acting nation's vassal.
class ZyuzokuYoukyu : public Command {
public:
    static ZyuzokuYoukyu* create(int nationID, int castleID, Role commandRole);
    virtual bool init(int nationID, int castleID, Role commandRole);
    virtual int getTargetNationID() const { return targetNationID; }
    virtual void setTargetNationID(int value) { targetNationID = value; }

    // The demand cannot succeed: the nation holds fewer than 10 castles, or
    // fewer than ten times the target's.
    static bool isMustFailed(DatabasePipe* pipe, int nationID, int targetNationID);
    // The target loses every alliance and tie; it becomes the vassal; the
    // relation is halved.
    void commit();

    void error(CommandError code) override;
    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override;
    void phaseExecute() override;

protected:
    using Command::init;
    int targetNationID = 0;
};

// A vassal renounces its master; the relation falls to 0.
class ZyuzokuHaki : public Command {
public:
    static ZyuzokuHaki* create(int nationID, int castleID, Role commandRole);
    virtual bool init(int nationID, int castleID, Role commandRole);
    virtual int getTargetNationID() const { return targetNationID; }
    virtual void setTargetNationID(int value) { targetNationID = value; }

    void error(CommandError code) override;
    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override;
    void phaseExecute() override;

protected:
    using Command::init;
    int targetNationID = 0;
};

// Demands that a vassal submit: its castles, people and money pass to the
// acting nation and it leaves the world.
class ShinkaYoukyu : public Command {
public:
    static ShinkaYoukyu* create(int nationID, int castleID, Role commandRole);
    virtual bool init(int nationID, int castleID, Role commandRole);
    virtual int getTargetNationID() const { return targetNationID; }
    virtual void setTargetNationID(int value) { targetNationID = value; }

    // The target is not the nation's vassal, or the castle test of the
    // vassalage demand fails.
    static bool isMustFailed(DatabasePipe* pipe, int nationID, int targetNationID);
    void commit();

    void error(CommandError code) override;
    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override;
    void phaseExecute() override;

protected:
    using Command::init;
    int targetNationID = 0;
};

}  // namespace Zandrel::Vantora::Command
