#pragma once

#include "ui/framework/ObjectBase.h"

namespace eng {
class Text;
}

namespace Zandrel::Vantora {

// The date of the game on the main screen ("AgePlate", over the layout's
// "DateInfo").
class AgePlate : public ObjectBase {
public:
    static AgePlate* create(Scene::SceneBase* scene);
    using ObjectBase::init;
    // False, with one line on stderr, when the layout lacks "DateInfo/Panel/Year".
    virtual bool init(Scene::SceneBase* scene);

    // The language text "AgePlate" with the year and the month.
    void setAge(int year, int month);

private:
    eng::Text* yearText = nullptr;  // in the scene's layout
};

}  // namespace Zandrel::Vantora
