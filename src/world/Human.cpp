/*
 * Derives what the rules need from a person's stored fields: whether the person is in play, its
 * age, its present abilities and its equipment level. Age comes from nowYear, so that field must
 * be kept current for the getNow methods to be right.
 */
#include "world/Human.h"

#include <algorithm>

#include "world/HumanGroup.h"

namespace Zandrel::Vantora::Human {

bool Human::isEnableHuman() const {
    return state != HumanStatus::Inactive && state != HumanStatus::Dead &&
           state != HumanStatus::Retired;
}

bool Human::isUnhealthy() const {
    return state == HumanStatus::UnhealthyA || state == HumanStatus::UnhealthyB;
}

void Human::rouninn() {
    masterID = 0;
    post = HumanPost::None;
}

bool Human::isFrontEquip(Human* human) {
    if (!human) return false;
    const int kind = static_cast<int>(human->getEquipment());
    return kind == 0 || kind == 1 || kind == 2 || kind == 4;
}

int Human::getAge() const {
    const int age = nowYear - born;
    // A birth year later than nowYear, as for someone not yet born, gives 0.
    return age < 0 ? 0 : age;
}

int Human::getLifeSpan() const {
    const int span = death - born;
    return span > 0 ? span : 50;
}

// A young person grows into its abilities until 40; small values never
// shrink. The single-precision order (divide first, then multiply by the
// capped age) decides the truncated result.
unsigned char Human::nowAbility(unsigned char value) const {
    const int age = getAge();
    if (age > 50) return value;
    if (value <= 20) return value;
    // An 80 at age 20 gives 80 / 40 * 20 = 40, and from 40 on the cap stops the growth. The test
    // above spares 20 and below, so at age 10 a 20 stays 20 while a 21 gives 5.
    const float scaled =
        static_cast<float>(value) / 40.0f * std::min(static_cast<float>(age), 40.0f);
    return static_cast<unsigned char>(static_cast<int>(scaled));
}

unsigned char Human::getNowPower() const {
    return nowAbility(getPower());
}
unsigned char Human::getNowDiplomacy() const {
    return nowAbility(getDiplomacy());
}
unsigned char Human::getNowIntellect() const {
    return nowAbility(getIntellect());
}
unsigned char Human::getNowGovernment() const {
    return nowAbility(getGovernment());
}
unsigned char Human::getNowPopularity() const {
    return nowAbility(getPopularity());
}

std::string Human::getName() const {
    return getFamilyName() + getFirstName();
}

bool Human::addExp(int amount) {
    const unsigned char before = equipmentLevel;
    equipmentExp += amount;
    // One call can gain several levels: 250 added to 0 raises the level by 2 and leaves 50.
    while (equipmentExp > 99) {
        equipmentExp -= 100;
        equipmentLevel = static_cast<unsigned char>(equipmentLevel + 1);
        // At level 10 the step to 11 is put back to 10, so the experience is still used up but
        // addExp returns false.
        if (equipmentLevel > 9) equipmentLevel = 10;
    }
    return equipmentLevel != before;
}

void removeOverlapGroupHuman(std::vector<Human*>* list, HumanGroup* group) {
    if (!list || !group) return;
    const auto& members = group->members;
    std::erase_if(*list, [&members](Human* h) {
        return std::find(members.begin(), members.end(), h) != members.end();
    });
}

}  // namespace Zandrel::Vantora::Human
