#pragma once

#include <string>

#include "ui/framework/ObjectBase.h"

namespace eng {
class Text;
}

namespace Zandrel::Vantora::MainUI {

// The caption of the touched castle on the main screen ("NationInfo"): its
// nation, its name and its province.
class NationInfo : public ObjectBase {
public:
    static NationInfo* create(Scene::SceneBase* scene);
    using ObjectBase::init;
    // False, with one line on stderr, when the layout lacks one of its texts.
    virtual bool init(Scene::SceneBase* scene);

    void setNationText(const std::string& text);
    void setCastleText(const std::string& text);
    // The language text "CountryNameTemplate" with the province's name; an
    // empty name empties the text.
    void setCountryText(const std::string& countryName);

private:
    eng::Text* nationNameText = nullptr;   // in the scene's layout
    eng::Text* castleNameText = nullptr;   // in the scene's layout
    eng::Text* countryNameText = nullptr;  // in the scene's layout
};

}  // namespace Zandrel::Vantora::MainUI
