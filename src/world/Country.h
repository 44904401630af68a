/*
 * Holds the data of one province as plain fields, read and written from outside through the
 * accessors, which check nothing.
 */
#pragma once

#include <string>
#include <utility>
#include "world/VantoraData.h"

namespace Zandrel::Vantora::Country {

// One province.
class Country : public VantoraData {
public:
    Country() = default;
    ~Country() override = default;

    // Returns this very object, so a change made through the result changes this province.
    Country* clone() override { return this; }

    virtual int getCountryID() const { return countryID; }
    virtual void setCountryID(int value) { countryID = value; }
    // Returns a copy, so editing the result leaves the stored name alone.
    virtual std::string getName() const { return name; }
    virtual void setName(std::string value) { name = std::move(value); }
    virtual unsigned char getSea() const { return sea; }
    // A byte keeps its argument modulo 256: 300 is stored as 44.
    virtual void setSea(unsigned char value) { sea = value; }
    virtual unsigned char getMine() const { return mine; }
    virtual void setMine(unsigned char value) { mine = value; }
    virtual unsigned char getQualityOfSoldier() const { return qualityOfSoldier; }
    virtual void setQualityOfSoldier(unsigned char value) { qualityOfSoldier = value; }

private:
    // The key that CountryDatabase searches by; a castle names its province with the same number.
    int countryID = 0;
    std::string name;
    unsigned char sea = 0;   // 0 = no sea
    unsigned char mine = 0;  // base of the mine income
    unsigned char qualityOfSoldier = 0;
};

}  // namespace Zandrel::Vantora::Country
