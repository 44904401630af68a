/*
 * Describes a scenario by its title, text, and first and last month, held as plain values that the
 * setters store unchecked. PlayerAttribute::setGameOption() copies only the ID and title into the
 * save header. The dates reach the header through separate calls such as setYear(), setMonth() and
 * setLimitYearAndMonth().
 */
#pragma once

#include <string>
#include <utility>
#include "world/VantoraData.h"

namespace Zandrel::Vantora::Scenario {

// The header of a scenario. The condition and gunryaku fields are reserved:
// no file stores them and no rule reads them.
class Scenario : public VantoraData {
public:
    Scenario() = default;
    ~Scenario() override = default;

    // The result is this same record, so editing it edits the scenario in place.
    Scenario* clone() override { return this; }

    virtual int getScenarioID() const { return scenarioID; }
    virtual void setScenarioID(int value) { scenarioID = value; }
    virtual std::string getTitle() const { return title; }
    virtual void setTitle(std::string value) { title = std::move(value); }
    virtual int getBeginYear() const { return beginYear; }
    virtual void setBeginYear(int value) { beginYear = value; }
    virtual unsigned char getBeginMonth() const { return beginMonth; }
    // The parameter is one byte wide, so a larger int is cut down before it is stored: 257 would
    // arrive as 1. Range checks belong before the call.
    virtual void setBeginMonth(unsigned char value) { beginMonth = value; }
    virtual int getEndYear() const { return endYear; }
    virtual void setEndYear(int value) { endYear = value; }
    virtual unsigned char getEndMonth() const { return endMonth; }
    virtual void setEndMonth(unsigned char value) { endMonth = value; }
    virtual std::string getDescription() const { return description; }
    virtual void setDescription(std::string value) { description = std::move(value); }
    virtual int getCondition() const { return condition; }
    virtual void setCondition(int value) { condition = value; }
    virtual std::string getConditionValue() const { return conditionValue; }
    virtual void setConditionValue(std::string value) { conditionValue = std::move(value); }
    virtual int getConditionYear() const { return conditionYear; }
    virtual void setConditionYear(int value) { conditionYear = value; }
    virtual int getConditionMonth() const { return conditionMonth; }
    virtual void setConditionMonth(int value) { conditionMonth = value; }
    virtual int getGunryakuSelectNation() const { return gunryakuSelectNation; }
    virtual void setGunryakuSelectNation(int value) { gunryakuSelectNation = value; }
    virtual int getGunryakuDifficulty() const { return gunryakuDifficulty; }
    virtual void setGunryakuDifficulty(int value) { gunryakuDifficulty = value; }

private:
    int scenarioID = 0;
    std::string title;
    int beginYear = 0;
    // A new scenario holds 0 here, outside the valid range, until setBeginMonth() is called.
    unsigned char beginMonth = 0;  // 1..12
    int endYear = 0;
    // Narrower than the header's end month, which is an int, so passing it on loses nothing.
    unsigned char endMonth = 0;
    std::string description;
    int condition = 0;
    std::string conditionValue;
    int conditionYear = 0;
    int conditionMonth = 0;
    int gunryakuSelectNation = 0;
    int gunryakuDifficulty = 0;
};

}  // namespace Zandrel::Vantora::Scenario
