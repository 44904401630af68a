/*
 * Lets the player step through two new-game options and hands the chosen indices to a callback.
 * The two indices are the only state of the choice: a button press advances one, and showChoices()
 * then rewrites both captions from the language arrays. Missing option buttons do not make init
 * fail, and showChoices() skips them.
 */
#include "ui/dialog/GameConfigDialog.h"

#include "eng/ui/Button.h"
#include "lib/LangUtil.h"
#include "lib/WidgetUtility.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora {

namespace {

// The number of steps is fixed here, not taken from the language array. If that array held 3
// texts, index 3 could still be chosen and passed on, with a blank caption.
constexpr int kDifficultyChoices = 4;
constexpr int kVirtualHumanChoices = 2;

// The text of a choice; a language array shorter than the choices shows
// nothing rather than reading past its end (the lookup has said what is
// missing).
std::string textAt(const std::vector<std::string>& texts, int index) {
    return index >= 0 && index < static_cast<int>(texts.size()) ? texts[index] : std::string();
}

}  // namespace

GameConfigDialog* GameConfigDialog::create(ConfigCallback callback) {
    return eng::createAutoreleased<GameConfigDialog>(std::move(callback));
}

bool GameConfigDialog::init(ConfigCallback callback) {
    if (!ObjectBase::init()) return false;
    configCallback = std::move(callback);
    layout = Util::WidgetUtility::loadUI(kLayout);
    if (!layout) return false;
    addChild(layout);
    eng::Node* dialog = getDialog();
    difficultyButton = requireLayoutNode<eng::Button>(dialog, "Config/DifficultyButton", kLayout);
    virtualHumanButton =
        requireLayoutNode<eng::Button>(dialog, "Config/VirtualHumanButton", kLayout);
    Lib::LangUtil::getStringArray(&difficultyTexts, "GameConfigDifficulty");
    Lib::LangUtil::getStringArray(&virtualHumanTexts, "GameConfigVirtualHuman");
    // Needs the arrays loaded above; it puts the starting choices, indices 1 and 0, on the buttons
    // before the first press.
    showChoices();

    // Turns a plain action into a touch handler that runs it only when the touch ends. The inner
    // lambda captures the action by value because the parameter is gone once onEnded returns.
    const auto onEnded = [](auto action) {
        return [action](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) action();
        };
    };
    touch(difficultyButton, onEnded([this] { onDifficultyButton(); }), SE_DECIDE);
    touch(virtualHumanButton, onEnded([this] { onVirtualHumanButton(); }), SE_DECIDE);
    touch(requireLayoutNode<eng::Widget>(dialog, "ButtonOK", kLayout),
          onEnded([this] { onOKButton(); }), SE_DECIDE);
    touch(requireLayoutNode<eng::Widget>(dialog, "ButtonNO", kLayout), onEnded([this] { close(); }),
          SE_CANCEL);
    return true;
}

void GameConfigDialog::showChoices() {
    if (difficultyButton) difficultyButton->setTitleText(textAt(difficultyTexts, difficultyIndex));
    if (virtualHumanButton)
        virtualHumanButton->setTitleText(textAt(virtualHumanTexts, virtualHumanIndex));
}

void GameConfigDialog::onDifficultyButton() {
    // The remainder wraps the index: from the starting 1 it goes to 2, 3, 0 and back to 1.
    difficultyIndex = (difficultyIndex + 1) % kDifficultyChoices;
    showChoices();
}

void GameConfigDialog::onVirtualHumanButton() {
    virtualHumanIndex = (virtualHumanIndex + 1) % kVirtualHumanChoices;
    showChoices();
}

void GameConfigDialog::onOKButton() {
    // The dialog stays: the callback replaces the scene that holds it.
    if (configCallback) configCallback(difficultyIndex, virtualHumanIndex);
}

}  // namespace Zandrel::Vantora
