#pragma once

#include "ui/dialog/NationDialog.h"

namespace Zandrel::Vantora {

// The browse list of every nation, the player's included.
class NationInfoDialog : public NationDialog {
public:
    static NationInfoDialog* create(int playerNationID);
    using NationDialog::init;
    virtual bool init(int playerNationID);
};

}  // namespace Zandrel::Vantora
