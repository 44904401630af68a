#pragma once

#include "command/Command.h"

namespace Zandrel::Vantora::Command {

// The six domestic commands of the "Government" group: castle works,
// provisions, town investment, farming, trade and popular support. Each
// chosen officer of the castle is a worker and pays the cost; each raises one
// value by his gain, up to the value's cap. The player picks any number of the
// castle's officers who have not worked this month.
class DomesticCommand : public Command {
public:
    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override {}
    void phaseExecute() override;

    // What distinguishes one domestic command from another.
    struct Rule {
        int moneyCost;
        int pointCost;
        double careerChangeRate;   // labour per worker; 0 for none
        int cap;                   // the raised value's cap
        bool chiefRetainerBonus;   // x 1.12 for a chief retainer
        bool factionRoll;          // 1 in 5: his faction gains 2 allegiance
        bool testsMoney;           // trade makes no money test
        int resultIndex;           // the entry of "CommandResult"
        int achievement;           // 0 for none
        bool achievementAlways;    // on every success, else only at the cap
        bool refreshesCastleInfo;  // the castle panel shows the castle again
        const char* debugLine;     // null: the result text itself
    };

protected:
    explicit DomesticCommand(const Rule& commandRule) : rule(commandRule) {}
    bool initDomestic(int nationID, int castleID, Role commandRole);

    // The raised value: a castle field, or (trade) the nation's money.
    virtual int readValue(Castle::Castle* castle) const = 0;
    virtual void writeValue(Castle::Castle* castle, int value) = 0;
    // Already full (for castle works and provisions also at the maximum).
    virtual bool isFull(Castle::Castle* castle) const { return readValue(castle) >= rule.cap; }
    // One worker's gain before the chief-retainer bonus and the halving.
    virtual int baseGain(Human::Human* worker, Castle::Castle* castle) const = 0;

    const Rule rule;
};

class Shirofushin : public DomesticCommand {
public:
    static Shirofushin* create(int nationID, int castleID, Role commandRole);
    Shirofushin();
    virtual bool init(int nationID, int castleID, Role commandRole);

protected:
    using Command::init;
    int readValue(Castle::Castle* castle) const override;
    void writeValue(Castle::Castle* castle, int value) override;
    bool isFull(Castle::Castle* castle) const override;
    int baseGain(Human::Human* worker, Castle::Castle* castle) const override;
};

class HyourouBichiku : public DomesticCommand {
public:
    static HyourouBichiku* create(int nationID, int castleID, Role commandRole);
    HyourouBichiku();
    virtual bool init(int nationID, int castleID, Role commandRole);

protected:
    using Command::init;
    int readValue(Castle::Castle* castle) const override;
    void writeValue(Castle::Castle* castle, int value) override;
    bool isFull(Castle::Castle* castle) const override;
    int baseGain(Human::Human* worker, Castle::Castle* castle) const override;
};

class MachiToushi : public DomesticCommand {
public:
    static MachiToushi* create(int nationID, int castleID, Role commandRole);
    MachiToushi();
    virtual bool init(int nationID, int castleID, Role commandRole);

protected:
    using Command::init;
    int readValue(Castle::Castle* castle) const override;
    void writeValue(Castle::Castle* castle, int value) override;
    int baseGain(Human::Human* worker, Castle::Castle* castle) const override;
};

class Nousagyou : public DomesticCommand {
public:
    static Nousagyou* create(int nationID, int castleID, Role commandRole);
    Nousagyou();
    virtual bool init(int nationID, int castleID, Role commandRole);

protected:
    using Command::init;
    int readValue(Castle::Castle* castle) const override;
    void writeValue(Castle::Castle* castle, int value) override;
    int baseGain(Human::Human* worker, Castle::Castle* castle) const override;
};

class Koueki : public DomesticCommand {
public:
    static Koueki* create(int nationID, int castleID, Role commandRole);
    Koueki();
    virtual bool init(int nationID, int castleID, Role commandRole);

protected:
    using Command::init;
    int readValue(Castle::Castle* castle) const override;
    void writeValue(Castle::Castle* castle, int value) override;
    int baseGain(Human::Human* worker, Castle::Castle* castle) const override;
};

class ShijiJyoushou : public DomesticCommand {
public:
    static ShijiJyoushou* create(int nationID, int castleID, Role commandRole);
    ShijiJyoushou();
    virtual bool init(int nationID, int castleID, Role commandRole);

protected:
    using Command::init;
    int readValue(Castle::Castle* castle) const override;
    void writeValue(Castle::Castle* castle, int value) override;
    int baseGain(Human::Human* worker, Castle::Castle* castle) const override;
};

}  // namespace Zandrel::Vantora::Command
