#include "rules/GameEnd.h"

#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora {

bool GameEnd::isGameOver(PlayerAttribute* attribute, DatabasePipe* pipe) {
    if (attribute == nullptr || pipe == nullptr) return false;
    const int player = attribute->getSelectNation();
    if (pipe->getCastleDatabase()->getCountByNationID(player) == 0) return true;
    const Stream::SaveData* header = attribute->getSaveDataHeader();
    const int year = attribute->getYear();
    const int month = attribute->getMonth();
    if (year > header->getEndYear()) return true;
    return year == header->getEndYear() && month >= header->getEndMonth();
}

bool GameEnd::isGameClear(PlayerAttribute* attribute, DatabasePipe* pipe) {
    if (attribute == nullptr || pipe == nullptr) return false;
    const int player = attribute->getSelectNation();
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    const int total = castles->getCount();
    int held = castles->getCountByNationID(player);
    if (total == held) return true;
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    Diplomacy::DiplomacyDatabase* relations = pipe->getDiplomacyDatabase();
    for (int i = 0; i < nations->getCount(); ++i) {
        const int other = nations->getNation(static_cast<unsigned>(i))->getNationID();
        if (other == player) continue;
        const bool vassal = relations->getStateByNationID(player, other, true) ==
                                static_cast<int>(Diplomacy::DiplomacyState::SubordinateSecond) ||
                            relations->getStateByNationID(other, player, true) ==
                                static_cast<int>(Diplomacy::DiplomacyState::SubordinateFirst);
        if (vassal) held += castles->getCountByNationID(other);
    }
    return total == held;
}

}  // namespace Zandrel::Vantora
