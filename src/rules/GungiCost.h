#pragma once

namespace Zandrel::Vantora::Human {
class Human;
}

namespace Zandrel::Vantora::Command {

// The war council's price of one officer. It sits with the core rules because
// the computer player prices its officer groups with the same rule that the
// war council command charges.
class Gungi {
public:
    // The officer's soldiers / 50, integer division (49 soldiers cost 0, 149
    // cost 2); 0 for no officer.
    static int getHumanCost(Human::Human* human);
};

}  // namespace Zandrel::Vantora::Command
