/*
 * Looks up factions by their own ID or by the person who heads them, scanning the list in order so
 * that the first match wins. The removals use the same searches and take out at most one faction
 * per call.
 */
#include "world/FactionDatabase.h"

namespace Zandrel::Vantora::Faction {

Faction* FactionDatabase::getFactionByID(int factionID) const {
    for (Faction* f : factions.items()) {
        if (f->getFactionID() == factionID) return f;
    }
    return nullptr;
}

int FactionDatabase::getHumanID(int factionID) const {
    const Faction* f = getFactionByID(factionID);
    return f ? f->getHeadHumanID() : 0;
}

int FactionDatabase::isFactionHead(int humanID) const {
    for (Faction* f : factions.items()) {
        if (f->getHeadHumanID() == humanID) return f->getFactionID();
    }
    return 0;
}

int FactionDatabase::getMaxID() const {
    int max = 0;
    for (Faction* f : factions.items())
        max = std::max(max, f->getFactionID());
    return max;
}

void FactionDatabase::removeByFactionID(int factionID) {
    if (Faction* f = getFactionByID(factionID)) factions.takeOut(f);
}

void FactionDatabase::removeByHumanID(int humanID) {
    for (Faction* f : factions.items()) {
        if (f->getHeadHumanID() == humanID) {
            // Leaving at once matters, since takeOut changes the list being walked; a second
            // faction with the same head stays.
            factions.takeOut(f);
            return;
        }
    }
}

}  // namespace Zandrel::Vantora::Faction
