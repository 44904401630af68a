#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "command/CommandServices.h"
#include "ui/framework/ObjectBase.h"
#include "world/Human.h"
#include "world/WorldForward.h"

namespace Zandrel::Vantora::Command {

// A strategy command of one nation, given by the player from the command menu
// or by a computer nation. It runs as a phase machine: executeCommand() runs
// the first phase at once; every later phase runs from the per-frame update
// while the command is attached to the running scene. Finish and Error remove
// the command from its parent (which releases it) on the frame after they are
// set; FinishStay keeps it there with its updates stopped. A computer command
// runs to its end inside executeCommand() and is released with the frame's
// autorelease unless somebody keeps it.
//
// A command reaches the screens only through the CommandServices in force when
// it was made. Costs are paid with plusMoney/plusPoint, which keep money within
// 0..99999 and points within 0..999.
class Command : public ObjectBase {
public:
    // Who gives the command. Only 0 against not 0 is ever asked: any value
    // other than 0 behaves as the computer.
    enum class Role : int { Player = 0, Computer = 1 };

    enum class Phase : int {
        None = 0,        // nothing (after creation, or waiting for the player's answer)
        Wait = 1,        // a dialog, the map, a box or a battle is open
        Init = 2,        // never set
        Dialog1 = 3,     // the next update opens the first choice
        Dialog2 = 4,     // the next update opens the second choice
        Execute = 5,     // the next update carries the command out
        Finish = 6,      // the next update removes the command
        Error = 7,       // the next update shows the error text and removes it
        FinishStay = 8,  // the next update stops the command; it stays
    };

    // The codes of getCommandError(); there is no 17.
    enum class CommandError : int {
        None = 0,
        NotSelected = 1,
        AlreadyMax = 2,
        NotEnoughMoney = 3,
        NotEnoughPoint = 4,
        MaxHuman = 5,
        CannotMove = 6,
        IsMaster = 7,
        IsNextMaster = 8,
        AlreadyPost = 9,
        NothingToRaise = 10,
        NotAttack = 11,
        AlreadyNormal = 12,
        SelfSubordinate = 13,
        NotTargetSubordination = 14,
        TargetSubordination = 15,
        NotAliance = 16,
        TargetNotMasterNation = 18,
        MaxPost = 19,
    };

    Command() = default;

    // Looks the nation up (null when no nation has the ID), loads the result
    // texts and schedules the per-frame update. False when no services are in
    // force or they offer no world.
    virtual bool init(int nationID, Role role);
    // Runs the first phase at once, in the caller's frame.
    virtual void executeCommand();
    // Chooses the red text of the code (the base knows 1, 2, 3, 4, 5 and 15)
    // and sets Phase::Error.
    virtual void error(CommandError code);
    // Reads the world and changes nothing; the first failing check's code.
    virtual CommandError getCommandError();
    virtual void phaseWait() {}
    virtual void phaseInit() {}
    virtual void phaseDialog1() {}
    virtual void phaseDialog2() {}
    virtual void phaseExecute() {}
    virtual void phaseBeforeFinish() {}
    // The error text in red for the player; nothing when it is empty or the
    // command is the computer's.
    virtual void phaseError();
    virtual Phase getPhase() const { return phase; }
    virtual void setPhase(Phase value) { phase = value; }
    virtual std::vector<Human::Human*> getSelectedContainer() const { return selectedContainer; }
    virtual void setSelectedContainer(const std::vector<Human::Human*>& list) {
        selectedContainer = list;
    }
    virtual bool getOutputCommandLog() const { return outputCommandLog; }
    virtual void setOutputCommandLog(bool value) { outputCommandLog = value; }

    void update(float dt) override;

    Role getRole() const { return role; }
    bool isPlayer() const { return static_cast<int>(role) == 0; }
    int getCommandCastleID() const { return commandCastleID; }
    int getMoneyCost() const { return moneyCost; }
    int getPointCost() const { return pointCost; }
    Nation::Nation* getNation() const { return nation; }
    const std::string& getErrorMessage() const { return errorMessage; }
    // Finish, Error or FinishStay has been reached: callbacks do nothing.
    bool isEnded() const;

    // --- shared operations ---------------------------------------------------
    DatabasePipe* getPipe() const;
    Nation::NationDatabase* getNationDatabase() const;
    Human::HumanDatabase* getHumanDatabase() const;
    Diplomacy::DiplomacyDatabase* getDiplomacyDatabase() const;
    Castle::CastleDatabase* getCastleDatabase() const;
    CastlePathway::CastlePathwayDatabase* getCastlePathwayDatabase() const;
    Faction::FactionDatabase* getFactionDatabase() const;
    Country::CountryDatabase* getCountryDatabase() const;
    PlayerAttribute* getPlayerAttribute() const;
    // The player's nation; 0 without a player.
    int getPlayerNationID() const;

    // The acting nation exists and has at least the amount.
    bool isMoney(int amount) const;
    bool isPoint(int amount) const;
    // Adds the delta (a cost as a negative amount) within 0..99999 / 0..999.
    void plusMoney(int delta);
    void plusPoint(int delta);
    // 9 in 100: the officer gains 1 to 3 in the ability (at most 100) and then
    // loses 1 allegiance when he has any. Draws random(100), then random(3)
    // when the gain is won.
    void bonusHumanParam(Human::Human* human, Human::HumanParamType type);
    // Every member of the faction: allegiance + delta within 0..100. Nothing
    // for a faction that does not exist.
    void addFactionAllegiance(int factionID, int delta);
    // The labour need (careerChangeUnit x rate, truncated) is below the
    // officer's soldiers.
    bool isCareerChange(double rate, Human::Human* human) const;
    // The officer gives up careerChangeUnit x rate soldiers (in double,
    // truncated); a negative result leaves 10.
    void careerChange(double rate, Human::Human* human);
    // value x 1.12 in double, truncated: a chief retainer's bonus.
    static int calcKarouEffect(int value);
    // The relation value, only between two existing nations.
    void setNationRelation(int nationA, int nationB, unsigned char value);
    // The status bar, for the player's command of an existing nation.
    void updateStatus();
    void updateMapInfo();
    void updateRouninnMap();
    void updateRelationMap();
    void createEffectUpValue(int castleID, int value);
    void createEffectDownValue(int castleID, int value);
    // The castle panel of the main screen (the main screen's "CastleMiniInfo").
    void updateCastleInfo(Castle::Castle* castle);
    // No role test: each command decides when.
    void executeGetAchievement(int type);
    // The message bar, for the player's command only.
    void showResultMessage(const std::string& text, eng::Color4B colour);
    // The prompt "CommandSelectHuman" in white, for the player only.
    void showSelectHumanMessage();
    void showLogMessage(const std::string& text);

protected:
    friend class DiplomacyEnvoy;
    ~Command() override = default;

    // The entry of "CommandResult"; "" when the language file has none.
    std::string resultText(std::size_t index) const;
    // A computer command with its log switched on writes the line.
    void logLine(const std::string& text);

    // Wraps a callback handed to the services: it keeps the command alive,
    // and runs only once among the callbacks sharing `once`, and not at all
    // after the command has ended.
    template <class F>
    auto guarded(std::shared_ptr<bool> once, F fn) {
        eng::RefPtr<Command> self(this);
        return [self, once, fn](auto&&... args) {
            if (*once || self->isEnded()) return;
            *once = true;
            fn(std::forward<decltype(args)>(args)...);
        };
    }

    // The officer picker of the castle's officers of the player's nation who
    // have not worked this month: submit stores the choice and sets `next`,
    // cancel sets Finish; the phase becomes Wait.
    void openOfficerPicker(CommandServices::RowType rowType, CommandServices::Choice choice,
                           int baseMoney, int basePoint, Phase next);
    // The officer picker over a given list; submit runs `onChosen`, cancel
    // sets Finish; the phase becomes Wait.
    void openPicker(const std::vector<Human::Human*>& officers, CommandServices::RowType rowType,
                    CommandServices::Choice choice, int baseMoney, int basePoint,
                    std::function<void(const std::vector<Human::Human*>&)> onChosen);
    // The map's single castle choice over the IDs: an empty choice gives
    // error(1), else `onChosen` with the first ID; closing sets Finish; the
    // phase becomes Wait.
    void openCastleSelection(const std::vector<int>& castleIDs,
                             std::function<void(int castleID)> onChosen);
    // The usual end of phaseInit: the prompt (unless `prompt` is NoPrompt),
    // then the computer carries the command out at once and the player's
    // command goes to Dialog1.
    enum class Prompt { Show, NoPrompt };
    void beginCommand(Prompt prompt = Prompt::Show);
    // The castle of the command holds more than 8 officers: error(5), true.
    bool refuseFullCastle();
    // getCommandError(); a failure goes to error() and gives false.
    bool validate();
    // The first officer of selectedContainer; null when it is empty.
    Human::Human* firstOfficer() const;

    int careerChangeUnit = 100;
    int bonusMax = 3;
    Phase phase = Phase::None;
    Role role = Role::Player;
    int commandCastleID = 0;
    int moneyCost = 0;
    int pointCost = 0;
    double careerChangeRate = 0.0;
    Nation::Nation* nation = nullptr;  // not owned
    // The language file's arrays, shared by every command.
    std::shared_ptr<const std::vector<std::string>> resultTexts;
    std::shared_ptr<const std::vector<std::string>> descriptionTexts;
    std::string errorMessage;
    std::vector<Human::Human*> selectedContainer;  // not owned
    int commandError = 0;
    bool outputCommandLog = false;
    CommandServices* services = nullptr;  // not owned; in force when init ran

    // The class init: the base init, then the command castle and the costs.
    bool initCommand(int nationID, int castleID, Role commandRole, int money, int point,
                     double rate);

    using ObjectBase::init;
};

}  // namespace Zandrel::Vantora::Command
