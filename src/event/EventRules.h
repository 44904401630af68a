#pragma once

// What the random events share: the world of the current layer, the choice
// of a random province or nation, the persons at a castle and the loss of
// soldiers.

#include <string>
#include <vector>

namespace Zandrel::Vantora {
class DatabasePipe;
class PlayerAttribute;
namespace Castle {
class Castle;
}
namespace Country {
class Country;
}
namespace Human {
class Human;
}
namespace Nation {
class Nation;
}
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::Event::EventRules {

// The world and the player's state of the current layer; false (and nothing
// happens) when there is no layer holding both.
bool currentWorld(DatabasePipe** pipe, PlayerAttribute** attribute);

// The entry of a language array, or an empty text past its end.
const std::string& entry(const std::vector<std::string>& texts, int index);

// The province at a drawn position of the list; null without a draw when
// the list is empty.
Country::Country* randomProvince(DatabasePipe* pipe);
// The nation at a drawn position of the list; null without a draw when the
// list is empty.
Nation::Nation* randomNation(DatabasePipe* pipe);

// The castles of a province, in castle-list order.
std::vector<Castle::Castle*> castlesOfProvince(DatabasePipe* pipe, int countryID);
// The enabled persons standing at a castle, serving a nation or not.
std::vector<Human::Human*> personsAtCastle(DatabasePipe* pipe, int castleID);

// Takes `percent` per cent of the person's soldiers (truncated) and returns
// what was taken; a person left with fewer than 1 gets 10.
int loseSoldiers(Human::Human* person, int percent);
// The value less the amount, at least 0.
int lessFloorZero(int value, int amount);

// The disloyal officers in list order: enabled, older than 15, serving a
// nation, with allegiance of at most 40.
std::vector<Human::Human*> disloyalOfficers(DatabasePipe* pipe);
// Whether the person heads a nation or is the child of a head.
bool isHeadOrHeadsChild(DatabasePipe* pipe, const Human::Human* person);

}  // namespace Zandrel::Vantora::Event::EventRules
