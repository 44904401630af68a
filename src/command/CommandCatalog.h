#pragma once

#include <string>
#include <vector>

#include "command/Command.h"

namespace Zandrel::Vantora::Command {

// The command menu's table: for each command, its group panel, its button
// ("Button<number>" of the panel), its class name and the function that
// creates it (null when the command cannot be made). In menu order.
class CommandCatalog {
public:
    using Starter = Command* (*)(int nationID, int castleID, Command::Role role);

    struct Entry {
        const char* group;      // the panel node of the command menu
        int button;             // 1 for "Button1"
        const char* className;  // as the classes are named
        Starter starter;
    };

    CommandCatalog() = delete;

    static const std::vector<Entry>& entries();
    // The entry of the group's button; null when there is none.
    static const Entry* find(const std::string& group, int button);
};

}  // namespace Zandrel::Vantora::Command
