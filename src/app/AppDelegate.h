#pragma once

#include "app/DeveloperStart.h"
#include "eng/app/AppHandler.h"

namespace Zandrel::Vantora {

// The game's side of the application. It opens the language file and
// applies the stored volumes; then it starts the main scene of a new game
// when one was prepared (the developer start), and otherwise the title.
// Launch fails, with one line naming the file, when the language file or
// the title layout cannot be read.
class AppDelegate : public eng::AppHandler {
public:
    // The game the launch starts, prepared by prepareNewGame.
    void setNewGame(NewGame game) { newGame = std::move(game); }

    bool applicationDidFinishLaunching() override;
    // Everything per frame stops where it is and the music pauses; both
    // resume on return. Nothing is saved.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    NewGame newGame;
};

}  // namespace Zandrel::Vantora
