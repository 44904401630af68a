/*
 * Binds one cell's panel in the battle layout and keeps its contents in step with the officer or
 * castle put into it. The widgets belong to the layout and are reused from battle to battle, so
 * init resets the visibility an earlier battle may have changed. In a battle that is not shown no
 * widget is looked up: the officer, castle and attackable flag are still kept, and the drawing is
 * skipped. releaseTouch has to run before the panel object goes, because the layout's widgets hold
 * handlers that point to it.
 */
#include "battle/UnitInfo.h"

#include <algorithm>
#include <string>

#include "eng/ui/Text.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "ui/dialog/EquipTypeIcon.h"
#include "ui/dialog/HumanTypeIcon.h"
#include "world/Castle.h"
#include "world/Human.h"

namespace Zandrel::Vantora::Battle {

UnitInfo* UnitInfo::create(eng::Node* node, int index, Human::Human* human, Display display) {
    return eng::createAutoreleased<UnitInfo>(node, index, human, display);
}

bool UnitInfo::init(eng::Node* node, int cellIndex, Human::Human* officer, Display mode) {
    if (!UnitBase::init()) return false;
    index = cellIndex;
    human = officer;
    display = mode;
    // The castle is given later through its own setInfo; until then the cell counts as an ordinary
    // one, whose empty panel is hidden.
    castle = nullptr;
    humanTypeIcon = nullptr;
    equipTypeIcon = nullptr;
    attackable = false;
    if (isShown()) {
        const std::string base =
            "Panel/FieldPanel/UnitInfoPanel/UnitInfo" + std::to_string(cellIndex);
        infoNode = battleNode<eng::Node>(node, base);
        panel = battleNode<eng::Widget>(node, base + "/Panel");
        humanTypeHolder = battleNode<eng::Node>(node, base + "/Panel/HumanTypeIcon");
        equipTypeHolder = battleNode<eng::Node>(node, base + "/Panel/EquipTypeIcon");
        level = battleNode<eng::Text>(node, base + "/Panel/Level");
        status = battleNode<eng::Text>(node, base + "/Panel/Status");
        name = battleNode<eng::Text>(node, base + "/Panel/Name");
        castleName = battleNode<eng::Text>(node, base + "/Panel/CastleName");
        attackableMark = battleNode<eng::Widget>(node, base + "/Panel/Attackable");
        endIcon = battleNode<eng::Node>(node, base + "/Panel/EndIcon");
        confusionIcon = battleNode<eng::Node>(node, base + "/Panel/ConfusionIcon");
        // A single missing widget fails the whole init, so later methods can use the pointers in a
        // shown battle without testing each one.
        if (!infoNode || !panel || !humanTypeHolder || !equipTypeHolder || !level || !status ||
            !name || !castleName || !attackableMark || !endIcon || !confusionIcon) {
            return false;
        }
        // Panel and attackable mark share this handler, so a tap on either reports the same cell.
        // The callback is read at tap time and may be set after init.
        auto handler = [this](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended && touchCallback) touchCallback(this);
        };
        ObjectBase::touch(panel, handler, SE_DECIDE);
        ObjectBase::touch(attackableMark, handler, SE_DECIDE);
        // The officer parts may have been hidden by the castle cell of an
        // earlier battle; CastleName is shown only on the castle.
        humanTypeHolder->setVisible(true);
        equipTypeHolder->setVisible(true);
        level->setVisible(true);
        status->setVisible(true);
        name->setVisible(true);
        castleName->setVisible(false);
        infoNode->setVisible(true);
    }
    if (officer) {
        setInfo(officer);
    } else if (panel) {
        panel->setVisible(false);
    }
    setAttackableVisible(false);
    setEndIconVisible(false);
    setConfusionIconVisible(false);
    return true;
}

void UnitInfo::setVisible(bool visible) {
    UnitBase::setVisible(visible);
    if (infoNode) infoNode->setVisible(visible);
}

// The officer is stored even in a battle that is not shown, where the widget pointers stay null
// and the method must return early.
void UnitInfo::setInfo(Human::Human* value) {
    human = value;
    if (!isShown()) return;
    if (human) {
        panel->setVisible(true);
        putIcons();
        level->setString(Util::Utility::format("%d", static_cast<int>(human->getEquipmentLevel())));
        status->setString(Util::Utility::format(Lib::LangUtil::getString("BattleStatus"),
                                                static_cast<int>(human->getNowPower()),
                                                static_cast<int>(human->getNowIntellect())));
        name->setString(human->getName());
    } else if (!castle) {
        // Reached only with no officer and no castle, so the castle's name stays on screen when
        // its cell is emptied.
        panel->setVisible(false);
    }
}

void UnitInfo::putIcons() {
    // An earlier officer's icons, of this battle or of the last, go first.
    humanTypeHolder->removeAllChildren();
    equipTypeHolder->removeAllChildren();
    humanTypeIcon = Object::HumanTypeIcon::create(human);
    if (humanTypeIcon) {
        // The type pictures are centred on the icon's origin.
        const eng::Size holder = humanTypeHolder->getContentSize();
        humanTypeIcon->setPosition({holder.width / 2, holder.height / 2});
        humanTypeHolder->addChild(humanTypeIcon);
    }
    equipTypeIcon = Object::EquipTypeIcon::create(human->getEquipment());
    if (equipTypeIcon) {
        // The equipment icon has its own size; it is shrunk to the holder
        // when it is larger and centred in it.
        const eng::Size holder = equipTypeHolder->getContentSize();
        const eng::Size icon = equipTypeIcon->getContentSize();
        float scale = 1.f;
        // The smaller ratio wins and 1 is the ceiling: an 80 x 50 icon in a 40 x 40 holder gets
        // min(1, 0.5, 0.8) = 0.5, a 20 x 20 one stays at 1. The size test avoids a division by
        // zero.
        if (icon.width > 0 && icon.height > 0 && holder.width > 0 && holder.height > 0)
            scale = std::min({1.f, holder.width / icon.width, holder.height / icon.height});
        equipTypeIcon->setAnchorPoint({0.5f, 0.5f});
        equipTypeIcon->setScale(scale);
        equipTypeIcon->setPosition({holder.width / 2, holder.height / 2});
        equipTypeHolder->addChild(equipTypeIcon);
    }
}

void UnitInfo::setInfo(Castle::Castle* value) {
    castle = value;
    modeCastle();
}

// Hides the officer parts without emptying them. setInfo for an officer does not show them again,
// so they stay hidden on this cell until the next init.
void UnitInfo::modeCastle() {
    if (!isShown()) return;
    panel->setVisible(true);
    humanTypeHolder->setVisible(false);
    equipTypeHolder->setVisible(false);
    level->setVisible(false);
    status->setVisible(false);
    name->setVisible(false);
    castleName->setVisible(true);
    castleName->setString(castle ? castle->getCastleName() : std::string());
}

void UnitInfo::setAttackableVisible(bool visible) {
    // Kept apart from the widget so that isAttackableVisible also answers in a battle that is not
    // shown.
    attackable = visible;
    if (attackableMark) attackableMark->setVisible(visible);
}

void UnitInfo::setEndIconVisible(bool visible) {
    if (endIcon) endIcon->setVisible(visible);
}

void UnitInfo::setConfusionIconVisible(bool visible) {
    if (confusionIcon) confusionIcon->setVisible(visible);
}

void UnitInfo::releaseTouch() {
    // The callback goes as well, so whatever it captured is no longer held here.
    touchCallback = nullptr;
    if (panel) panel->addTouchEventListener({});
    if (attackableMark) attackableMark->addTouchEventListener({});
}

}  // namespace Zandrel::Vantora::Battle
