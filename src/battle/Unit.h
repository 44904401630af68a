#pragma once

#include <functional>

#include "battle/UnitBase.h"
#include "eng/core/Math.h"

namespace eng {
class ImageView;
class LoadingBar;
class Node;
class Text;
class Widget;
}  // namespace eng

namespace Zandrel::Vantora {
namespace Castle {
class Castle;
}
namespace Human {
class Human;
}
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::Battle {

// The field icon of one cell: the strength picture in the team's colour (or
// the castle), the soldiers and spirit gauges (durability and food on the
// castle), the fire over an assaulted castle and the selectable mark, which
// is the icon's only touch target. It wraps "Panel/FieldPanel/UnitPanel/
// Unit%d" of the battle screen's layout.
class Unit : public UnitBase {
public:
    // The player's side is drawn from the pictures under "Blue", a
    // computer's from those under "Red".
    enum Team : int { TEAM_PLAYER = 0, TEAM_COM = 1 };
    // -1 no picture, 0 to 4 the strength bands, 5 the castle.
    enum IconPattern : int { ICON_NONE = -1, ICON_CASTLE = 5 };
    using TouchCallback = std::function<void(Unit* unit)>;

    // `node` is the battle screen's root ("BattleDialog"). Null when a shown
    // unit's nodes are missing from the layout.
    static Unit* create(eng::Node* node, int index, Team team, Human::Human* human,
                        Display display = Display::Shown);
    using UnitBase::init;
    virtual bool init(eng::Node* node, int index, Team team, Human::Human* human, Display display);

    virtual Human::Human* getHuman() const { return human; }
    virtual void setHuman(Human::Human* value) { human = value; }
    virtual Castle::Castle* getCastle() const { return castle; }
    virtual void setCastle(Castle::Castle* value) { castle = value; }
    virtual bool getEffectTrick() const { return effectTrick; }
    virtual void setEffectTrick(bool value) { effectTrick = value; }
    void setVisible(bool visible) override;

    // Puts the officer into the cell (null empties it). The castle cell keeps
    // its castle picture and gauges whoever stands there; elsewhere the
    // gauges start full: their bases are the officer's values now.
    void setInfo(Human::Human* value);
    void setInfo(Castle::Castle* value);
    void modeCastle();
    void updateInfo();
    void updateMilitaryPower();
    void updateFightingSpirit();
    void updateDurability();
    void updateFood();
    // Percent of the gauge's base; a base not above 0 shows the gauge empty.
    void setMilitaryRate(float percent);
    void setFightingSpiritRate(float percent);
    eng::Node* getMilitaryRateLayout() const { return soldierBarLayout; }
    eng::Node* getFightingSpiritRateLayout() const { return spiritBarLayout; }
    eng::Widget* getSelectable() const { return selectable; }

    void updateIcon();
    void changeIcon(int pattern);
    int getIconPattern() const { return iconPattern; }
    Team getTeam() const { return team; }
    int getMilitaryRateBase() const { return militaryRateBase; }
    int getFightingSpiritRateBase() const { return fightingSpiritRateBase; }

    void showSelectable();
    void hiddenSelectable();
    void enableFire();
    void disableFire();
    bool isCastleMode() const { return castle != nullptr; }
    // The unit node's position within its parent.
    eng::Vec2 getUnitPosition() const;
    eng::Node* getUnitNode() const { return unitNode; }
    void setTouchCallback(TouchCallback callback) { touchCallback = std::move(callback); }
    // Takes this unit's handler off the layout's selectable mark, so that a
    // finished battle's unit answers no touch.
    void releaseTouch();

    // The strength band of a number of soldiers: below 1000, 3000, 5000 and
    // 7000, and 7000 or more.
    static int strengthBand(int soldiers);
    // The rotation a picture gets for the team and the column, or a negative
    // value when the layout's own rotation stays.
    static float pictureRotation(int pattern, Team team, int column);

private:
    void showGauges(bool visible);
    static float rate(int current, int base);

    eng::Node* unitNode = nullptr;  // not owned: in the layout
    eng::ImageView* pictures[2][6] = {};
    eng::Widget* selectable = nullptr;
    eng::Node* fire = nullptr;
    eng::Node* soldierBarLayout = nullptr;
    eng::LoadingBar* soldierBar = nullptr;
    eng::Text* soldierText = nullptr;
    eng::Node* spiritBarLayout = nullptr;
    eng::LoadingBar* spiritBar = nullptr;
    eng::Text* spiritText = nullptr;

    int iconPattern = ICON_NONE;
    Human::Human* human = nullptr;     // not owned
    Castle::Castle* castle = nullptr;  // not owned
    int militaryRateBase = 0;
    int fightingSpiritRateBase = 0;
    Team team = TEAM_PLAYER;
    TouchCallback touchCallback;
    bool effectTrick = false;
};

}  // namespace Zandrel::Vantora::Battle
