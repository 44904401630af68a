/*
 * Runs the main game screen: it assembles the map, the information panels and the dialogs around
 * one game state, and routes the touches on castles and buttons. init takes over the pipe and the
 * player attribute before it builds the parts, which receive this scene. Turns begin only in
 * onEnterTransitionDidFinish, which adds the turn cycle; the settings and turn-end buttons look
 * that cycle up by name and do nothing until it exists. A finished game goes through
 * showEndOfGameBox to the ending or game-over scene.
 */
#include "ui/scene/MainScene.h"
#include "ui/dialog/CastleDetailDialog.h"

#include "battle/BattleDialog.h"
#include "eng/app/App.h"
#include "eng/core/Diagnostics.h"
#include "eng/core/Ref.h"
#include "eng/nodes/Label.h"
#include "eng/platform/Settings.h"
#include "eng/scene/Scene.h"
#include "eng/ui/Button.h"
#include "eng/ui/ListView.h"
#include "eng/ui/Panel.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "lib/ZDSound.h"
#include "rules/GameEnd.h"
#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "stream/Stream.h"
#include "turn/NationTurnCycle.h"
#include "ui/dialog/ConfigDialog.h"
#include "ui/dialog/SaveDialog.h"
#include "ui/framework/MessageDialog.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/QuitConfirmation.h"
#include "ui/framework/SceneFactory.h"
#include "ui/main/AgePlate.h"
#include "ui/main/CastleMiniInfo.h"
#include "ui/main/CommandPlate.h"
#include "ui/main/InfoBar.h"
#include "ui/main/JapanMap.h"
#include "ui/main/MessageBar.h"
#include "ui/main/MiniMap.h"
#include "ui/main/NationInfo.h"
#include "ui/main/Rain.h"
#include "ui/main/ThinkDialog.h"
#include "ui/main/Tutorial.h"
#include "ui/plate/AchievementPlate.h"
#include "ui/scene/EndingScene.h"
#include "ui/scene/GameOverScene.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/Country.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/DiplomacyDatabase.h"
#include "world/Human.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::Scene {

namespace {

constexpr float kDebugRowHeight = 32.f;
constexpr float kDebugFontSize = 28.f;
constexpr float kDebugTextX = 10.f;
const eng::Color4B kRed{255, 0, 0, 255};
// Stored setting: the tutorial has been played to its end.
const std::string kSettingEndTutorial = "EndTutorial";
const std::string kNodeTutorial = "Tutorial";

}  // namespace

eng::Scene* MainScene::createScene(DatabasePipe* pipe, PlayerAttribute* attribute,
                                   GameType gameType, bool loadedGame) {
    // The lambda borrows the arguments by reference, so it has to run before this call returns and
    // must not be stored.
    return Scene::createScene(kLayout, "BaseUI", "MainScene", [&](eng::Node* root) -> SceneBase* {
        return eng::createAutoreleased<MainScene>(root, pipe, attribute, gameType, loadedGame);
    });
}

MainScene* MainScene::getCurrent() {
    // Null while a layer of another kind is current, so callers have to check the result.
    return dynamic_cast<MainScene*>(SceneBase::getCurrentLayer());
}

bool MainScene::init(eng::Node* layoutRoot, DatabasePipe* newPipe, PlayerAttribute* attribute,
                     GameType type, bool loaded) {
    // All pointers are checked before anything moves, so a failure here leaves the game state with
    // its old parent. A failure after setInitData does not, which is why LoadScene::load takes the
    // nodes back.
    if (!SceneBase::init(layoutRoot) || !layoutRoot || !newPipe || !attribute) return false;
    gameType = type;
    loadedGame = loaded;
    setInitData(newPipe, attribute);

    // The player's nation must exist in the world, because the information bar below is filled
    // from it without further checks.
    Nation::Nation* nation = pipe->getNationDatabase()->getNationByID(attribute->getSelectNation());
    if (!nation) {
        eng::report("main screen: the player's nation %d is not in the world",
                    attribute->getSelectNation());
        return false;
    }

    AgePlate* agePlate = AgePlate::create(this);
    if (!agePlate) return false;
    agePlate->setAge(attribute->getYear(), attribute->getMonth());
    addChild(agePlate);

    infoBar = InfoBar::create(this);
    if (!infoBar) return false;
    infoBar->setStatus(Nation::NationUtil::getNationRank(pipe, nation->getNationID()),
                       nation->getName(), nation->getMoney(), nation->getPoint(),
                       nation->getFame());
    addChild(infoBar);

    japanMap = JapanMap::create(this);
    if (!japanMap) return false;
    japanMap->createSelectableButtons();
    setJapanMapTouchCallback();
    addChild(japanMap);

    messageBar = MessageBar::create(this);
    if (!messageBar) return false;
    addChild(messageBar);

    touch(
        requireLayoutNode<eng::Button>(layoutRoot, "ControlPanel/IconMinimap",
                                       "main screen layout"),
        [this](eng::Ref*, eng::TouchEventType kind) {
            if (kind == eng::TouchEventType::Ended) onMiniMapButton();
        },
        SE_DECIDE);

    auto* turnEnd =
        requireLayoutNode<eng::Button>(layoutRoot, "ControlPanel/TurnEnd", "main screen layout");
    // The turn can be ended by the player only through this button, so a layout without it is
    // refused, whereas a missing settings button is tolerated.
    if (!turnEnd) return false;
    touch(
        turnEnd,
        [this](eng::Ref*, eng::TouchEventType kind) {
            if (kind == eng::TouchEventType::Ended) onTurnEndButton();
        },
        SE_DECIDE);

    // The settings open only in the player's turn: a save taken during the
    // computers' turns would hold a month half played.
    if (auto* config = findLayoutNode<eng::Button>(layoutRoot, "ControlPanel/Config")) {
        config->setVisible(true);
        touch(
            config,
            [this](eng::Ref*, eng::TouchEventType kind) {
                if (kind != eng::TouchEventType::Ended) return;
                // Looked up at each press, because the cycle is added only after init, once the
                // transition has finished.
                auto* cycle =
                    dynamic_cast<Turn::NationTurnCycle*>(getChildByName(Resource::kNodeTurnCycle));
                if (!cycle || !cycle->isPlayerTurn()) return;
                if (ConfigDialog* dialog = ConfigDialog::create()) addDialog(dialog);
            },
            SE_DECIDE);
    }

    Effect::Rain* rain = Effect::Rain::create();
    if (!rain) return false;
    addChild(rain);

    MainUI::NationInfo* nationInfo = MainUI::NationInfo::create(this);
    if (!nationInfo) return false;
    // The three texts stay blank until onMapCastleTouched fills them for the first time.
    nationInfo->setNationText("");
    nationInfo->setCastleText("");
    nationInfo->setCountryText("");
    addChild(nationInfo);

    MainUI::CastleMiniInfo* castleMiniInfo = MainUI::CastleMiniInfo::create(this);
    if (!castleMiniInfo) return false;
    addChild(castleMiniInfo);

    ThinkDialog* thinkDialog = ThinkDialog::create(this);
    if (!thinkDialog) return false;
    addChild(thinkDialog);

    battleDialog = Battle::BattleDialog::create(this);
    if (!battleDialog) return false;
    addChild(battleDialog);

    MainUI::CommandPlate* commandPlate = MainUI::CommandPlate::create(this);
    if (!commandPlate) return false;
    addChild(commandPlate);

    addQuitConfirmation(this);
    // Called after every step that can fail, because it stops the current music first: an init
    // that gives up earlier never gets to this call.
    playNationBGM();
    return true;
}

void MainScene::setInitData(DatabasePipe* newPipe, PlayerAttribute* attribute) {
    // Held across the move: the old parent may hold the only reference.
    eng::RefPtr<DatabasePipe> keepPipe(newPipe);
    eng::RefPtr<PlayerAttribute> keepAttribute(attribute);
    // An earlier state is dropped only if it is a different object; passing the same one again
    // must not remove it.
    if (pipe && pipe != newPipe) pipe->removeFromParent();
    if (playerAttribute && playerAttribute != attribute) playerAttribute->removeFromParent();
    pipe = newPipe;
    playerAttribute = attribute;
    for (eng::Node* node : {static_cast<eng::Node*>(newPipe), static_cast<eng::Node*>(attribute)}) {
        // A node already under this scene is skipped, so a repeated call with the same state moves
        // nothing.
        if (!node || node->getParent() == this) continue;
        // False, because the node is only changing parents and goes on being used; it must not be
        // cleaned up as if it were finished.
        node->removeFromParentAndCleanup(false);
        addChild(node);
    }
}

bool MainScene::isGameOver() {
    return GameEnd::isGameOver(playerAttribute, pipe);
}

bool MainScene::isGameClear() {
    return GameEnd::isGameClear(playerAttribute, pipe);
}

void MainScene::executeGameOver() {
    showEndOfGameBox("GameOverMessage");
}

void MainScene::executeGameClear() {
    showEndOfGameBox("GameClearMessage");
}

// The key does three jobs: it selects the text, names the box and decides where OK leads.
// "GameClearMessage" leads to the ending, any other key to the game-over scene.
void MainScene::showEndOfGameBox(const std::string& textKey) {
    // Won and lost games share this flag, so whichever box appears first is the only one this
    // scene shows.
    if (endOfGameShown) return;
    MessageDialog* box =
        MessageDialog::create(Lib::LangUtil::getString(textKey), MessageDialog::TYPE_OK);
    if (!box) return;
    // Set only once the box exists, so that a failed creation can be tried again.
    endOfGameShown = true;
    box->setName(textKey);
    // The box stays until the scene goes; its OK acts once and leads to the
    // ending of a won game or the game over of a lost one.
    const bool won = textKey == "GameClearMessage";
    box->setTouchCallback([this, won](MessageDialog::State) {
        if (endOfGameActed) return;
        endOfGameActed = true;
        Util::Utility::changeScene(won ? EndingScene::createScene() : GameOverScene::createScene(),
                                   true);
    });
    box->setNotRemoveTouchAfterButtonOK(true);
    addChild(box);
}

void MainScene::executeGetAchievement(Achievement::Type type) {
    // An achievement already earned ends here, so its banner does not come up again.
    if (Achievement::isFlag(type)) return;
    // The banner goes to the top-right corner of the visible area.
    if (AchievementPlate* plate = AchievementPlate::create(type)) {
        const eng::Size visible = eng::App::visibleSize();
        const eng::Size size = plate->getContentSize();
        // Half the size is taken off so that a plate positioned by its centre touches both edges:
        // in a visible area of 1000 by 600, a plate of 200 by 100 goes to 900, 550.
        plate->setPosition({visible.width - size.width / 2.f, visible.height - size.height / 2.f});
        // The banner goes to the current layer, which need not be this scene; without one it is
        // not shown.
        if (SceneBase* layer = SceneBase::getCurrentLayer()) layer->addChild(plate);
    }
    // Outside the block above, so the achievement is recorded even when no banner could be
    // created.
    Achievement::onFlag(type);
}

void MainScene::playNationBGM() {
    Util::ZDSound* sound = Util::ZDSound::getInstance();
    // Stopped before the rank is known, so a rank outside 1 to 5 leaves silence and not the tune
    // of an earlier rank.
    sound->stopBackgroundMusic();
    if (!pipe || !playerAttribute) return;
    switch (Nation::NationUtil::getNationRank(pipe, playerAttribute->getSelectNation())) {
        case 1:
            sound->playBackgroundMusic(Resource::kMusicNationRank1, true);
            break;
        case 2:
            sound->playBackgroundMusic(Resource::kMusicNationRank2, true);
            break;
        case 3:
            sound->playBackgroundMusic(Resource::kMusicNationRank3, true);
            break;
        case 4:
            sound->playBackgroundMusic(Resource::kMusicNationRank4, true);
            break;
        case 5:
            sound->playBackgroundMusic(Resource::kMusicNationRank5, true);
            break;
        default:
            break;
    }
}

void MainScene::addDebugMessage(const std::string& text, int index) {
    auto* list = findLayoutNode<eng::ListView>(getScene(), "DebugView");
    // A layout without a DebugView makes debug messages do nothing.
    if (!list) return;
    eng::Panel* row = eng::Panel::create();
    if (!row) return;
    row->setAnchorPoint({0.f, 0.f});
    row->setContentSize({list->getContentSize().width, kDebugRowHeight});
    eng::Label* label = eng::Label::create(text, kDebugFontSize);
    if (!label) return;
    label->setAnchorPoint({0.f, 0.f});
    label->setPosition(kDebugTextX, 0.f);
    row->addChild(label);
    // A negative index is treated as 0, which also keeps the cast from turning it into a huge
    // position: -3 puts the row at the top.
    list->insertCustomItem(row, index < 0 ? 0 : static_cast<std::size_t>(index));
}

void MainScene::addDebugMessage(const std::vector<std::string>& lines) {
    // Each line is inserted right after the one before it, so the block lands above the older rows
    // in its own order: lines A and B over an existing X give A, B, X.
    for (std::size_t i = 0; i < lines.size(); ++i)
        addDebugMessage(lines[i], static_cast<int>(i));
}

// Refreshes the panels for the touched castle and decides whether the command plate is offered.
// The owner and the country may both be null, while the castle itself may not.
void MainScene::onMapCastleTouched(Castle::Castle* castle) {
    if (!castle || !pipe || !playerAttribute) return;
    auto* nationInfo = dynamic_cast<MainUI::NationInfo*>(getChildByName(Resource::kNodeNationInfo));
    auto* castleInfo =
        dynamic_cast<MainUI::CastleMiniInfo*>(getChildByName(Resource::kNodeCastleMiniInfo));
    Nation::Nation* owner = pipe->getNationDatabase()->getNationByID(castle->getNationID());
    Country::Country* country = pipe->getCountryDatabase()->getCountryByID(castle->getCountryID());

    if (castleInfo) castleInfo->updateCastleInfo(castle);
    eng::Node* commandPlate = findLayoutNode<eng::Node>(getScene(), Resource::kNodeCommandPlate);
    // A nation id of 0 never counts as the player's, even if the selected nation were 0 as well.
    if (castle->getNationID() != 0 && castle->getNationID() == playerAttribute->getSelectNation()) {
        // Only a castle of the player's becomes the selected one. With nation 3 selected, touching
        // a castle of nation 3 stores its id and shows the commands; touching one of nation 5
        // hides them and leaves the stored id as it was.
        playerAttribute->setSelectCastle(castle->getCastleID());
        if (commandPlate) commandPlate->setVisible(true);
    } else if (commandPlate) {
        commandPlate->setVisible(false);
    }
    if (nationInfo) {
        nationInfo->setNationText(owner ? owner->getName() : "");
        // The country is named only for a castle whose owner is found; otherwise both texts are
        // blank and the castle's name stands alone.
        nationInfo->setCountryText(owner && country ? country->getName() : "");
        nationInfo->setCastleText(castle->getCastleName());
    }
}

void MainScene::setJapanMapTouchCallback() {
    if (!japanMap) return;
    // Both handlers ignore the map's mode, so a touch has the same effect in each mode that
    // reports it.
    japanMap->setFirstTouchCastle(
        [this](Castle::Castle* castle, JapanMap::Mode) { onMapCastleTouched(castle); });
    // A second touch on the selected castle opens its details.
    japanMap->setSecondTouchCastle(
        [this](Castle::Castle* castle, JapanMap::Mode) { openCastleDetail(castle); });
}

void MainScene::openCastleDetail(Castle::Castle* castle) {
    if (!castle) return;
    if (CastleDetailDialog* detail = CastleDetailDialog::create(castle)) addDialog(detail);
}

void MainScene::applyStoredMapZoom() {
    // The setting holds a choice and not a rate, so it is converted before it reaches the map.
    if (japanMap) japanMap->setZoomRate(JapanMap::zoomOfChoice(JapanMap::storedZoomChoice()));
}

void MainScene::onMiniMapButton() {
    if (MainUI::MiniMap* overview = MainUI::MiniMap::create(this)) addChild(overview);
}

void MainScene::onTurnEndButton() {
    if (!pipe || !playerAttribute) return;
    // Outside the player's turn the button only sounds: an automatic save
    // in the middle of the month would be loaded as the player's turn.
    auto* cycle = dynamic_cast<Turn::NationTurnCycle*>(getChildByName(Resource::kNodeTurnCycle));
    if (!cycle || !cycle->isPlayerTurn()) return;
    std::vector<Human::Human*> officers;
    Human::HumanUtil::createListFromNationID(pipe, &officers, playerAttribute->getSelectNation(),
                                             false);
    // One officer with a destination is enough to ask first: with destination ids 0, 0 and 7 the
    // box appears, with all of them 0, or with no officers, the turn ends at once.
    bool marching = false;
    for (Human::Human* officer : officers)
        marching = marching || officer->getToCastleID() != 0;
    if (!marching) {
        finishPlayerTurn();
        return;
    }
    MessageDialog* box = MessageDialog::create(Lib::LangUtil::getString("TurnEndConfirm"),
                                               MessageDialog::TYPE_YES_NO);
    if (!box) return;
    box->setName("TurnEndConfirm");
    // Any answer but Yes leaves the player's turn running, with nothing saved.
    box->setTouchCallback([this](MessageDialog::State state) {
        if (state == MessageDialog::STATE_YES) finishPlayerTurn();
    });
    addChild(box);
}

void MainScene::finishPlayerTurn() {
    // Saved before the cycle moves on, so that the file holds the player's own turn, which is
    // where a loaded game resumes.
    if (!SaveDialog::save(Stream::SaveData::getAutoSaveFullFilename()) && messageBar) {
        // The earlier automatic save stays intact; the player must know
        // that this turn was not kept.
        messageBar->reserveMessage(Lib::LangUtil::getString("AutoSaveFailed"), kRed);
    }
    // The turn ends even if the save failed. The cycle is looked up afresh because this may run
    // from the confirmation box, some time after the button was pressed.
    if (auto* cycle =
            dynamic_cast<Turn::NationTurnCycle*>(getChildByName(Resource::kNodeTurnCycle)))
        cycle->endPlayerTurn();
}

void MainScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    // A cycle found under its name means that the turns are already running; entering again must
    // not add a second one.
    if (getChildByName(Resource::kNodeTurnCycle)) return;
    applyStoredMapZoom();
    Turn::NationTurnCycle* cycle = Turn::NationTurnCycle::create(this);
    if (!cycle) return;
    // Added before it is started, since the buttons find the cycle among this scene's children.
    addChild(cycle);
    if (loadedGame) {
        cycle->seekSelectNation();
        return;
    }
    if (eng::Settings::instance().getBool(kSettingEndTutorial, false)) {
        // With the tutorial already played, a new game starts with the cycle's ordinary next step
        // and does not go straight to the player's turn.
        cycle->next();
        return;
    }
    // A first game: the player's turn waits under the tutorial's pages.
    cycle->seekSelectNation();
    // The player's turn is already set up at this point, so the game can go on even if the
    // tutorial cannot be created.
    if (Tutorial::Tutorial* tutorial = Tutorial::Tutorial::create()) {
        tutorial->setName(kNodeTutorial);
        addChild(tutorial);
    }
}

}  // namespace Zandrel::Vantora::Scene
