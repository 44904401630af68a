/*
 * Writes the nation's rank, name and figures into nodes that belong to the scene's layout. A
 * successful init has found the icon and all four texts, and the setters rely on that, using the
 * pointers without a check. Nothing is kept besides those pointers, so a value stays on the bar
 * until the next setter call.
 */
#include "ui/main/InfoBar.h"

#include "eng/ui/Text.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"

namespace Zandrel::Vantora {

namespace {
constexpr int kFlagCount = 5;
constexpr const char* kWhat = "main screen layout, InfoBar/Panel";
}  // namespace

InfoBar* InfoBar::create(Scene::SceneBase* scene) {
    return eng::createAutoreleased<InfoBar>(scene);
}

bool InfoBar::init(Scene::SceneBase* sceneLayer) {
    if (!ObjectBase::init() || !sceneLayer) return false;
    setName(Resource::kNodeInfoBar);
    layout =
        requireLayoutNode<eng::Node>(sceneLayer->getScene(), "InfoBar/Panel", "main screen layout");
    if (!layout) return false;
    icon = requireLayoutNode<eng::Node>(layout, "Icon", kWhat);
    nationName = requireLayoutNode<eng::Text>(layout, "NationName", kWhat);
    moneyText = requireLayoutNode<eng::Text>(layout, "MoneyPanel/Text", kWhat);
    pointText = requireLayoutNode<eng::Text>(layout, "PointPanel/Text", kWhat);
    fameText = requireLayoutNode<eng::Text>(layout, "FamePanel/Text", kWhat);
    return icon && nationName && moneyText && pointText && fameText;
}

void InfoBar::setRank(Nation::NationRank rank) {
    // Flag numbers start at 1, so rank 0 would otherwise look for a Flag0.
    if (rank == 0) rank = 1;
    for (int i = 1; i <= kFlagCount; ++i) {
        if (eng::Node* flag = icon->getChildByName(Util::Utility::format("Flag%d", i)))
            flag->setVisible(false);
    }
    // Runs after the loop has hidden Flag1 to Flag5. Rank 3 leaves just Flag3 visible; for a rank
    // whose flag is not found, the lookup gives null and the five stay hidden.
    if (eng::Node* flag = icon->getChildByName(Util::Utility::format("Flag%d", rank)))
        flag->setVisible(true);
}

void InfoBar::setNationName(const std::string& name) {
    nationName->setString(name);
}

void InfoBar::setMoney(int money) {
    moneyText->setString(Util::Utility::format("%d", money));
}

void InfoBar::setPoint(int point) {
    pointText->setString(Util::Utility::format("%d", point));
}

void InfoBar::setFame(int fame) {
    fameText->setString(Util::Utility::format("%d", fame));
}

void InfoBar::setStatus(Nation::NationRank rank, const std::string& name, int money, int point,
                        int fame) {
    setRank(rank);
    setNationName(name);
    setMoney(money);
    setPoint(point);
    setFame(fame);
}

}  // namespace Zandrel::Vantora
