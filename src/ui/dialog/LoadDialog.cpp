/*
 * Offers the save slots and the automatic save, asks for confirmation and replaces the running
 * game with the one read. Both ways end in load, which builds a second set of databases beside the
 * running ones, has readGame fill and check it, and changes the scene only when all of that
 * worked. After a failure the new objects are dropped and the screen can be used again. The
 * loading flag and the parent check in the callbacks keep a late or repeated answer from starting
 * a load.
 */
#include "ui/dialog/LoadDialog.h"

#include "eng/action/CallFunc.h"
#include "eng/action/Composite.h"
#include "eng/action/IntervalActions.h"
#include "eng/core/Ref.h"
#include "eng/platform/Files.h"
#include "eng/ui/Button.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "stream/SaveDataLoader.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "ui/plate/SaveDataPlate.h"
#include "ui/scene/MainScene.h"
#include "world/DatabasePipe.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora {

LoadDialog* LoadDialog::create() {
    return eng::createAutoreleased<LoadDialog>();
}

bool LoadDialog::init() {
    if (!SaveDataDialog::init() || !loadLayout(kLayout)) return false;
    setName("LoadDialog");
    initMenuTitle(TYPE_LOAD);
    initTouchButtonBack();

    auto* autoSave = findLayoutNode<eng::Button>(layout, "ButtonPanel/ButtonOK");
    // The button may be missing from the layout; the rest of the screen works without it.
    if (autoSave) {
        autoSave->setEnabled(
            eng::Files::instance().exists(Stream::SaveData::getAutoSaveFullFilename()));
        touch(
            autoSave,
            [this](eng::Ref*, eng::TouchEventType type) {
                if (type == eng::TouchEventType::Ended) onAutoSaveButton();
            },
            SE_NONE);
    }
    SaveDataPlate::fillSlotList(getListView(), [this](eng::Node* row, Stream::SaveData*) {
        if (auto* plate = dynamic_cast<SaveDataPlate*>(row))
            onSlotTouched(plate->getSlotNumber(), plate->isEmptyData());
    });
    return true;
}

void LoadDialog::onSlotTouched(int slot, bool empty) {
    if (empty) {
        addMessage("MessageNotFoundSaveData", Lib::LangUtil::getString("MessageNotFoundSaveData"),
                   MessageDialog::TYPE_OK);
        return;
    }
    // The message's callback may run after this screen has left the scene. The reference keeps the
    // object alive until then, and the parent check tells whether it is still shown.
    eng::RefPtr<LoadDialog> self(this);
    addMessage(
        "LoadConfirm", Util::Utility::format(Lib::LangUtil::getString("LoadConfirm"), slot),
        MessageDialog::TYPE_YES_NO, [self, slot] {
            // The loading panel covers the screen; one answer loads once.
            if (self->loading || !self->getParent()) return;
            self->loading = true;
            if (eng::Node* panel = findLayoutNode<eng::Node>(self->layout, "NowLoadingDialog"))
                panel->setVisible(true);
            // The action gets a plain pointer: the screen holds its action, so a counted reference
            // inside it would make the screen keep itself alive while the action lasts.
            LoadDialog* screen = self.get();
            // The action goes with the screen if it is removed meanwhile.
            screen->runAction(eng::Sequence::create({
                eng::Delay::create(kLoadDelaySeconds),
                eng::CallFunc::create(
                    [screen, slot] { screen->load(Stream::SaveData::getSaveFullFileName(slot)); }),
            }));
        });
}

// Confirms like a slot does, but calls load straight from the answer, without the panel and the
// delay.
void LoadDialog::onAutoSaveButton() {
    eng::RefPtr<LoadDialog> self(this);
    addMessage("AutoSaveConfirm", Lib::LangUtil::getString("AutoSaveConfirm"),
               MessageDialog::TYPE_YES_NO, [self] {
                   const std::string path = Stream::SaveData::getAutoSaveFullFilename();
                   // The file may have gone since the screen was opened.
                   if (self->loading || !self->getParent() || !eng::Files::instance().exists(path))
                       return;
                   self->load(path);
               });
}

bool LoadDialog::load(const std::string& path) {
    Scene::SceneBase* layer = Scene::SceneBase::getCurrentLayer();
    PlayerAttribute* running = layer ? layer->getPlayerAttribute() : nullptr;
    eng::RefPtr<DatabasePipe> pipe(DatabasePipe::create());
    // The attribute needs the pipe, so a failed pipe leaves both null and leads to the failure
    // branch below.
    eng::RefPtr<PlayerAttribute> attribute(pipe ? PlayerAttribute::create(pipe.get()) : nullptr);
    eng::Scene* next = nullptr;
    if (attribute) {
        // The new-game difficulty is not saved: the loaded game keeps the
        // running one's.
        if (running) attribute->setDifficulty(running->getDifficulty());
        // Held by the screen until the main scene takes them over.
        addChild(pipe.get());
        addChild(attribute.get());
        // The main scene is created only from a game that was read completely and passed the
        // nation check.
        if (readGame(path, pipe.get(), attribute.get()))
            next = Scene::MainScene::createScene(pipe.get(), attribute.get(), 0, true);
    }
    if (!next) {
        for (eng::Node* node :
             {static_cast<eng::Node*>(pipe.get()), static_cast<eng::Node*>(attribute.get())}) {
            // Either pointer can be null, and a pipe whose attribute failed was never added, so
            // only a node with a parent is removed. The references at the top release the objects
            // on return.
            if (node && node->getParent()) node->removeFromParent();
        }
        // Cleared so that another slot can be tried. After a successful slot load it stays set,
        // which blocks further answers during the fade.
        loading = false;
        if (eng::Node* panel = findLayoutNode<eng::Node>(layout, "NowLoadingDialog"))
            panel->setVisible(false);
        showLoadFailed();
        return false;
    }
    // The running game and its screen stay whole until the fade has passed.
    Util::Utility::changeScene(next, true);
    return true;
}

// Fills the given databases directly, so after false they may hold part of a game and must not be
// used; load throws them away.
bool LoadDialog::readGame(const std::string& path, DatabasePipe* pipe, PlayerAttribute* attribute) {
    if (!pipe || !attribute) return false;
    Stream::SaveDataLoader loader;
    if (!loader.load(path, attribute->getSaveDataHeader(), pipe->getCastleDatabase(),
                     pipe->getNationDatabase(), pipe->getHumanDatabase(),
                     pipe->getCastlePathwayDatabase(), pipe->getFactionDatabase(),
                     pipe->getCountryDatabase(), pipe->getDiplomacyDatabase())) {
        eng::report("cannot load the save %s", path.c_str());
        return false;
    }
    // A file can load without error and still name a nation that its own world lacks. This has to
    // follow the load, since the nations come from the file.
    if (!pipe->getNationDatabase()->getNationByID(attribute->getSelectNation())) {
        eng::report("the save %s names player nation %d, which is not in its world", path.c_str(),
                    attribute->getSelectNation());
        return false;
    }
    return true;
}

// The player gets the same message for every cause; readGame reports the details separately.
void LoadDialog::showLoadFailed() {
    addMessage("MessageLoadFailed", Lib::LangUtil::getString("MessageLoadFailed"),
               MessageDialog::TYPE_OK);
}

}  // namespace Zandrel::Vantora
