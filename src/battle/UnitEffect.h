#pragma once

#include "ui/main/Effect.h"

namespace Zandrel::Vantora::Effect {

// The number that pops up over a battle cell after an action, from
// "Layer/BattleUI/UnitEffect.lyb": it rises a little and fades out in about
// a second, then removes itself from its parent.
class UnitEffect : public Effect {
public:
    // Null when the layout cannot be loaded.
    static UnitEffect* create(int value);
    using Effect::init;
    // The float is unused.
    virtual bool init(int value, float unused);
    void start() override {}
    void stop() override {}
};

}  // namespace Zandrel::Vantora::Effect
