#pragma once

#include <string>
#include <vector>

#include "ui/framework/DialogBase.h"

namespace eng {
class Button;
}

namespace Zandrel::Vantora {

// The settings of a game in progress: the music and effect volumes (heard
// at once, kept on OK), the map size (kept at every press), and the way
// back to the title, which abandons the game after a question.
class ConfigDialog : public DialogBase {
public:
    static constexpr const char* kLayout = "Layer/Dialog/ConfigDialog.lyb";

    static ConfigDialog* create();
    bool init() override;

    // "Panel"/"Dialog"/"ButtonOK".
    eng::Button* getButton() const;

    int getConfigMap() const { return configMap; }
    // Centres the main screen's map on the castle of the head of the
    // player's nation; nothing when the nation, its head or the head's
    // castle is missing, or the main screen is not the current one.
    void toMainCastle();
    float getBGMVolume() const { return bgmVolume; }
    float getSEVolume() const { return seVolume; }

private:
    void onMapButton();
    void onEndButton();
    void updateMapTitle();

    int configMap = 0;
    float bgmVolume = 0.f;
    float seVolume = 0.f;
    eng::Button* mapButton = nullptr;  // not owned: in the layout
};

}  // namespace Zandrel::Vantora
