#pragma once

#include "ui/dialog/FactionDialog.h"

namespace Zandrel::Vantora {

// The browse list of every faction.
class FactionInfoDialog : public FactionDialog {
public:
    static FactionInfoDialog* create(int playerNationID);
    using FactionDialog::init;
    virtual bool init(int playerNationID);
};

}  // namespace Zandrel::Vantora
