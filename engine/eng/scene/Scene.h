#pragma once

#include "eng/scene/Node.h"

namespace eng {

// The root of a screen. A new scene already holds a plain node named
// "Camera" as child 0, so the first thing the game adds is child 1. Its size
// is the visible size and its anchor (0,0).
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    Node* camera() const { return getChildByName("Camera"); }
};

}  // namespace eng
