/*
 * Gives an event its default texts, colour and picture, and answers whether a province or nation
 * concerns the player. The questions look up the current scene layer on each call and keep nothing
 * from it, so their answers follow the scene and world of that moment. Number effects are passed
 * on to the strategic map, if there is one.
 */
#include "event/Event.h"

#include <utility>

#include "lib/LangUtil.h"
#include "ui/framework/SceneBase.h"
#include "ui/main/JapanMap.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora::Event {

namespace {

constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kGreen{0, 255, 0, 255};
constexpr eng::Color4B kRed{255, 0, 0, 255};
constexpr eng::Color4B kMagenta{255, 0, 255, 255};
constexpr ImageType kDefaultImage = 1;

}  // namespace

// A derived init() has to run this before it sets anything of its own, because title, message,
// colour and picture are all overwritten here.
bool Event::init() {
    if (!ObjectBase::init()) return false;
    title.clear();
    showMessage.clear();
    messageColor = kWhite;
    imageType = kDefaultImage;
    eventNames.clear();
    eventMessages.clear();
    Lib::LangUtil::getStringArray(&eventNames, "EventName");
    Lib::LangUtil::getStringArray(&eventMessages, "EventMessage");
    return true;
}

void Event::setTitle(std::string text) {
    title = std::move(text);
}

void Event::setShowMessage(std::string text) {
    showMessage = std::move(text);
}

// Stops at the first castle that lies in the province and belongs to the player. Without a layer,
// a world or a player the answer is false, so the event counts as somebody else's.
bool Event::isSelfAreaEvent(int countryID) const {
    Scene::SceneBase* layer = Scene::SceneBase::getCurrentLayer();
    if (!layer || !layer->getPipe() || !layer->getPlayerAttribute()) return false;
    const int player = layer->getPlayerAttribute()->getSelectNation();
    Castle::CastleDatabase* castles = layer->getPipe()->getCastleDatabase();
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        if (castle && castle->getCountryID() == countryID && castle->getNationID() == player)
            return true;
    }
    return false;
}

bool Event::isSelfHumanEvent(int nationID) const {
    Scene::SceneBase* layer = Scene::SceneBase::getCurrentLayer();
    if (!layer || !layer->getPipe() || !layer->getPlayerAttribute()) return false;
    Nation::Nation* nation = layer->getPipe()->getNationDatabase()->getNationByID(nationID);
    // Matching the player's ID is not enough: a nation missing from the database gives false as
    // well.
    return nation && nationID == layer->getPlayerAttribute()->getSelectNation();
}

void Event::setPlusColor() {
    messageColor = kGreen;
}

void Event::setMinusColor() {
    messageColor = kRed;
}

void Event::setUnkownColor() {
    messageColor = kMagenta;
}

// The direction travels in the flag and the value is handed on as given, here and in
// createEffectDownValue. Without a map the call does nothing.
void Event::createEffectUpValue(int castleID, int value) {
    if (JapanMap* map = JapanMap::current()) map->showValue(castleID, true, value);
}

void Event::createEffectDownValue(int castleID, int value) {
    if (JapanMap* map = JapanMap::current()) map->showValue(castleID, false, value);
}

}  // namespace Zandrel::Vantora::Event
