/*
 * Advances the stored world by one month and reports the year as it stood at the start, with the
 * month after the wrap. The steps share one attribute and one set of databases, so each works on
 * what the earlier ones left, and their order is part of the result.
 */
#include "turn/MonthRules.h"

#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "world/DatabasePipe.h"
#include "world/HumanDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::Turn {

namespace {
// Income months and the harvest month, seen before December wraps, so the
// change to January pays neither.
constexpr int kIncomeMonth1 = 3;
constexpr int kIncomeMonth2 = 9;
constexpr int kHarvestMonth = 10;
constexpr int kMonthsPerYear = 12;
}  // namespace

MonthChange applyMonthRules(PlayerAttribute* attribute, DatabasePipe* pipe) {
    MonthChange change;
    change.year = attribute->getYear();

    pipe->getHumanDatabase()->resetWork();
    Nation::NationUtil::addPoint(attribute, pipe);
    Human::HumanUtil::shuffleRouninn(attribute, pipe);
    Stream::SaveData* header = attribute->getSaveDataHeader();
    header->setTurnCount(header->getTurnCount() + 1);
    Human::HumanUtil::repairHuman(pipe->getHumanDatabase());

    int month = attribute->getMonth() + 1;
    attribute->setMonth(month);
    // In December's update the stored month is 13 while this runs, since the wrap comes last.
    Nation::NationUtil::addCastleMoney(pipe);
    if (month == kIncomeMonth1 || month == kIncomeMonth2) {
        Nation::NationUtil::addMoney(attribute, pipe);
    } else if (month == kHarvestMonth) {
        Nation::NationUtil::addFood(attribute, pipe->getCastleDatabase());
    }
    // 12 + 1 = 13 is stored again as 1; 11 + 1 = 12 stays.
    if (month > kMonthsPerYear) {
        month = 1;
        attribute->setMonth(month);
    }
    change.month = month;
    return change;
}

}  // namespace Zandrel::Vantora::Turn
