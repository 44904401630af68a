#pragma once

namespace eng {

// The game's side of the application: the engine calls these, the game never
// does.
class AppHandler {
public:
    virtual ~AppHandler() = default;

    // Asked for before anything is shown: colour, depth and stencil sizes of
    // the drawing surface. The 2D renderer needs none of them; a no-op.
    virtual void initSurfaceAttributes() {}
    // The application is up: build and run the first scene. Returning false
    // ends the application.
    virtual bool applicationDidFinishLaunching() = 0;
    // The window was minimised or the app was sent to the background.
    virtual void applicationDidEnterBackground() {}
    // The window was restored or the app came back.
    virtual void applicationWillEnterForeground() {}
};

}  // namespace eng
