#pragma once

// The game tests' small world, built in code: the player's nation and two
// computer nations, a handful of provinces and castles, heads, officers, a
// head's son who turns 16 next January and masterless persons, with the
// date and the end date set. The random generator is reset and its draws
// logged (see RulesWorld).

#include <string>

#include "core/rules/RulesWorld.h"
#include "game/support/GameDriver.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"

namespace Zandrel::GameTest {

// Opened before the world's databases are made.
struct PackagedLanguage {
    PackagedLanguage() { openPackagedLanguage(); }
};

class SmallWorld : private PackagedLanguage, public Vantora::RulesTest::RulesWorld {
public:
    static constexpr int kYear = Vantora::RulesTest::kYear;
    static constexpr int kMonth = 4;
    static constexpr int kEndYear = kYear + 20;
    static constexpr int kEndMonth = 3;

    // Nations.
    static constexpr int kPlayer = 1;
    static constexpr int kRival = 2;
    static constexpr int kNeighbour = 3;
    // Castles: two of the player's, one of each rival, one without owner.
    static constexpr int kHomeCastle = 1;
    static constexpr int kBranchCastle = 2;
    static constexpr int kRivalCastle = 3;
    static constexpr int kNeighbourCastle = 4;
    static constexpr int kFreeCastle = 5;
    // Persons.
    static constexpr int kPlayerHead = 10;
    static constexpr int kPlayerOfficer = 11;
    static constexpr int kHeirToBe = 12;  // the head's son, 16 next January
    static constexpr int kRivalHead = 20;
    static constexpr int kNeighbourHead = 30;
    static constexpr int kRouninn = 40;
    static constexpr int kRouninn2 = 41;

    SmallWorld() {
        addCountry(1, 2, 1)->setName("尾張");
        addCountry(2, 0, 0)->setName("美濃");
        addCountry(3, 1, 1)->setName("三河");

        addNation(kPlayer, kPlayerHead, "織田", 40, 1200, 30);
        addNation(kRival, kRivalHead, "今川", 60, 2500, 40);
        addNation(kNeighbour, kNeighbourHead, "斎藤", 30, 900, 20);

        castle(kHomeCastle, kPlayer, 1, "清洲城", 0);
        castle(kBranchCastle, kPlayer, 1, "那古野城", 1);
        castle(kRivalCastle, kRival, 3, "岡崎城", 2);
        castle(kNeighbourCastle, kNeighbour, 2, "稲葉山城", 3);
        castle(kFreeCastle, 0, 2, "大垣城", 4);
        addRoad(kHomeCastle, kBranchCastle);
        addRoad(kHomeCastle, kNeighbourCastle);
        addRoad(kBranchCastle, kRivalCastle);
        addRoad(kNeighbourCastle, kFreeCastle);

        person(kPlayerHead, kPlayer, kHomeCastle, "織田", "信長", 26);
        person(kPlayerOfficer, kPlayer, kBranchCastle, "柴田", "勝家", 38);
        person(kHeirToBe, 0, kHomeCastle, "織田", "信忠", 15)->setParentID(kPlayerHead);
        person(kRivalHead, kRival, kRivalCastle, "今川", "義元", 41);
        person(kNeighbourHead, kNeighbour, kNeighbourCastle, "斎藤", "義龍", 33);
        person(kRouninn, 0, kFreeCastle, "明智", "光秀", 32);
        person(kRouninn2, 0, kBranchCastle, "滝川", "一益", 35);

        setPlayer(kPlayer);
        attribute->setYear(kYear);
        attribute->setMonth(kMonth);
        attribute->setLimitYearAndMonth(kEndYear, kEndMonth);
    }

    // A diplomacy record in the direction first -> second.
    void relate(int first, int second, Vantora::Diplomacy::DiplomacyState state) {
        auto* record = new Vantora::Diplomacy::Diplomacy();
        record->setDiplomacyID(pipe->getDiplomacyDatabase()->getCount() + 1);
        record->setNationID(first);
        record->setNationID2(second);
        record->setDiplomacyState(state);
        pipe->getDiplomacyDatabase()->add(record);
    }

private:
    void castle(int id, int nationID, int countryID, const std::string& name, int graphic) {
        Vantora::Castle::Castle* c = addCastle(id, nationID, countryID);
        c->setCastleName(name);
        c->setCastleGraphic(static_cast<unsigned char>(graphic));
        c->setDurability(400);
        c->setMaxDurability(800);
        c->setFood(2000);
        c->setMaxFood(4000);
    }

    Vantora::Human::Human* person(int id, int masterID, int castleID, const std::string& family,
                                  const std::string& given, int age) {
        Vantora::Human::Human* h = addHuman(id, masterID, castleID, age);
        h->setFamilyName(family);
        h->setFirstName(given);
        return h;
    }
};

}  // namespace Zandrel::GameTest
