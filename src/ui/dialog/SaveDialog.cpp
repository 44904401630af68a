/*
 * Takes the player from a touched slot through a question to a written file. onSlotTouched() asks,
 * the Yes answer calls save(), and only a successful save removes the screen. save() is static and
 * works from the current scene layer, so it needs no open dialog.
 */
#include "ui/dialog/SaveDialog.h"

#include "eng/core/Ref.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "stream/SaveDataWriter.h"
#include "ui/framework/SceneBase.h"
#include "ui/plate/SaveDataPlate.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora {

SaveDialog* SaveDialog::create() {
    return eng::createAutoreleased<SaveDialog>();
}

bool SaveDialog::init() {
    if (!SaveDataDialog::init() || !loadLayout(kLayout)) return false;
    setName("SaveDialog");
    initMenuTitle(TYPE_SAVE);
    initTouchButtonBack();
    // Every row can be written, an empty one as well as a filled one.
    SaveDataPlate::fillSlotList(getListView(), [this](eng::Node* row, Stream::SaveData*) {
        if (auto* plate = dynamic_cast<SaveDataPlate*>(row)) onSlotTouched(plate->getSlotNumber());
    });
    return true;
}

void SaveDialog::onSlotTouched(int slot) {
    // The question box is a child of the scene layer and can outlast this screen, so its callback
    // holds a reference.
    eng::RefPtr<SaveDialog> self(this);
    addMessage("SaveConfirm", Util::Utility::format(Lib::LangUtil::getString("SaveConfirm"), slot),
               MessageDialog::TYPE_YES_NO, [self, slot] {
                   if (!save(Stream::SaveData::getSaveFullFileName(slot))) {
                       // The slot's earlier record is still there; the
                       // player may try another slot.
                       addMessage("MessageSaveFailed",
                                  Lib::LangUtil::getString("MessageSaveFailed"),
                                  MessageDialog::TYPE_OK);
                       return;
                   }
                   // The screen may already have left the tree while the question was open; then
                   // there is nothing to remove.
                   if (self->getParent()) self->removeFromParent();
               });
}

bool SaveDialog::save(const std::string& path) {
    Scene::SceneBase* layer = Scene::SceneBase::getCurrentLayer();
    PlayerAttribute* attribute = layer ? layer->getPlayerAttribute() : nullptr;
    DatabasePipe* pipe = layer ? layer->getPipe() : nullptr;
    // These tests and the nation lookup come before the first change to the header, so a refused
    // save leaves it untouched.
    if (!attribute || !pipe || !attribute->getSaveDataHeader()) return false;
    Nation::Nation* nation = pipe->getNationDatabase()->getNationByID(attribute->getSelectNation());
    if (!nation) return false;

    // This is the running game's own header, not a copy: its summary stays refreshed even when the
    // write then fails.
    Stream::SaveData* header = attribute->getSaveDataHeader();
    header->setCacheNationHeadName(nation->getName());
    header->setCacheCastleCount(
        pipe->getCastleDatabase()->getCountByNationID(nation->getNationID()));
    header->setCacheMoney(nation->getMoney());
    header->setCacheFame(nation->getFame());

    Stream::SaveDataWriter writer;
    // The summary must be complete by now, since the header is handed to the writer here.
    return writer.write(path, header, pipe);
}

}  // namespace Zandrel::Vantora
