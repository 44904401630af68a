/*
 * Opens a turn in one pass: the base init first, then the castle view, the status bar and the map
 * marks.
 */
#include "turn/PlayerTurn.h"

#include "world/DatabasePipe.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora::Turn {

PlayerTurn* PlayerTurn::create(int nationID) {
    return eng::createAutoreleased<PlayerTurn>(nationID);
}

void PlayerTurn::initTurn(int id) {
    init(id);
    toMainCastle();
    PlayerAttribute* attribute = getPlayerAttribute();
    DatabasePipe* pipe = getPipe();
    // Without player state or databases only the status refresh is skipped; the marks below still
    // run.
    if (attribute && pipe) {
        updateStatus(attribute->getYear(), attribute->getMonth(),
                     pipe->getNationDatabase()->getNationByID(id));
    }
    updateRelationMap();
    updateRouninnMap();
}

}  // namespace Zandrel::Vantora::Turn
