#pragma once

#include <vector>

#include "command/Command.h"
#include "world/Tyouhei.h"

namespace Zandrel::Vantora::Command {

// Conscription: soldiers for the officers of one castle, within a limit for
// the whole nation that is tested only when the command starts; paid with
// money by the soldiers raised, 2 points and part of the castle's approval.
// The player picks the leader, then the soldiers per officer; the computer
// spreads its amount over the castle's strongest officers. An officer holds at
// most 10000 soldiers; the spirit stays within 0..9999.
class Tyouhei : public Command {
public:
    static Tyouhei* create(int nationID, int castleID, Role commandRole);
    virtual bool init(int nationID, int castleID, Role commandRole);

    // (rank - 1) x 5000 + fame x 300 + 3000: the soldiers the nation may hold.
    static int calcTyouheiUpperLimit(DatabasePipe* pipe, int nationID);
    static int calcTyouheiUpperLimit(int nationID);
    // The soldiers of the nation's living persons older than 15.
    static int calcTotalMilitaryPower(DatabasePipe* pipe, int nationID);
    static int calcTotalMilitaryPower(int nationID);
    // The money for that many soldiers: soldiers / 25 + 5.
    static int calcCost(int soldiers);
    // The soldiers the money pays for: money x 10 - 5, at least 0.
    static int calcEnableTotalByMoney(int money);
    // Comes first: the higher current power x 100 + soldiers / 4.
    static bool compare(Human::Human* a, Human::Human* b);

    int calcEnableTotalByNationID(int nationID, float percent);
    void setSoldier(int humanID, int count);
    // Validates and applies tyouheiList (both roles end here).
    void executePlayer();
    // Spreads the computer's amount into tyouheiList, then executePlayer.
    void executeCOM();

    CommandError getCommandError() override;
    void phaseInit() override;
    void phaseDialog1() override;
    void phaseDialog2() override;
    void phaseExecute() override;

    const std::vector<Human::Tyouhei>& getTyouheiList() const { return tyouheiList; }
    int getUpperLimit() const { return upperLimit; }
    int getComAmount() const { return comAmount; }

protected:
    using Command::init;

    std::vector<Human::Tyouhei> tyouheiList;
    int upperLimit = 0;
    int comAmount = 0;
    int currentTotal = 0;
};

// Drill: one officer's fighting spirit rises (at most 9999) for 10 money and
// 1 point.
class Renpei : public Command {
public:
    static Renpei* create(int nationID, int castleID, Role commandRole);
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
