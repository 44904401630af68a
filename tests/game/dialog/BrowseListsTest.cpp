/*
 * Tests the browse lists for factions, nations, officers, provinces and castles on a small world
 * enlarged so that most of them need several batches of rows. A dialog is added to the scene,
 * frames are run to let its batches arrive, and the rows are read back by child name. Other tests
 * call the static list builders directly, or tap rows and the NO button through the driver. Since
 * rows arrive over time, a test that reads a later row must first run enough frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "eng/core/Ref.h"
#include "eng/ui/ListView.h"
#include "game/main/MainSceneFixture.h"
#include "lib/ResourceConstants.h"
#include "ui/dialog/CastleInfoDialog.h"
#include "ui/dialog/CountryInfoDialog.h"
#include "ui/dialog/FactionInfoDialog.h"
#include "ui/dialog/HumanInfoDialog.h"
#include "ui/dialog/ListRows.h"
#include "ui/dialog/NationInfoDialog.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/Country.h"
#include "world/CountryDatabase.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"
#include "world/Faction.h"
#include "world/FactionDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"

namespace Zandrel::GameTest {
namespace {

using Vantora::Castle::Castle;
using Vantora::Human::Human;

// This nation's head is kMissingHead, an ID that no officer has, which gives the nation list a row
// whose head cannot be found.
constexpr int kFifthNation = 5;
constexpr int kFirstFiller = 300;
constexpr int kMissingHead = 999;
// Provinces: 2 + 2 castles of nations 3 and 5; 3 unowned and 2 of nation 5;
// none.
constexpr int kSplitProvince = 10;
constexpr int kUnownedProvince = 11;
constexpr int kEmptyProvince = 12;
constexpr int kLostCastle = 70;  // in a province that does not exist

// The ListView item i's row (the plate's layout).
eng::Node* row(eng::ListView* list, int i) {
    // Goes from the item to its first child, the plate, and on to the plate's layout. The cast
    // relies on that first child being an ObjectBase. A missing list, a missing item or an item
    // without children gives null.
    eng::Node* item = list ? list->getItem(static_cast<std::size_t>(i)) : nullptr;
    if (!item || item->getChildren().empty()) return nullptr;
    return static_cast<Vantora::ObjectBase*>(item->getChildren().front())->getLayout();
}

// The small world grown to 61 nations, 30 officers older than 15, seven
// factions, six provinces and fifteen castles.
class BrowseListsTest : public MainSceneTest {
protected:
    // The totals matter to the batch tests. Three nations of the small world, the fifth and the 57
    // from 100 to 156 make 61. The 24 fillers join six officers to make 30, and ten new castles
    // join five.
    void prepare(SmallWorld& w) override {
        w.addNation(kFifthNation, kMissingHead, "北条", 25);
        for (int id = 100; id < 157; ++id)
            w.addNation(id, 0, "国" + std::to_string(id));
        // Fillers alternate between factions 1 and 2, so each gets 12 members and, at 100 soldiers
        // apiece, 1200 soldiers. Factions 3 to 7 get no members.
        for (int i = 0; i < 24; ++i) {
            Human* h =
                w.addHuman(kFirstFiller + i, SmallWorld::kPlayer, SmallWorld::kHomeCastle, 30);
            h->setFactionID(1 + i % 2);
            h->setMilitaryPower(100);
        }
        auto* factions = w.pipe->getFactionDatabase();
        for (int id = 1; id <= 7; ++id) {
            auto* faction = new Vantora::Faction::Faction();
            faction->setFactionID(id);
            // Faction 2 alone gets a head that does not exist; the others share one officer as
            // head.
            faction->setHeadHumanID(id == 2 ? kMissingHead : SmallWorld::kPlayerOfficer);
            factions->add(faction);
        }
        w.addCountry(kSplitProvince, 5, 1)->setName("甲斐");
        w.addCountry(kUnownedProvince, 0, 0)->setName("信濃");
        w.addCountry(kEmptyProvince, 7, 2)->setName("佐渡");
        // The number runs on through both loops: 50 to 53 lie in the split province and 54 to 58
        // in the mostly unowned one. The order of adding is also the order of the rows.
        int id = 50;
        for (int owner :
             {SmallWorld::kNeighbour, kFifthNation, kFifthNation, SmallWorld::kNeighbour})
            w.addCastle(id++, owner, kSplitProvince);
        for (int owner : {0, kFifthNation, 0, kFifthNation, 0})
            w.addCastle(id++, owner, kUnownedProvince);
        w.addCastle(kLostCastle, 0, 99);
        // These figures come back as texts in the castle row test; option 2 is shown there as a
        // name, not as a number.
        Castle* home = w.castles()->getCastleByID(SmallWorld::kHomeCastle);
        home->setTownValue(55);
        home->setFarms(40);
        home->setOption(2);
    }

    // Returns the list with its own type so that tests can reach its members. It runs one frame,
    // which already counts towards the first batch delay. Null is reported and handed back, as
    // ASSERT cannot be used in a function that returns a value.
    template <class T>
    T* open(T* list) {
        EXPECT_NE(list, nullptr);
        if (!list) return nullptr;
        scene->addDialog(list);
        d.frames(1);
        return list;
    }
    std::string text(eng::Node* rowNode, const char* name) {
        // The marker keeps a missing row apart from a row with an empty text, which several tests
        // expect.
        return rowNode ? d.text(d.pathOf(rowNode->getChildByName(name))) : "<no row>";
    }
};

struct BatchCase {
    const char* family;
    std::function<Vantora::ListDialogBase*(int)> create;
    std::function<eng::ListView*(Vantora::ListDialogBase*)> list;
    // Frames run since the list came on screen, and the rows then.
    std::vector<std::pair<int, int>> rows;
};

// The cast is unchecked, so T has to match the dialog made by the same case. The officer list has
// no entry here because its list view is reached through getPage1ListView.
template <class T>
std::function<eng::ListView*(Vantora::ListDialogBase*)> listOf() {
    return [](Vantora::ListDialogBase* dialog) { return static_cast<T*>(dialog)->getListView(); };
}

// At 30 frames a second, nine frames are the 0.3 s tick and 30 frames are one second. Castles
// start with 3 rows and gain 3 per tick: 6 at frame 9, 9 at 18 and 15 at 36. Officers start with 5
// and gain up to 20, so 5, 25, 30. The last pair of each case runs past the end to show that no
// row is added twice.
TEST_F(BrowseListsTest, RowsComeInBatchesOnTheFamilysTick) {
    ASSERT_EQ(world.pipe->getFactionDatabase()->getCount(), 7);
    ASSERT_EQ(world.nations()->getCount(), 61);
    const BatchCase cases[] = {
        {"factions",
         [](int n) { return Vantora::FactionInfoDialog::create(n); },
         listOf<Vantora::FactionDialog>(),
         {{0, 3}, {8, 3}, {9, 6}, {18, 7}, {48, 7}}},
        {"nations",
         [](int n) { return Vantora::NationInfoDialog::create(n); },
         listOf<Vantora::NationDialog>(),
         {{0, 60}, {29, 60}, {30, 61}, {90, 61}}},
        {"officers",
         [](int n) { return Vantora::HumanInfoDialog::create(n); },
         [](Vantora::ListDialogBase* dialog) {
             return static_cast<Vantora::HumanDialog*>(dialog)->getPage1ListView();
         },
         {{0, 5}, {9, 25}, {18, 30}, {48, 30}}},
        {"provinces",
         [](int n) { return Vantora::CountryInfoDialog::create(n); },
         listOf<Vantora::CountryDialog>(),
         {{0, 3}, {9, 6}, {30, 6}}},
        {"castles",
         [](int n) { return Vantora::CastleInfoDialog::create(n); },
         listOf<Vantora::CastleDialog>(),
         {{0, 3}, {9, 6}, {18, 9}, {36, 15}, {60, 15}}},
    };
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.family);
        Vantora::ListDialogBase* dialog = c.create(SmallWorld::kPlayer);
        ASSERT_NE(dialog, nullptr);
        // Added directly and not through open(), whose extra frame would shift every count by one.
        scene->addDialog(dialog);
        eng::ListView* list = c.list(dialog);
        ASSERT_NE(list, nullptr);
        int at = 0;
        for (const auto& [frames, rows] : c.rows) {
            // Frame numbers in the table count from the start, so only the difference is run: 0,
            // 8, 9, 18 become steps of 0, 8, 1 and 9.
            d.frames(frames - at);
            at = frames;
            EXPECT_EQ(list->getItemCount(), static_cast<std::size_t>(rows)) << "frame " << frames;
        }
        // The dialog has to be closed and gone before the next case, or the next list would wait
        // behind it in the queue and load nothing.
        scene->closeDialog();
        d.frames(1);
    }
}

TEST_F(BrowseListsTest, AListWaitingInTheQueueAddsNothingUntilItIsShown) {
    auto* first = open(Vantora::FactionInfoDialog::create(SmallWorld::kPlayer));
    auto* second = open(Vantora::CastleInfoDialog::create(SmallWorld::kPlayer));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    d.seconds(2.0);
    // Two seconds are far more than a tick, yet only the first batch is there: the timer does not
    // run while the list is waiting.
    EXPECT_EQ(second->getListView()->getItemCount(), 3u);
    ASSERT_TRUE(d.tap(d.pathOf(first->getDialog()->getChildByName("ButtonNO")))) << d.lastError();
    d.frames(1);
    // Having a parent shows that the second list has come on screen now that the first is closed.
    ASSERT_NE(second->getParent(), nullptr);
    // On screen since the tap's frame: its 0.3 s are up after nine frames.
    d.frames(7);
    EXPECT_EQ(second->getListView()->getItemCount(), 3u);
    d.frames(1);
    EXPECT_EQ(second->getListView()->getItemCount(), 6u);
}

// Every second row shows its stripe.
TEST_F(BrowseListsTest, RowsAlternateTheirBackground) {
    auto* list = open(Vantora::NationInfoDialog::create(SmallWorld::kPlayer));
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 4; ++i) {
        eng::Node* stripe = row(list->getListView(), i)->getChildByName(Vantora::ListRows::kStripe);
        ASSERT_NE(stripe, nullptr);
        // The stripe exists in each row checked, and only its visibility changes: hidden in rows 0
        // and 2, shown in rows 1 and 3.
        EXPECT_EQ(d.shown(d.pathOf(stripe)), i % 2 == 1) << "row " << i;
    }
}

TEST_F(BrowseListsTest, ProvinceOwnersGoToTheMostCastlesAndATieToTheSmallerNation) {
    std::vector<Vantora::Country::Country*> provinces;
    // The old entry shows that the builder empties the list first. If it appended, there would be
    // 7 owners for 6 provinces.
    std::vector<std::string> owners{"kept?"};
    Vantora::CountryDialog::createListFull(&provinces, &owners);
    ASSERT_EQ(provinces.size(), 6u);
    ASSERT_EQ(owners.size(), 6u);
    // Unowned castles compete as nation 0. They win outright with 3 against 2 and also win a tie
    // of 1 to 1, since 0 is the smallest ID, and the owner is then blank. In the split province 2
    // to 2 goes to nation 3 ahead of nation 5.
    const std::pair<int, const char*> cases[] = {
        {1, "織田"},               // two castles of the player
        {2, ""},                   // one of nation 3 against one unowned: nation 0 first
        {3, "今川"},               // one of the rival
        {kSplitProvince, "斎藤"},  // 2 of nation 3, 2 of nation 5
        {kUnownedProvince, ""},    // 3 unowned, 2 of nation 5
        {kEmptyProvince, ""},      // no castle
    };
    for (std::size_t i = 0; i < provinces.size(); ++i) {
        EXPECT_EQ(provinces[i]->getCountryID(), cases[i].first) << i;
        EXPECT_EQ(owners[i], cases[i].second) << provinces[i]->getCountryID();
    }
    // The rows show the same, with their numbers and the province's figures.
    auto* list = open(Vantora::CountryInfoDialog::create(SmallWorld::kPlayer));
    ASSERT_NE(list, nullptr);
    // The first batch holds three provinces; nine more frames bring the other three, which include
    // the rows read below.
    d.frames(9);
    ASSERT_EQ(list->getListView()->getItemCount(), 6u);
    eng::Node* split = row(list->getListView(), 3);
    // The row's position counted from 1, not the province's ID, which is 10. Param4 and Param5 are
    // the 5 and 1 given to addCountry.
    EXPECT_EQ(text(split, "Param1"), "4");
    EXPECT_EQ(text(split, "Param2"), "甲斐");
    EXPECT_EQ(text(split, "Param3"), "斎藤");
    EXPECT_EQ(text(split, "Param4"), "5");
    EXPECT_EQ(text(split, "Param5"), "1");
    EXPECT_EQ(text(split, "Param6"), "0");
    // An empty string here means that the row exists and has no owner to name.
    EXPECT_EQ(text(row(list->getListView(), 5), "Param3"), "");
}

std::vector<int> castleIDs(const std::vector<Castle*>& list) {
    std::vector<int> ids;
    for (Castle* castle : list)
        ids.push_back(castle->getCastleID());
    return ids;
}

// Calls the static builders without opening a dialog. The nation, officer and province builders
// replace what the list held, while the castle builders keep it and add to the end, so a caller
// has to know which kind it is using.
TEST_F(BrowseListsTest, TheBuildersFollowTheDatabase) {
    // Nations: the include flag.
    std::vector<Vantora::Nation::Nation*> nations{nullptr};
    Vantora::NationDialog::createListFull(&nations, SmallWorld::kRival, true);
    EXPECT_EQ(nations.size(), 61u);
    Vantora::NationDialog::createListFull(&nations, SmallWorld::kRival, false);
    ASSERT_EQ(nations.size(), 60u);
    for (auto* nation : nations)
        EXPECT_NE(nation->getNationID(), SmallWorld::kRival);

    // Officers: older than 15 and in play.
    using Status = Vantora::Human::HumanStatus;
    // One officer per boundary, with ids from 400: age 16 passes and 15 does not, and the dead,
    // the retired and the inactive are left out at any age. Only 400 joins the rival's head, which
    // lifts the full list from 30 to 31.
    const std::pair<int, Status> extra[] = {{16, Status::Normal},
                                            {15, Status::Normal},
                                            {40, Status::Dead},
                                            {40, Status::Retired},
                                            {40, Status::Inactive}};
    int id = 400;
    for (const auto& [age, status] : extra)
        world.addHuman(id++, SmallWorld::kRival, SmallWorld::kRivalCastle, age)->setState(status);
    std::vector<Human*> officers;
    Vantora::HumanDialog::createListByNationID(&officers, SmallWorld::kRival);
    std::vector<int> ids;
    for (Human* h : officers)
        ids.push_back(h->getHumanID());
    EXPECT_EQ(ids, (std::vector<int>{SmallWorld::kRivalHead, 400}));
    Vantora::HumanDialog::createListFull(&officers);
    EXPECT_EQ(officers.size(), 31u);

    // A castle of a nation that does not exist names no owner.
    world.addCountry(13, 0)->setName("隠岐");
    // Castle 80 is the province's only one and belongs to nation 77, which does not exist. The
    // most castles therefore go to an ID without a name, and the owner stays blank.
    world.addCastle(80, 77, 13);
    std::vector<Vantora::Country::Country*> provinces;
    std::vector<std::string> owners;
    Vantora::CountryDialog::createListFull(&provinces, &owners);
    ASSERT_EQ(owners.size(), 7u);
    EXPECT_EQ(owners.back(), "");

    // The castle builders append: a road at either end, the nation's own
    // castles but one, and each invasion target once, the nation's own
    // dropped.
    Castle* kept = world.castles()->getCastleByID(SmallWorld::kFreeCastle);
    // The castle that is already in the list makes appending visible. It comes up a second time in
    // the road result, so the builder does not compare new entries with old ones.
    std::vector<Castle*> list{kept};
    Vantora::CastleDialog::createCastleListByNeighborhoodCastleID(&list, SmallWorld::kNeighbour,
                                                                  SmallWorld::kNeighbourCastle);
    EXPECT_EQ(castleIDs(list), (std::vector<int>{SmallWorld::kFreeCastle, SmallWorld::kHomeCastle,
                                                 SmallWorld::kFreeCastle}));
    list = {kept};
    Vantora::CastleDialog::createMoveEnableCastleList(&list, SmallWorld::kPlayer,
                                                      SmallWorld::kHomeCastle);
    EXPECT_EQ(castleIDs(list),
              (std::vector<int>{SmallWorld::kFreeCastle, SmallWorld::kBranchCastle}));
    // Three officers aim at the same rival castle and yield a single entry. The fourth aims at the
    // player's own branch castle, which must not appear as an invasion target.
    for (int i = 0; i < 3; ++i)
        world.humans()->getHumanByID(kFirstFiller + i)->setToCastleID(SmallWorld::kRivalCastle);
    world.humans()->getHumanByID(kFirstFiller + 3)->setToCastleID(SmallWorld::kBranchCastle);
    list = {kept};
    Vantora::CastleDialog::createShinnkouByCastleID(&list, SmallWorld::kPlayer);
    EXPECT_EQ(castleIDs(list),
              (std::vector<int>{SmallWorld::kFreeCastle, SmallWorld::kRivalCastle}));
}

TEST_F(BrowseListsTest, CastleRowsShowTheirFiguresAndFarms) {
    auto* list = open(Vantora::CastleInfoDialog::create(SmallWorld::kPlayer));
    ASSERT_NE(list, nullptr);
    // All 15 rows are there after 36 frames, and two seconds leave room to spare for the last one,
    // which is read below.
    d.seconds(2.0);
    ASSERT_EQ(list->getListView()->getItemCount(), 15u);
    struct Case {
        int index;
        std::vector<std::pair<const char*, std::string>> texts;
    };
    // Row 0 is the home castle with the figures set in prepare. Row 14 is the castle added last;
    // its province cannot be found, so the province name is blank while the rest of the row is
    // still filled.
    const Case cases[] = {
        {0,
         {{"Name", "清洲城"},
          {"Param1", "尾張"},
          {"Param2", "400"},
          {"Param3", "2000"},
          {"Param4", "55"},
          {"Param5", "40"},
          {"Param6", "石垣"}}},
        // In a province that does not exist.
        {14, {{"Name", "Castle70"}, {"Param1", ""}, {"Param6", "なし"}}},
    };
    for (const Case& c : cases)
        for (const auto& [name, expected] : c.texts)
            EXPECT_EQ(text(row(list->getListView(), c.index), name), expected)
                << c.index << " " << name;
}

TEST_F(BrowseListsTest, FactionRowsShowHeadCountAndSoldiers) {
    auto* list = open(Vantora::FactionInfoDialog::create(SmallWorld::kPlayer));
    ASSERT_NE(list, nullptr);
    // Columns are row number, head, members and soldiers. A head that is not found blanks only the
    // name. Faction 3 has a head but nobody with its faction ID, so being head alone does not
    // count as a member. Three rows fit in the first batch, so no further frames are needed.
    const std::vector<std::vector<std::string>> expected = {
        {"1", "柴田勝家", "12", "1200"},
        {"2", "", "12", "1200"},  // the head is not found
        {"3", "柴田勝家", "0", "0"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(text(row(list->getListView(), static_cast<int>(i)),
                           ("Param" + std::to_string(p + 1)).c_str()),
                      expected[i][static_cast<std::size_t>(p)])
                << "row " << i << " Param" << p + 1;
}

TEST_F(BrowseListsTest, NationRowsShowTheViewingNationsRelation) {
    world.relate(SmallWorld::kPlayer, SmallWorld::kRival,
                 Vantora::Diplomacy::DiplomacyState::Aliance);
    // The value is set apart from the state, so the rival's row has to show both: 80 and the
    // alliance.
    world.pipe->getDiplomacyDatabase()->setValue(SmallWorld::kPlayer, SmallWorld::kRival, 80);
    auto* list = open(Vantora::NationInfoDialog::create(SmallWorld::kPlayer));
    ASSERT_NE(list, nullptr);
    // The fifth column is the value and the sixth the treaty state, seen from the player's nation.
    // Rows without an alliance show 50, the player's own included. The nation with ID 5 is
    // numbered 4, by its place in the list.
    const std::vector<std::vector<std::string>> expected = {
        // The player's own row: no record.
        {"1", "織田", "織田信長", "40", "50", "なし"},
        {"2", "今川", "今川義元", "60", "80", "同盟"},
        {"3", "斎藤", "斎藤義龍", "30", "50", "なし"},
        {"4", "北条", "", "25", "50", "なし"},  // the head is not found
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(text(row(list->getListView(), static_cast<int>(i)),
                           ("Param" + std::to_string(p + 1)).c_str()),
                      expected[i][static_cast<std::size_t>(p)])
                << "row " << i << " Param" << p + 1;
}

// Each list closes on NO, with the cancel sound but for the officer list.
TEST_F(BrowseListsTest, NoClosesEachListTheOfficerListsSilently) {
    const std::pair<const char*, std::function<Vantora::DialogBase*()>> cases[] = {
        {"nations", [] { return Vantora::NationInfoDialog::create(SmallWorld::kPlayer); }},
        {"provinces", [] { return Vantora::CountryInfoDialog::create(SmallWorld::kPlayer); }},
        {"castles", [] { return Vantora::CastleInfoDialog::create(SmallWorld::kPlayer); }},
        {"factions", [] { return Vantora::FactionInfoDialog::create(SmallWorld::kPlayer); }},
        {"officers", [] { return Vantora::HumanInfoDialog::create(SmallWorld::kPlayer); }},
    };
    for (const auto& [family, create] : cases) {
        SCOPED_TRACE(family);
        // Closing takes the dialog out of the scene, so this reference keeps it alive for the
        // check of its parent.
        eng::RefPtr<Vantora::DialogBase> list(open(create()));
        ASSERT_TRUE(list);
        const int sounds = d.effectCount(Vantora::Resource::kSoundCancel);
        ASSERT_TRUE(d.tap(d.pathOf(list->getDialog()->getChildByName("ButtonNO"))))
            << d.lastError();
        d.frames(1);
        EXPECT_EQ(list->getParent(), nullptr);
        // Compared with the count from before the tap, since the driver's count carries on from
        // one case to the next. The family is turned into a string first, because comparing two
        // char pointers would compare addresses.
        EXPECT_EQ(d.effectCount(Vantora::Resource::kSoundCancel),
                  sounds + (std::string(family) == "officers" ? 0 : 1));
    }
}

// A row touch runs the three hooks once each, in order; the selection
// helpers walk the rows.
class RecordingList : public Vantora::FactionInfoDialog {
public:
    // One entry per hook call, made of the hook's name and the faction ID, so both the order and a
    // repeated call can be seen.
    std::vector<std::string> calls;

    void onTouchPlateBefore(Vantora::Object::DialogPlateBase* plate,
                            Vantora::VantoraData* record) override {
        calls.push_back("Before " + id(record));
        // Selection is done here because these overrides do not call the base hooks. The selected
        // count checked later depends on this line.
        plate->setSelect(true);
    }
    void onTouchPlate(Vantora::Object::DialogPlateBase*, Vantora::VantoraData* record) override {
        calls.push_back("Plate " + id(record));
    }
    void onTouchPlateAfter(Vantora::Object::DialogPlateBase*,
                           Vantora::VantoraData* record) override {
        calls.push_back("After " + id(record));
    }

private:
    static std::string id(Vantora::VantoraData* record) {
        // A record that is null or of another type gives "?", so a wrong record shows up as a
        // failed comparison and not as a crash.
        auto* faction = dynamic_cast<Vantora::Faction::Faction*>(record);
        return faction ? std::to_string(faction->getFactionID()) : "?";
    }
};

TEST_F(BrowseListsTest, ARowTouchRunsBeforePlateAfterAndTheSelectionHelpersWalkTheRows) {
    // Made with createAutoreleased because the inherited create would build a plain
    // FactionInfoDialog without the recording hooks.
    auto* list = open(eng::createAutoreleased<RecordingList>(SmallWorld::kPlayer));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(d.tap(row(list->getListView(), 1))) << d.lastError();
    // Rows count from 0 and factions from 1, so touching row 1 reports faction 2 in all three
    // hooks.
    EXPECT_EQ(list->calls, (std::vector<std::string>{"Before 2", "Plate 2", "After 2"}));
    ASSERT_TRUE(d.tap(row(list->getListView(), 2))) << d.lastError();
    // The first touched row is still selected after the second touch: selecting a row does not
    // clear the others.
    EXPECT_EQ(list->getSelectedCount(), 2);
    EXPECT_EQ(d.tint(d.pathOf(row(list->getListView(), 2))), eng::Color3B::yellow());
    list->clearSelectAll();
    EXPECT_EQ(list->getSelectedCount(), 0);
    // Row 0 was never touched and is checked as well, so clearing must leave all three rows in the
    // same plain colour.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(d.tint(d.pathOf(row(list->getListView(), i))), eng::Color3B::white()) << i;
}

// The small world has no faction: the list opens empty and stays so.
using EmptyListTest = MainSceneTest;

// Uses the plain fixture, so the additions made in prepare above are absent. One second covers
// several ticks, and neither the rows nor the loaded count may move from 0.
TEST_F(EmptyListTest, AnEmptyListOpensEmptyAndStaysEmpty) {
    auto* list = Vantora::FactionInfoDialog::create(SmallWorld::kPlayer);
    ASSERT_NE(list, nullptr);
    scene->addDialog(list);
    d.frames(1);
    EXPECT_EQ(list->getListView()->getItemCount(), 0u);
    d.seconds(1.0);
    EXPECT_EQ(list->getListView()->getItemCount(), 0u);
    EXPECT_EQ(list->getLoadedCount(), 0);
}

}  // namespace
}  // namespace Zandrel::GameTest
