/*
 * Prices an officer by current soldiers alone, so losing men lowers the price.
 */
#include "rules/GungiCost.h"

#include "world/Human.h"

namespace Zandrel::Vantora::Command {

int Gungi::getHumanCost(Human::Human* human) {
    if (human == nullptr) return 0;
    return human->getMilitaryPower() / 50;
}

}  // namespace Zandrel::Vantora::Command
