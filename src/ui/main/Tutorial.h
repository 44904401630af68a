#pragma once

#include <string>
#include <vector>

#include "ui/framework/ObjectBase.h"

namespace eng {
class Text;
}

namespace Zandrel::Vantora::Tutorial {

// The introduction over the main screen of the player's first game: the
// pages of the language array "Tutorial", one per touch. After the last it
// stores "EndTutorial" and removes itself. Its full-screen panel keeps the
// map untouchable while it shows.
class Tutorial : public ObjectBase {
public:
    static constexpr const char* kLayout = "Layer/Tutorial/Tutorial.lyb";
    static constexpr const char* kSettingEndTutorial = "EndTutorial";

    // Null when the layout cannot be loaded or there is no page.
    static Tutorial* create();
    bool init() override;
    eng::Text* getMessageText() const;
    int getMessageIndex() const { return messageIndex; }

private:
    void nextPage();

    std::vector<std::string> messageList;
    int messageIndex = 0;
};

}  // namespace Zandrel::Vantora::Tutorial
