#pragma once

#include <deque>
#include <string>

#include "command/CommandServices.h"
#include "eng/core/Ref.h"
#include "ui/framework/MessageDialog.h"
#include "ui/framework/SceneBase.h"

namespace Zandrel::Vantora::MainUI {
class CastleMiniInfo;
}

namespace Zandrel::Vantora::Command {

// The game's command services: the current scene layer (the running scene's
// second child) and its screens. The world and the player's side are the
// layer's; no layer means no world, so no command can be made.
//
// The main screen's message bar, status bar, castle panel, achievements,
// debug list and end-of-game boxes are called when the current layer is the
// main screen. The strategic map's marks, rising and falling numbers and
// castle selection go to the main screen's map; without a map a selection
// ends as closed, so the command leaves and changes nothing. The officer and
// nation pickers and the conscription dialog are queued on the current layer
// (cancelled when none can be shown). A command's message box is shown only
// while no other command box is open, in the order asked, and none after an
// answer has ended the game; it is the layer's child "CommandMessage".
// Battles go to the main screen's battle screen.
class SceneCommandServices : public CommandServices {
public:
    SceneCommandServices() = default;

    DatabasePipe* getPipe() override;
    PlayerAttribute* getPlayerAttribute() override;
    void showMessage(const std::string& text, eng::Color4B colour) override;
    void showStatus(int rank, const std::string& nationName, int money, int point,
                    int fame) override;
    void updateRelationMap() override;
    void updateRouninnMap() override;
    void showValue(int castleID, bool up, int value) override;
    void updateCastleInfo(Castle::Castle* castle) override;
    void awardAchievement(int type) override;
    void addDebugLine(const std::string& text) override;
    bool isGameOver() override;
    bool isGameClear() override;
    void executeGameOver() override;
    void executeGameClear() override;
    void pickOfficers(const std::vector<Human::Human*>& officers, RowType rowType, Choice choice,
                      int baseMoney, int basePoint, OfficersCallback onSubmit,
                      Callback onCancel) override;
    void pickNation(Choice choice, NationsCallback onSubmit, Callback onCancel) override;
    void pickConscription(const std::vector<Human::Human*>& officers, int shownValue,
                          ConscriptionCallback onSubmit, Callback onCancel) override;
    void selectCastles(const std::vector<int>& castleIDs, CastlesCallback onEnd,
                       CastlesCallback onClosed) override;
    void ask(const std::string& text, AskType type, AnswerCallback onAnswer) override;
    void startBattle(int castleID, int attackerNationID,
                     const std::vector<Human::Human*>& attackers, int defenderNationID,
                     const std::vector<Human::Human*>& defenders, bool hidden,
                     Callback onEnd) override;

private:
    // The main screen's child "CastleMiniInfo"; null without one.
    MainUI::CastleMiniInfo* getCatsleMiniInfo();

    struct Box {
        eng::RefPtr<Scene::SceneBase> layer;
        std::string text;
        AskType type = AskType::TYPE_OK;
        AnswerCallback onAnswer;
    };
    // Shows the next asked box when none is open.
    void showNextBox();
    void onBoxAnswered(Answer answer, AnswerCallback onAnswer);
    // The current main screen has shown its end-of-game box.
    static bool gameHasEnded();

    std::deque<Box> boxes;
    eng::RefPtr<MessageDialog> openBox;
};

}  // namespace Zandrel::Vantora::Command
