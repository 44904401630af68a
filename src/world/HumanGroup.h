#pragma once

#include <vector>

namespace Zandrel::Vantora::Human {

class Human;

// What an officer group of a computer nation is formed for.
enum GroupPolicy {
    POLICY_GOVERNMENT = 1,
    POLICY_DIPLOMACY = 2,
    POLICY_MILITARY = 3,
};

// A group of officers formed by a computer nation's turn. Copied by value;
// the group does not own its members.
struct HumanGroup {
    int groupID = 0;  // from 1 within a turn
    GroupPolicy policy{};
    std::vector<Human*> members;
    int militaryPowerSum = 0;
    bool sameCastle = false;
    int targetCastleID = 0;  // castle to invade this turn, 0 for none
    int cost = 0;            // the members' war-council cost
};

}  // namespace Zandrel::Vantora::Human
