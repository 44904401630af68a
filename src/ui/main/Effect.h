#pragma once

#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora::Effect {

// The base of the short-lived effects that show a number over a castle or
// a battle cell and then remove themselves.
class Effect : public ObjectBase {
public:
    // Initialises the widget base.
    bool init() override;
    virtual void start() = 0;
    virtual void stop() = 0;
};

}  // namespace Zandrel::Vantora::Effect
