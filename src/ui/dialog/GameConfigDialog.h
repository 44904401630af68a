#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/framework/DialogBase.h"

namespace eng {
class Button;
}

namespace Zandrel::Vantora {

// The new-game options, the last step before a new game starts: the
// difficulty (four choices, the second shown first) and whether invented
// officers appear (two choices, "no" first), each a button that steps
// through its texts. OK hands the two shown indices to the callback and
// leaves the dialog open (the callback replaces the whole scene); NO closes
// it.
class GameConfigDialog : public DialogBase {
public:
    static constexpr const char* kLayout = "Layer/Dialog/GameConfigDialog.lyb";
    // (difficulty index 0..3, invented-officer index 0..1)
    using ConfigCallback = std::function<void(int difficultyIndex, int virtualHumanIndex)>;

    // Null when the layout cannot be loaded.
    static GameConfigDialog* create(ConfigCallback callback);
    using ObjectBase::init;
    virtual bool init(ConfigCallback callback);

    int getDifficultyIndex() const { return difficultyIndex; }
    int getVirtualHumanIndex() const { return virtualHumanIndex; }

private:
    void onDifficultyButton();
    void onVirtualHumanButton();
    void onOKButton();
    void showChoices();

    int difficultyIndex = 1;
    int virtualHumanIndex = 0;
    std::vector<std::string> difficultyTexts;
    std::vector<std::string> virtualHumanTexts;
    ConfigCallback configCallback;
    eng::Button* difficultyButton = nullptr;    // not owned: in the layout
    eng::Button* virtualHumanButton = nullptr;  // not owned: in the layout
};

}  // namespace Zandrel::Vantora
