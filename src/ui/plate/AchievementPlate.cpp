/*
 * Builds the banner and starts the one action sequence that governs its whole life. init loads the
 * layout as a child, writes the name and runs fade-in, hold and fade-out, 1 + 3 + 1 = 5 s in all,
 * before the banner leaves its parent.
 */
#include "ui/plate/AchievementPlate.h"

#include <string>
#include <vector>

#include "eng/action/CallFunc.h"
#include "eng/action/Composite.h"
#include "eng/action/IntervalActions.h"
#include "eng/core/Ref.h"
#include "eng/layout/LayoutLoader.h"
#include "eng/ui/Text.h"
#include "lib/LangUtil.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora {

namespace {
constexpr float kFadeSeconds = 1.0f;
constexpr float kHoldSeconds = 3.0f;
}  // namespace

AchievementPlate* AchievementPlate::create(int number) {
    return eng::createAutoreleased<AchievementPlate>(number);
}

bool AchievementPlate::init(int number) {
    if (!ObjectBase::init()) return false;
    layout = eng::loadUI(kLayout);
    if (!layout) return false;
    addChild(layout);
    // Starts transparent so that the fade-in has a range to cover; at full opacity the banner
    // would appear at once.
    layout->setOpacity(0);

    std::vector<std::string> names;
    Lib::LangUtil::getStringArray(&names, "KousekiList");
    if (auto* name = requireLayoutNode<eng::Text>(layout, "Panel/Name", kLayout)) {
        // The number is a zero-based index into "KousekiList": with ten names, 0 to 9 are known.
        // Any other number leaves the name blank, yet the banner still runs its course.
        const bool known = number >= 0 && number < static_cast<int>(names.size());
        name->setString(known ? names[number] : "");
    }

    // The sequence runs on the layout, but its last step removes the plate that holds it, so both
    // go together.
    layout->runAction(eng::Sequence::create({
        eng::FadeIn::create(kFadeSeconds),
        eng::Delay::create(kHoldSeconds),
        eng::FadeOut::create(kFadeSeconds),
        eng::CallFunc::create([this] { removeFromParent(); }),
    }));
    setContentSize(layout->getContentSize());
    return true;
}

}  // namespace Zandrel::Vantora
