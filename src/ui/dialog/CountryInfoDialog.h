#pragma once

#include "ui/dialog/CountryDialog.h"

namespace Zandrel::Vantora {

// The browse list of every province and its owner.
class CountryInfoDialog : public CountryDialog {
public:
    static CountryInfoDialog* create(int playerNationID);
    using CountryDialog::init;
    virtual bool init(int playerNationID);
};

}  // namespace Zandrel::Vantora
