#pragma once

#include <string>
#include <utility>
#include "world/VantoraData.h"

namespace Zandrel::Vantora::Nation {

// A nation: a clan under its head.
class Nation : public VantoraData {
public:
    Nation() = default;
    ~Nation() override = default;

    Nation* clone() override { return this; }

    virtual int getNationID() const { return nationID; }
    virtual void setNationID(int value) { nationID = value; }
    virtual int getHeadID() const { return headID; }
    virtual void setHeadID(int value) { headID = value; }
    virtual std::string getName() const { return name; }
    virtual void setName(std::string value) { name = std::move(value); }
    virtual unsigned char getFame() const { return fame; }
    virtual void setFame(unsigned char value) { fame = value; }
    virtual int getMoney() const { return money; }
    virtual void setMoney(int value) { money = value; }
    virtual int getPoint() const { return point; }
    virtual void setPoint(int value) { point = value; }
    virtual int getTurnIndex() const { return turnIndex; }
    virtual void setTurnIndex(int value) { turnIndex = value; }

private:
    int nationID = 0;
    int headID = 0;  // the person heading the nation
    std::string name;
    unsigned char fame = 0;
    int money = 0;       // held within 0..99999 by the rules
    int point = 0;       // held within 0..999 by the rules
    int turnIndex = -1;  // place in this month's order; not stored in files
};

}  // namespace Zandrel::Vantora::Nation
