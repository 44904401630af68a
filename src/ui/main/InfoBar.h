#pragma once

#include <string>

#include "rules/NationUtil.h"
#include "ui/framework/ObjectBase.h"

namespace eng {
class Text;
}

namespace Zandrel::Vantora {

// The status bar of the player's nation ("InfoBar", over "InfoBar"/"Panel"):
// the rank flag, the name, money, points and fame. It shows what it is told;
// the main scene, the player's turn and the commands refresh it.
class InfoBar : public ObjectBase {
public:
    static InfoBar* create(Scene::SceneBase* scene);
    using ObjectBase::init;
    // False, with one line on stderr, when the layout lacks one of its nodes.
    virtual bool init(Scene::SceneBase* scene);

    // Shows the flag of the rank ("Flag1".."Flag5"; rank 0 counts as 1) and
    // hides the others; a rank without a flag shows none.
    void setRank(Nation::NationRank rank);
    void setNationName(const std::string& name);
    void setMoney(int money);
    void setPoint(int point);
    void setFame(int fame);
    // All five at once, in the order the bar is read.
    void setStatus(Nation::NationRank rank, const std::string& name, int money, int point,
                   int fame);

private:
    eng::Node* icon = nullptr;        // in the scene's layout
    eng::Text* nationName = nullptr;  // in the scene's layout
    eng::Text* moneyText = nullptr;   // in the scene's layout
    eng::Text* pointText = nullptr;   // in the scene's layout
    eng::Text* fameText = nullptr;    // in the scene's layout
};

}  // namespace Zandrel::Vantora
