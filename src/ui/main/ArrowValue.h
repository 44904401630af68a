#pragma once

#include "ui/main/Effect.h"

namespace Zandrel::Vantora::Effect {

// A castle's value rose or fell: the number with an up or down arrow floats
// 50 units up in green or down in red over the castle while it fades out in
// 1.5 s, then removes itself. It plays once it is on the map; an effect
// nobody places is discarded at the end of the frame.
class ArrowValue : public Effect {
public:
    enum Type : int { UP = 0, DOWN = 1 };

    static ArrowValue* create(Type type, int value);
    void start() override {}
    void stop() override {}
    using Effect::init;
    // False when the widget base or the layout cannot be made.
    virtual bool init(Type shownType, int shownValue);

    Type getType() const { return type; }
    int getValue() const { return value; }

private:
    Type type = UP;
    int value = 0;
};

}  // namespace Zandrel::Vantora::Effect
