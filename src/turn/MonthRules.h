#pragma once

namespace Zandrel::Vantora {
class DatabasePipe;
class PlayerAttribute;
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::Turn {

// The date a month update moves from and to.
struct MonthChange {
    int year = 0;  // the year before the update (the stored year moves on in January's year update)
    int month = 0;  // the new month, 1 after December
};

// The world's side of a month update, in its fixed order: work flags and
// targets cleared, monthly points, masterless persons wander, one more month
// played, the sick may recover, the month moves on, 7 money per castle, the
// income in March and September, the harvest in October, and December wraps
// to January. The draws of the rules come in that order.
MonthChange applyMonthRules(PlayerAttribute* attribute, DatabasePipe* pipe);

}  // namespace Zandrel::Vantora::Turn
