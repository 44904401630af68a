/*
 * Keeps the state a save file opens with as plain values behind virtual getters and setters, and
 * names the files themselves. The setters store what they are given, check no range and touch no
 * other field, so callers must keep related values, such as the selected nation and its cached
 * summary, in step. PlayerAttribute owns one such header and does this in setSelectNation().
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/Difficulty.h"
#include "world/VantoraData.h"

namespace Zandrel::Vantora::Stream {

// The save header: scenario, player's nation, date, end date, options and a
// summary for the slot lists. The first section of every save file.
class SaveData : public VantoraData {
public:
    SaveData() = default;
    // Every member is a value, so a copy has its own strings and order list and can change without
    // affecting the source.
    SaveData(const SaveData&) = default;
    SaveData& operator=(const SaveData&) = default;
    ~SaveData() override = default;

    // Gives no second header: a change through the result changes this one, and deleting both
    // would free it twice. Use the copy constructor for an independent header.
    SaveData* clone() override { return this; }

    virtual int getDataVersion() const { return dataVersion; }
    virtual void setDataVersion(int value) { dataVersion = value; }
    virtual int getScenarioID() const { return scenarioID; }
    virtual void setScenarioID(int value) { scenarioID = value; }
    virtual std::string getScenarioName() const { return scenarioName; }
    virtual void setScenarioName(std::string value) { scenarioName = std::move(value); }
    virtual int getSelectNation() const { return selectNation; }
    virtual void setSelectNation(int value) { selectNation = value; }
    virtual int getNowYear() const { return nowYear; }
    virtual void setNowYear(int value) { nowYear = value; }
    virtual int getNowMonth() const { return nowMonth; }
    virtual void setNowMonth(int value) { nowMonth = value; }
    virtual int getScore() const { return score; }
    virtual void setScore(int value) { score = value; }
    virtual int getTurnCount() const { return turnCount; }
    virtual void setTurnCount(int value) { turnCount = value; }
    virtual Difficulty::DifficultyState getDifficulty() const { return difficulty; }
    virtual void setDifficulty(Difficulty::DifficultyState value) { difficulty = value; }
    virtual std::string getCacheNationHeadName() const { return cacheNationHeadName; }
    // PlayerAttribute::setSelectNation() passes the nation's own name here, not that of the person
    // heading it, and "" when no nation is found.
    virtual void setCacheNationHeadName(std::string value) {
        cacheNationHeadName = std::move(value);
    }
    virtual int getCacheCastleCount() const { return cacheCastleCount; }
    virtual void setCacheCastleCount(int value) { cacheCastleCount = value; }
    virtual int getCacheMoney() const { return cacheMoney; }
    // Money and fame are written only after the nation has been found, so after switching to
    // nation 0 they still show the earlier nation's values.
    virtual void setCacheMoney(int value) { cacheMoney = value; }
    virtual int getCacheFame() const { return cacheFame; }
    virtual void setCacheFame(int value) { cacheFame = value; }
    virtual unsigned char getHumanFilter() const { return humanFilter; }
    virtual void setHumanFilter(unsigned char value) { humanFilter = value; }
    virtual int getEndYear() const { return endYear; }
    virtual void setEndYear(int value) { endYear = value; }
    virtual int getEndMonth() const { return endMonth; }
    virtual void setEndMonth(int value) { endMonth = value; }
    virtual unsigned char getHumanVirtualCreate() const { return humanVirtualCreate; }
    virtual void setHumanVirtualCreate(unsigned char value) { humanVirtualCreate = value; }
    virtual int getGunryakuDifficulty() const { return gunryakuDifficulty; }
    virtual void setGunryakuDifficulty(int value) { gunryakuDifficulty = value; }
    virtual std::string getGunryakuValue() const { return gunryakuValue; }
    virtual void setGunryakuValue(std::string value) { gunryakuValue = std::move(value); }
    virtual int getQuestRoutCount() const { return questRoutCount; }
    virtual void setQuestRoutCount(int value) { questRoutCount = value; }

    // Points into the header: edits through it change the header directly, and it must not be used
    // after the header is gone. setNationOrderList() replaces the contents but not the vector, so
    // the pointer survives that call while iterators and element references do not.
    std::vector<int>* getNationOrderList() { return &nationOrderList; }
    const std::vector<int>* getNationOrderList() const { return &nationOrderList; }
    void setNationOrderList(std::vector<int> list) { nationOrderList = std::move(list); }

    // The folder of the save files: the writable folder, "SaveData", "/".
    static std::string getSaveFilePath();
    // Slot 1..10: <folder>savedata<slot>.vtx
    static std::string getSaveFullFileName(int slot);
    // <folder>auto_savedata.vtx
    static std::string getAutoSaveFullFilename();

private:
    int dataVersion = 0;
    int scenarioID = 0;
    std::string scenarioName;
    int selectNation = 0;  // the player's nation
    // PlayerAttribute::init() sets the year to 0 again but leaves the month at its default, so
    // both stay 0 until a date is set.
    int nowYear = 0;
    int nowMonth = 0;
    int score = 0;
    // Starts at 1, so a new header already counts its first month.
    int turnCount = 1;  // months played
    // The difficulty the economy rules read; a new game keeps 2.
    Difficulty::DifficultyState difficulty = 2;
    std::string cacheNationHeadName;  // summary: the nation's name
    int cacheCastleCount = 0;
    int cacheMoney = 0;
    // Nation keeps fame in an unsigned char, so a value copied from there lies within 0..255.
    int cacheFame = 0;
    unsigned char humanFilter = 0;
    // PlayerAttribute::setLimitYearAndMonth() writes the end year and month together; both are 0
    // until then.
    int endYear = 0;
    int endMonth = 0;
    unsigned char humanVirtualCreate = 0;  // 1: invent new persons each year
    // Separate from the difficulty above: setGunryakuOption() writes this number and the string
    // below as a pair and leaves the other untouched.
    int gunryakuDifficulty = 0;
    std::string gunryakuValue;
    int questRoutCount = 0;  // enemy units routed in the player's battles
    std::vector<int> nationOrderList;
};

}  // namespace Zandrel::Vantora::Stream
