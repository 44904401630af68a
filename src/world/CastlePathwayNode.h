#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Zandrel::Vantora::CastlePathway {

// The node of one castle in the road graph: the working record of the road
// cost search. Built by the road loader, never stored in files.
class CastlePathwayNode {
public:
    CastlePathwayNode() = default;
    virtual ~CastlePathwayNode() = default;

    virtual int getCastleID() const { return castleID; }
    virtual void setCastleID(int value) { castleID = value; }
    virtual int getNationID() const { return nationID; }
    virtual void setNationID(int value) { nationID = value; }
    virtual CastlePathwayNode* getSrc() const { return src; }
    virtual void setSrc(CastlePathwayNode* value) { src = value; }
    virtual CastlePathwayNode* getDst() const { return dst; }
    virtual void setDst(CastlePathwayNode* value) { dst = value; }
    virtual int getTotalCost() const { return totalCost; }
    virtual void setTotalCost(int value) { totalCost = value; }

private:
    int castleID = 0;
    int nationID = 0;                  // owner, refreshed by every search
    CastlePathwayNode* src = nullptr;  // not owned; the node the search came from, null = unreached
    CastlePathwayNode* dst = nullptr;  // not owned; reserved, never set
    int totalCost = 0;
};

}  // namespace Zandrel::Vantora::CastlePathway
