#pragma once

#include "ui/dialog/CastleDialog.h"

namespace Zandrel::Vantora {

// The browse list of every castle.
class CastleInfoDialog : public CastleDialog {
public:
    static CastleInfoDialog* create(int playerNationID);
    using CastleDialog::init;
    virtual bool init(int playerNationID);
};

}  // namespace Zandrel::Vantora
