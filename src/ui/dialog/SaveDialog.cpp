#include "ui/dialog/SaveDialog.h"

#include "stream/SaveDataWriter.h"
#include "ui/framework/SceneBase.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora {

bool SaveDialog::save(const std::string& path) {
    Scene::SceneBase* layer = Scene::SceneBase::getCurrentLayer();
    PlayerAttribute* attribute = layer ? layer->getPlayerAttribute() : nullptr;
    DatabasePipe* pipe = layer ? layer->getPipe() : nullptr;
    if (!attribute || !pipe || !attribute->getSaveDataHeader()) return false;
    Nation::Nation* nation = pipe->getNationDatabase()->getNationByID(attribute->getSelectNation());
    if (!nation) return false;

    Stream::SaveData* header = attribute->getSaveDataHeader();
    header->setCacheNationHeadName(nation->getName());
    header->setCacheCastleCount(
        pipe->getCastleDatabase()->getCountByNationID(nation->getNationID()));
    header->setCacheMoney(nation->getMoney());
    header->setCacheFame(nation->getFame());

    Stream::SaveDataWriter writer;
    return writer.write(path, header, pipe);
}

}  // namespace Zandrel::Vantora
