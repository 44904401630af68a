#pragma once

#include <functional>
#include <string>
#include <vector>

#include "eng/core/Math.h"
#include "world/WorldForward.h"

namespace Zandrel::Vantora::Human {
struct Tyouhei;
}

namespace Zandrel::Vantora::Command {

// Everything a command uses besides the world records: the current world and
// player, the main screen's bars, map marks and effects, the pickers, the
// castle selection on the map, the message boxes and the field battle. The
// command owns its phases; the screens, the dialogs, the battle and the tests
// stand behind this interface.
//
// Every callback handed in is run at most once, later (never inside the call
// that hands it in, except where an implementation answers at once).
class CommandServices {
public:
    // The rows of the officer picker: TYPE_A shows the five current abilities
    // and the soldiers, TYPE_B spirit, pay, allegiance, equipment, post, state.
    enum class RowType { TYPE_A = 0, TYPE_B = 1 };
    enum class Choice { Single, Multiple };
    // A message box with OK, or with Yes and No.
    enum class AskType { TYPE_OK = 0, TYPE_YES_NO = 1 };
    enum class Answer { STATE_OK = 0, STATE_YES = 1, STATE_NO = 2 };

    using Callback = std::function<void()>;
    using OfficersCallback = std::function<void(const std::vector<Human::Human*>&)>;
    using NationsCallback = std::function<void(const std::vector<Nation::Nation*>&)>;
    using ConscriptionCallback = std::function<void(const std::vector<Human::Tyouhei>&)>;
    using CastlesCallback = std::function<void(const std::vector<int>&)>;
    using AnswerCallback = std::function<void(Answer)>;

    CommandServices() = default;
    CommandServices(const CommandServices&) = delete;
    CommandServices& operator=(const CommandServices&) = delete;
    virtual ~CommandServices() = default;

    // The world and the player's side; null when there is none.
    virtual DatabasePipe* getPipe() = 0;
    virtual PlayerAttribute* getPlayerAttribute() = 0;

    // A line in the message bar, queued behind the lines already waiting.
    virtual void showMessage(const std::string& text, eng::Color4B colour) = 0;
    // The status bar: rank flag, nation name, money, points, fame.
    virtual void showStatus(int rank, const std::string& nationName, int money, int point,
                            int fame) = 0;
    // The map's relation marks and officer counts; its masterless marks.
    virtual void updateRelationMap() = 0;
    virtual void updateRouninnMap() = 0;
    // A rising (up) or falling number over the castle.
    virtual void showValue(int castleID, bool up, int value) = 0;
    // The castle panel of the main screen shows the castle.
    virtual void updateCastleInfo(Castle::Castle* castle) = 0;
    // Awards the achievement (once) and shows its banner.
    virtual void awardAchievement(int type) = 0;
    // A line at the top of the debug list.
    virtual void addDebugLine(const std::string& text) = 0;

    // The end-of-game tests and their boxes.
    virtual bool isGameOver() = 0;
    virtual bool isGameClear() = 0;
    virtual void executeGameOver() = 0;
    virtual void executeGameClear() = 0;

    // The officer picker over the officers, in their order; base money and
    // points are the costs shown per chosen officer. Submit receives the
    // chosen officers in row order.
    virtual void pickOfficers(const std::vector<Human::Human*>& officers, RowType rowType,
                              Choice choice, int baseMoney, int basePoint,
                              OfficersCallback onSubmit, Callback onCancel) = 0;
    // The nation picker over every nation but the player's.
    virtual void pickNation(Choice choice, NationsCallback onSubmit, Callback onCancel) = 0;
    // The conscription dialog over the officers, showing the value (the
    // nation's conscription limit); submit receives one record per row.
    virtual void pickConscription(const std::vector<Human::Human*>& officers, int shownValue,
                                  ConscriptionCallback onSubmit, Callback onCancel) = 0;
    // The map's castle selection over the castles, one castle at a time.
    // onEnd receives the chosen IDs (possibly none), onClosed when the
    // player closes the selection.
    virtual void selectCastles(const std::vector<int>& castleIDs, CastlesCallback onEnd,
                               CastlesCallback onClosed) = 0;
    // A message box with the text.
    virtual void ask(const std::string& text, AskType type, AnswerCallback onAnswer) = 0;
    // The field battle for the castle; onEnd runs once the battle's outcome
    // is in the world (not at all when a shown battle ends the game).
    virtual void startBattle(int castleID, int attackerNationID,
                             const std::vector<Human::Human*>& attackers, int defenderNationID,
                             const std::vector<Human::Human*>& defenders, bool hidden,
                             Callback onEnd) = 0;

    // The services in force: the innermost installed Scope, else the game's
    // scene services. Never null.
    static CommandServices* current();

    // Installs services for the lifetime of the scope (tests, the headless
    // all-computer run). Scopes nest and must end in reverse order.
    class Scope {
    public:
        explicit Scope(CommandServices* services);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CommandServices* services;  // not owned
    };
};

// The colours of the commands' texts.
namespace Colour {
constexpr eng::Color4B White{255, 255, 255, 255};
constexpr eng::Color4B Red{255, 0, 0, 255};
constexpr eng::Color4B Green{0, 255, 0, 255};
}  // namespace Colour

}  // namespace Zandrel::Vantora::Command
