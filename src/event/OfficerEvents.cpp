#include <vector>

#include "command/Plots.h"
#include "eng/core/Ref.h"
#include "event/EventRules.h"
#include "event/RandomEvents.h"
#include "lib/Utility.h"
#include "rules/HumanUtil.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora::Event {

namespace {

using Util::Utility;

// The events' indices into "EventName" and "EventMessage".
constexpr int kRebellionText = 11;
constexpr int kDesertionText = 12;

constexpr ImageType kRebellionPicture = 2;
constexpr ImageType kDesertionPicture = 8;

// A disloyal officer acts on a draw of 100 up to this.
constexpr int kDisloyalChance = 20;
// A rebel's new nation starts with kRebelMoneyBase plus a draw of
// kRebelMoneySpread.
constexpr int kRebelMoneySpread = 700;
constexpr int kRebelMoneyBase = 300;
// A rebellion leaves its nation at least one castle.
constexpr int kFewestCastlesToRebel = 2;

// The disloyal officer who acts this month and the nation he serves; false
// when none is drawn, when he is a head or a head's child (no second
// choice), or when his nation does not exist.
bool chooseDisloyal(DatabasePipe* pipe, Human::Human** officer, Nation::Nation** nation) {
    if (Utility::random(100) > kDisloyalChance) return false;
    const std::vector<Human::Human*> candidates = EventRules::disloyalOfficers(pipe);
    if (candidates.empty()) return false;
    *officer =
        candidates[static_cast<std::size_t>(Utility::random(static_cast<int>(candidates.size())))];
    if (EventRules::isHeadOrHeadsChild(pipe, *officer)) return false;
    *nation = pipe->getNationDatabase()->getNationByID((*officer)->getMasterID());
    return *nation != nullptr;
}

}  // namespace

Muhon* Muhon::create() {
    return eng::createAutoreleased<Muhon>();
}

bool Muhon::init() {
    if (!Event::init()) return false;
    DatabasePipe* pipe = nullptr;
    PlayerAttribute* attribute = nullptr;
    if (!EventRules::currentWorld(&pipe, &attribute)) return false;
    Human::Human* officer = nullptr;
    Nation::Nation* nation = nullptr;
    if (!chooseDisloyal(pipe, &officer, &nation)) return false;
    const int nationID = nation->getNationID();
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    // A nation with one castle keeps it: a nation without castles would
    // never leave the game.
    if (castles->getCountByNationID(nationID) < kFewestCastlesToRebel) return false;

    std::vector<Castle::Castle*> empty;
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned int>(i));
        if (castle->getNationID() == nationID &&
            Human::HumanUtil::getCountByCastleID(pipe, castle->getCastleID()) == 0)
            empty.push_back(castle);
    }
    if (empty.empty()) return false;
    Castle::Castle* castle =
        empty[static_cast<std::size_t>(Utility::random(static_cast<int>(empty.size())))];
    const int money = Utility::random(kRebelMoneySpread) + kRebelMoneyBase;
    const std::string nationName = nation->getName();
    Command::MuhonKousaku::createNewNation(pipe, officer, castle, money);
    // The map's relation and masterless marks catch up when the player's
    // turn begins.

    setTitle(EventRules::entry(eventNames, kRebellionText));
    setMessage(Utility::format(EventRules::entry(eventMessages, kRebellionText), nationName,
                               officer->getName(), castle->getCastleName()));
    setImageType(kRebellionPicture);
    if (isSelfHumanEvent(nationID)) setMinusColor();
    return true;
}

Shuppon* Shuppon::create() {
    return eng::createAutoreleased<Shuppon>();
}

bool Shuppon::init() {
    if (!Event::init()) return false;
    DatabasePipe* pipe = nullptr;
    PlayerAttribute* attribute = nullptr;
    if (!EventRules::currentWorld(&pipe, &attribute)) return false;
    Human::Human* officer = nullptr;
    Nation::Nation* nation = nullptr;
    if (!chooseDisloyal(pipe, &officer, &nation)) return false;
    officer->rouninn();
    // The map's relation and masterless marks catch up when the player's
    // turn begins.

    setTitle(EventRules::entry(eventNames, kDesertionText));
    setMessage(Utility::format(EventRules::entry(eventMessages, kDesertionText), nation->getName(),
                               officer->getName()));
    setImageType(kDesertionPicture);
    if (isSelfHumanEvent(nation->getNationID())) setMinusColor();
    return true;
}

}  // namespace Zandrel::Vantora::Event
