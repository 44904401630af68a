/*
 * Steps through a list of text pages with one index. init loads the pages and the layout, shows
 * page 0 and lets each finished touch on the panel call nextPage, which shows the following page
 * or ends the tutorial. The setting is stored just at that end, so a tutorial removed before its
 * last page has not set it.
 */
#include "ui/main/Tutorial.h"

#include "eng/core/Diagnostics.h"
#include "eng/platform/Settings.h"
#include "eng/ui/Text.h"
#include "lib/LangUtil.h"
#include "lib/WidgetUtility.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora::Tutorial {

Tutorial* Tutorial::create() {
    return eng::createAutoreleased<Tutorial>();
}

bool Tutorial::init() {
    if (!ObjectBase::init()) return false;
    Lib::LangUtil::getStringArray(&messageList, "Tutorial");
    // Without a page there is nothing to show; the lookup has said why.
    if (messageList.empty()) return false;
    layout = Util::WidgetUtility::loadUI(kLayout);
    if (!layout) return false;
    addChild(layout);
    messageIndex = 0;
    if (eng::Text* text = getMessageText()) text->setString(messageList[0]);
    touch(
        requireLayoutNode<eng::Widget>(layout, "Panel", "tutorial"),
        [this](eng::Ref*, eng::TouchEventType kind) {
            if (kind == eng::TouchEventType::Ended) nextPage();
        },
        SE_NONE);
    return true;
}

eng::Text* Tutorial::getMessageText() const {
    return requireLayoutNode<eng::Text>(layout, "Panel/Plate/Message/Text", "tutorial");
}

void Tutorial::nextPage() {
    // With three pages the index starts at 0, two touches show pages 1 and 2, and the third makes
    // it 3, which is past the end and closes the tutorial.
    ++messageIndex;
    if (messageIndex < static_cast<int>(messageList.size())) {
        if (eng::Text* text = getMessageText()) text->setString(messageList[messageIndex]);
        return;
    }
    eng::Settings::instance().setBool(kSettingEndTutorial, true);
    // Must stay the last step: leaving the parent may release the final reference to this object,
    // after which no member may be used.
    removeFromParent();
}

}  // namespace Zandrel::Vantora::Tutorial
