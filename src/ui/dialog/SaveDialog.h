#pragma once

#include <string>

namespace Zandrel::Vantora {

// The save screen of a game in progress. For now it holds only the one
// operation through which every save of the game is written.
class SaveDialog {
public:
    // Writes the game of the current scene layer to the path: first the save
    // header's summary (the player nation's name, castle count, money and
    // fame, in that order), then header and world through a writer of its
    // own. False, writing nothing, when there is no current game layer or
    // the player's nation is missing; false when the write fails, which
    // leaves an earlier file at the path as it was.
    static bool save(const std::string& path);
};

}  // namespace Zandrel::Vantora
