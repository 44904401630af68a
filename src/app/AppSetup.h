#pragma once

#include <string>

namespace Zandrel::Vantora {

// The user's data folder for the game: $XDG_DATA_HOME/vantora/ or
// ~/.local/share/vantora/.
std::string userWritableFolder();

// Points the engine's files at the game's packaged assets (the build tree's
// generated assets first, then the repository's) and at the given writable
// folder, which is created if needed, and numbers the sound log by frame.
// False when the writable folder cannot be created.
bool setUpEngine(const std::string& writableFolder);

}  // namespace Zandrel::Vantora
