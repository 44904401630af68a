/*
 * Keeps the province records in a RecordList and finds them by position or by ID.
 */
#pragma once

#include <vector>

#include "world/Country.h"
#include "world/RecordList.h"

namespace Zandrel::Vantora::Country {

// The provinces of the world. A plain class, not a node.
class CountryDatabase {
public:
    CountryDatabase() = default;
    // Not copyable: the list holds raw pointers, and a copy would refer to the same records.
    CountryDatabase(const CountryDatabase&) = delete;
    CountryDatabase& operator=(const CountryDatabase&) = delete;
    // Public, unlike that of the node-based databases, because DatabasePipe deletes this object
    // instead of releasing it.
    virtual ~CountryDatabase() = default;

    void add(Country* country) { countries.add(country); }
    void clear() { countries.clear(); }
    int getCount() const { return countries.count(); }
    void setResources(std::vector<Country*>* list) { countries.adopt(list); }
    // Works on the caller's list alone and touches no database.
    static void releaseResrouceAll(std::vector<Country*>* list) {
        RecordList<Country>::releaseAll(list);
    }

    // Null when the position is not below getCount().
    Country* getCountry(unsigned int position) const { return countries.at(position); }
    // Scans in list order: the first match wins, and an unknown ID gives null.
    Country* getCountryByID(int countryID) const {
        for (Country* c : countries.items()) {
            if (c->getCountryID() == countryID) return c;
        }
        return nullptr;
    }

private:
    RecordList<Country> countries;
};

}  // namespace Zandrel::Vantora::Country
