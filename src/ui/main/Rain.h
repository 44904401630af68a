#pragma once

#include "ui/main/Effect.h"

namespace Zandrel::Vantora::Effect {

// The weather over the main screen. The game shows no rain: the effect
// draws nothing and does no work each frame.
class Rain : public Effect {
public:
    static Rain* create();
    void start() override {}
    void stop() override {}
};

}  // namespace Zandrel::Vantora::Effect
