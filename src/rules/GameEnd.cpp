/*
 * Decides from the castles, the diplomacy records and the save header's end date whether the game
 * is lost or won, and changes nothing. isGameOver looks at the player's castles and then at the
 * date, while isGameClear counts castles per owner and adds those of vassals. The two tests are
 * independent and can both hold at once, for example when the last castle is won as the end date
 * arrives.
 */
#include "rules/GameEnd.h"

#include <unordered_map>

#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora {

bool GameEnd::isGameOver(PlayerAttribute* attribute, DatabasePipe* pipe) {
    if (attribute == nullptr || pipe == nullptr) return false;
    const int player = attribute->getSelectNation();
    if (pipe->getCastleDatabase()->getCountByNationID(player) == 0) return true;
    const Stream::SaveData* header = attribute->getSaveDataHeader();
    const int year = attribute->getYear();
    const int month = attribute->getMonth();
    // With an end of year 1600, month 6, the game goes on in 1600/5 and is over in 1600/6 and in
    // 1601/1.
    if (year > header->getEndYear()) return true;
    return year == header->getEndYear() && month >= header->getEndMonth();
}

bool GameEnd::isGameClear(PlayerAttribute* attribute, DatabasePipe* pipe) {
    if (attribute == nullptr || pipe == nullptr) return false;
    const int player = attribute->getSelectNation();
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    const int total = castles->getCount();
    // Castles per owner, in one pass.
    std::unordered_map<int, int> held;
    for (int i = 0; i < total; ++i)
        ++held[castles->getCastle(static_cast<unsigned>(i))->getNationID()];
    int ours = held[player];
    if (total == ours) return true;
    // The first record stored as (player, n) and as (n, player), in one pass:
    // the queries of single pairs read those.
    std::unordered_map<int, int> asFirst, asSecond;
    Diplomacy::DiplomacyDatabase* relations = pipe->getDiplomacyDatabase();
    for (int i = 0; i < relations->getCount(); ++i) {
        const Diplomacy::Diplomacy* d = relations->getAliance(static_cast<unsigned>(i));
        // emplace leaves an existing entry alone, so the first record of a pair counts and later
        // duplicates are ignored.
        if (d->getNationID() == player) asFirst.emplace(d->getNationID2(), d->getDiplomacyState());
        if (d->getNationID2() == player) asSecond.emplace(d->getNationID(), d->getDiplomacyState());
    }
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    for (int i = 0; i < nations->getCount(); ++i) {
        const int other = nations->getNation(static_cast<unsigned>(i))->getNationID();
        if (other == player) continue;
        const auto first = asFirst.find(other);
        const auto second = asSecond.find(other);
        // The state says which side of the record is subordinate, so the value to look for depends
        // on whether the player is stored first or second.
        const bool vassal =
            (first != asFirst.end() &&
             first->second == static_cast<int>(Diplomacy::DiplomacyState::SubordinateSecond)) ||
            (second != asSecond.end() &&
             second->second == static_cast<int>(Diplomacy::DiplomacyState::SubordinateFirst));
        // Example: of 10 castles the player holds 6 and a vassal 3, which makes 9, so the game is
        // not cleared. A vassal without castles adds 0.
        if (vassal) ours += held[other];
    }
    return total == ours;
}

}  // namespace Zandrel::Vantora
