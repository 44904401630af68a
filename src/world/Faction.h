#pragma once

#include <string>
#include <utility>
#include "world/VantoraData.h"

namespace Zandrel::Vantora::Faction {

// A party of persons inside a nation, led by one person.
class Faction : public VantoraData {
public:
    Faction() = default;
    ~Faction() override = default;

    Faction* clone() override { return this; }

    virtual int getFactionID() const { return factionID; }
    virtual void setFactionID(int value) { factionID = value; }
    virtual int getHeadHumanID() const { return headHumanID; }
    virtual void setHeadHumanID(int value) { headHumanID = value; }

private:
    int factionID = 0;
    int headHumanID = 0;
};

}  // namespace Zandrel::Vantora::Faction
