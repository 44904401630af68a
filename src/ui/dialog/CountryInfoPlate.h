#pragma once

#include <string>

#include "ui/framework/DialogPlateBase.h"
#include "world/WorldForward.h"

namespace Zandrel::Vantora::Object {

// One province's row: number, name, the owner's name handed in, mine, sea
// and quality of soldiers. Written once.
class CountryInfoPlate : public DialogPlateBase {
public:
    static CountryInfoPlate* create(int number, int playerNationID, Country::Country* country,
                                    const std::string& owner);
    using ObjectBase::init;
    virtual bool init(int number, int playerNationID, Country::Country* country,
                      const std::string& owner);

    void updateCountryInfo(int number, Country::Country* country, const std::string& owner);
    Country::Country* getCountry() const { return country; }

private:
    int playerNationID = 0;
    Country::Country* country = nullptr;  // not owned
};

}  // namespace Zandrel::Vantora::Object
