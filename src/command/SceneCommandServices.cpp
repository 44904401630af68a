/*
 * Connects the commands to the screen: it supplies the world data, shows messages and values,
 * opens pickers and question boxes, and starts battles. The current layer, main screen or map is
 * looked up anew on each call, because the scene may change between calls. Where the needed screen
 * is absent, displays do nothing, while pickers and battles still call back so that the waiting
 * command can go on. Questions go through a queue that ask fills and showNextBox empties, one box
 * at a time; onBoxAnswered moves it on. Once the end of the game is shown, questions are dropped
 * without an answer.
 */
#include "command/SceneCommandServices.h"

#include <utility>

#include "battle/BattleDialog.h"
#include "eng/core/Diagnostics.h"
#include "eng/scene/Node.h"
#include "rules/GameEnd.h"
#include "ui/dialog/HumanSelectDialog.h"
#include "ui/dialog/HumanTyouheiDialog.h"
#include "ui/dialog/NationSelectDialog.h"
#include "ui/framework/MessageDialog.h"
#include "ui/framework/SceneBase.h"
#include "ui/main/CastleMiniInfo.h"
#include "ui/main/InfoBar.h"
#include "ui/main/JapanMap.h"
#include "ui/main/MessageBar.h"
#include "ui/scene/MainScene.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora::Command {
namespace {

// The name of a command's message box on the scene layer.
const std::string kBoxName = "CommandMessage";

// The current scene layer; null without one.
Scene::SceneBase* layer() {
    return Scene::SceneBase::getCurrentLayer();
}

}  // namespace

// Null without a current layer, so callers have to test the result. The same holds for
// getPlayerAttribute.
DatabasePipe* SceneCommandServices::getPipe() {
    Scene::SceneBase* current = layer();
    return current ? current->getPipe() : nullptr;
}

PlayerAttribute* SceneCommandServices::getPlayerAttribute() {
    Scene::SceneBase* current = layer();
    return current ? current->getPlayerAttribute() : nullptr;
}

// The main screen's widgets; each call does nothing when the current layer
// is not the main screen or lacks the widget.
void SceneCommandServices::showMessage(const std::string& text, eng::Color4B colour) {
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    if (main != nullptr && main->getMessageBar() != nullptr)
        main->getMessageBar()->reserveMessage(text, colour);
}

void SceneCommandServices::showStatus(int rank, const std::string& nationName, int money, int point,
                                      int fame) {
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    InfoBar* bar = main ? main->getInfoBar() : nullptr;
    if (bar == nullptr) return;
    bar->setRank(rank);
    bar->setNationName(nationName);
    bar->setMoney(money);
    bar->setPoint(point);
    bar->setFame(fame);
}

// The strategic map of the main screen; nothing without one.
void SceneCommandServices::updateRelationMap() {
    if (JapanMap* map = JapanMap::current()) map->updateRelationMap();
}

void SceneCommandServices::updateRouninnMap() {
    if (JapanMap* map = JapanMap::current()) map->updateRouninnMap();
}

void SceneCommandServices::showValue(int castleID, bool up, int value) {
    if (JapanMap* map = JapanMap::current()) map->showValue(castleID, up, value);
}

void SceneCommandServices::updateCastleInfo(Castle::Castle* castle) {
    MainUI::CastleMiniInfo* info = getCatsleMiniInfo();
    if (info != nullptr) info->updateCastleInfo(castle);
}

MainUI::CastleMiniInfo* SceneCommandServices::getCatsleMiniInfo() {
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    if (main == nullptr) return nullptr;
    // Found by name and then checked by type, so a child that is missing or of another class gives
    // null, which updateCastleInfo accepts. The name must match the one the widget was added
    // under.
    return dynamic_cast<MainUI::CastleMiniInfo*>(main->getChildByName("CastleMiniInfo"));
}

void SceneCommandServices::awardAchievement(int type) {
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    if (main != nullptr) main->executeGetAchievement(type);
}

void SceneCommandServices::addDebugLine(const std::string& text) {
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    if (main != nullptr) main->addDebugMessage(text, 0);
}

bool SceneCommandServices::isGameOver() {
    // Without a layer both arguments are null, so GameEnd has to cope with that; isGameClear
    // passes the same pair.
    return GameEnd::isGameOver(getPlayerAttribute(), getPipe());
}

bool SceneCommandServices::isGameClear() {
    return GameEnd::isGameClear(getPlayerAttribute(), getPipe());
}

// The main screen's end-of-game boxes; no further command box comes after
// them.
void SceneCommandServices::executeGameOver() {
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    if (main != nullptr) main->executeGameOver();
}

void SceneCommandServices::executeGameClear() {
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    if (main != nullptr) main->executeGameClear();
}

// The pickers are queued on the current layer; without a layer (or a
// picker that cannot be built) the choice ends as cancelled.
void SceneCommandServices::pickOfficers(const std::vector<Human::Human*>& officers, RowType rowType,
                                        Choice choice, int baseMoney, int basePoint,
                                        OfficersCallback onSubmit, Callback onCancel) {
    // A picker needs both the layer to show it on and the player's selected nation to build it
    // with. If either is missing, picker stays null and the cancel path below runs before this
    // method returns.
    Scene::SceneBase* current = layer();
    PlayerAttribute* player = getPlayerAttribute();
    HumanSelectDialog* picker =
        current && player
            ? HumanSelectDialog::create(player->getSelectNation(), officers,
                                        rowType == RowType::TYPE_A ? Object::HumanInfoPlate::TYPE_A
                                                                   : Object::HumanInfoPlate::TYPE_B,
                                        choice == Choice::Multiple)
            : nullptr;
    if (picker == nullptr) {
        if (onCancel) onCancel();
        return;
    }
    // The callbacks are captured by value because the dialog answers long after this method has
    // ended. The cast relies on the dialog passing itself as the node.
    picker->setSubmitCallback([onSubmit](eng::Node* dialog) {
        std::vector<Human::Human*> chosen;
        static_cast<HumanSelectDialog*>(dialog)->getSelectHumanList(&chosen);
        if (onSubmit) onSubmit(chosen);
    });
    picker->setCancelCallback([onCancel](eng::Node*) {
        if (onCancel) onCancel();
    });
    picker->setBaseMoney(baseMoney);
    picker->setBasePoint(basePoint);
    current->addDialog(picker);
}

// Takes the same course as pickOfficers, with the nations read from the dialog at the moment of
// submission. The cancel callback can already run during this call when no picker can be built.
void SceneCommandServices::pickNation(Choice choice, NationsCallback onSubmit, Callback onCancel) {
    Scene::SceneBase* current = layer();
    PlayerAttribute* player = getPlayerAttribute();
    NationSelectDialog* picker =
        current && player
            ? NationSelectDialog::create(player->getSelectNation(), choice == Choice::Multiple)
            : nullptr;
    if (picker == nullptr) {
        if (onCancel) onCancel();
        return;
    }
    picker->setSubmitCallback([onSubmit](eng::Node* dialog) {
        std::vector<Nation::Nation*> chosen;
        static_cast<NationSelectDialog*>(dialog)->getSelectNationList(&chosen);
        if (onSubmit) onSubmit(chosen);
    });
    picker->setCancelCallback([onCancel](eng::Node*) {
        if (onCancel) onCancel();
    });
    current->addDialog(picker);
}

void SceneCommandServices::pickConscription(const std::vector<Human::Human*>& officers,
                                            int shownValue, ConscriptionCallback onSubmit,
                                            Callback onCancel) {
    Scene::SceneBase* current = layer();
    PlayerAttribute* player = getPlayerAttribute();
    HumanTyouheiDialog* dialog =
        current && player
            ? HumanTyouheiDialog::create(player->getSelectNation(), officers, shownValue)
            : nullptr;
    if (dialog == nullptr) {
        if (onCancel) onCancel();
        return;
    }
    // The answer is a list of Human::Tyouhei entries, not the officers themselves, which sets this
    // picker apart from the other two.
    dialog->setSubmitCallback([onSubmit](eng::Node* node) {
        std::vector<Human::Tyouhei> chosen;
        static_cast<HumanTyouheiDialog*>(node)->getSelectHumanList(&chosen);
        if (onSubmit) onSubmit(chosen);
    });
    dialog->setCancelCallback([onCancel](eng::Node*) {
        if (onCancel) onCancel();
    });
    current->addDialog(dialog);
}

// The main screen map's castle selection; without a map it ends as closed.
void SceneCommandServices::selectCastles(const std::vector<int>& castleIDs, CastlesCallback onEnd,
                                         CastlesCallback onClosed) {
    JapanMap* map = JapanMap::current();
    if (!map) {
        if (onClosed) onClosed({});
        return;
    }
    // Both handlers are set before the map enters selection mode, so that the selection can't end
    // without them or with those of an earlier command.
    map->setSelectEndCallbck([onEnd](std::vector<int> chosen) {
        if (onEnd) onEnd(chosen);
    });
    map->setSelectClosedCallbck([onClosed](std::vector<int> chosen) {
        if (onClosed) onClosed(chosen);
    });
    map->changeSelectMode(castleIDs, false);
}

// Queues a question and shows it at once if no box is open. The answer may arrive before this
// returns, when there is no layer, or not at all, when the game has ended; callers mustn't count
// on either order.
void SceneCommandServices::ask(const std::string& text, AskType type, AnswerCallback onAnswer) {
    Scene::SceneBase* current = layer();
    if (gameHasEnded()) return;  // the game is over: the box and its effect go with it
    if (current == nullptr) {
        // A box that cannot be shown: an announcement counts as read, a
        // question as answered No.
        if (onAnswer) onAnswer(type == AskType::TYPE_OK ? Answer::STATE_OK : Answer::STATE_NO);
        return;
    }
    boxes.push_back(Box{current, text, type, std::move(onAnswer)});
    showNextBox();
}

// Opens the next box that can still be shown and returns; the rest wait for its answer. Boxes that
// can't be shown are settled on the way with the same default answers that ask gives.
void SceneCommandServices::showNextBox() {
    // A box that is still attached blocks the queue. One that has lost its parent without being
    // answered doesn't, or the queue would stand still for good.
    if (openBox && openBox->getParent() != nullptr) return;
    openBox = nullptr;
    while (!boxes.empty()) {
        // Taken out of the queue before any callback runs, because a callback may call ask and so
        // change the queue.
        Box box = std::move(boxes.front());
        boxes.pop_front();
        const bool yesNo = box.type == AskType::TYPE_YES_NO;
        // No answer is given here, unlike for a screen that has gone: the waiting questions are
        // thrown away with their effects.
        if (gameHasEnded()) continue;
        if (box.layer.get() != layer()) {
            // The screen it was asked on has gone, or the game has ended.
            if (box.onAnswer) box.onAnswer(yesNo ? Answer::STATE_NO : Answer::STATE_OK);
            continue;
        }
        MessageDialog* dialog = MessageDialog::create(
            box.text, yesNo ? MessageDialog::TYPE_YES_NO : MessageDialog::TYPE_OK);
        if (dialog == nullptr) {
            if (box.onAnswer) box.onAnswer(yesNo ? Answer::STATE_NO : Answer::STATE_OK);
            continue;
        }
        AnswerCallback onAnswer = std::move(box.onAnswer);
        // The state is converted by number, so MessageDialog::State and Answer must keep the same
        // values for the same buttons. The handler holds this object's address, which therefore
        // has to outlive the box.
        dialog->setTouchCallback([this, onAnswer](MessageDialog::State state) {
            onBoxAnswered(static_cast<Answer>(state), onAnswer);
        });
        openBox = dialog;
        box.layer->addChild(dialog, 0, kBoxName);
        return;
    }
}

bool SceneCommandServices::gameHasEnded() {
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    // Without a main screen the game counts as not ended, so boxes on other screens are
    // unaffected.
    return main != nullptr && main->isEndOfGameShown();
}

void SceneCommandServices::onBoxAnswered(Answer answer, AnswerCallback onAnswer) {
    // The box removes itself after this returns; the next one may already be
    // added, above it.
    openBox = nullptr;
    // openBox is cleared before the callback so that a question asked inside it doesn't find the
    // queue blocked. With B waiting, an answer to A that asks C makes the queue B, C; ask then
    // opens B, and the call below finds it open and returns.
    if (onAnswer) onAnswer(answer);
    showNextBox();
}

// Hands both sides to the battle dialog before starting it, since initBattle receives only the
// castle, the hidden flag and the end callback.
void SceneCommandServices::startBattle(int castleID, int attackerNationID,
                                       const std::vector<Human::Human*>& attackers,
                                       int defenderNationID,
                                       const std::vector<Human::Human*>& defenders, bool hidden,
                                       Callback onEnd) {
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    Battle::BattleDialog* battle = main ? main->getBattleDialog() : nullptr;
    if (battle == nullptr) {
        eng::report("invasion: no battle screen on the current layer; castle %d is not fought over",
                    castleID);
        // The command waits for this callback, so it runs even though no battle took place;
        // nothing has been changed by then.
        if (onEnd) onEnd();
        return;
    }
    battle->setAttacker(attackerNationID, attackers);
    battle->setDefender(defenderNationID, defenders);
    battle->initBattle(castleID, hidden, std::move(onEnd));
}

}  // namespace Zandrel::Vantora::Command
