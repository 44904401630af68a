#pragma once

#include <string>
#include <utility>
#include "world/VantoraData.h"

namespace Zandrel::Vantora::Castle {

// One castle on the map. Plain data: the rules read and write its fields from
// outside, and a setter stores what it is given (a byte field keeps its
// argument modulo 256).
class Castle : public VantoraData {
public:
    Castle() = default;
    ~Castle() override = default;

    Castle* clone() override { return this; }

    virtual int getCastleID() const { return castleID; }
    virtual void setCastleID(int value) { castleID = value; }
    virtual std::string getCastleName() const { return castleName; }
    virtual void setCastleName(std::string value) { castleName = std::move(value); }
    virtual int getDurability() const { return durability; }
    virtual void setDurability(int value) { durability = value; }
    virtual int getMaxDurability() const { return maxDurability; }
    virtual void setMaxDurability(int value) { maxDurability = value; }
    virtual unsigned char getOption() const { return option; }
    virtual void setOption(unsigned char value) { option = value; }
    virtual int getTownValue() const { return townValue; }
    virtual void setTownValue(int value) { townValue = value; }
    virtual unsigned char getFarms() const { return farms; }
    virtual void setFarms(unsigned char value) { farms = value; }
    virtual int getFood() const { return food; }
    virtual void setFood(int value) { food = value; }
    virtual int getMaxFood() const { return maxFood; }
    virtual void setMaxFood(int value) { maxFood = value; }
    virtual unsigned char getApprovalRate() const { return approvalRate; }
    virtual void setApprovalRate(unsigned char value) { approvalRate = value; }
    virtual int getPosx() const { return posx; }
    virtual void setPosx(int value) { posx = value; }
    virtual int getPosy() const { return posy; }
    virtual void setPosy(int value) { posy = value; }
    virtual int getCountryID() const { return countryID; }
    virtual void setCountryID(int value) { countryID = value; }
    virtual int getNationID() const { return nationID; }
    virtual void setNationID(int value) { nationID = value; }
    virtual unsigned char getCastleGraphic() const { return castleGraphic; }
    virtual void setCastleGraphic(unsigned char value) { castleGraphic = value; }
    virtual unsigned char getType() const { return type; }
    virtual void setType(unsigned char value) { type = value; }
    virtual unsigned char getCommand1() const { return command1; }
    virtual void setCommand1(unsigned char value) { command1 = value; }
    virtual unsigned char getCommand2() const { return command2; }
    virtual void setCommand2(unsigned char value) { command2 = value; }
    virtual unsigned char getCommand3() const { return command3; }
    virtual void setCommand3(unsigned char value) { command3 = value; }

private:
    int castleID = 0;
    std::string castleName;
    int durability = 0;  // strength of the walls
    int maxDurability = 0;
    unsigned char option = 0;  // index into the "CastleOption" names
    int townValue = 0;         // base of the money income
    unsigned char farms = 0;   // base of the food harvest
    int food = 0;
    int maxFood = 0;
    unsigned char approvalRate = 0;
    int posx = 0;       // map pixels, top-left corner of the icon
    int posy = 0;       // map pixels, downwards
    int countryID = 0;  // the province
    int nationID = 0;   // owner; 0 = none
    unsigned char castleGraphic = 0;
    unsigned char type = 0;
    unsigned char command1 = 0;  // spare, not stored in files
    unsigned char command2 = 0;  // spare, not stored in files
    unsigned char command3 = 0;  // spare, not stored in files
};

}  // namespace Zandrel::Vantora::Castle
