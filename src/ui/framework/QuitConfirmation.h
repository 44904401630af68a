#pragma once

namespace Zandrel::Vantora::Scene {

class SceneBase;

// The back-key quit question of the title menu family and the main screen:
// on the back key a Yes/No box "MessageEndConfirm" goes straight onto the
// layer; Yes ends the application, No only closes the box. While that box
// is open the back key does nothing more.
void addQuitConfirmation(SceneBase* layer);

}  // namespace Zandrel::Vantora::Scene
