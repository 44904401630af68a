/*
 * Folds the columns onto three ranks; a column outside 1 to 4 counts as the back, negatives
 * included.
 */
#include "battle/UnitBase.h"

namespace Zandrel::Vantora::Battle {

HumanPosition UnitBase::positionOfColumn(int column) {
    switch (column) {
        case 2:
        case 3:
            return POSITION_FRONT;
        case 1:
        case 4:
            return POSITION_MIDDLE;
        default:
            return POSITION_BACK;
    }
}

}  // namespace Zandrel::Vantora::Battle
