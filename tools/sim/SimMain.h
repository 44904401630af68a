#pragma once

#include <cstdio>

namespace Zandrel::Vantora::Sim {

// The exit codes of vantora-sim.
enum ExitCode : int {
    kExitDone = 0,
    kExitViolation = 1,  // a violation of the world's checks, or a stall
    kExitUsage = 2,
    kExitFiles = 3,  // the scenario cannot be loaded or a save cannot be written
};

// The whole of vantora-sim: parses the arguments, sets the engine up over a
// fresh temporary writable folder (removed at the end), opens the language
// file and plays the games, writing the summaries to `out` and every
// problem to `err`. Returns the exit code.
int runSim(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

}  // namespace Zandrel::Vantora::Sim
