#pragma once

namespace Zandrel::Vantora::Scene {

class SceneBase;

// Opens the guide book over the layer, which goes on running beneath it.
// The guide book is not built yet, so this opens nothing for now.
void openGuideBook(SceneBase* layer);

}  // namespace Zandrel::Vantora::Scene
