#pragma once

namespace Zandrel::Vantora {

// Achievement flags, kept across games in the stored settings under
// "Achievement<number>". A stored flag is never cleared.
class Achievement {
public:
    // The achievement number, 1 to 24.
    using Type = int;

    Achievement() = delete;

    static bool isFlag(Type type);
    // Stores the flag; the settings store writes it through at once.
    static void onFlag(Type type);
};

}  // namespace Zandrel::Vantora
