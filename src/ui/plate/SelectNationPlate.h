#pragma once

#include <functional>
#include <string>

#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora {

// One row of the nation selection's list: the nation's name and its number
// of officers, yellow while it is the chosen row and white otherwise.
class SelectNationPlate : public ObjectBase {
public:
    static constexpr const char* kLayout = "Layer/Plate/NationListPlate.lyb";
    using TouchCallback = std::function<void(SelectNationPlate* plate)>;

    // Null when the row's layout cannot be loaded.
    static SelectNationPlate* create(const std::string& name, int count, TouchCallback callback);
    using ObjectBase::init;
    virtual bool init(const std::string& name, int count, TouchCallback callback);

    void setSelect(bool select);
    bool isSelect() const { return selected; }

private:
    bool selected = false;
    TouchCallback touchCallback;
};

}  // namespace Zandrel::Vantora
