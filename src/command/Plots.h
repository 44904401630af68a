#pragma once

#include <string>

#include "command/Command.h"

namespace Zandrel::Vantora::Command {

// The plots of the "Strategy" group. An agent (the first acting officer)
// carries each out; a failed plot costs as much as a successful one.

// A plot against an officer of another nation in a castle a road joins to the
// command's castle: the player picks the target, then the agent.
class OfficerPlot : public Command {
public:
    virtual int getTargetHumanID() const { return targetHumanID; }
    virtual void setTargetHumanID(int humanID) { targetHumanID = humanID; }

    void error(CommandError code) override;
    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override;
    void phaseExecute() override;

    struct Rule {
        int moneyCost;
        int pointCost;
        bool checksCapacity;  // refused from a castle of more than 8
        bool refusesHeads;    // a head (7) or a head's child (8) is no target
        CommandServices::RowType targetRows;
        CommandServices::RowType agentRows;
        const char* debugLine;
    };

protected:
    struct Outcome {
        std::string text;
        eng::Color4B colour;
    };

    explicit OfficerPlot(const Rule& plotRule) : rule(plotRule) {}
    bool initPlot(int nationID, int castleID, Role commandRole);
    // The plot's own draws and effect on the target.
    virtual Outcome carryOut(Human::Human* agent, Human::Human* target) = 0;
    // After the message (the suspicion plot's falling number).
    virtual void afterMessage(Human::Human*) {}

    const Rule& rule;
    int targetHumanID = 0;
};

// Wins the target over: he moves to the command's castle and serves the
// acting nation.
class Naiou : public OfficerPlot {
public:
    static Naiou* create(int nationID, int castleID, Role commandRole);
    Naiou();
    virtual bool init(int nationID, int castleID, Role commandRole);

protected:
    using Command::init;
    Outcome carryOut(Human::Human* agent, Human::Human* target) override;
};

// Sows distrust: the target always loses allegiance.
class Gishin : public OfficerPlot {
public:
    static Gishin* create(int nationID, int castleID, Role commandRole);
    Gishin();
    virtual bool init(int nationID, int castleID, Role commandRole);

protected:
    using Command::init;
    Outcome carryOut(Human::Human* agent, Human::Human* target) override;
    void afterMessage(Human::Human* target) override;
    int shownValue = 0;
};

// Strikes the target down: on success he falls ill in one of two ways.
class ShuugekiDokumori : public OfficerPlot {
public:
    static ShuugekiDokumori* create(int nationID, int castleID, Role commandRole);
    ShuugekiDokumori();
    virtual bool init(int nationID, int castleID, Role commandRole);

protected:
    using Command::init;
    Outcome carryOut(Human::Human* agent, Human::Human* target) override;
};

// Incites the target: he leaves a master with one castle, or founds a nation
// in an empty castle of his master.
class MuhonKousaku : public OfficerPlot {
public:
    static MuhonKousaku* create(int nationID, int castleID, Role commandRole);
    MuhonKousaku();
    virtual bool init(int nationID, int castleID, Role commandRole);

    // Makes the person the head of a new nation that owns the castle and
    // starts with the money: named from "NationNameTemplate", ID the highest
    // + 1, fame 5 + random(15) then points 5 + random(10). Up to 8 members of
    // the faction he heads follow him (members heading a nation stay); the
    // faction is dissolved. No relation record is made and nothing is
    // refreshed on screen.
    static void createNewNation(DatabasePipe* pipe, Human::Human* head, Castle::Castle* castle,
                                int money);
    // The same in the world of the services in force.
    static void createNewNation(Human::Human* head, Castle::Castle* castle, int money);

protected:
    using Command::init;
    Outcome carryOut(Human::Human* agent, Human::Human* target) override;
    // The target leaves his master and stays where he is.
    Outcome depart(Human::Human* target);
};

// A plot against a castle a road joins to the command's castle, not owned by
// the acting nation: the player picks it on the map, then the agent. Success
// is drawn with random(3); a castle of option 3 always foils it.
class CastlePlot : public Command {
public:
    virtual int getTargetCastleID() const { return targetCastleID; }
    virtual void setTargetCastleID(int castleID) { targetCastleID = castleID; }

    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override;
    void phaseExecute() override;

    struct Rule {
        bool checksCapacity;  // and shows the prompt
        int failText;
        int successText;
        // The draws of random(3) that succeed against an ordinary castle.
        int firstSuccess;
        const char* debugLine;
    };

protected:
    explicit CastlePlot(const Rule& plotRule) : rule(plotRule) {}
    bool initPlot(int nationID, int castleID, Role commandRole);
    virtual int readValue(Castle::Castle* castle) const = 0;
    virtual void writeValue(Castle::Castle* castle, int value) = 0;

    const Rule& rule;
    int targetCastleID = 0;
};

// Stirs up the people: the castle's town value falls.
class MinshuuSendou : public CastlePlot {
public:
    static MinshuuSendou* create(int nationID, int castleID, Role commandRole);
    MinshuuSendou();
    virtual bool init(int nationID, int castleID, Role commandRole);

protected:
    using Command::init;
    int readValue(Castle::Castle* castle) const override;
    void writeValue(Castle::Castle* castle, int value) override;
};

// Burns the crops: the castle's farms fall.
class Karita : public CastlePlot {
public:
    static Karita* create(int nationID, int castleID, Role commandRole);
    Karita();
    virtual bool init(int nationID, int castleID, Role commandRole);

protected:
    using Command::init;
    int readValue(Castle::Castle* castle) const override;
    void writeValue(Castle::Castle* castle, int value) override;
};

// Buys fame: on success the acting nation's fame rises by 1. The picker takes
// several officers, but only the first acts and the cost is paid once.
class Nemawashi : public Command {
public:
    static Nemawashi* create(int nationID, int castleID, Role commandRole);
    virtual bool init(int nationID, int castleID, Role commandRole);

    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override {}
    void phaseExecute() override;

protected:
    using Command::init;
};

}  // namespace Zandrel::Vantora::Command
