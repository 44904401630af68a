#pragma once

#include <string>

#include "ui/dialog/SaveDataDialog.h"

namespace Zandrel::Vantora {

class DatabasePipe;
class PlayerAttribute;

// The load screen of a game in progress: the automatic-save button and the
// ten slots. A filled slot asks first, shows the loading panel and loads
// 0.3 s later; the automatic save loads at once after its question. A save
// that cannot be read is refused with a message, and the game in progress
// goes on unchanged.
class LoadDialog : public SaveDataDialog {
public:
    static constexpr const char* kLayout = "Scene/LoadScene.lyb";
    // The pause between the answer and the load, while the panel shows.
    static constexpr float kLoadDelaySeconds = 0.3f;

    // Null when the layout cannot be read.
    static LoadDialog* create();
    bool init() override;

    // Reads the save into a fresh world and player state and, when it is a
    // whole game, opens the main scene of the loaded game through the fade;
    // the running game is not touched by the read. False, with the box
    // "MessageLoadFailed", when the file cannot be read or its player's
    // nation is not in its world.
    bool load(const std::string& path);

    // Reads the whole save into the pair. False when the file is missing
    // or damaged (the pair is then as it was) or when the player's nation
    // it names is not a nation of the world it holds: the game has no mode
    // without a player.
    static bool readGame(const std::string& path, DatabasePipe* pipe, PlayerAttribute* attribute);
    // The OK box of a refused load.
    static void showLoadFailed();

private:
    void onSlotTouched(int slot, bool empty);
    void onAutoSaveButton();

    bool loading = false;
};

}  // namespace Zandrel::Vantora
