/*
 * Holds one road as plain fields, which the setters store without any check.
 */
#pragma once

#include <string>
#include <utility>
#include "world/VantoraData.h"

namespace Zandrel::Vantora::CastlePathway {

// One road. It has no direction: it joins castleID and castleID2 both ways.
class CastlePathway : public VantoraData {
public:
    CastlePathway() = default;
    ~CastlePathway() override = default;

    // Returns this very object, so a change made through the result changes this road.
    CastlePathway* clone() override { return this; }

    virtual int getPathwayID() const { return pathwayID; }
    virtual void setPathwayID(int value) { pathwayID = value; }
    virtual int getCost() const { return cost; }
    virtual void setCost(int value) { cost = value; }
    virtual int getCastleID() const { return castleID; }
    virtual void setCastleID(int value) { castleID = value; }
    virtual int getCastleID2() const { return castleID2; }
    virtual void setCastleID2(int value) { castleID2 = value; }

private:
    int pathwayID = 0;
    // generateCost drops sums above 10: from the start, at total 0, a road of cost 11 is not
    // taken.
    int cost = 0;
    int castleID = 0;
    // An end of 0 is left out of the neighbour lists.
    int castleID2 = 0;
};

}  // namespace Zandrel::Vantora::CastlePathway
