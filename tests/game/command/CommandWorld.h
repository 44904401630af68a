#pragma once

// The world of the command tests: a small hand-built world (three nations and
// an ownerless castle on a few roads, officers, masterless persons, a
// faction, relation records in both orders and with state -1), the packaged
// language file, the headless command services installed, the generator
// reset with its requests logged, and a running root to which player
// commands are attached while frames are stepped.
//
//   castles   10 (nation 1, province 1)   11 (nation 1)   20, 21 (nation 2)
//             30 (nation 3)   40 (no owner)
//   roads     10-11  10-20  11-21  20-21  10-40  21-30
//   persons   100 head of 1 at 10; 101, 102, 103 officers of 1 at 10 (101
//             heads faction 1 with 102); 110 officer of 1 at 11; 200 head of
//             2 at 20; 201 officer of 2 at 20; 202 officer of 2 at 21; 300
//             head of 3 at 30; 500 masterless at 10
//   relations (1, 2) value 60 state 0; (3, 1) value 40 state -1;
//             (2, 3) value 70 state 1 (allied)

#include <sstream>
#include <string>
#include <vector>

#include "command/Command.h"
#include "command/HeadlessCommandServices.h"
#include "core/rules/RulesWorld.h"
#include "eng/core/Ref.h"
#include "engine/support/Stage.h"
#include "game/support/GameDriver.h"
#include "game/support/SmallWorld.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathway.h"
#include "world/CastlePathwayDatabase.h"
#include "world/CastlePathwayNode.h"
#include "world/Country.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"
#include "world/Faction.h"
#include "world/FactionDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::CommandTest {

using Error = Command::Command::CommandError;
using Phase = Command::Command::Phase;
using Role = Command::Command::Role;
using Services = Command::HeadlessCommandServices;
using CallKind = Command::HeadlessCommandServices::ScreenCall::Kind;

constexpr int kYear = 1560;

using GameTest::openPackagedLanguage;

// The text of a language key, or of entry i of "CommandResult", filled.
inline std::string langText(const std::string& key) {
    return Lib::LangUtil::getString(key);
}
template <class... Args>
std::string resultText(std::size_t index, const Args&... args) {
    std::vector<std::string> texts;
    Lib::LangUtil::getStringArray(&texts, "CommandResult");
    return index < texts.size() ? Util::Utility::format(texts[index], args...) : std::string();
}

// Every record's fields of a world, to show that a refused command changed
// nothing.
inline std::string worldSnapshot(DatabasePipe* pipe) {
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    Diplomacy::DiplomacyDatabase* relations = pipe->getDiplomacyDatabase();
    Faction::FactionDatabase* factions = pipe->getFactionDatabase();
    std::ostringstream out;
    for (int i = 0; i < nations->getCount(); ++i) {
        auto* n = nations->getNation(static_cast<unsigned>(i));
        out << "N" << n->getNationID() << ' ' << n->getHeadID() << ' ' << n->getMoney() << ' '
            << n->getPoint() << ' ' << int(n->getFame()) << '\n';
    }
    for (int i = 0; i < castles->getCount(); ++i) {
        auto* c = castles->getCastle(static_cast<unsigned>(i));
        out << "C" << c->getCastleID() << ' ' << c->getNationID() << ' ' << c->getDurability()
            << ' ' << c->getFood() << ' ' << c->getTownValue() << ' ' << int(c->getFarms()) << ' '
            << int(c->getApprovalRate()) << '\n';
    }
    for (int i = 0; i < humans->getCount(); ++i) {
        auto* h = humans->getHuman(i);
        out << "H" << h->getHumanID() << ' ' << h->getMasterID() << ' ' << h->getCastleID() << ' '
            << h->getFactionID() << ' ' << int(h->getPower()) << ' ' << int(h->getDiplomacy())
            << ' ' << int(h->getIntellect()) << ' ' << int(h->getGovernment()) << ' '
            << int(h->getPopularity()) << ' ' << h->getMilitaryPower() << ' '
            << h->getFightingSpirit() << ' ' << int(h->getAllegiance()) << ' '
            << h->getOfficialPay() << ' ' << int(h->getState()) << ' ' << int(h->getPost()) << ' '
            << h->getWork() << ' ' << h->getToCastleID() << '\n';
    }
    for (int i = 0; i < relations->getCount(); ++i) {
        auto* d = relations->getAliance(static_cast<unsigned>(i));
        out << "D" << d->getNationID() << ' ' << d->getNationID2() << ' ' << int(d->getValue())
            << ' ' << int(d->getDiplomacyState()) << '\n';
    }
    for (int i = 0; i < factions->getCount(); ++i) {
        auto* f = factions->getFaction(static_cast<unsigned>(i));
        out << "F" << f->getFactionID() << ' ' << f->getHeadHumanID() << '\n';
    }
    return out.str();
}

class CommandWorld : private GameTest::PackagedLanguage {
public:
    // Empty: no records. Small: the world above. Scenario1: the packaged
    // scenario 1 as the build compiles it, with no player.
    enum class Contents { Empty, Small, Scenario1 };

    explicit CommandWorld(Contents contents = Contents::Small) {
        eng::AutoreleasePool::instance().drain();
        openPackagedLanguage();
        pipe = rules.pipe;
        attribute = rules.attribute;
        attribute->getSaveDataHeader()->setEndYear(kYear + 50);
        attribute->getSaveDataHeader()->setEndMonth(1);
        attribute->setYear(kYear);
        attribute->setMonth(1);
        services = std::make_unique<Services>(pipe.get(), attribute.get());
        scope = std::make_unique<Command::CommandServices::Scope>(services.get());
        stage = std::make_unique<enginetest::Stage>();
        if (contents == Contents::Small) buildSmall();
        if (contents == Contents::Scenario1) {
            loadedScenario = pipe->load(std::string(VANTORA_BUILD_ASSETS) + "/Data/scenario1.vtx");
            attribute->setSelectNation(0);
        }
        resetDraws();
    }
    ~CommandWorld() {
        Util::Utility::setRandomLogging(false);
        Util::Utility::resetRandom();
        stage.reset();
        scope.reset();
        services.reset();
        attribute = nullptr;
        pipe = nullptr;
    }
    CommandWorld(const CommandWorld&) = delete;
    CommandWorld& operator=(const CommandWorld&) = delete;

    // --- records ---------------------------------------------------------------
    Castle::CastleDatabase* castles() const { return pipe->getCastleDatabase(); }
    Human::HumanDatabase* humans() const { return pipe->getHumanDatabase(); }
    Nation::NationDatabase* nations() const { return pipe->getNationDatabase(); }
    Diplomacy::DiplomacyDatabase* relations() const { return pipe->getDiplomacyDatabase(); }
    Faction::FactionDatabase* factions() const { return pipe->getFactionDatabase(); }
    CastlePathway::CastlePathwayDatabase* roads() const { return pipe->getCastlePathwayDatabase(); }
    Human::Human* person(int id) const { return humans()->getHumanByID(id); }
    Nation::Nation* nation(int id) const { return nations()->getNationByID(id); }
    Castle::Castle* castle(int id) const { return castles()->getCastleByID(id); }

    Nation::Nation* addNation(int id, int headID, const std::string& name, int money = 5000,
                              int point = 100, int fame = 10) {
        return rules.addNation(id, headID, name, fame, money, point);
    }
    // Works 500 of 999, food 300 of 999, town 50, farms 50, approval 50.
    Castle::Castle* addCastle(int id, int nationID, int countryID = 1) {
        Castle::Castle* c = rules.addCastle(id, nationID, countryID);
        c->setDurability(500);
        c->setMaxDurability(999);
        c->setFood(300);
        c->setMaxFood(999);
        c->setTownValue(50);
        c->setFarms(50);
        c->setApprovalRate(50);
        return c;
    }
    Country::Country* addCountry(int id, int quality) {
        Country::Country* c = rules.addCountry(id, 0);
        c->setQualityOfSoldier(static_cast<unsigned char>(quality));
        return c;
    }
    void addRoad(int from, int to, int cost = 1) { rules.addRoad(from, to, cost); }
    // An enabled adult of 45: every ability 50, allegiance 50, 1000 soldiers,
    // spirit 100, pay 100.
    Human::Human* addHuman(int id, int masterID, int castleID) {
        Human::Human* h = rules.addHuman(id, masterID, castleID);
        h->setPower(50);
        h->setDiplomacy(50);
        h->setIntellect(50);
        h->setGovernment(50);
        h->setPopularity(50);
        h->setAllegiance(50);
        h->setMilitaryPower(1000);
        h->setFightingSpirit(100);
        h->setOfficialPay(100);
        return h;
    }
    Diplomacy::Diplomacy* addRelation(int a, int b, int value, Diplomacy::DiplomacyState state) {
        auto* d = new Diplomacy::Diplomacy();
        d->setDiplomacyID(relations()->getMaxID() + 1);
        d->setNationID(a);
        d->setNationID2(b);
        d->setValue(static_cast<char>(value));
        d->setDiplomacyState(state);
        relations()->add(d);
        return d;
    }
    void addFaction(int id, int headID) {
        auto* f = new Faction::Faction();
        f->setFactionID(id);
        f->setHeadHumanID(headID);
        factions()->add(f);
    }
    // Gives the nation new castles (IDs from 1000 on) until it holds `count`.
    void ownCastles(int nationID, int count) {
        static int nextID = 1000;
        while (castles()->getCountByNationID(nationID) < count)
            addCastle(nextID++, nationID);
    }
    void setPlayer(int nationID, int difficulty = 2) {
        attribute->setSelectNation(nationID);
        attribute->setDifficulty(difficulty);
    }

    // --- draws -------------------------------------------------------------------
    void resetDraws() {
        Util::Utility::resetRandom();
        Util::Utility::setRandomLogging(true);
    }
    // The next draws take these values (each below its n, so the value is
    // what random(n) gives).
    void script(const std::vector<long>& values) {
        resetDraws();
        Util::Utility::scriptRandom(values);
    }
    static std::vector<int> draws() { return Util::Utility::getRandomRequests(); }

    // Presets a computer command as the factory does: the officers (the
    // factory gives one) become its acting officers.
    template <class T>
    T* preset(T* command, const std::vector<int>& officerIDs) {
        std::vector<Human::Human*> officers;
        for (int id : officerIDs)
            officers.push_back(person(id));
        command->setSelectedContainer(officers);
        return command;
    }
    std::vector<Human::Human*> officers(const std::vector<int>& ids) const {
        std::vector<Human::Human*> out;
        for (int id : ids)
            out.push_back(person(id));
        return out;
    }

    // --- running ---------------------------------------------------------------
    // Attaches a player command to the running root and starts it.
    template <class T>
    T* startPlayer(T* command) {
        stage->root()->addChild(command);
        command->executeCommand();
        return command;
    }
    void step(int frames = 1) { stage->step(frames); }
    bool attached(eng::Node* node) const { return node->getParent() == stage->root(); }

    // Every record's fields, to show that a refused command changed nothing.
    std::string snapshot() const { return worldSnapshot(pipe.get()); }

private:
    RulesTest::RulesWorld rules;

public:
    eng::RefPtr<DatabasePipe> pipe;
    eng::RefPtr<PlayerAttribute> attribute;
    std::unique_ptr<Services> services;
    bool loadedScenario = false;

private:
    void buildSmall() {
        addCountry(1, 50);
        addCountry(2, 30);
        addNation(1, 100, "Oda");
        addNation(2, 200, "Imagawa");
        addNation(3, 300, "Takeda");
        addCastle(10, 1);
        addCastle(11, 1);
        addCastle(20, 2, 2);
        addCastle(21, 2, 2);
        addCastle(30, 3, 2);
        addCastle(40, 0, 2);
        addRoad(10, 11);
        addRoad(10, 20);
        addRoad(11, 21);
        addRoad(20, 21);
        addRoad(10, 40);
        addRoad(21, 30);
        addHuman(100, 1, 10);
        addHuman(101, 1, 10)->setFactionID(1);
        addHuman(102, 1, 10)->setFactionID(1);
        addHuman(103, 1, 10);
        addHuman(110, 1, 11);
        addHuman(200, 2, 20);
        addHuman(201, 2, 20);
        addHuman(202, 2, 21);
        addHuman(300, 3, 30);
        addHuman(500, 0, 10);
        addFaction(1, 101);
        addRelation(1, 2, 60, Diplomacy::DiplomacyState::Normal);
        addRelation(3, 1, 40, Diplomacy::DiplomacyState::None);
        addRelation(2, 3, 70, Diplomacy::DiplomacyState::Aliance);
        setPlayer(1);
    }

    std::unique_ptr<Command::CommandServices::Scope> scope;
    std::unique_ptr<enginetest::Stage> stage;
};

}  // namespace Zandrel::Vantora::CommandTest
