#pragma once

#include <string>
#include <vector>

namespace eng::testing {
class Driver;
}

namespace Zandrel::Vantora {
class AppDelegate;
}

namespace Zandrel::Vantora::FrontShot {

// What a screen's steps work with: the driver over a fresh writable
// folder and the game's handler, not yet launched when `prepare` runs.
struct Run {
    eng::testing::Driver& driver;
    AppDelegate& app;
    std::string error;
};

// One screen of the front end in one state: `prepare` sets the stored
// settings, files and start of the game before the launch; `reach` walks
// there from the launch through the real screens. Both are false, with
// `error` set, when a step fails.
struct Screen {
    const char* name;
    bool (*prepare)(Run& run);
    bool (*reach)(Run& run);
};

const std::vector<Screen>& screens();

}  // namespace Zandrel::Vantora::FrontShot
