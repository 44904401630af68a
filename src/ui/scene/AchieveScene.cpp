/*
 * Shows numbered achievements and, on a touch, the description of the touched one. init loads two
 * string arrays and fills the layout rows found through rowName; onAchievementItemTouched goes
 * back to the same arrays and row names to set the message and move the highlight. One number ties
 * together the flag, the name, the description and the row, so all four must keep the same order.
 */
#include "ui/scene/AchieveScene.h"

#include "eng/core/Ref.h"
#include "eng/ui/ListView.h"
#include "eng/ui/Text.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "lib/WidgetUtility.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/QuitConfirmation.h"
#include "ui/framework/SceneFactory.h"
#include "ui/scene/MenuScene.h"
#include "world/Achievement.h"

namespace Zandrel::Vantora::Scene {

namespace {

const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color4B kYellow{255, 255, 0, 255};

std::string rowName(int number) {
    return "Kouseki" + std::to_string(number);
}

}  // namespace

eng::Scene* AchieveScene::createScene() {
    return Scene::createScene(kLayout, "BaseUI", "Scene",
                              [](eng::Node* root) -> SceneBase* { return create(root); });
}

AchieveScene* AchieveScene::create(eng::Node* layoutRoot) {
    return eng::createAutoreleased<AchieveScene>(layoutRoot);
}

bool AchieveScene::init(eng::Node* layoutRoot) {
    if (!SceneBase::init(layoutRoot) || !layoutRoot) return false;
    Util::WidgetUtility::addTouchUIEvent(
        requireLayoutNode<eng::Widget>(layoutRoot, "ButtonPanel/ButtonBack", kLayout),
        [](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended)
                Util::Utility::changeScene(MenuScene::createScene(), true);
        });
    listView = requireLayoutNode<eng::ListView>(layoutRoot, "ListView", kLayout);
    if (listView) {
        listView->setScrollBarColor(eng::Color3B{255, 255, 255});
        listView->setScrollBarAutoHideEnabled(false);
    }
    Lib::LangUtil::getStringArray(&names, "KousekiList");
    Lib::LangUtil::getStringArray(&descriptions, "KousekiDescription");
    // Counting starts at 1 because names[0] is the label of achievements not yet earned: with four
    // names, rows 1 to 3 are filled.
    for (int i = 1; i < static_cast<int>(names.size()); ++i) {
        eng::Widget* row = findLayoutNode<eng::Widget>(listView, rowName(i));
        auto* text = findLayoutNode<eng::Text>(row, "Text");
        // A number without a row or text in the layout is skipped and gets no touch handler.
        if (!row || !text) continue;
        const std::string& label = Achievement::isFlag(i) ? names[i] : names[0];
        text->setString(Util::Utility::format("No.%d %s", i, label));
        touch(
            row,
            [this, i](eng::Ref*, eng::TouchEventType type) {
                if (type == eng::TouchEventType::Ended) onAchievementItemTouched(i);
            },
            SE_DECIDE);
    }
    addQuitConfirmation(this);
    return true;
}

void AchieveScene::onAchievementItemTouched(int number) {
    if (auto* message = findLayoutNode<eng::Text>(getScene(), "Message/Text")) {
        // The two arrays are loaded separately and may differ in length, so the number is checked
        // against this one; out of range clears the message.
        const bool known = number >= 0 && number < static_cast<int>(descriptions.size());
        message->setString(known ? descriptions[number] : "");
    }
    // Going over all numbers takes the yellow off the earlier choice without having to remember
    // it.
    for (int i = 1; i < static_cast<int>(names.size()); ++i) {
        auto* text = findLayoutNode<eng::Text>(listView, rowName(i) + "/Text");
        if (text) text->setTextColor(i == number ? kYellow : kWhite);
    }
}

}  // namespace Zandrel::Vantora::Scene
