/*
 * Ties the picture's visibility to the castle ID it stores, so callers move or clear a cursor
 * through this one setter.
 */
#include "ui/main/MapCursorObjectBase.h"

namespace Zandrel::Vantora::Common {

void MapCursorObjectBase::setCastleID(int id) {
    castleID = id;
    setVisible(id != 0);
}

}  // namespace Zandrel::Vantora::Common
