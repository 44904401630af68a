#pragma once

namespace Zandrel::Vantora::Human {

// One officer's share of a conscription: soldiers to add to his troops (0
// allowed). The conscription dialog hands one per row to the command.
struct Tyouhei {
    int humanID = 0;
    int count = 0;
};

}  // namespace Zandrel::Vantora::Human
