/*
 * Keeps one battle cell's picture, gauges, fire and touch mark in step with the officer or castle
 * in it, using nodes that already exist in the battle screen's layout. init looks the nodes up;
 * the two setInfo overloads then fix the gauge bases, and the update methods redraw from current
 * values. A castle takes precedence over an officer: while one is set, the gauges are the
 * castle's. A unit that is not shown still tracks its occupant, bases and icon pattern but skips
 * the drawing.
 */
#include "battle/Unit.h"

#include <string>

#include "eng/ui/ImageView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "lib/Utility.h"
#include "world/Castle.h"
#include "world/Human.h"

namespace Zandrel::Vantora::Battle {

namespace {

const char* const kTeamFolder[2] = {"Blue", "Red"};

}  // namespace

Unit* Unit::create(eng::Node* node, int index, Team team, Human::Human* human, Display display) {
    return eng::createAutoreleased<Unit>(node, index, team, human, display);
}

bool Unit::init(eng::Node* node, int cellIndex, Team unitTeam, Human::Human* officer,
                Display mode) {
    if (!UnitBase::init()) return false;
    effectTrick = false;
    index = cellIndex;
    human = officer;
    team = unitTeam;
    display = mode;
    castle = nullptr;
    // Without a shown display the node pointers stay null, which is why later methods test isShown
    // or the pointer before drawing.
    if (isShown()) {
        const std::string base = "Panel/FieldPanel/UnitPanel/Unit" + std::to_string(cellIndex);
        unitNode = battleNode<eng::Node>(node, base);
        if (!unitNode) return false;
        for (int colour = 0; colour < 2; ++colour) {
            for (int k = 0; k < 6; ++k) {
                pictures[colour][k] = battleNode<eng::ImageView>(
                    node, base + "/Panel/" + kTeamFolder[colour] + "/Image" + std::to_string(k));
                if (!pictures[colour][k]) return false;
            }
        }
        selectable = battleNode<eng::Widget>(node, base + "/Panel/Selectable");
        fire = battleNode<eng::Node>(node, base + "/Panel/Fire");
        soldierBarLayout = battleNode<eng::Node>(node, base + "/Panel/SoldierBar");
        soldierBar = battleNode<eng::LoadingBar>(node, base + "/Panel/SoldierBar/LoadingBar");
        soldierText = battleNode<eng::Text>(node, base + "/Panel/SoldierBar/Text");
        spiritBarLayout = battleNode<eng::Node>(node, base + "/Panel/FightingSpritBar");
        spiritBar = battleNode<eng::LoadingBar>(node, base + "/Panel/FightingSpritBar/LoadingBar");
        spiritText = battleNode<eng::Text>(node, base + "/Panel/FightingSpritBar/Text");
        if (!selectable || !fire || !soldierBarLayout || !soldierBar || !soldierText ||
            !spiritBarLayout || !spiritBar || !spiritText) {
            return false;
        }
        // The handler reads touchCallback at the moment of the touch, so a callback set after init
        // still takes effect. It captures this and must not outlive the unit; releaseTouch
        // detaches it.
        ObjectBase::touch(
            selectable,
            [this](eng::Ref*, eng::TouchEventType type) {
                if (type == eng::TouchEventType::Ended && touchCallback) touchCallback(this);
            },
            SE_DECIDE);
        // A castle picture in the other team's colour may be left on this
        // node by an earlier battle; the unit starts from no picture at all.
        for (auto& colour : pictures) {
            for (eng::ImageView* picture : colour)
                picture->setVisible(false);
        }
        disableFire();
    }
    changeIcon(ICON_NONE);
    // An officer passed to init is stored but not drawn; his gauges and strength picture appear
    // with setInfo.
    showGauges(false);
    showSelectable();
    setVisible(true);
    return true;
}

void Unit::setVisible(bool visible) {
    UnitBase::setVisible(visible);
    if (unitNode) unitNode->setVisible(visible);
}

void Unit::setInfo(Human::Human* value) {
    human = value;
    // On the castle cell the officer is stored for getHuman, but icon and gauges stay the
    // castle's.
    if (castle) return;
    if (human) {
        showGauges(true);
        // The bases must be set before the updates, which divide by them. An officer entering with
        // 4200 soldiers starts at 100 percent and stands at 50 after falling to 2100.
        militaryRateBase = human->getMilitaryPower();
        fightingSpiritRateBase = human->getFightingSpirit();
        updateIcon();
        updateMilitaryPower();
        updateFightingSpirit();
    } else {
        changeIcon(ICON_NONE);
        showGauges(false);
    }
}

void Unit::setInfo(Castle::Castle* value) {
    castle = value;
    if (castle) {
        showGauges(true);
        // The castle's bases are its maxima, so earlier damage shows at once: durability 300 of
        // 1200 gives 25 percent.
        militaryRateBase = castle->getMaxDurability();
        fightingSpiritRateBase = castle->getMaxFood();
        modeCastle();
    } else {
        showGauges(false);
    }
}

void Unit::modeCastle() {
    changeIcon(ICON_CASTLE);
    updateDurability();
    updateFood();
}

// Each update guards itself: with a castle the officer's three return early, without one the
// castle's two do, so the shared bars are written by one side only.
void Unit::updateInfo() {
    updateIcon();
    updateMilitaryPower();
    updateFightingSpirit();
    updateDurability();
    updateFood();
}

void Unit::updateMilitaryPower() {
    // The castle cell's first gauge is the durability, whoever stands there.
    if (!human || castle || !isShown()) return;
    setMilitaryRate(rate(human->getMilitaryPower(), militaryRateBase));
    soldierText->setString(Util::Utility::format("%d", human->getMilitaryPower()));
}

void Unit::updateFightingSpirit() {
    if (!human || castle || !isShown()) return;
    setFightingSpiritRate(rate(human->getFightingSpirit(), fightingSpiritRateBase));
    spiritText->setString(Util::Utility::format("%d", human->getFightingSpirit()));
}

void Unit::updateDurability() {
    if (!castle || !isShown()) return;
    setMilitaryRate(rate(castle->getDurability(), militaryRateBase));
    soldierText->setString(Util::Utility::format("%d", castle->getDurability()));
}

void Unit::updateFood() {
    if (!castle || !isShown()) return;
    setFightingSpiritRate(rate(castle->getFood(), fightingSpiritRateBase));
    spiritText->setString(Util::Utility::format("%d", castle->getFood()));
}

// The cast comes before the division, as integers would truncate 1500 / 6000 to 0 instead of
// giving 25 percent. The result is not clamped: a value above its base yields more than 100.
float Unit::rate(int current, int base) {
    if (base <= 0) return 0.f;
    return static_cast<float>(current) / static_cast<float>(base) * 100.f;
}

void Unit::setMilitaryRate(float percent) {
    if (soldierBar) soldierBar->setPercent(percent);
}

void Unit::setFightingSpiritRate(float percent) {
    if (spiritBar) spiritBar->setPercent(percent);
}

// Upper limits are exclusive: 2999 soldiers give band 1, 3000 give band 2. The band is also the
// index into pictures.
int Unit::strengthBand(int soldiers) {
    if (soldiers < 1000) return 0;
    if (soldiers < 3000) return 1;
    if (soldiers < 5000) return 2;
    if (soldiers < 7000) return 3;
    return 4;
}

void Unit::updateIcon() {
    // The castle cell always shows the castle, also under a garrison.
    if (castle) return;
    changeIcon(human ? strengthBand(human->getMilitaryPower()) : ICON_NONE);
}

// A computer's unit in columns 0 to 2 turns to 90 degrees, a player's in column 3 or beyond to
// 270. Zero is a real rotation, used for the castle, so -1 marks no change.
float Unit::pictureRotation(int pattern, Team team, int column) {
    if (pattern == ICON_CASTLE) return 0.f;
    if (team == TEAM_COM && column <= 2) return 90.f;
    if (team == TEAM_PLAYER && column >= 3) return 270.f;
    return -1.f;
}

void Unit::changeIcon(int pattern) {
    iconPattern = pattern;
    if (!isShown()) return;
    for (auto& colour : pictures) {
        for (int k = 0; k < 5; ++k)
            colour[k]->setVisible(false);
    }
    // ICON_NONE stops here, and the range check keeps the index inside the six pictures of a
    // colour.
    if (pattern < 0 || pattern > ICON_CASTLE) return;
    eng::ImageView* picture = pictures[team == TEAM_PLAYER ? 0 : 1][pattern];
    picture->setVisible(true);
    const float rotation = pictureRotation(pattern, team, index % kColumns);
    if (rotation >= 0.f) picture->setRotation(rotation);
}

void Unit::showGauges(bool visible) {
    if (!isShown()) return;
    soldierBarLayout->setVisible(visible);
    spiritBarLayout->setVisible(visible);
}

void Unit::showSelectable() {
    if (selectable) selectable->setVisible(true);
}

void Unit::hiddenSelectable() {
    if (selectable) selectable->setVisible(false);
}

void Unit::enableFire() {
    if (fire) fire->setVisible(true);
}

void Unit::disableFire() {
    if (fire) fire->setVisible(false);
}

eng::Vec2 Unit::getUnitPosition() const {
    return unitNode ? unitNode->getPosition() : eng::Vec2{};
}

void Unit::releaseTouch() {
    touchCallback = nullptr;
    if (selectable) selectable->addTouchEventListener({});
}

}  // namespace Zandrel::Vantora::Battle
