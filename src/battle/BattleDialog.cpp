/*
 * Runs one field battle at a time, from set-up to result. Callers name both sides with setAttacker
 * and setDefender; initBattle then builds the two turns and the grid of cells and schedules
 * update. A shown battle advances by one step per update, while an unseen one is fought to its end
 * inside a single update. When both turns report the end, a shown battle passes through the result
 * log to finishBattle, an unseen one goes straight to finishAutoBattle. The turns vector doubles
 * as the running flag: while it is empty, nothing is fought.
 */
#include "battle/BattleDialog.h"

#include <utility>

#include "battle/BattleInfo.h"
#include "battle/BattleMenu.h"
#include "battle/BattleMessageBar.h"
#include "battle/ComTurn.h"

#include "battle/PlayerTurn.h"
#include "battle/Unit.h"
#include "battle/UnitAttribute.h"
#include "battle/UnitEffect.h"
#include "battle/UnitInfo.h"
#include "eng/core/Diagnostics.h"
#include "eng/ui/Button.h"
#include "lib/ResourceConstants.h"
#include "lib/ZDSound.h"
#include "ui/dialog/LogDialog.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "ui/main/JapanMap.h"
#include "ui/scene/MainScene.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::Battle {

namespace {

// The routed-enemy counts that award achievements 21, 22 and 23.
constexpr int kAchievementRout10 = 21;
constexpr int kAchievementRout30 = 22;
constexpr int kAchievementRout80 = 23;

}  // namespace

BattleDialog* BattleDialog::create(Scene::SceneBase* scene) {
    return eng::createAutoreleased<BattleDialog>(scene);
}

bool BattleDialog::init(Scene::SceneBase* layer) {
    if (!ObjectBase::init() || !layer) return false;
    scene = layer;
    eng::Node* root = layer->getScene();
    layout = root ? root->getChildByName("BattleDialog") : nullptr;
    if (!layout) {
        eng::report("battle screen: the layout has no node \"BattleDialog\"");
        return false;
    }
    attackerNationID = 0;
    defenderNationID = 0;
    battleInfo = BattleInfo::create(layout);
    messageBar = BattleMessageBar::create(layout);
    battleMenu = BattleMenu::create(layout);
    if (!battleInfo || !messageBar || !battleMenu) return false;
    addChild(battleInfo);
    addChild(messageBar);
    addChild(battleMenu);
    return true;
}

void BattleDialog::setVisible(bool visible) {
    ObjectBase::setVisible(visible);
    // The layout node belongs to the scene's layout and is not a child of this object, so it has
    // to be switched separately.
    if (layout) layout->setVisible(visible);
}

DatabasePipe* BattleDialog::getPipe() const {
    return scene ? scene->getPipe() : nullptr;
}

PlayerAttribute* BattleDialog::getPlayerAttribute() const {
    return scene ? scene->getPlayerAttribute() : nullptr;
}

// Nation 0 is ruled out before the comparison, so a selected nation of 0 cannot make an unowned
// side the player's.
bool BattleDialog::isPlayerNation(int nationID) const {
    PlayerAttribute* attribute = getPlayerAttribute();
    return nationID != 0 && attribute && attribute->getSelectNation() == nationID;
}

std::string BattleDialog::getNationName(int nationID) const {
    DatabasePipe* pipe = getPipe();
    Nation::Nation* nation = pipe ? pipe->getNationDatabase()->getNationByID(nationID) : nullptr;
    return nation ? nation->getName() : std::string();
}

// The start strength is fixed at this call, and later losses are measured against it. Call this
// and setDefender before initBattle, which picks the turns and teams from the nation IDs; clear
// leaves the lists, IDs and start strengths alone.
void BattleDialog::setAttacker(int nationID, const std::vector<Human::Human*>& humans) {
    attackers = humans;
    attackerStartPower = sumSoldiers(attackers);
    attackerNationID = nationID;
}

void BattleDialog::setDefender(int nationID, const std::vector<Human::Human*>& humans) {
    defenders = humans;
    defenderStartPower = sumSoldiers(defenders);
    defenderNationID = nationID;
}

float BattleDialog::sumSoldiers(const std::vector<Human::Human*>& humans) const {
    float sum = 0.f;
    for (Human::Human* human : humans)
        sum += static_cast<float>(human->getMilitaryPower());
    return sum;
}

// With 2000 soldiers at the start and 500 left the result is 100 - 25 = 75. The first test keeps
// an empty side from dividing by zero. A side that has grown past its start strength gives a
// negative rate.
float BattleDialog::lossRate(float start, float current) {
    if (start <= 0.f || current == 0.f) return 100.f;
    return 100.f - current / start * 100.f;
}

float BattleDialog::getAttackLossRate() const {
    return lossRate(attackerStartPower, sumSoldiers(attackers));
}

float BattleDialog::getDefenseLossRate() const {
    return lossRate(defenderStartPower, sumSoldiers(defenders));
}

// Picks the kind of turn from the nation, so the nation IDs must be set by now. The new turn is
// not attached here; initBattle adds it as a child.
Turn* BattleDialog::createTurn(Turn::TurnType type, int nationID) {
    // An unseen battle never waits for touches.
    Turn* turn = nullptr;
    if (!fullAuto && isPlayerNation(nationID)) {
        turn = PlayerTurn::create();
    } else {
        turn = ComTurn::create();
    }
    if (!turn) return nullptr;
    if (fullAuto) turn->autoBattleMode();
    turn->setTurnType(type);
    turn->setNationID(nationID);
    return turn;
}

void BattleDialog::initBattle(int castleID, bool hidden, EndCallback callback) {
    fullAuto = hidden;
    // Must come before the new values are stored, since clear resets castle and onEnd. It also
    // means that a failed set-up leaves no battle behind and never runs the callback.
    clear();
    DatabasePipe* pipe = getPipe();
    castle = pipe ? pipe->getCastleDatabase()->getCastleByID(castleID) : nullptr;
    if (!castle) {
        eng::report("battle screen: no castle %d to fight over", castleID);
        return;
    }
    onEnd = std::move(callback);

    attackerTurn = createTurn(Turn::TURN_ATTACK, attackerNationID);
    defenderTurn = createTurn(Turn::TURN_DEFENSE, defenderNationID);
    if (!attackerTurn || !defenderTurn) {
        clear();
        return;
    }
    addChild(attackerTurn);
    addChild(defenderTurn);

    const bool playerAttacks = isPlayerNation(attackerNationID);
    const bool playerDefends = isPlayerNation(defenderNationID);
    Unit::Team attackerTeam = Unit::TEAM_COM;
    Unit::Team defenderTeam = Unit::TEAM_COM;
    // The player's team is given only when exactly one side is the player's nation; otherwise both
    // halves fight as TEAM_COM.
    if (playerAttacks && !playerDefends) attackerTeam = Unit::TEAM_PLAYER;
    if (playerDefends && !playerAttacks) defenderTeam = Unit::TEAM_PLAYER;

    const Display display = fullAuto ? Display::Unseen : Display::Shown;
    for (int i = 0; i < UnitBase::kCellCount; ++i) {
        // Columns 0 to 2 of each row are the attacker's half, columns from 3 on the defender's.
        const bool defenderHalf = i % UnitBase::kColumns >= 3;
        Unit* unit =
            Unit::create(layout, i, defenderHalf ? defenderTeam : attackerTeam, nullptr, display);
        UnitInfo* info = UnitInfo::create(layout, i, nullptr, display);
        if (!unit || !info) {
            clear();
            return;
        }
        // The castle cell shows the castle instead of an officer. Its fire is put out because
        // executeCastleAssult lights it during a battle.
        if (i == UnitBase::kCastleIndex) {
            unit->setInfo(castle);
            unit->disableFire();
            info->setInfo(castle);
        }
        unit->showSelectable();
        UnitAttribute* cell = UnitAttribute::create(unit, info);
        addChild(cell);
        fields.push_back(cell);
        // Every cell is registered twice: as an own cell of one turn and as a target of the other.
        // Both turns therefore work on the same cell objects.
        if (defenderHalf) {
            defenderTurn->addUnitAttribute(cell);
            attackerTurn->addTargetUnitAttribute(cell);
        } else {
            attackerTurn->addUnitAttribute(cell);
            defenderTurn->addTargetUnitAttribute(cell);
        }
    }

    // The attacker moves first. The order in turns has to match turnIndex 0, because step takes a
    // return to index 0 as the end of a round.
    currentTurn = attackerTurn;
    turns = {attackerTurn, defenderTurn};
    turnIndex = 0;
    day = 1;
    setInfoMessage();
    if (fullAuto) {
        setVisible(false);
    } else {
        enableSideButtons(false);
        setVisible(true);
        Util::ZDSound::getInstance()->stopBackgroundMusic();
        Util::ZDSound::getInstance()->playBackgroundMusic(Resource::kMusicBattle, true);
    }
    // Scheduled last, once cells and turns are complete. Even an unseen battle starts only with
    // the next update, so initBattle returns before onEnd can run.
    scheduleUpdate();
}

void BattleDialog::update(float /*dt*/) {
    if (fullAuto) {
        executeFullAutoBattle();
    } else {
        executeNormalBattle();
    }
}

// Also true for an empty list, which is why both execute methods test turns.empty() first.
bool BattleDialog::allSidesEnded() const {
    for (Turn* turn : turns) {
        if (!turn->getEndBattle()) return false;
    }
    return true;
}

// Runs the current turn once and stays with it until it reports its end, so one turn may take many
// steps. Only then does the other side follow.
void BattleDialog::step() {
    if (!currentTurn) return;
    currentTurn->execute();
    if (!currentTurn->getTurnEnd()) return;
    turnIndex = (turnIndex + 1) % static_cast<int>(turns.size());
    // Both sides have acted when the index wraps from 1 to 0. The day thus runs 1, 3, 5 and so on,
    // and the header is refreshed once per round.
    if (turnIndex == 0) {
        day += 2;
        setInfoMessage();
    }
    currentTurn = turns[static_cast<std::size_t>(turnIndex)];
    // The flag is still set from this side's previous turn; left alone, the turn would be passed
    // on after a single execute.
    currentTurn->setTurnEnd(false);
}

void BattleDialog::executeNormalBattle() {
    if (turns.empty()) {
        unscheduleUpdate();
        return;
    }
    // The updates stop here, so the log is built once. From now on the battle waits for the log's
    // end callback, with cells and turns still in place.
    if (allSidesEnded()) {
        Util::ZDSound::getInstance()->stopBackgroundMusic();
        LogDialog* log = createLogDialog();
        if (log) {
            log->setEndCallback([this]() { finishBattle(); });
            addChild(log);
            logDialog = log;
        }
        unscheduleUpdate();
        return;
    }
    step();
}

void BattleDialog::executeFullAutoBattle() {
    // Steps without returning to the frame loop, so both turns must reach their end without input;
    // createTurn sees to that by using ComTurn for every unseen side.
    while (!turns.empty() && !allSidesEnded())
        step();
    unscheduleUpdate();
    finishAutoBattle();
}

void BattleDialog::finishAutoBattle() {
    // The callback runs from a local copy, because clear empties onEnd. It runs before clear and
    // so can still read the turns, the castle and the lists.
    EndCallback callback = onEnd;
    if (callback) callback();
    clear();
}

void BattleDialog::setMessage(const std::string& text) {
    if (fullAuto || !messageBar) return;
    messageBar->setMessage(text);
}

void BattleDialog::setInfoMessage() {
    if (fullAuto || !battleInfo || !castle) return;
    battleInfo->setBattleName(castle->getCastleName());
    const float attackerPower = sumSoldiers(attackers);
    const float defenderPower = sumSoldiers(defenders);
    // The defender's name is looked up from the castle's present owner, not from defenderNationID.
    // The loss rates are cut to whole numbers, so 33.3 is shown as 33.
    battleInfo->setInfo(getNationName(attackerNationID), getNationName(castle->getNationID()),
                        static_cast<int>(attackerPower), static_cast<int>(defenderPower),
                        static_cast<int>(lossRate(attackerStartPower, attackerPower)),
                        static_cast<int>(lossRate(defenderStartPower, defenderPower)));
    battleInfo->setDay(day);
}

void BattleDialog::addResultMessage(const std::string& text) {
    if (fullAuto) return;
    resultMessages.push_back(text);
}

// One ended side is enough here, whereas allSidesEnded needs both. This guards against writing a
// second outcome; the other test decides when the battle closes.
bool BattleDialog::isOutcomeWritten() const {
    return (attackerTurn && attackerTurn->getEndBattle()) ||
           (defenderTurn && defenderTurn->getEndBattle());
}

// Player input counts only while this holds: the turn is the current one, it is in its waiting
// phase and no outcome has been written. BattleMenu asks this before every action.
bool BattleDialog::isLiveTurn(const Turn* turn) const {
    return turn && turn == currentTurn && !turns.empty() &&
           turn->getPhase() == Turn::TURN_PHASE_WAIT && !isOutcomeWritten();
}

void BattleDialog::executeEndBattleProcess() {
    if (!attackerTurn || !defenderTurn || isOutcomeWritten()) return;
    attackerTurn->endBattle();
    defenderTurn->endBattle();
    afterOutcome();
}

// Fixes the result directly, attacker lost and defender won, instead of leaving it to each turn's
// endBattle.
void BattleDialog::executeAttackerRoutEndProcess() {
    if (!attackerTurn || !defenderTurn || isOutcomeWritten()) return;
    attackerTurn->imLose();
    defenderTurn->imWon();
    afterOutcome();
}

void BattleDialog::afterOutcome() {
    // An unseen battle has no menu or buttons to close, and it leaves the map as it is drawn.
    if (fullAuto) return;
    // Owners and masterless persons may have changed under the map.
    if (auto* main = dynamic_cast<Scene::MainScene*>(scene)) {
        if (JapanMap* map = main->getJapanMap()) {
            map->updateRelationMap();
            map->updateRouninnMap();
        }
    }
    if (battleMenu) battleMenu->close();
    enableSideButtons(false);
}

// Both turns drop the defenders before the list is emptied. With no soldiers left to count,
// getDefenseLossRate gives 100 from then on.
void BattleDialog::clearDefender() {
    if (attackerTurn) attackerTurn->clearDefender();
    if (defenderTurn) defenderTurn->clearDefender();
    defenders.clear();
}

LogDialog* BattleDialog::createLogDialog() {
    LogDialog* log = LogDialog::create(findLayoutNode<eng::Node>(layout, "Panel/LogDialog"));
    if (!log) return nullptr;
    // The type and the music follow the attacker's result alone.
    const bool attackerWon = attackerTurn && attackerTurn->getResult() == Turn::RESULT_WON;
    const bool playerAttacks = isPlayerNation(attackerNationID);
    const bool playerDefends = isPlayerNation(defenderNationID);
    // Anything but RESULT_WON for the attacker counts as the defender's success. If the attacker
    // lost and the player defended, playerWon is true; if the player is on neither side, both
    // flags stay false and the log gets no type or music.
    const bool playerWon = attackerWon ? playerAttacks : playerDefends;
    const bool playerLost = attackerWon ? playerDefends : playerAttacks;
    if (playerWon || playerLost) {
        log->setLogDialogType(playerWon ? LogDialog::LOG_WIN : LogDialog::LOG_LOSE);
        Util::ZDSound::getInstance()->playBackgroundMusic(
            playerWon ? Resource::kMusicWin : Resource::kMusicLose, false);
    }
    for (const std::string& line : resultMessages) {
        log->addMessage(line, eng::Color4B{255, 255, 255, 255});
    }
    return log;
}

// Runs when the result log is dismissed. Game over is tested before game clear, and only if the
// player was the defender.
void BattleDialog::finishBattle() {
    setVisible(false);
    if (auto* main = dynamic_cast<Scene::MainScene*>(scene)) {
        // The scene is about to be replaced: neither the end callback nor
        // the clearing runs.
        if (defenderTurn && isPlayerNation(defenderTurn->getNationID()) && main->isGameOver()) {
            main->executeGameOver();
            return;
        }
        if (main->isGameClear()) {
            main->executeGameClear();
            return;
        }
    }
    // As in finishAutoBattle, the callback runs from a copy and before clear, so the finished
    // battle can still be read. The map music follows the callback, so that it plays last.
    EndCallback callback = onEnd;
    if (callback) callback();
    if (auto* main = dynamic_cast<Scene::MainScene*>(scene)) main->playNationBGM();
    clear();
}

// Can be called at any time, also with no battle set up or with one only half built, since every
// pointer is tested and the lists may be empty.
void BattleDialog::clear() {
    unscheduleUpdate();
    changeBGM = false;
    resultMessages.clear();
    castle = nullptr;
    onEnd = nullptr;
    if (logDialog) {
        logDialog->setVisible(false);
        logDialog->removeFromParent();
        logDialog = nullptr;
    }
    // The layout's widgets outlive the cells and sides: no handler of a
    // finished battle may answer a touch.
    for (UnitAttribute* cell : fields) {
        cell->getUnit()->releaseTouch();
        cell->getInfo()->releaseTouch();
        cell->removeFromParent();
    }
    fields.clear();
    for (Turn* turn : turns)
        turn->removeFromParent();
    turns.clear();
    attackerTurn = nullptr;
    defenderTurn = nullptr;
    currentTurn = nullptr;
    turnIndex = 0;
    // The menu still points at the cells and the turn removed above, so it has to forget them as
    // well.
    if (battleMenu) battleMenu->reset();
    // All three side buttons lose their handlers, although enableSideButtons switches only the
    // first two.
    for (int n = 1; n <= 3; ++n) {
        if (eng::Button* button = sideButton(n)) button->addTouchEventListener({});
    }
    enableSideButtons(false);
}

eng::Button* BattleDialog::sideButton(int n) const {
    if (!layout) return nullptr;
    return findLayoutNode<eng::Button>(layout, "Panel/BattleMenuSub/Button" + std::to_string(n));
}

eng::Button* BattleDialog::getAllWaitButton() const {
    return sideButton(1);
}

eng::Button* BattleDialog::getAwayButton() const {
    return sideButton(2);
}

eng::Button* BattleDialog::getShinanshoButton() const {
    return sideButton(3);
}

// The third side button is left out: its enabled state is never changed here.
void BattleDialog::enableSideButtons(bool enabled) {
    if (eng::Button* button = getAllWaitButton()) button->setEnabled(enabled);
    if (eng::Button* button = getAwayButton()) button->setEnabled(enabled);
}

// Counts only in a battle of the player's nation, and only officers who do not serve that nation.
// The count is kept in the save header and so runs on from battle to battle.
void BattleDialog::countRoutedOfficer(Human::Human* human) {
    PlayerAttribute* attribute = getPlayerAttribute();
    if (!attribute || !human) return;
    if (!isPlayerNation(attackerNationID) && !isPlayerNation(defenderNationID)) return;
    if (human->getMasterID() == attribute->getSelectNation()) return;
    Stream::SaveData* header = attribute->getSaveDataHeader();
    if (!header) return;
    const int count = header->getQuestRoutCount() + 1;
    header->setQuestRoutCount(count);
    // The highest threshold is tested first, so one rout asks for one achievement at most: a count
    // of 29 gives 21, 30 gives 22 and 80 gives 23. Counts in between ask for the same achievement
    // again.
    if (count > 79) {
        awardAchievement(kAchievementRout80);
    } else if (count > 29) {
        awardAchievement(kAchievementRout30);
    } else if (count > 9) {
        awardAchievement(kAchievementRout10);
    }
}

void BattleDialog::awardAchievement(int type) {
    // Only the player's battles award, and those are fought on the main
    // scene; other layers (the headless tools) award nothing.
    if (auto* main = dynamic_cast<Scene::MainScene*>(scene)) main->executeGetAchievement(type);
}

void BattleDialog::showUnitEffect(UnitAttribute* cell, int value) {
    if (fullAuto || !cell || !scene) return;
    eng::Node* unitNode = cell->getUnit()->getUnitNode();
    if (!unitNode) return;
    Effect::UnitEffect* effect = Effect::UnitEffect::create(value);
    if (!effect) return;
    // Over the centre of the cell's icon on screen, whatever the nesting of
    // the layout.
    const eng::Size size = unitNode->getContentSize();
    const eng::Vec2 world =
        unitNode->convertToWorldSpace(eng::Vec2{size.width / 2.f, size.height / 2.f});
    effect->setPosition(scene->convertToNodeSpace(world));
    // The effect becomes a child of the scene, not of this dialog, so clear does not remove it.
    scene->addChild(effect);
}

}  // namespace Zandrel::Vantora::Battle
