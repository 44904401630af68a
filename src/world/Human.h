#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "world/VantoraData.h"

namespace Zandrel::Vantora::Human {

struct HumanGroup;

// A person's state; names from the language array "HumanStatus".
enum class HumanStatus : std::uint8_t {
    Inactive = 0,    // not in play
    Normal = 1,      // healthy and in play
    UnhealthyA = 2,  // ill, in play; what the person achieves is halved
    UnhealthyB = 3,  // ill, the same rules as UnhealthyA
    Dead = 4,
    Retired = 5,  // out of play but alive (a deposed head)
};

// The post held in a nation; names from the language array "HumanPost".
enum class HumanPost : std::int32_t {
    None = 0,
    Gunshi = 1,  // strategist
    Karou = 2,   // chief retainer
};

// The ability a command's bonus raises.
enum class HumanParamType : std::int32_t {
    Power = 0,
    Diplomacy = 1,
    Intellect = 2,
    Government = 3,
    Popularity = 4,
};

// Kind of person: 0 ordinary; 1 left out of the succession's second pass,
// the stipends, the neighbouring-castle lists and the coming of age.
enum class HumanType : std::int32_t {};

// Kind of equipment, 0..5; names from the language array "Equipment".
enum class Equip : std::int32_t {};

// Computer-player type: loaded and saved, read by no rule.
enum class AIType : std::int32_t {};

// One person of the world: a nation head, an officer, a masterless person or
// a child who has not come of age. The ability fields hold the adult values;
// getNow...() give the values the person has at its present age.
class Human : public VantoraData {
public:
    Human() = default;
    ~Human() override = default;

    Human* clone() override { return this; }

    virtual int getNowYear() const { return nowYear; }
    virtual void setNowYear(int value) { nowYear = value; }
    virtual int getHumanID() const { return humanID; }
    virtual void setHumanID(int value) { humanID = value; }
    virtual int getMasterID() const { return masterID; }
    virtual void setMasterID(int value) { masterID = value; }
    virtual int getParentID() const { return parentID; }
    virtual void setParentID(int value) { parentID = value; }
    virtual int getFactionID() const { return factionID; }
    virtual void setFactionID(int value) { factionID = value; }
    virtual std::string getFamilyName() const { return familyName; }
    virtual void setFamilyName(std::string value) { familyName = std::move(value); }
    virtual std::string getFirstName() const { return firstName; }
    virtual void setFirstName(std::string value) { firstName = std::move(value); }
    virtual short getBorn() const { return born; }
    virtual void setBorn(short value) { born = value; }
    virtual short getDeath() const { return death; }
    virtual void setDeath(short value) { death = value; }
    virtual unsigned char getPower() const { return power; }
    virtual void setPower(unsigned char value) { power = value; }
    virtual unsigned char getDiplomacy() const { return diplomacy; }
    virtual void setDiplomacy(unsigned char value) { diplomacy = value; }
    virtual unsigned char getIntellect() const { return intellect; }
    virtual void setIntellect(unsigned char value) { intellect = value; }
    virtual unsigned char getGovernment() const { return government; }
    virtual void setGovernment(unsigned char value) { government = value; }
    virtual unsigned char getPopularity() const { return popularity; }
    virtual void setPopularity(unsigned char value) { popularity = value; }
    virtual int getMilitaryPower() const { return militaryPower; }
    virtual void setMilitaryPower(int value) { militaryPower = value; }
    virtual int getFightingSpirit() const { return fightingSpirit; }
    virtual void setFightingSpirit(int value) { fightingSpirit = value; }
    virtual Equip getEquipment() const { return equipment; }
    virtual void setEquipment(Equip value) { equipment = value; }
    virtual unsigned char getEquipmentLevel() const { return equipmentLevel; }
    virtual void setEquipmentLevel(unsigned char value) { equipmentLevel = value; }
    virtual int getEquipmentExp() const { return equipmentExp; }
    virtual void setEquipmentExp(int value) { equipmentExp = value; }
    virtual unsigned char getAllegiance() const { return allegiance; }
    virtual void setAllegiance(unsigned char value) { allegiance = value; }
    virtual int getOfficialPay() const { return officialPay; }
    virtual void setOfficialPay(int value) { officialPay = value; }
    virtual HumanStatus getState() const { return state; }
    virtual void setState(HumanStatus value) { state = value; }
    virtual HumanType getType() const { return type; }
    virtual void setType(HumanType value) { type = value; }
    virtual HumanPost getPost() const { return post; }
    virtual void setPost(HumanPost value) { post = value; }
    virtual AIType getAIType() const { return aiType; }
    virtual void setAIType(AIType value) { aiType = value; }
    virtual int getCastleID() const { return castleID; }
    virtual void setCastleID(int value) { castleID = value; }
    virtual bool getWork() const { return work; }
    virtual void setWork(bool value) { work = value; }
    virtual int getToCastleID() const { return toCastleID; }
    virtual void setToCastleID(int value) { toCastleID = value; }

    void dead() { state = HumanStatus::Dead; }
    bool isDead() const { return state == HumanStatus::Dead; }
    // Takes part in the game: not inactive, dead or retired.
    bool isEnableHuman() const;
    bool isUnhealthy() const;
    bool isRouninn() const { return masterID == 0; }
    // Masterless: no nation and no post; the castle and faction stay.
    void rouninn();
    // Front-line equipment: kinds 0, 1, 2 and 4. False for null.
    static bool isFrontEquip(Human* human);
    // nowYear - born, never below 0.
    int getAge() const;
    // death - born when positive, else 50.
    int getLifeSpan() const;
    unsigned char getNowPower() const;
    unsigned char getNowDiplomacy() const;
    unsigned char getNowIntellect() const;
    unsigned char getNowGovernment() const;
    unsigned char getNowPopularity() const;
    // Family name followed directly by the given name.
    std::string getName() const;
    // Every 100 experience is one level, capped at 10. True when the level
    // changed.
    bool addExp(int amount);

private:
    unsigned char nowAbility(unsigned char value) const;

    int nowYear = 0;  // the game year, so the person knows its own age
    int humanID = 0;
    int masterID = 0;  // the nation served; 0 = masterless
    int parentID = 0;
    int factionID = 0;
    std::string familyName;
    std::string firstName;
    short born = 0;
    short death = 0;
    unsigned char power = 0;
    unsigned char diplomacy = 0;
    unsigned char intellect = 0;
    unsigned char government = 0;
    unsigned char popularity = 0;
    int militaryPower = 0;  // soldiers led
    int fightingSpirit = 0;
    Equip equipment{};
    unsigned char equipmentLevel = 0;
    int equipmentExp = 0;
    unsigned char allegiance = 0;
    int officialPay = 0;
    HumanStatus state = HumanStatus::Inactive;
    HumanType type{};
    HumanPost post = HumanPost::None;
    AIType aiType{};
    int castleID = 0;
    bool work = false;   // has acted this month
    int toCastleID = 0;  // castle to invade; 0 = none
};

// Erases from the list every entry that is a member of the group (by
// pointer); the rest keep their order.
void removeOverlapGroupHuman(std::vector<Human*>* list, HumanGroup* group);

}  // namespace Zandrel::Vantora::Human
