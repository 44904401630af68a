#pragma once

#include "command/Command.h"

namespace Zandrel::Vantora::Command {

// The personnel commands of the "Human" group: where officers serve and what
// they are paid. A castle holds at most 8 officers serving a nation.

// Moves officers to another castle of the nation for points: the number moved
// times the road cost over the nation's own castles.
class Move : public Command {
public:
    static Move* create(int nationID, int castleID, Role commandRole);
    virtual bool init(int nationID, int castleID, Role commandRole);
    virtual int getTargetCastleID() const { return targetCastleID; }
    virtual void setTargetCastleID(int castleID) { targetCastleID = castleID; }

    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override;
    void phaseExecute() override;

protected:
    using Command::init;
    // The road cost from the command's castle to the target, searched anew.
    int roadCost();

    int targetCastleID = 0;
    int validatedCost = 0;  // the road cost of the last validation
};

// Tries to recruit a masterless person staying at the castle.
class Touyou : public Command {
public:
    static Touyou* create(int nationID, int castleID, Role commandRole);
    virtual bool init(int nationID, int castleID, Role commandRole);
    virtual int getTargetHumanID() const { return targetHumanID; }
    virtual void setTargetHumanID(int humanID) { targetHumanID = humanID; }

    // trunc(recruiter's popularity / 10 + trunc(100 - candidate's popularity
    // / 2)) in float, at least 0, halved for an ill recruiter.
    static int calcChance(Human::Human* recruiter, Human::Human* candidate);

    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override;
    void phaseExecute() override;

protected:
    using Command::init;
    int targetHumanID = 0;
};

// Dismisses officers: they become masterless where they stand, with a third
// of their allegiance.
class Kaiko : public Command {
public:
    static Kaiko* create(int nationID, int castleID, Role commandRole);
    virtual bool init(int nationID, int castleID, Role commandRole);

    void error(CommandError code) override;
    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override {}
    void phaseExecute() override;

protected:
    using Command::init;
};

// Raises one officer's pay (at most 9999) and his allegiance (at most 100).
class Houroku : public Command {
public:
    static Houroku* create(int nationID, int castleID, Role commandRole);
    virtual bool init(int nationID, int castleID, Role commandRole);
    virtual int getTargetCastleID() const { return targetCastleID; }
    virtual void setTargetCastleID(int castleID) { targetCastleID = castleID; }

    void error(CommandError code) override;
    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override {}
    void phaseExecute() override;

protected:
    using Command::init;
    int targetCastleID = 0;  // kept; nothing reads it
};

// Appoints an officer to a post. The price rises with the holders of the
// post (counted whatever their state); the nation's rank limits them.
class PostCommand : public Command {
public:
    void error(CommandError code) override;
    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override {}
    void phaseExecute() override;

    int getMaxPostCount() const { return maxPostCount; }

    struct Price {
        int fromHolders;  // the tier starts at this many holders
        int point;
        int money;
    };
    struct Rule {
        Human::HumanPost post;
        int payRaise;
        std::vector<Price> prices;  // ascending; the last holds above it
        int limits[5];              // by nation rank 1..5
        int resultIndex;
        Human::HumanParamType achievementAbility;
        int achievementHigh;  // the ability 70 or more
        int achievementLow;
        const char* debugLine;
    };

protected:
    explicit PostCommand(const Rule& commandRule) : rule(commandRule) {}
    bool initPost(int nationID, int castleID, Role commandRole);
    int holderCount() const;

    const Rule& rule;
    int maxPostCount = 0;
};

class Karou : public PostCommand {
public:
    static Karou* create(int nationID, int castleID, Role commandRole);
    Karou();
    virtual bool init(int nationID, int castleID, Role commandRole);

protected:
    using Command::init;
};

class Gunshi : public PostCommand {
public:
    static Gunshi* create(int nationID, int castleID, Role commandRole);
    Gunshi();
    virtual bool init(int nationID, int castleID, Role commandRole);

protected:
    using Command::init;
};

}  // namespace Zandrel::Vantora::Command
