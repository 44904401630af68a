/*
 * Builds the player's node and passes most game settings through to the save header it owns.
 * create() runs the steps in order: construct, init, then autorelease. Selecting a nation also
 * copies its name, castle count, money and fame from the world's databases into the header; these
 * are values of that moment, not links to the nation.
 */
#include "world/PlayerAttribute.h"

#include <new>

#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/NationDatabase.h"
#include "world/SaveData.h"
#include "world/Scenario.h"

namespace Zandrel::Vantora {

PlayerAttribute* PlayerAttribute::create(DatabasePipe* pipe) {
    auto* attribute = new (std::nothrow) PlayerAttribute();
    if (!attribute) return nullptr;
    // On failure release() gives up the creator's reference and the caller gets null instead of a
    // half-built node.
    if (!attribute->init(pipe)) {
        attribute->release();
        return nullptr;
    }
    attribute->autorelease();
    return attribute;
}

// The header exists before init() runs, so the setters called there can write through it without a
// null check.
PlayerAttribute::PlayerAttribute() : header(new Stream::SaveData()) {}

PlayerAttribute::~PlayerAttribute() {
    delete header;
}

bool PlayerAttribute::init(DatabasePipe* world) {
    if (!Node::init()) return false;
    // A null world is accepted; setSelectNation() then stores the ID but fills in no summary.
    pipe = world;
    setName("PlayerAttribute");
    setSelectCastle(0);
    setSelectNation(0);
    setYear(0);
    setDifficulty(2);
    return true;
}

void PlayerAttribute::setSelectNation(int nationID) {
    header->setSelectNation(nationID);
    // Cleared before the lookups, so neither early return leaves the name or castle count of an
    // earlier selection behind.
    header->setCacheNationHeadName("");
    header->setCacheCastleCount(0);
    if (nationID == 0 || !pipe) return;
    const Nation::Nation* nation = pipe->getNationDatabase()->getNationByID(nationID);
    if (!nation) return;
    header->setCacheNationHeadName(nation->getName());
    header->setCacheCastleCount(pipe->getCastleDatabase()->getCountByNationID(nationID));
    header->setCacheMoney(nation->getMoney());
    header->setCacheFame(nation->getFame());
}

int PlayerAttribute::getSelectNation() const {
    return header->getSelectNation();
}

void PlayerAttribute::setYear(int year) {
    header->setNowYear(year);
}

int PlayerAttribute::getYear() const {
    return header->getNowYear();
}

void PlayerAttribute::setMonth(int month) {
    header->setNowMonth(month);
}

int PlayerAttribute::getMonth() const {
    return header->getNowMonth();
}

void PlayerAttribute::setLimitYearAndMonth(int year, int month) {
    header->setEndYear(year);
    header->setEndMonth(month);
}

void PlayerAttribute::setGameOption(Scenario::Scenario* scenario, unsigned char humanFilter,
                                    unsigned char humanVirtualCreate) {
    // Without a scenario the stored ID and title stay as they were; the two option bytes are
    // written either way.
    if (scenario) {
        header->setScenarioID(scenario->getScenarioID());
        header->setScenarioName(scenario->getTitle());
    }
    header->setHumanFilter(humanFilter);
    header->setHumanVirtualCreate(humanVirtualCreate);
}

void PlayerAttribute::setVirtualHumanCreate(bool create) {
    header->setHumanVirtualCreate(create ? 1 : 0);
}

bool PlayerAttribute::isVirtualHumanCreate() const {
    // Any nonzero byte counts as on, because setGameOption() stores its byte unchanged while
    // setVirtualHumanCreate() writes only 0 or 1.
    return header->getHumanVirtualCreate() != 0;
}

void PlayerAttribute::setDifficultyState(Difficulty::DifficultyState state) {
    header->setDifficulty(state);
}

Difficulty::DifficultyState PlayerAttribute::getDifficultyState() const {
    return header->getDifficulty();
}

void PlayerAttribute::setGunryakuOption(int difficultyValue, const std::string& value) {
    header->setGunryakuDifficulty(difficultyValue);
    header->setGunryakuValue(value);
}

}  // namespace Zandrel::Vantora
