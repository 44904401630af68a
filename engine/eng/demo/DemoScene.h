#pragma once

#include "eng/scene/Scene.h"

namespace eng {

// A small scene that exercises the engine's drawing: an image from the
// packaged files ("Image/demo/emblem.png"), Japanese text in the system font
// (one line and one wrapped paragraph), thick lines and a sprite that fades
// out and in for ever, and the widgets of a layout file, wired so that each
// answers the mouse. Shown until a game brings its own first scene.
class DemoScene : public Scene {
public:
    static constexpr const char* kImage = "Image/demo/emblem.png";
    // The interactive part: a button, a list, pages, a slider and a bar.
    static constexpr const char* kLayout = "Scene/DemoScene.lyb";

    static DemoScene* create();
    bool init() override;
};

}  // namespace eng
