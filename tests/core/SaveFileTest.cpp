/*
 * Tests the reading and writing of scenario and save files against byte images that the test
 * support encodes from plain rows. A test encodes rows, puts them in a temporary folder, loads
 * them into a DatabasePipe, and then checks the records or writes the world out again and compares
 * bytes. That written image also serves as a fingerprint of the world: the damage tests take it
 * before a refused load and demand the same bytes afterwards. Scenarios go through the pipe's own
 * load, which also sets its scenario, while saves go through SaveDataLoader with a separate
 * SaveData header.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "FileFixture.h"
#include "WorldFixture.h"
#include "eng/core/Diagnostics.h"
#include "stream/SaveDataLoader.h"
#include "stream/SaveDataWriter.h"
#include "stream/ScenarioLoader.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathwayDatabase.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/DiplomacyDatabase.h"
#include "world/FactionDatabase.h"
#include "world/HumanDatabase.h"
#include "world/NationDatabase.h"
#include "world/SaveData.h"
#include "world/Scenario.h"

namespace Zandrel::Vantora::Stream {
namespace {

using TestSupport::Bytes;
using TestSupport::TempDir;
using Pipe = eng::RefPtr<DatabasePipe>;

// Gives each test its own temporary folder, since googletest builds a new fixture object per test.
// A test's local pipes are released when its body ends, which is before TearDown drains the
// autorelease pool, so no test still holds one at that point.
class SaveFiles : public testing::Test {
protected:
    void SetUp() override { TestSupport::openTestLanguage(); }
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }

    // The RefPtr keeps the pipe alive for the test's scope, whatever happens to the pool
    // meanwhile.
    static Pipe newPipe() { return Pipe(DatabasePipe::create()); }

    // Returns the full path, ready for a loader. Putting the same name again replaces the
    // contents, which the loops below rely on.
    std::string put(const std::string& name, const Bytes& bytes) {
        return dir.write(name, bytes.data);
    }

    // Loads a whole save into the pipe's databases one by one. The pipe itself is not told of the
    // load, so its getScenario() stays as it was, null for a new pipe.
    static bool loadSave(const std::string& path, SaveData* header, DatabasePipe* pipe) {
        SaveDataLoader loader;
        return loader.load(path, header, pipe->getCastleDatabase(), pipe->getNationDatabase(),
                           pipe->getHumanDatabase(), pipe->getCastlePathwayDatabase(),
                           pipe->getFactionDatabase(), pipe->getCountryDatabase(),
                           pipe->getDiplomacyDatabase());
    }

    // The bytes the game's writer makes of a header and a world.
    std::vector<unsigned char> snapshot(SaveData* header, DatabasePipe* pipe) {
        // The name is fixed, so each call overwrites the last image, and the file stays behind for
        // a test that wants to load it. The check is an EXPECT because ASSERT macros cannot be
        // used in a function that returns a value.
        const std::string path = dir.file("snapshot.vtx");
        EXPECT_TRUE(pipe->getSaveDataWriter()->write(path, header, pipe));
        return TempDir::read(path);
    }

    TempDir dir;
};

// Walks one scenario through the full load and checks records of each kind, then the changes made
// to people after the rows are read. Counts are asserted before records are fetched by index, so a
// short list ends the test instead of giving a null pointer to dereference.
TEST_F(SaveFiles, ScenarioFixtureLoadsFieldByField) {
    const std::string path =
        put("scenario1.vtx", TestSupport::encodeScenario({}, TestSupport::sampleWorld()));
    Pipe pipe = newPipe();
    ASSERT_TRUE(pipe->load(path));
    const Scenario::Scenario* s = pipe->getScenario();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getScenarioID(), 1);
    EXPECT_EQ(s->getTitle(), "Owari");
    EXPECT_EQ(s->getBeginYear(), 1560);
    EXPECT_EQ(s->getBeginMonth(), 5);
    EXPECT_EQ(s->getEndYear(), 1600);
    EXPECT_EQ(s->getEndMonth(), 12);
    EXPECT_EQ(s->getDescription(), "A scenario");

    const Nation::NationDatabase* nations = pipe->getNationDatabase();
    ASSERT_EQ(nations->getCount(), 2);
    EXPECT_EQ(nations->getNation(0)->getName(), "Oda");
    EXPECT_EQ(nations->getNation(0)->getHeadID(), 100);
    EXPECT_EQ(nations->getNation(0)->getFame(), 30);
    EXPECT_EQ(nations->getNation(1)->getPoint(), 5);
    // A scenario load leaves the turn index at the -1 of a new nation.
    EXPECT_EQ(nations->getNation(1)->getTurnIndex(), -1);

    const Human::HumanDatabase* humans = pipe->getHumanDatabase();
    ASSERT_EQ(humans->getCount(), 7);
    const Human::Human* h101 = humans->getHumanByID(101);
    EXPECT_EQ(h101->getFactionID(), 7);
    EXPECT_EQ(h101->getParentID(), 100);
    EXPECT_EQ(h101->getFamilyName(), "F101");
    EXPECT_EQ(h101->getBorn(), 1545);
    // The current year is the scenario's begin year, 1560, which makes this person, born in 1545,
    // fifteen.
    EXPECT_EQ(h101->getNowYear(), 1560);
    EXPECT_EQ(h101->getMilitaryPower(), 1101);
    EXPECT_EQ(h101->getEquipmentLevel(), 3);
    EXPECT_EQ(h101->getEquipmentExp(), 0);  // not in scenario files
    EXPECT_EQ(h101->getOfficialPay(), 120);
    EXPECT_EQ(h101->getPower(), 60);
    EXPECT_EQ(h101->getPopularity(), 64);
    EXPECT_EQ(humans->getHumanByID(103)->getEquipment(), Human::Equip{5});
    EXPECT_EQ(humans->getHumanByID(105)->getType(), Human::HumanType{1});
    EXPECT_EQ(humans->getHumanByID(105)->getAIType(), Human::AIType{3});

    // The closing pass.
    EXPECT_TRUE(h101->isRouninn());
    // He ends up without a lord or post but keeps castle 10. The same person loaded from a save
    // still has master 1, so the change belongs to scenario loading and not to the row format.
    EXPECT_EQ(h101->getPost(), Human::HumanPost::None);
    EXPECT_EQ(h101->getCastleID(), 10);
    // Masters are nation IDs, not person IDs: 1 and 2 here are the nations whose IDs also appear
    // in the nation order of the save fixture.
    EXPECT_EQ(humans->getHumanByID(102)->getMasterID(), 1);
    EXPECT_EQ(humans->getHumanByID(200)->getMasterID(), 2);
    EXPECT_EQ(humans->getHumanByID(200)->getPost(), Human::HumanPost::Karou);
    EXPECT_TRUE(humans->getHumanByID(103)->isRouninn());
    EXPECT_TRUE(humans->getHumanByID(104)->isDead());
    EXPECT_EQ(humans->getHumanByID(105)->getState(), Human::HumanStatus::Normal);
    EXPECT_FALSE(humans->getHumanByID(102)->getWork());

    const Castle::Castle* c = pipe->getCastleDatabase()->getCastleByID(12);
    // The calls below dereference the castle, so a failed lookup has to stop the test here.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getCastleName(), "Sunpu");
    EXPECT_EQ(c->getMaxFood(), 999);
    EXPECT_EQ(c->getPosx(), 300);
    EXPECT_EQ(c->getPosy(), 260);
    EXPECT_EQ(c->getNationID(), 2);
    EXPECT_EQ(c->getCastleGraphic(), 3);
    EXPECT_EQ(c->getType(), 2);
    EXPECT_EQ(c->getApprovalRate(), 70);

    const auto* roads = pipe->getCastlePathwayDatabase();
    ASSERT_EQ(roads->getCount(), 3);
    EXPECT_EQ(roads->getCastlePathway(1)->getCost(), 4);
    // Three roads have six ends, but the graph holds one node for each castle, here in the order
    // 10, 11, 12. A count of six would mean that shared ends were not merged.
    ASSERT_EQ(roads->getNodeCount(), 3);
    EXPECT_EQ(roads->getNodeAt(0)->getCastleID(), 10);
    EXPECT_EQ(roads->getNodeAt(1)->getCastleID(), 11);
    EXPECT_EQ(roads->getNodeAt(2)->getCastleID(), 12);

    const auto* relations = pipe->getDiplomacyDatabase();
    ASSERT_EQ(relations->getCount(), 2);
    EXPECT_EQ(relations->getAliance(0)->getDiplomacyState(), -1);
    EXPECT_EQ(relations->getAliance(0)->getValue(), 60);
    // The relation value is a signed byte, so the pattern of 200 comes out as 200 - 256 = -56.
    EXPECT_EQ(relations->getAliance(1)->getValue(), -56);
    EXPECT_EQ(relations->getAliance(1)->getDiplomacyState(), 1);

    const Country::Country* country = pipe->getCountryDatabase()->getCountry(0);
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(country->getName(), "Owari");
    EXPECT_EQ(country->getQualityOfSoldier(), 3);
    // Faction 7 leads back to person 101, whose own faction ID was checked as 7 above.
    EXPECT_EQ(pipe->getFactionDatabase()->getHumanID(7), 101);
}

// With the last argument true the loader fills only the header object it is given; the pipe gets
// neither nations nor a scenario. The second half checks that a path with no file leaves the pipe
// just as empty.
TEST_F(SaveFiles, ScenarioHeaderOnlyLeavesTheWorld) {
    const std::string path =
        put("scenario1.vtx", TestSupport::encodeScenario({}, TestSupport::sampleWorld()));
    Pipe pipe = newPipe();
    ScenarioLoader loader;
    Scenario::Scenario header;
    ASSERT_TRUE(loader.load(path, &header, pipe.get(), true));
    EXPECT_EQ(header.getTitle(), "Owari");
    EXPECT_EQ(pipe->getNationDatabase()->getCount(), 0);
    EXPECT_EQ(pipe->getScenario(), nullptr);
    // Created after the good load, so it collects only what the failing load reports. Comparing
    // the whole list of lines also rules out a second message.
    eng::DiagnosticCapture diagnostics;
    EXPECT_FALSE(pipe->load(dir.file("missing.vtx")));
    EXPECT_EQ(pipe->getScenario(), nullptr);
    EXPECT_EQ(diagnostics.lines(),
              std::vector<std::string>{"scenario file cannot be read: " + dir.file("missing.vtx")});
}

// Reads one save three ways: header alone, header with world, and back out through the writer. The
// final byte comparison ties loader and writer to the layout of the encoder, so a change to the
// format has to be made in all three.
TEST_F(SaveFiles, SaveFixtureLoadsAndTheWriterReproducesIt) {
    const TestSupport::SaveHeaderRow row;
    const Bytes fixture = TestSupport::encodeSave(row, TestSupport::sampleWorld());
    const std::string path = put("savedata1.vtx", fixture);

    SaveData slot;
    // A slot can be described from the header alone, with no databases passed; the cached head
    // name is part of it.
    SaveDataLoader headerReader;
    ASSERT_TRUE(headerReader.loadHeaderOnly(path, &slot));
    EXPECT_EQ(slot.getCacheNationHeadName(), "Oda");

    Pipe pipe = newPipe();
    SaveData header;
    ASSERT_TRUE(loadSave(path, &header, pipe.get()));
    EXPECT_EQ(header.getScenarioName(), "Owari");
    EXPECT_EQ(header.getSelectNation(), 1);
    EXPECT_EQ(header.getNowYear(), 1561);
    EXPECT_EQ(header.getNowMonth(), 7);
    EXPECT_EQ(header.getScore(), 3);
    EXPECT_EQ(header.getTurnCount(), 14);
    EXPECT_EQ(header.getCacheMoney(), 1234);
    EXPECT_EQ(header.getCacheFame(), 56);
    EXPECT_EQ(header.getGunryakuDifficulty(), 9);
    EXPECT_EQ(header.getEndYear(), 1600);
    EXPECT_EQ(header.getEndMonth(), 12);
    EXPECT_EQ(header.getGunryakuValue(), "gv");
    EXPECT_EQ(header.getQuestRoutCount(), 17);
    EXPECT_EQ(header.getHumanVirtualCreate(), 1);
    // The order is a list of nation IDs kept as stored, so 2 before 1 must survive; sorting it
    // would break this check.
    EXPECT_EQ(*header.getNationOrderList(), (std::vector<int>{2, 1}));

    const Human::HumanDatabase* humans = pipe->getHumanDatabase();
    const Human::Human* h102 = humans->getHumanByID(102);
    // The year a person carries follows the header's current year, 1561, and not the scenario's
    // 1560.
    EXPECT_EQ(h102->getNowYear(), 1561);
    EXPECT_TRUE(h102->getWork());
    EXPECT_EQ(h102->getToCastleID(), 12);
    EXPECT_EQ(h102->getEquipmentExp(), 45);
    EXPECT_FALSE(humans->getHumanByID(101)->getWork());
    // No closing pass for a save: the fifteen-year-old keeps his master.
    EXPECT_EQ(humans->getHumanByID(101)->getMasterID(), 1);
    EXPECT_EQ(pipe->getScenario(), nullptr);

    // This runs after the checks above on purpose: a wrong field is then named before the byte
    // comparison fails as a whole.
    EXPECT_EQ(snapshot(&header, pipe.get()), fixture.data);
}

// One record of each kind in which every field holds a value of its own, so a
// field read from the wrong place (even a mistake the writer repeats, which
// the byte comparison cannot see) shows as a wrong value.
TEST_F(SaveFiles, EveryFieldOfASaveComesFromItsOwnPlace) {
    // The header numbers are kept distinct from one another, except that virtualCreate is a 0 or 1
    // flag. A swap of two fields would therefore show up.
    TestSupport::SaveHeaderRow hr;
    hr.dataVersion = 3;
    hr.scenarioID = 4;
    hr.scenarioName = "sn";
    hr.selectNation = 5;
    hr.nowYear = 1570;
    hr.nowMonth = 6;
    hr.score = 7;
    hr.turnCount = 8;
    hr.difficulty = 9;
    hr.cacheName = "cn";
    hr.cacheCastles = 10;
    hr.cacheMoney = 11;
    hr.cacheFame = 12;
    hr.humanFilter = 13;
    hr.gunryakuDifficulty = 14;
    hr.endYear = 1615;
    hr.endMonth = 16;
    hr.gunryakuValue = "gv";
    hr.questRoutCount = 17;
    hr.optionLength = 40;
    hr.virtualCreate = 1;
    // Neither 18 nor 19 is the ID of the nation below, and the load must still succeed: the order
    // list is carried through without being matched to nations.
    hr.nationOrder = {18, 19};

    TestSupport::WorldRows w;
    // The records must also fit together, because the loader refuses a nation whose head is
    // missing. Head 31 is therefore the ID of the one person. Numbers meant for byte fields stay
    // below 128, so they read the same whether the field is signed or unsigned.
    w.nations = {{21, "nn", 31, 22, 23, 24}};
    w.humans = {{31, 32, 33, 34, "fa", "fi", 1535, 1590, 41, 42, 43, 44, 45, 46,
                 47, 4,  48, 49, 50,   51,   2,    6,    3,  9,  61, 1,  62}};
    // The second castle exists for the road, which joins 62 and 61; a road to a castle that is not
    // in the file is refused. Its zeros also give the byte comparison a record of empty fields.
    w.castles = {{61, "c1", 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84},
                 {62, "c2", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    w.roads = {{91, 92, 62, 61}};
    w.relations = {{93, 94, 95, 96, 3}};
    w.countries = {{97, "pn", 98, 99, 100}};
    w.factions = {{101, 102}};

    const Bytes fixture = TestSupport::encodeSave(hr, w);
    Pipe pipe = newPipe();
    SaveData h;
    ASSERT_TRUE(loadSave(put("fields.vtx", fixture), &h, pipe.get()));
    const Nation::Nation* n = pipe->getNationDatabase()->getNation(0);
    const Human::Human* p = pipe->getHumanDatabase()->getHuman(0);
    const Castle::Castle* c = pipe->getCastleDatabase()->getCastle(0);
    const CastlePathway::CastlePathway* r = pipe->getCastlePathwayDatabase()->getCastlePathway(0);
    const Diplomacy::Diplomacy* d = pipe->getDiplomacyDatabase()->getAliance(0);
    const Country::Country* k = pipe->getCountryDatabase()->getCountry(0);
    const Faction::Faction* f = pipe->getFactionDatabase()->getFaction(0);
    // Stops before the tables below, which call through all seven pointers while they are being
    // built.
    ASSERT_TRUE(n && p && c && r && d && k && f);

    // One row of the comparison. Both sides are widened to long long, so int, byte and enum fields
    // fit the same table; the enum classes need an explicit cast to get there.
    struct Field {
        const char* name;
        long long expected, actual;
    };
    const TestSupport::HumanRow& pr = w.humans[0];
    const TestSupport::CastleRow& cr = w.castles[0];
    // Expected values are taken from the rows, not typed again, so changing a row needs no change
    // here. The person's nowYear is the odd one, expected from the header. The order list is read
    // with at(), which throws on a list that is too short, and googletest reports that as a
    // failure.
    const Field numbers[] = {
        {"dataVersion", hr.dataVersion, h.getDataVersion()},
        {"scenarioID", hr.scenarioID, h.getScenarioID()},
        {"selectNation", hr.selectNation, h.getSelectNation()},
        {"nowYear", hr.nowYear, h.getNowYear()},
        {"nowMonth", hr.nowMonth, h.getNowMonth()},
        {"score", hr.score, h.getScore()},
        {"turnCount", hr.turnCount, h.getTurnCount()},
        {"difficulty", hr.difficulty, h.getDifficulty()},
        {"cacheCastleCount", hr.cacheCastles, h.getCacheCastleCount()},
        {"cacheMoney", hr.cacheMoney, h.getCacheMoney()},
        {"cacheFame", hr.cacheFame, h.getCacheFame()},
        {"humanFilter", hr.humanFilter, h.getHumanFilter()},
        {"gunryakuDifficulty", hr.gunryakuDifficulty, h.getGunryakuDifficulty()},
        {"endYear", hr.endYear, h.getEndYear()},
        {"endMonth", hr.endMonth, h.getEndMonth()},
        {"questRoutCount", hr.questRoutCount, h.getQuestRoutCount()},
        {"humanVirtualCreate", hr.virtualCreate, h.getHumanVirtualCreate()},
        {"nation order size", 2, static_cast<long long>(h.getNationOrderList()->size())},
        {"nation order 0", hr.nationOrder[0], h.getNationOrderList()->at(0)},
        {"nation order 1", hr.nationOrder[1], h.getNationOrderList()->at(1)},
        {"nationID", w.nations[0].id, n->getNationID()},
        {"headID", w.nations[0].head, n->getHeadID()},
        {"fame", w.nations[0].fame, n->getFame()},
        {"money", w.nations[0].money, n->getMoney()},
        {"point", w.nations[0].point, n->getPoint()},
        {"humanID", pr.id, p->getHumanID()},
        {"masterID", pr.master, p->getMasterID()},
        {"factionID", pr.faction, p->getFactionID()},
        {"parentID", pr.parent, p->getParentID()},
        {"born", pr.born, p->getBorn()},
        {"death", pr.death, p->getDeath()},
        {"power", pr.power, p->getPower()},
        {"diplomacy", pr.diplomacy, p->getDiplomacy()},
        {"intellect", pr.intellect, p->getIntellect()},
        {"government", pr.government, p->getGovernment()},
        {"popularity", pr.popularity, p->getPopularity()},
        {"militaryPower", pr.militaryPower, p->getMilitaryPower()},
        {"fightingSpirit", pr.fightingSpirit, p->getFightingSpirit()},
        {"equipment", pr.equipment, static_cast<long long>(p->getEquipment())},
        {"equipmentLevel", pr.equipmentLevel, p->getEquipmentLevel()},
        {"equipmentExp", pr.equipmentExp, p->getEquipmentExp()},
        {"allegiance", pr.allegiance, p->getAllegiance()},
        {"officialPay", pr.officialPay, p->getOfficialPay()},
        {"state", pr.state, static_cast<long long>(p->getState())},
        {"type", pr.type, static_cast<long long>(p->getType())},
        {"post", pr.post, static_cast<long long>(p->getPost())},
        {"aiType", pr.aiType, static_cast<long long>(p->getAIType())},
        {"castleID", pr.castle, p->getCastleID()},
        {"work", pr.work, p->getWork() ? 1 : 0},
        {"toCastleID", pr.toCastle, p->getToCastleID()},
        {"person nowYear", hr.nowYear, p->getNowYear()},
        {"castle castleID", cr.id, c->getCastleID()},
        {"durability", cr.durability, c->getDurability()},
        {"maxDurability", cr.maxDurability, c->getMaxDurability()},
        {"option", cr.option, c->getOption()},
        {"townValue", cr.townValue, c->getTownValue()},
        {"farms", cr.farms, c->getFarms()},
        {"food", cr.food, c->getFood()},
        {"maxFood", cr.maxFood, c->getMaxFood()},
        {"approvalRate", cr.approval, c->getApprovalRate()},
        {"posx", cr.posx, c->getPosx()},
        {"posy", cr.posy, c->getPosy()},
        {"countryID", cr.country, c->getCountryID()},
        {"castle nationID", cr.nation, c->getNationID()},
        {"castleGraphic", cr.graphic, c->getCastleGraphic()},
        {"castle type", cr.type, c->getType()},
        {"pathwayID", w.roads[0].id, r->getPathwayID()},
        {"cost", w.roads[0].cost, r->getCost()},
        {"road castleID", w.roads[0].a, r->getCastleID()},
        {"road castleID2", w.roads[0].b, r->getCastleID2()},
        {"diplomacyID", w.relations[0].id, d->getDiplomacyID()},
        {"relation nationID", w.relations[0].a, d->getNationID()},
        {"relation nationID2", w.relations[0].b, d->getNationID2()},
        {"value", w.relations[0].value, d->getValue()},
        {"diplomacyState", w.relations[0].state, d->getDiplomacyState()},
        {"province countryID", w.countries[0].id, k->getCountryID()},
        {"sea", w.countries[0].sea, k->getSea()},
        {"mine", w.countries[0].mine, k->getMine()},
        {"qualityOfSoldier", w.countries[0].quality, k->getQualityOfSoldier()},
        {"faction factionID", w.factions[0].id, f->getFactionID()},
        {"headHumanID", w.factions[0].head, f->getHeadHumanID()},
    };
    // EXPECT lets the loop go on after a mismatch, so one run names each field that is wrong,
    // which helps when a shift in the layout disturbs several at once.
    for (const Field& field : numbers)
        EXPECT_EQ(field.actual, field.expected) << field.name;

    // Texts have a table of their own and hold copies, so nothing here depends on how long a
    // getter's result lives.
    struct Text {
        const char* name;
        std::string expected, actual;
    };
    const Text texts[] = {
        {"scenarioName", hr.scenarioName, h.getScenarioName()},
        {"cacheNationHeadName", hr.cacheName, h.getCacheNationHeadName()},
        {"gunryakuValue", hr.gunryakuValue, h.getGunryakuValue()},
        {"nation name", w.nations[0].name, n->getName()},
        {"familyName", pr.family, p->getFamilyName()},
        {"firstName", pr.first, p->getFirstName()},
        {"castleName", cr.name, c->getCastleName()},
        {"province name", w.countries[0].name, k->getName()},
    };
    for (const Text& text : texts)
        EXPECT_EQ(text.actual, text.expected) << text.name;

    // Covers the writing side, including the parts the tables leave out: the second castle and the
    // 40-byte option block.
    EXPECT_EQ(snapshot(&h, pipe.get()), fixture.data);
}

// Starts from a scenario rather than a save, so the header is built by hand, then goes through
// write, load and write. It also separates fields that are stored in a save from those that live
// only in memory.
TEST_F(SaveFiles, WrittenLoadedAndWrittenAgainIsIdentical) {
    const std::string scenario =
        put("scenario1.vtx", TestSupport::encodeScenario({}, TestSupport::sampleWorld()));
    Pipe first = newPipe();
    ASSERT_TRUE(first->load(scenario));
    SaveData header;
    header.setSelectNation(2);
    header.setNowYear(1560);
    header.setCacheNationHeadName("Imagawa");
    header.setHumanVirtualCreate(1);
    // Of the three changes made here, only the equipment experience comes back after loading. The
    // castle command and the turn index are not stored, so the new pipe shows their defaults, 0
    // and -1.
    first->getCastleDatabase()->getCastle(0)->setCommand1(9);
    first->getNationDatabase()->getNation(0)->setTurnIndex(1);
    first->getHumanDatabase()->getHuman(0)->setEquipmentExp(77);
    const auto bytes = snapshot(&header, first.get());

    Pipe second = newPipe();
    SaveData loaded;
    // Loads the file that snapshot() has just left in the folder.
    ASSERT_TRUE(loadSave(dir.file("snapshot.vtx"), &loaded, second.get()));
    EXPECT_EQ(loaded.getCacheNationHeadName(), "Imagawa");
    // The turn count and difficulty were never set above, yet must arrive as 1 and 2, not zero.
    EXPECT_EQ(loaded.getTurnCount(), 1);
    EXPECT_EQ(loaded.getDifficulty(), 2);
    EXPECT_EQ(second->getCastleDatabase()->getCastle(0)->getCommand1(), 0);
    EXPECT_EQ(second->getNationDatabase()->getNation(0)->getTurnIndex(), -1);
    EXPECT_EQ(second->getHumanDatabase()->getHuman(0)->getEquipmentExp(), 77);
    // Death was decided while the scenario loaded; the save has to carry the result, since loading
    // a save does not work it out again.
    EXPECT_EQ(second->getHumanDatabase()->getHumanByID(104)->getState(), Human::HumanStatus::Dead);
    // Writes over snapshot.vtx, which is harmless because the first image is already in memory.
    EXPECT_EQ(snapshot(&loaded, second.get()), bytes);
}

// The option block carries its own length, and the virtual-create flag is its first byte. The
// cases cover no block, the flag alone, the usual 40 bytes and a longer block whose extra bytes
// must be skipped.
TEST_F(SaveFiles, OptionBlockLengths) {
    struct Case {
        int length, flag;
        unsigned char expected;
    };
    // Length 0 has no flag byte, so the 1 in the row is not stored and the header keeps the 7 it
    // had before. With length 40 and flag 0 the 7 must become 0.
    const Case cases[] = {{0, 1, 7}, {1, 1, 1}, {40, 0, 0}, {50, 1, 1}};
    for (const Case& c : cases) {
        TestSupport::SaveHeaderRow row;
        row.optionLength = c.length;
        row.virtualCreate = c.flag;
        const std::string path =
            put("option.vtx", TestSupport::encodeSave(row, TestSupport::sampleWorld()));
        Pipe pipe = newPipe();
        SaveData header;
        // 7 is neither flag value, so a field left alone can be told from one that was read as 0
        // or 1.
        header.setHumanVirtualCreate(7);
        ASSERT_TRUE(loadSave(path, &header, pipe.get())) << "length " << c.length;
        EXPECT_EQ(header.getHumanVirtualCreate(), c.expected) << "length " << c.length;
        // The order list follows the block directly. It reads as 2, 1 only if exactly the stated
        // number of bytes was passed over, and the nation count after it depends on the same.
        EXPECT_EQ(*header.getNationOrderList(), (std::vector<int>{2, 1}));
        EXPECT_EQ(pipe->getNationDatabase()->getCount(), 2);
    }
}

TEST_F(SaveFiles, WorkByteAndEmptyLists) {
    TestSupport::WorldRows world = TestSupport::sampleWorld();
    // Person 102 works in the unchanged sample. Only a stored 1 means true, so 2 must read as not
    // working rather than as any nonzero value.
    world.humans[3].work = 2;
    Pipe pipe = newPipe();
    SaveData header;
    ASSERT_TRUE(loadSave(put("a.vtx", TestSupport::encodeSave({}, world)), &header, pipe.get()));
    EXPECT_FALSE(pipe->getHumanDatabase()->getHumanByID(102)->getWork());

    // A save with no roads, relations, provinces or factions empties them.
    world.roads.clear();
    world.relations.clear();
    world.countries.clear();
    world.factions.clear();
    // Loads into the same pipe on purpose. A load replaces the lists and does not add to them: the
    // four cleared ones drop to zero, the road nodes go with the roads, and there are 7 people,
    // not 14.
    ASSERT_TRUE(loadSave(put("b.vtx", TestSupport::encodeSave({}, world)), &header, pipe.get()));
    EXPECT_EQ(pipe->getCastlePathwayDatabase()->getCount(), 0);
    EXPECT_EQ(pipe->getCastlePathwayDatabase()->getNodeCount(), 0);
    EXPECT_EQ(pipe->getDiplomacyDatabase()->getCount(), 0);
    EXPECT_EQ(pipe->getCountryDatabase()->getCount(), 0);
    EXPECT_EQ(pipe->getFactionDatabase()->getCount(), 0);
    EXPECT_EQ(pipe->getHumanDatabase()->getCount(), 7);
}

// Every damaged file is refused and the game in progress stays as it was.
TEST_F(SaveFiles, DamagedSavesAreRefusedAndTheWorldIsKept) {
    // Builds the damaged files in three groups: truncated images, rows with one bad value, and
    // counts or lengths patched into good bytes. One loop then tries them all against a single
    // loaded world.
    const TestSupport::SaveHeaderRow goodHeader;
    const TestSupport::WorldRows goodWorld = TestSupport::sampleWorld();
    const Bytes good = TestSupport::encodeSave(goodHeader, goodWorld);

    Pipe pipe = newPipe();
    SaveData header;
    ASSERT_TRUE(loadSave(put("good.vtx", good), &header, pipe.get()));
    // The reference image. Comparing against it later covers whatever the writer stores, header
    // and world together.
    const auto before = snapshot(&header, pipe.get());

    std::vector<std::pair<std::string, Bytes>> damaged;
    // Takes each proper prefix from one byte up to one byte short of the whole, so the file ends
    // inside every field at some point. The full length is left out because that file is valid.
    for (std::size_t cut = 1; cut < good.size(); ++cut) {
        Bytes b;
        b.data.assign(good.data.begin(), good.data.begin() + static_cast<std::ptrdiff_t>(cut));
        damaged.emplace_back("cut at " + std::to_string(cut), b);
    }
    using Change = std::function<void(TestSupport::SaveHeaderRow&, TestSupport::WorldRows&)>;
    // Each change breaks one rule and leaves the rest good. Several sit just past a value accepted
    // elsewhere in these tests: equipment 5 and treaty state 3 load, 6 and 4 do not. Byte 254 is
    // -2 when signed, one below the valid -1, and castle 13 follows the last castle, 12.
    const std::vector<std::pair<std::string, Change>> changes = {
        {"head missing", [](auto&, auto& w) { w.nations[1].head = 999; }},
        {"road to a missing castle", [](auto&, auto& w) { w.roads[2].b = 13; }},
        {"negative road cost", [](auto&, auto& w) { w.roads[0].cost = -1; }},
        {"equipment 6", [](auto&, auto& w) { w.humans[0].equipment = 6; }},
        {"state 6", [](auto&, auto& w) { w.humans[2].state = 6; }},
        {"post 5", [](auto&, auto& w) { w.humans[2].post = 5; }},
        {"treaty state 4", [](auto&, auto& w) { w.relations[0].state = 4; }},
        {"treaty state -2", [](auto&, auto& w) { w.relations[1].state = 254; }},
    };
    for (const auto& [name, change] : changes) {
        // Fresh copies for each change, so the faults do not pile up and a refusal can be put down
        // to the one named.
        TestSupport::SaveHeaderRow h = goodHeader;
        TestSupport::WorldRows w = goodWorld;
        change(h, w);
        damaged.emplace_back(name, TestSupport::encodeSave(h, w));
    }
    // Counts and lengths patched in place.
    auto patched = [&good](std::size_t at, std::int32_t value) {
        Bytes b = good;
        for (int i = 0; i < 4; ++i)
            b.data[at + static_cast<std::size_t>(i)] =
                static_cast<unsigned char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
        return b;
    };
    Bytes headerOnly;
    TestSupport::encodeSaveHeader(headerOnly, goodHeader);
    // The nation count comes right after the header, so the header's encoded size is its offset.
    // The offsets below are counted back from this point.
    const std::size_t nationCount = headerOnly.size();
    // Two 4-byte numbers come first, which puts the length of the scenario name at offset 8.
    const std::size_t nameLength = 4 + 4;  // after dataVersion and scenarioID
    // The option block length sits right before its 40 bytes and the order.
    const std::size_t optionLength = nationCount - 4 - 8 - 40 - 4;
    const std::size_t orderCount = nationCount - 4 - 8;
    // Two negative numbers, the largest int and one that looks plausible. The smallest int is
    // written as a subtraction because 2147483648 does not fit an int literal.
    for (std::int32_t bad : {-1, -2147483647 - 1, 0x7FFFFFFF, 100000}) {
        damaged.emplace_back("nation count " + std::to_string(bad), patched(nationCount, bad));
        damaged.emplace_back("name length " + std::to_string(bad), patched(nameLength, bad));
        damaged.emplace_back("option length " + std::to_string(bad), patched(optionLength, bad));
        damaged.emplace_back("order count " + std::to_string(bad), patched(orderCount, bad));
    }
    // The first nation's name length.
    damaged.emplace_back("nation name length", patched(nationCount + 8, 0x40000000));

    for (const auto& [name, bytes] : damaged) {
        // A copy is loaded into, so a header changed by one refused file cannot spoil the next
        // round. The snapshot at the end of the round uses this copy, which checks that the failed
        // load left it alone.
        SaveData target = header;
        const std::string path = put("damaged.vtx", bytes);
        eng::DiagnosticCapture diagnostics;
        // Asserted, because an accepted file would replace the shared world and make the later
        // comparisons meaningless.
        ASSERT_FALSE(loadSave(path, &target, pipe.get())) << name;
        // Exactly one report per refused file, naming its path; the text after the second colon is
        // left open.
        EXPECT_EQ(diagnostics.count("save file damaged: " + path + ": "), 1) << name << "\n"
                                                                             << diagnostics.text();
        SaveData slot = header;
        SaveDataLoader reader;
        // The header-only read may well succeed here, since many of these files are damaged only
        // after the header. Only when it fails must the slot keep its earlier contents.
        if (!reader.loadHeaderOnly(path, &slot)) {
            EXPECT_EQ(slot.getQuestRoutCount(), header.getQuestRoutCount()) << name;
        }
        EXPECT_EQ(snapshot(&target, pipe.get()), before) << name;
    }
}

// The same promise for scenarios: a refused file changes neither the databases nor the scenario
// object. The cuts go in steps of three, at 1, 4, 7 and so on.
TEST_F(SaveFiles, DamagedScenarioKeepsThePreviousOne) {
    const Bytes good = TestSupport::encodeScenario({}, TestSupport::sampleWorld());
    Pipe pipe = newPipe();
    ASSERT_TRUE(pipe->load(put("s.vtx", good)));
    // Keeps the pointer itself, so the check at the end shows that the very same scenario object
    // is still in place, not an equal one.
    const Scenario::Scenario* kept = pipe->getScenario();
    // Never loaded into; it only supplies the header the writer needs, so both snapshots differ
    // only if the world does.
    SaveData header;
    const auto before = snapshot(&header, pipe.get());
    for (std::size_t cut = 1; cut < good.size(); cut += 3) {
        Bytes b;
        b.data.assign(good.data.begin(), good.data.begin() + static_cast<std::ptrdiff_t>(cut));
        eng::DiagnosticCapture diagnostics;
        const std::string path = put("cut.vtx", b);
        ASSERT_FALSE(pipe->load(path)) << cut;
        EXPECT_EQ(diagnostics.count("scenario file damaged: " + path + ": "), 1)
            << cut << "\n"
            << diagnostics.text();
    }
    TestSupport::WorldRows w = TestSupport::sampleWorld();
    // This file is complete but has a road starting at castle 0, which the sample does not
    // contain. It shows that links are checked as well as lengths.
    w.roads[1].a = 0;
    eng::DiagnosticCapture diagnostics;
    EXPECT_FALSE(pipe->load(put("bad.vtx", TestSupport::encodeScenario({}, w))));
    EXPECT_TRUE(diagnostics.contains("scenario file damaged: " + dir.file("bad.vtx") + ": "))
        << diagnostics.text();
    EXPECT_EQ(pipe->getScenario(), kept);
    EXPECT_EQ(snapshot(&header, pipe.get()), before);
}

// The writer goes through a temporary file named after the target with ".tmp" added. The test
// blocks that file in different ways and checks that the finished save is not touched until a new
// one is complete.
TEST_F(SaveFiles, WriterCreatesTheFolderAndKeepsTheOldSaveOnFailure) {
    Pipe pipe = newPipe();
    ASSERT_TRUE(
        pipe->load(put("s.vtx", TestSupport::encodeScenario({}, TestSupport::sampleWorld()))));
    SaveData header;
    // The test never makes the SaveData folder, so the first write has to create it.
    const std::string slot = dir.file("SaveData/savedata3.vtx");
    ASSERT_TRUE(pipe->getSaveDataWriter()->write(slot, &header, pipe.get()));
    const auto first = TempDir::read(slot);
    EXPECT_FALSE(first.empty());
    // After a success the temporary file must be gone.
    EXPECT_FALSE(std::filesystem::exists(slot + ".tmp"));

    // The temporary file cannot be made: the earlier save stays.
    eng::DiagnosticCapture diagnostics;
    // A directory with the temporary file's name makes opening it for writing fail.
    std::filesystem::create_directories(slot + ".tmp");
    // Without a change the new image would equal the old one, and the comparison could not tell a
    // kept save from an overwritten one.
    header.setNowYear(1999);
    EXPECT_FALSE(pipe->getSaveDataWriter()->write(slot, &header, pipe.get()));
    EXPECT_EQ(TempDir::read(slot), first);

#ifdef __linux__
    // The temporary file opens but its bytes cannot reach the disk (a full
    // device): the write fails and the earlier save stays.
    std::filesystem::remove(slot + ".tmp");
    // The overload with an error code does not throw, so a system that refuses symlinks skips this
    // part instead of failing the test.
    std::error_code linked;
    std::filesystem::create_symlink("/dev/full", slot + ".tmp", linked);
    if (!linked && std::filesystem::exists("/dev/full")) {
        // /dev/full opens normally and fails each write with "no space left". With buffered output
        // that may show only at flush or close, so the writer has to check those before it
        // replaces the old save.
        EXPECT_FALSE(pipe->getSaveDataWriter()->write(slot, &header, pipe.get()));
        EXPECT_EQ(TempDir::read(slot), first);
    }
#endif

    // A folder that cannot be created (a file is in the way).
    dir.write("blocked", {1});
    EXPECT_FALSE(
        pipe->getSaveDataWriter()->write(dir.file("blocked/savedata1.vtx"), &header, pipe.get()));
    // The capture has been running since before the first failure. The count for this slot is 1
    // even when the /dev/full part ran, so running out of space must not be reported as a file
    // that cannot be created.
    EXPECT_EQ(diagnostics.count("save file cannot be created: " + slot), 1) << diagnostics.text();
    EXPECT_EQ(
        diagnostics.count("save file cannot be created: " + dir.file("blocked/savedata1.vtx")), 1)
        << diagnostics.text();
}

}  // namespace
}  // namespace Zandrel::Vantora::Stream
