#pragma once

#include "eng/app/AppHandler.h"

namespace Zandrel::Vantora {

// The game's side of the application. Until the title scene exists it shows
// the engine's demo scene.
class AppDelegate : public eng::AppHandler {
public:
    bool applicationDidFinishLaunching() override;
    // Everything per frame stops where it is and the music pauses; both
    // resume on return. Nothing is saved.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace Zandrel::Vantora
