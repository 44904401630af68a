/*
 * Helpers that the event classes call from their init methods: they find the world, pick a random
 * target, collect castles or persons and apply losses. An event fetches the world through
 * currentWorld first and then hands the pipe to the functions that take one, which use it without
 * a null test. The lists returned hold pointers to the databases' own objects, so a change made
 * through them changes the world itself.
 */
#include "event/EventRules.h"

#include "lib/Utility.h"
#include "ui/framework/SceneBase.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/Country.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora::Event::EventRules {

namespace {

// A soldier count below this after a loss is set back to kRefilledSoldiers.
constexpr int kFewestSoldiers = 1;
constexpr int kRefilledSoldiers = 10;
// A disloyal officer's allegiance is at most this.
constexpr int kDisloyalAllegiance = 40;
// Older than this is grown up.
constexpr int kChildAge = 15;

}  // namespace

// Both out-parameters are written only on success, so a caller must not use them after false. The
// tests run left to right, so the layer is known to exist before it is asked for anything.
bool currentWorld(DatabasePipe** pipe, PlayerAttribute** attribute) {
    Scene::SceneBase* layer = Scene::SceneBase::getCurrentLayer();
    if (!layer || !layer->getPipe() || !layer->getPlayerAttribute()) return false;
    *pipe = layer->getPipe();
    *attribute = layer->getPlayerAttribute();
    return true;
}

const std::string& entry(const std::vector<std::string>& texts, int index) {
    // The function returns a reference, so the fallback has to be static; a local string would be
    // gone by the time the caller reads it.
    static const std::string kEmpty;
    if (index < 0 || index >= static_cast<int>(texts.size())) return kEmpty;
    return texts[static_cast<std::size_t>(index)];
}

Country::Country* randomProvince(DatabasePipe* pipe) {
    Country::CountryDatabase* countries = pipe->getCountryDatabase();
    // Testing for an empty list first keeps the draw from being asked for a number out of zero.
    if (countries->getCount() == 0) return nullptr;
    const int position = Util::Utility::random(countries->getCount());
    return countries->getCountry(static_cast<unsigned int>(position));
}

Nation::Nation* randomNation(DatabasePipe* pipe) {
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    if (nations->getCount() == 0) return nullptr;
    const int position = Util::Utility::random(nations->getCount());
    return nations->getNation(static_cast<unsigned int>(position));
}

std::vector<Castle::Castle*> castlesOfProvince(DatabasePipe* pipe, int countryID) {
    std::vector<Castle::Castle*> out;
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        if (castle && castle->getCountryID() == countryID) out.push_back(castle);
    }
    return out;
}

std::vector<Human::Human*> personsAtCastle(DatabasePipe* pipe, int castleID) {
    std::vector<Human::Human*> out;
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* person = humans->getHuman(i);
        if (person && person->isEnableHuman() && person->getCastleID() == castleID)
            out.push_back(person);
    }
    return out;
}

int loseSoldiers(Human::Human* person, int percent) {
    const int before = person->getMilitaryPower();
    // Integer division truncates: 8 soldiers at 12 per cent lose 96 / 100 = 0, while 100 lose 12
    // and keep 88. The refill below does not alter the loss that is returned.
    const int loss = before * percent / 100;
    int after = before - loss;
    if (after < kFewestSoldiers) after = kRefilledSoldiers;
    person->setMilitaryPower(after);
    return loss;
}

int lessFloorZero(int value, int amount) {
    const int result = value - amount;
    return result < 0 ? 0 : result;
}

std::vector<Human::Human*> disloyalOfficers(DatabasePipe* pipe) {
    std::vector<Human::Human*> out;
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* person = humans->getHuman(i);
        if (person && person->isEnableHuman() && person->getAge() > kChildAge &&
            person->getMasterID() != 0 && person->getAllegiance() <= kDisloyalAllegiance)
            out.push_back(person);
    }
    return out;
}

bool isHeadOrHeadsChild(DatabasePipe* pipe, const Human::Human* person) {
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    if (nations->isHead(person->getHumanID())) return true;
    // A parent ID of 0 means there is no parent to look up, so it must not reach isHead.
    return person->getParentID() != 0 && nations->isHead(person->getParentID());
}

}  // namespace Zandrel::Vantora::Event::EventRules
