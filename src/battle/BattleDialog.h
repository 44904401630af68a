#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/Turn.h"
#include "ui/framework/ObjectBase.h"

namespace eng {
class Button;
class Node;
}  // namespace eng

namespace Zandrel::Vantora {
class DatabasePipe;
class LogDialog;
class PlayerAttribute;
namespace Castle {
class Castle;
}
namespace Human {
class Human;
}
namespace Scene {
class SceneBase;
}
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::Battle {

class BattleInfo;
class BattleMenu;
class BattleMessageBar;
class UnitAttribute;

// The battle screen and the driver of one field battle at a time. It wraps
// the node "BattleDialog" of its scene layer's layout and stays attached
// between battles with no cells and no sides.
//
// An invasion hands it the attackers, the defenders, the castle and an end
// callback. A battle the player's nation takes part in is shown turn by
// turn, modal over the main screen, and ends with the result log; a battle
// between two computer nations is fought to its end in the update after
// `initBattle`, unseen and silent, and changes the world all the same.
// The battle reaches the world only through the scene layer it was made
// with, so it also works during a fade and on a headless tool's layer.
class BattleDialog : public ObjectBase {
public:
    using EndCallback = std::function<void()>;

    // Null when the layer's layout lacks the "BattleDialog" node or one of
    // its header, message bar or menu nodes.
    static BattleDialog* create(Scene::SceneBase* scene);
    using ObjectBase::init;
    virtual bool init(Scene::SceneBase* scene);
    void setVisible(bool visible) override;
    void update(float dt) override;
    virtual int getAttackerNationID() const { return attackerNationID; }
    virtual int getDefenderNationID() const { return defenderNationID; }
    virtual int getDay() const { return day; }

    // Copies the list; its officers' soldiers are the side's start strength.
    void setAttacker(int nationID, const std::vector<Human::Human*>& humans);
    void setDefender(int nationID, const std::vector<Human::Human*>& humans);
    // Clears the last battle and starts a new one over the castle. `hidden`
    // fights it unseen in the next update; callers pass it only when neither
    // side is the player's nation. `onEnd` runs once when the battle is
    // over (after the result log in a shown battle, never when a shown
    // battle ends the game).
    void initBattle(int castleID, bool hidden, EndCallback onEnd);

    void executeNormalBattle();
    void executeFullAutoBattle();
    // Message bar, header and result lines; nothing in an unseen battle.
    void setMessage(const std::string& text);
    void setInfoMessage();
    void addResultMessage(const std::string& text);
    // 100 - current / start x 100 in percent, soldiers of the whole list;
    // 100 when the start strength is not above 0 or nobody has soldiers.
    float getAttackLossRate() const;
    float getDefenseLossRate() const;
    // The result log of a shown battle: its lines in white, the type and
    // the music by the attacker's result and the player's side.
    LogDialog* createLogDialog();
    // The result log has been dismissed: the end-of-game tests, then the
    // end callback, the main music and `clear`.
    void finishBattle();
    // Takes the battle down: cells, sides, log, menu, and every handler the
    // battle's objects put on the layout's widgets.
    void clear();
    Turn* createTurn(Turn::TurnType type, int nationID);
    // Writes the outcome once: nothing when a side has already written it.
    void executeEndBattleProcess();
    void executeAttackerRoutEndProcess();
    void clearDefender();

    const std::vector<Human::Human*>* getAttacker() const { return &attackers; }
    const std::vector<Human::Human*>* getDefender() const { return &defenders; }
    Castle::Castle* getDefenderCastle() const { return castle; }
    const std::vector<UnitAttribute*>& getFields() const { return fields; }
    BattleMenu* getBattleMenu() const { return battleMenu; }
    Turn* getAttackerTurn() const { return attackerTurn; }
    Turn* getDefenderTurn() const { return defenderTurn; }
    Turn* getCurrentTurn() const { return currentTurn; }
    bool isChangeBGM() const { return changeBGM; }
    void setChangeBGM(bool value) { changeBGM = value; }
    const std::vector<std::string>& getResultMessages() const { return resultMessages; }
    eng::Button* getAllWaitButton() const;
    eng::Button* getAwayButton() const;
    eng::Button* getShinanshoButton() const;

    // The battle's world, through its scene layer.
    DatabasePipe* getPipe() const;
    PlayerAttribute* getPlayerAttribute() const;
    bool isFullAuto() const { return fullAuto; }
    // A battle is set up and its outcome not yet shown to the end.
    bool isRunning() const { return !turns.empty(); }
    // Some side has written the outcome.
    bool isOutcomeWritten() const;
    // The player's nation, never nation 0 (an unowned castle's defenders).
    bool isPlayerNation(int nationID) const;
    // The nation's name, empty for a nation that does not exist.
    std::string getNationName(int nationID) const;
    // The side acts in its own live turn of a running battle.
    bool isLiveTurn(const Turn* turn) const;
    void enableSideButtons(bool enabled);
    // In the player's battles an enemy officer routed from the field counts
    // towards the routed-enemy achievements.
    void countRoutedOfficer(Human::Human* human);
    void awardAchievement(int type);
    // The number popping up over the cell; nothing in an unseen battle.
    void showUnitEffect(UnitAttribute* cell, int value);

private:
    void step();
    bool allSidesEnded() const;
    void afterOutcome();
    void finishAutoBattle();
    float sumSoldiers(const std::vector<Human::Human*>& humans) const;
    static float lossRate(float start, float current);
    eng::Button* sideButton(int n) const;

    std::vector<Human::Human*> attackers;    // not owned
    std::vector<Human::Human*> defenders;    // not owned
    Castle::Castle* castle = nullptr;        // not owned
    BattleMenu* battleMenu = nullptr;        // child
    BattleInfo* battleInfo = nullptr;        // child
    BattleMessageBar* messageBar = nullptr;  // child
    Turn* attackerTurn = nullptr;            // child
    Turn* defenderTurn = nullptr;            // child
    Turn* currentTurn = nullptr;             // not owned
    float attackerStartPower = 0.f;
    float defenderStartPower = 0.f;
    int attackerNationID = 0;
    int defenderNationID = 0;
    std::vector<Turn*> turns;  // not owned: the children above
    int turnIndex = 0;
    int day = 0;
    std::vector<std::string> resultMessages;
    EndCallback onEnd;
    bool fullAuto = false;
    std::vector<UnitAttribute*> fields;  // not owned: children
    LogDialog* logDialog = nullptr;      // not owned: a child while the log is up
    bool changeBGM = false;
};

}  // namespace Zandrel::Vantora::Battle
