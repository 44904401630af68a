#pragma once

#include "battle/BattleObjectBase.h"

namespace Zandrel::Vantora::Battle {

// The rank of a cell's column as seen from its own half: 2 and 3 are the
// front, 1 and 4 the middle, 0 and 5 the back.
enum HumanPosition : int { POSITION_FRONT = 0, POSITION_MIDDLE = 1, POSITION_BACK = 2 };

// What the two views of a cell share: its index on the field of 3 rows by 6
// columns (row x 6 + column, 0 to 17) and whether the battle is shown.
class UnitBase : public BattleObjectBase {
public:
    static constexpr int kColumns = 6;
    static constexpr int kCellCount = 18;
    static constexpr int kCastleIndex = 10;

    virtual int getIndex() const { return index; }
    virtual void setIndex(int value) { index = value; }
    HumanPosition getHumanPosition() const { return positionOfColumn(index % kColumns); }
    static HumanPosition positionOfColumn(int column);

    bool isShown() const { return display == Display::Shown; }

protected:
    int index = 0;
    Display display = Display::Shown;
};

}  // namespace Zandrel::Vantora::Battle
