/*
 * Lets the player pick a slot or the automatic save, asks for confirmation and opens the main
 * scene with the game read from that file. Both ways end in load, which fills the pipe and the
 * player attribute that init created and passes them to MainScene. The slot way first waits behind
 * a loading panel, with the loading flag turning away further answers; the automatic save is
 * loaded directly. After a failure the two nodes are back under this layer, so that another save
 * can be tried.
 */
#include "ui/scene/LoadScene.h"

#include "eng/action/CallFunc.h"
#include "eng/action/Composite.h"
#include "eng/action/IntervalActions.h"
#include "eng/core/Ref.h"
#include "eng/platform/Files.h"
#include "eng/ui/Button.h"
#include "eng/ui/ListView.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "ui/dialog/LoadDialog.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneFactory.h"
#include "ui/plate/SaveDataPlate.h"
#include "ui/scene/MainScene.h"
#include "ui/scene/MenuScene.h"
#include "world/DatabasePipe.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::Scene {

eng::Scene* LoadScene::createScene() {
    return Scene::createScene(kLayout, "BaseUI", "Scene",
                              [](eng::Node* root) -> SceneBase* { return create(root); });
}

LoadScene* LoadScene::create(eng::Node* layoutRoot) {
    return eng::createAutoreleased<LoadScene>(layoutRoot);
}

bool LoadScene::init(eng::Node* layoutRoot) {
    if (!MenuSceneBase::init(layoutRoot) || !layoutRoot) return false;
    auto* autoSave = requireLayoutNode<eng::Button>(layoutRoot, "ButtonPanel/ButtonOK", kLayout);
    auto* back = requireLayoutNode<eng::Button>(layoutRoot, "ButtonPanel/ButtonBack", kLayout);
    if (!autoSave || !back) return false;

    // The pipe comes first because the player attribute is created from it. As children of this
    // layer both stay alive until a main scene takes them over.
    pipe = DatabasePipe::create();
    playerAttribute = pipe ? PlayerAttribute::create(pipe) : nullptr;
    if (!pipe || !playerAttribute) return false;
    addChild(pipe);
    addChild(playerAttribute);

    changeMenuTitle(MENU_LOAD);
    autoSave->setEnabled(
        eng::Files::instance().exists(Stream::SaveData::getAutoSaveFullFilename()));
    touch(
        autoSave,
        [this](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) onAutoSaveButton();
        },
        SE_NONE);
    touch(
        back,
        [](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended)
                Util::Utility::changeScene(MenuScene::createScene(), true);
        },
        SE_CANCEL);
    // The handler reads the slot number and the empty flag from the row itself, so a row of
    // another type is ignored.
    SaveDataPlate::fillSlotList(getListView(), [this](eng::Node* row, Stream::SaveData*) {
        if (auto* plate = dynamic_cast<SaveDataPlate*>(row))
            onSlotTouched(plate->getSlotNumber(), plate->isEmptyData());
    });
    return true;
}

eng::ListView* LoadScene::getListView() const {
    return findLayoutNode<eng::ListView>(getScene(), "SaveDataList");
}

void LoadScene::showLoadingPanel(bool shown) {
    if (eng::Node* panel = findLayoutNode<eng::Node>(getScene(), "NowLoadingDialog"))
        panel->setVisible(shown);
}

void LoadScene::onSlotTouched(int slot, bool empty) {
    // An empty slot gets a message only and never reaches load.
    if (empty) {
        SaveDataDialog::addMessage("MessageNotFoundSaveData",
                                   Lib::LangUtil::getString("MessageNotFoundSaveData"),
                                   MessageDialog::TYPE_OK);
        return;
    }
    SaveDataDialog::addMessage("LoadConfirm",
                               Util::Utility::format(Lib::LangUtil::getString("LoadConfirm"), slot),
                               MessageDialog::TYPE_YES_NO, [this, slot] {
                                   // The loading panel covers the screen; one answer loads once.
                                   if (loading) return;
                                   // Set before the delay starts, so a second Yes during the 0.3
                                   // seconds is dropped; load clears it again when it fails.
                                   loading = true;
                                   showLoadingPanel(true);
                                   // load does its work within a single call, so the short delay
                                   // gives the panel time to be drawn first.
                                   runAction(eng::Sequence::create({
                                       eng::Delay::create(kLoadDelaySeconds),
                                       eng::CallFunc::create([this, slot] {
                                           load(Stream::SaveData::getSaveFullFileName(slot));
                                       }),
                                   }));
                               });
}

void LoadScene::onAutoSaveButton() {
    SaveDataDialog::addMessage("AutoSaveConfirm", Lib::LangUtil::getString("AutoSaveConfirm"),
                               MessageDialog::TYPE_YES_NO, [this] {
                                   const std::string path =
                                       Stream::SaveData::getAutoSaveFullFilename();
                                   // The file may have gone since the screen was opened.
                                   if (loading || !eng::Files::instance().exists(path)) return;
                                   load(path);
                               });
}

bool LoadScene::load(const std::string& path) {
    // Held across the hand-over: a main scene that fails to build may have
    // taken them from this layer already.
    eng::RefPtr<DatabasePipe> keepPipe(pipe);
    eng::RefPtr<PlayerAttribute> keepAttribute(playerAttribute);
    eng::Scene* next = nullptr;
    // The final true marks a loaded game, which makes the main scene go to the player's turn and
    // skip the tutorial. next stays null when either the reading or the building fails, and both
    // cases share the recovery below.
    if (LoadDialog::readGame(path, pipe, playerAttribute))
        next = MainScene::createScene(pipe, playerAttribute, 0, true);
    if (!next) {
        for (eng::Node* node :
             {static_cast<eng::Node*>(pipe), static_cast<eng::Node*>(playerAttribute)}) {
            // A main scene that got as far as setInitData has moved the nodes under itself. They
            // are taken back here, while a node that never left this layer is not touched.
            if (node && node->getParent() != this) {
                node->removeFromParentAndCleanup(false);
                addChild(node);
            }
        }
        // Without this reset every later confirmation on this screen would be ignored.
        loading = false;
        showLoadingPanel(false);
        LoadDialog::showLoadFailed();
        return false;
    }
    Util::Utility::changeScene(next, true);
    return true;
}

}  // namespace Zandrel::Vantora::Scene
