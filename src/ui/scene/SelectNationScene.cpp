/*
 * Loads a scenario into a fresh world and lets the player pick a nation for it. init runs
 * loadWorld first, since the map, the caption and the list are made only from a loaded world; the
 * buttons and the quit question are set up either way. A touch on a row and a touch on the map
 * both end in the player's state, which holds the one current choice. OK leads through the options
 * dialog to startNewGame, which hands the world and the player's state to the main scene and takes
 * them back if that scene cannot be built.
 */
#include "ui/scene/SelectNationScene.h"

#include "eng/core/Diagnostics.h"
#include "eng/ui/Button.h"
#include "eng/ui/ListView.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "ui/dialog/CastleDetailDialog.h"
#include "ui/dialog/GameConfigDialog.h"
#include "ui/framework/MessageDialog.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/QuitConfirmation.h"
#include "ui/framework/SceneFactory.h"
#include "ui/main/JapanMap.h"
#include "ui/main/NationInfo.h"
#include "ui/scene/MainScene.h"
#include "ui/scene/SelectScenarioScene.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/Country.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/Scenario.h"

namespace Zandrel::Vantora::Scene {

namespace {

const eng::Color3B kWhite{255, 255, 255};

// The castle a row brings into view: the head's, when he sits in a castle
// of his own nation, else the nation's first castle; null for a nation
// without castles.
Castle::Castle* rowCastle(DatabasePipe* pipe, const Nation::Nation& nation) {
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    const int id = nation.getNationID();
    if (Human::Human* head = pipe->getHumanDatabase()->getHumanByID(nation.getHeadID())) {
        Castle::Castle* own = castles->getCastleByID(head->getCastleID());
        if (own && own->getNationID() == id) return own;
    }
    // The scan also serves a nation whose head is missing or sits in a foreign castle. The first
    // match in database order wins, so the same world gives the same castle on each touch.
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned>(i));
        if (castle && castle->getNationID() == id) return castle;
    }
    return nullptr;
}

// The nation chosen before any touch: the default one when the scenario has
// it, else the first nation with officers (the list's first row).
int firstNation(DatabasePipe* pipe) {
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    if (nations->getNationByID(SelectNationScene::kDefaultNation))
        return SelectNationScene::kDefaultNation;
    // Example: without the default nation, and with nation 3 having no officers and nation 7
    // having twelve, 3 is passed over and 7 is returned.
    for (int i = 0; i < nations->getCount(); ++i) {
        Nation::Nation* nation = nations->getNation(static_cast<unsigned>(i));
        if (nation && pipe->getHumanDatabase()->getCountByNationID(nation->getNationID()) > 0)
            return nation->getNationID();
    }
    // Reached when no nation has officers. The scenario does not have this nation, so a caller
    // cannot take the result as proof that the nation exists.
    return SelectNationScene::kDefaultNation;
}

}  // namespace

eng::Scene* SelectNationScene::createScene(const std::string& scenarioFile) {
    return Scene::createScene(
        kLayout, "BaseUI", "SelectNationScene",
        [&](eng::Node* root) -> SceneBase* { return create(root, scenarioFile); });
}

SelectNationScene* SelectNationScene::create(eng::Node* layoutRoot,
                                             const std::string& scenarioFile) {
    return eng::createAutoreleased<SelectNationScene>(layoutRoot, scenarioFile);
}

bool SelectNationScene::init(eng::Node* layoutRoot, const std::string& scenarioFile) {
    if (!SceneBase::init(layoutRoot) || !layoutRoot) return false;
    changeMenuTitle(MENU_NATION);
    // A failed load does not make init fail: the screen still opens with its buttons and a box, so
    // the player has a way back.
    loaded = loadWorld(scenarioFile);

    if (loaded) {
        japanMap = JapanMap::create(this);
        if (japanMap) {
            setJapanMapTouchCallback();
            addChild(japanMap);
            // Must come after setJapanMapTouchCallback, which clears the second touch; in the
            // other order the castle details would never open from the map.
            japanMap->setSecondTouchCastle(
                [this](Castle::Castle* castle, JapanMap::Mode) { openCastleDetail(castle); });
        }
        // No member holds the caption. onSelectNationMapTouched finds it again by name among the
        // layer's children, so it has to be added directly to this layer.
        if (MainUI::NationInfo* caption = MainUI::NationInfo::create(this)) {
            caption->setNationText("");
            caption->setCastleText("");
            caption->setCountryText("");
            addChild(caption);
        }
    }

    eng::Node* buttons = requireLayoutNode<eng::Node>(layoutRoot, "ButtonPanel", kLayout);
    buttonOK = requireLayoutNode<eng::Button>(buttons, "ButtonOK", kLayout);
    buttonBack = requireLayoutNode<eng::Button>(buttons, "ButtonBack", kLayout);
    touch(
        buttonOK,
        [this](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) onOKButton();
        },
        SE_DECIDE);
    touch(
        buttonBack,
        [](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended)
                Util::Utility::changeScene(SelectScenarioScene::createScene(), true);
        },
        SE_CANCEL);

    if (auto* list =
            requireLayoutNode<eng::ListView>(layoutRoot, "NationList/Panel/ListView", kLayout)) {
        list->setScrollBarColor(kWhite);
        // Rows that came with the layout go even when nothing was loaded, so a failed load shows
        // an empty list.
        list->removeAllItems();
        if (loaded) fillNationList(list);
    }
    addQuitConfirmation(this);
    if (!loaded) showLoadFailed();
    return true;
}

bool SelectNationScene::loadWorld(const std::string& scenarioFile) {
    pipe = DatabasePipe::create();
    if (!pipe) return false;
    // The pipe becomes a child before the load and stays one when the load fails. A pipe that is
    // set is therefore no sign of a usable world; the flag loaded is.
    addChild(pipe);
    if (!pipe->load(scenarioFile) || !pipe->getScenario()) {
        eng::report("%s: the scenario cannot be read", scenarioFile.c_str());
        return false;
    }
    playerAttribute = PlayerAttribute::create(pipe);
    if (!playerAttribute) return false;
    Scenario::Scenario* scenario = pipe->getScenario();
    // The player's state gets a nation at once, so OK can be pressed before any row or castle has
    // been touched.
    playerAttribute->setSelectNation(firstNation(pipe));
    playerAttribute->setGameOption(scenario, 0, 0);
    playerAttribute->setYear(scenario->getBeginYear());
    playerAttribute->setMonth(scenario->getBeginMonth());
    playerAttribute->setLimitYearAndMonth(scenario->getEndYear(), scenario->getEndMonth());
    addChild(playerAttribute);
    return true;
}

void SelectNationScene::fillNationList(eng::ListView* list) {
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    for (int i = 0; i < nations->getCount(); ++i) {
        Nation::Nation* nation = nations->getNation(static_cast<unsigned>(i));
        if (!nation) continue;
        const int id = nation->getNationID();
        const int count = pipe->getHumanDatabase()->getCountByNationID(id);
        // Nations without officers get no row, so a row's position is not a nation index. With 5,
        // 0 and 8 officers the list has two rows, and the second belongs to the third nation.
        if (count == 0) continue;
        SelectNationPlate* plate = SelectNationPlate::create(
            nation->getName(), count,
            [this, id](SelectNationPlate* touched) { onNationPlateTouched(touched, id); });
        if (!plate) continue;
        list->pushBackCustomItem(plate);
        // The counted reference keeps the plate valid for onNationPlateTouched, which goes through
        // all rows to clear their marks.
        nationPlates.emplace_back(plate);
    }
}

void SelectNationScene::showLoadFailed() {
    MessageDialog* box = MessageDialog::create(Lib::LangUtil::getString("MessageLoadFailed"),
                                               MessageDialog::TYPE_OK);
    if (!box) return;
    box->setTouchCallback([](MessageDialog::State) {
        Util::Utility::changeScene(SelectScenarioScene::createScene(), true);
    });
    addChild(box);
}

void SelectNationScene::setJapanMapTouchCallback() {
    if (!japanMap) return;
    japanMap->setFirstTouchCastle(
        [this](Castle::Castle* castle, JapanMap::Mode) { onSelectNationMapTouched(castle); });
    japanMap->setSecondTouchCastle(nullptr);
}

void SelectNationScene::onSelectNationMapTouched(Castle::Castle* castle) {
    if (!castle || !pipe) return;
    Nation::Nation* nation = pipe->getNationDatabase()->getNationByID(castle->getNationID());
    Country::Country* country = pipe->getCountryDatabase()->getCountryByID(castle->getCountryID());
    // An ownerless castle names no nation to play: the choice stays.
    if (playerAttribute && nation) playerAttribute->setSelectNation(nation->getNationID());
    if (auto* caption =
            dynamic_cast<MainUI::NationInfo*>(getChildByName(Resource::kNodeNationInfo))) {
        // For an ownerless castle the nation and country texts become empty and just the castle's
        // name remains, so the caption does not keep the owner of the castle touched before.
        caption->setNationText(nation ? nation->getName() : "");
        caption->setCountryText(nation && country ? country->getName() : "");
        caption->setCastleText(castle->getCastleName());
    }
    // Refreshed after the choice has been stored, in the same order as in onNationPlateTouched.
    if (japanMap) japanMap->updateRelationMap();
}

void SelectNationScene::onNationPlateTouched(SelectNationPlate* plate, int nationID) {
    if (!pipe) return;
    Nation::Nation* nation = pipe->getNationDatabase()->getNationByID(nationID);
    if (!nation) return;
    // A nation without castles can still be chosen: the map keeps its position and the steps below
    // go on.
    if (Castle::Castle* castle = rowCastle(pipe, *nation); castle && japanMap) {
        japanMap->toCastle(castle->getCastleID(), true);
        japanMap->selectCastle(castle->getCastleID());
    }
    // Clearing all rows before marking one leaves at most one marked, also when the same row is
    // touched twice. A null plate leaves none marked.
    for (const auto& row : nationPlates)
        row->setSelect(false);
    if (plate) plate->setSelect(true);
    if (playerAttribute) playerAttribute->setSelectNation(nationID);
    if (japanMap) japanMap->updateRelationMap();
}

void SelectNationScene::openCastleDetail(Castle::Castle* castle) {
    if (!castle) return;
    addDialog(CastleDetailDialog::create(castle));
}

void SelectNationScene::onOKButton() {
    // After a failed load there may be no player's state to put the options into, so the button
    // does nothing.
    if (!loaded) return;
    addDialog(GameConfigDialog::create(
        [this](int difficulty, int virtualHuman) { startNewGame(difficulty, virtualHuman); }));
}

void SelectNationScene::startNewGame(int difficultyIndex, int virtualHumanIndex) {
    if (!pipe || !playerAttribute || gameStarting) return;
    // The options are written before the main scene is built, because that scene takes over this
    // very object. After a failed start the next confirmation simply overwrites them.
    playerAttribute->setDifficulty(difficultyIndex);
    playerAttribute->setVirtualHumanCreate(virtualHumanIndex != 0);
    // The main scene moves both nodes out of this layer, which ends the layer's hold on them.
    // These references keep them alive until the function returns, so that they can be put back if
    // the new scene is given up.
    eng::RefPtr<DatabasePipe> keepPipe(pipe);
    eng::RefPtr<PlayerAttribute> keepAttribute(playerAttribute);
    eng::Scene* main = MainScene::createScene(pipe, playerAttribute, 0, false);
    if (!main) {
        // A main screen that could not be built may have taken the game
        // state already: it comes back here, and the player stays.
        for (eng::Node* node :
             {static_cast<eng::Node*>(pipe), static_cast<eng::Node*>(playerAttribute)}) {
            // A node still under this layer was never moved. One that was moved must leave its
            // present parent before addChild, since a node has one parent at a time; it leaves
            // without cleanup so that its actions and schedules survive.
            if (node->getParent() == this) continue;
            node->removeFromParentAndCleanup(false);
            addChild(node);
        }
        return;
    }
    // Set only once the main scene exists: after a failure the player can try again, while after a
    // success a second confirmation during the scene change builds no second game.
    gameStarting = true;
    Util::Utility::changeScene(main, false);
}

}  // namespace Zandrel::Vantora::Scene
