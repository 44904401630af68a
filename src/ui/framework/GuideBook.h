#pragma once

namespace Zandrel::Vantora::Scene {

class SceneBase;

// Opens the guide book as a pop-up over the layer, which goes on running
// beneath it: a fresh copy of the guide's layout, added straight to the
// layer (not through its dialog queue). A null layer, or a layout that
// cannot be read, opens nothing.
void openGuideBook(SceneBase* layer);

}  // namespace Zandrel::Vantora::Scene
