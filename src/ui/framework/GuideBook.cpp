#include "ui/framework/GuideBook.h"

namespace Zandrel::Vantora::Scene {

void openGuideBook(SceneBase* /*layer*/) {}

}  // namespace Zandrel::Vantora::Scene
