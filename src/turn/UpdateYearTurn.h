#pragma once

#include <string>
#include <vector>

#include "eng/core/Math.h"
#include "turn/NationTurn.h"

namespace eng {
class Node;
}

namespace Zandrel::Vantora::Turn {

// The year update, after January's month update: the year moves on (every
// person's age with it), the stipends are paid, masterless sixteen-year-olds
// come of age and, with the option on, five persons are invented. The lines
// of the year go into the year log, which is shown even when empty; when
// the player closes it the cycle starts January's first nation.
class UpdateYearTurn : public NationTurn {
public:
    // One line of the year log.
    struct EventLog {
        std::string text;
        eng::Color4B colour{0, 0, 0, 0};
    };

    static UpdateYearTurn* create(int nationID);
    void initTurn(int nationID) override;

    // Ageing, with its three log lines (it takes nobody away, so they never
    // come).
    void executeAging();
    // Coming of age and invented persons, each with its line: green for the
    // player's nation, white otherwise.
    void executeNewComer();
    void pushMessage(const std::string& text, const eng::Color4B& colour);
    const std::vector<EventLog>& getLogs() const { return logs; }

private:
    void onYearLogClosed(eng::Node* dialog);

    std::vector<EventLog> logs;
};

}  // namespace Zandrel::Vantora::Turn
