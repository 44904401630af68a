#pragma once

#include <string>

#include "ui/dialog/SaveDataDialog.h"

namespace Zandrel::Vantora {

// The save screen of a game in progress: the ten slots; a touched slot
// asks first, then is written (an existing record is overwritten). The
// screen closes after a save; a failed save is told and the screen stays.
// It also holds the one operation through which every save of the game is
// written.
class SaveDialog : public SaveDataDialog {
public:
    static constexpr const char* kLayout = "Scene/SaveScene.lyb";

    // Null when the layout cannot be read.
    static SaveDialog* create();
    bool init() override;

    // Writes the game of the current scene layer to the path: first the save
    // header's summary (the player nation's name, castle count, money and
    // fame, in that order), then header and world through a writer of its
    // own. False, writing nothing, when there is no current game layer or
    // the player's nation is missing; false when the write fails, which
    // leaves an earlier file at the path as it was.
    static bool save(const std::string& path);

private:
    void onSlotTouched(int slot);
};

}  // namespace Zandrel::Vantora
