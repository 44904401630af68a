// The road to a new game through the real layouts: the scenario selection,
// the nation selection with its map and list, the new-game options, and the
// main screen the options start.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "PlayMonths.h"
#include "ScenarioData.h"
#include "app/DeveloperStart.h"
#include "eng/app/App.h"
#include "eng/core/Diagnostics.h"
#include "eng/platform/Files.h"
#include "eng/ui/Button.h"
#include "game/support/GameDriver.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "ui/dialog/CastleDetailDialog.h"
#include "ui/dialog/GameConfigDialog.h"
#include "ui/framework/DialogQueue.h"
#include "ui/framework/MessageDialog.h"
#include "ui/main/CastleIcon.h"
#include "ui/main/CastleSelectedArrow.h"
#include "ui/main/JapanMap.h"
#include "ui/scene/MainScene.h"
#include "ui/scene/MenuScene.h"
#include "ui/scene/SelectNationScene.h"
#include "ui/scene/SelectScenarioScene.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::GameTest {
namespace {

namespace VScene = Vantora::Scene;
using Vantora::ScenarioTool::ScenarioData;
using Vantora::Scene::SelectNationScene;
using Vantora::Scene::SelectScenarioScene;

// The player's nation before any touch. Most tests rely on the scenario holding it with grown
// officers, and one test renames it away to reach the fallback.
constexpr int kDefaultNation = 58;
// Compared for exact equality, alpha included, so a row faded or tinted even slightly does not
// count as highlighted.
const eng::Color4B kYellow{255, 255, 0, 255};

template <class T>
T* current() {
    // A dynamic_cast of null gives null, so the result is null both when another kind of layer
    // runs and when no layer is current, as during a fade. Tests that must tell the two apart ask
    // getCurrentLayer directly.
    return dynamic_cast<T*>(VScene::SceneBase::getCurrentLayer());
}

// Frames until a layer of the kind runs (after its fade); false when none
// comes within the frames.
template <class T>
bool until(GameDriver& d, int maxFrames = 60) {
    return d.until([] { return current<T>() != nullptr; }, maxFrames);
}

// Makes the game read "Data/scenario1.vtx" from the driver's own folder,
// written there as the test wants it, until the object goes.
class ScenarioOverride {
public:
    // Must be built, and its file written, before start() launches the scene, or the scene would
    // read the packaged scenario. It keeps a reference to the driver, so the driver has to outlive
    // it; as a local in a test body it goes before the fixture's driver does.
    explicit ScenarioOverride(GameDriver& driver) : d(driver) {
        saved = eng::Files::instance().searchPaths();
        std::vector<std::string> paths{d.writableDir()};
        // The driver's folder goes in front and the saved paths stay behind it: the written
        // scenario hides the packaged one, while layouts, strings and pictures are still found
        // where they were.
        paths.insert(paths.end(), saved.begin(), saved.end());
        eng::Files::instance().setSearchPaths(paths);
    }
    // Puts back the whole saved list rather than taking one entry out, so overrides that overlap
    // would have to end in the reverse order of their making. The written file itself is left in
    // the folder.
    ~ScenarioOverride() { eng::Files::instance().setSearchPaths(saved); }
    // A copy would restore the search paths when it goes, ending the override while the first
    // object still counts on it.
    ScenarioOverride(const ScenarioOverride&) = delete;
    ScenarioOverride& operator=(const ScenarioOverride&) = delete;

    // Scenario 1 as packaged, changed by `change`.
    bool writeChanged(const std::function<void(ScenarioData&)>& change) {
        ScenarioData data;
        std::string error;
        // Built from the assets folder instead of going through path(), so `change` starts from
        // the packaged data even if an override file has been written already.
        const std::string packaged =
            std::string(VANTORA_BUILD_ASSETS) + "/" + Vantora::kScenario1File;
        if (!Vantora::ScenarioTool::readScenarioFile(packaged, data, error)) {
            // ADD_FAILURE notes the error and carries on, which lets this function return a bool;
            // the ASSERT macros work only in functions returning void. The caller's ASSERT_TRUE
            // then ends the test.
            ADD_FAILURE() << error;
            return false;
        }
        change(data);
        // The scenario's name has a folder in it, and opening a file for writing does not create
        // folders.
        eng::Files::instance().createDirectories(d.writable("Data"));
        if (!Vantora::ScenarioTool::writeScenarioFile(data, path(), error)) {
            ADD_FAILURE() << error;
            return false;
        }
        return true;
    }
    // Writes any bytes, well formed or not, which is how a test gets a scenario the reader must
    // refuse.
    bool writeBytes(const std::string& bytes) {
        eng::Files::instance().createDirectories(d.writable("Data"));
        std::FILE* f = std::fopen(path().c_str(), "wb");
        if (!f) return false;
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        // fclose stands first so that the file is closed even after a short write. Its result
        // counts too, since buffered bytes may reach the disk, or fail to, only on closing.
        return std::fclose(f) == 0 && ok;
    }

private:
    std::string path() const { return d.writable(Vantora::kScenario1File); }

    GameDriver& d;
    std::vector<std::string> saved;
};

// ---------------------------------------------------------------------------
// The scenario selection.

class ScenarioSelection : public ::testing::Test {
protected:
    // Called by each test itself rather than from SetUp, so that a test can first put an override
    // file or a diagnostic capture in place.
    void start() {
        ASSERT_TRUE(d.launch(app));
        d.frames(1);
        scene = current<SelectScenarioScene>();
        ASSERT_NE(scene, nullptr);
        // The tests reach the banner by the path Scenario1 and the flag by index 0, which name the
        // same thing only while there is a single scenario.
        ASSERT_EQ(scene->getScenarioFlags().size(), 1u);
    }

    // Declared before app, so it is built first and destroyed last.
    GameDriver d;
    SceneApp app{[] { return SelectScenarioScene::createScene(); }};
    // Not owned. It points to the layer found at launch, and a test that replaces the scene has to
    // set it again.
    SelectScenarioScene* scene = nullptr;
};

TEST_F(ScenarioSelection, OKIsInertBeforeAFlagTouch) {
    start();
    EXPECT_FALSE(d.enabled("~/ButtonPanel/ButtonOK"));
    // A disabled button takes the tap silently.
    ASSERT_TRUE(d.tapAt(d.worldPos("~/ButtonPanel/ButtonOK")));
    // A full second is longer than the 0.3 s loading delay, so if the tap had started the change
    // of scene, the checks below would no longer find the same layer.
    d.seconds(1.0);
    EXPECT_EQ(current<SelectScenarioScene>(), scene);
    EXPECT_FALSE(d.shown("~/NowLoadingDialog"));
    EXPECT_EQ(d.effectCount(Vantora::Resource::kSoundDecide), 0);
    // The banner shows the layout's furled state and the texts are empty.
    EXPECT_TRUE(d.shown("~/Background/Scenario1/Panel/Off"));
    EXPECT_FALSE(d.shown("~/Background/Scenario1/Panel/On"));
    EXPECT_EQ(d.text("~/ScenarioName"), "");
    EXPECT_TRUE(d.shown("~/Menu/MenuLogoPanel/Scenario"));
    EXPECT_FALSE(d.shown("~/Menu/MenuLogoPanel/Menu"));
}

TEST_F(ScenarioSelection, AFlagTouchRaisesItsBannerAndShowsItsScenarioYearFirst) {
    struct Case {
        const char* name;
        int touches;
    };
    // The second case guards against a banner that works as a toggle: a repeated tap must leave it
    // raised and OK enabled, and still play its sound.
    const Case cases[] = {{"first touch", 1}, {"the same banner again", 2}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new selection for each case.
        eng::App::instance().replaceScene(SelectScenarioScene::createScene(), false);
        d.frames(2);
        auto* selection = current<SelectScenarioScene>();
        ASSERT_NE(selection, nullptr);
        // Proves that the scene was really replaced. Otherwise the second case would start on the
        // banner the first one had raised, and its checks would pass without a touch.
        ASSERT_NE(selection, scene);
        // The driver counts sounds over the whole test, so each case compares with the count at
        // its own start: one touch must add 1, two touches must add 2.
        const int sounds = d.effectCount(Vantora::Resource::kSoundDecide);
        for (int i = 0; i < c.touches; ++i)
            ASSERT_TRUE(d.tap("~/Background/Scenario1/Panel")) << d.lastError();
        EXPECT_EQ(d.effectCount(Vantora::Resource::kSoundDecide) - sounds, c.touches);
        EXPECT_TRUE(d.shown("~/Background/Scenario1/Panel/On"));
        EXPECT_FALSE(d.shown("~/Background/Scenario1/Panel/Off"));
        EXPECT_EQ(selection->getSelectedFlag(), selection->getScenarioFlags()[0].get());
        EXPECT_TRUE(d.enabled("~/ButtonPanel/ButtonOK"));
        // The header of data/scenario1/header.tsv.
        EXPECT_EQ(d.text("~/ScenarioName"), "桶狭間前夜");
        EXPECT_EQ(d.text("~/ScenarioBegin"), "開始　1560年 3月");
        EXPECT_EQ(d.text("~/ScenarioEnd"), "終了　1615年 5月");
        // rfind with position 0 can match only at the start, so this is a "begins with" check; the
        // rest of the long description may change without breaking the test.
        EXPECT_EQ(d.text("~/ScenarioDescription").rfind("永禄三年春。", 0), 0u);
        if (c.touches == 1) {
            EXPECT_TRUE(writeShotIfAsked(d, "front_scenario_chosen"));
        }
        // Kept for the next pass, whose check above compares its new layer with this one.
        scene = selection;
    }
}

TEST_F(ScenarioSelection, OKShowsTheLoadingPanelThenFadesToTheNationSelection) {
    start();
    EXPECT_TRUE(writeShotIfAsked(d, "front_scenario"));
    ASSERT_TRUE(d.tap("~/Background/Scenario1/Panel")) << d.lastError();
    ASSERT_TRUE(d.tap("~/ButtonPanel/ButtonOK")) << d.lastError();
    EXPECT_TRUE(d.shown("~/NowLoadingDialog"));
    // The panel takes every touch meanwhile.
    EXPECT_EQ(d.receiverAt({1690.f, 100.f}), d.find("~/NowLoadingDialog"));
    // 0.3 s on the loading panel, then the fade (no layer is current while
    // it runs).
    d.frames(7);
    EXPECT_EQ(current<SelectScenarioScene>(), scene);
    // Set from inside the predicate, since the wait ends once the new layer is current and the gap
    // would be over by then. Without it a direct switch of scenes would pass as well.
    bool faded = false;
    ASSERT_TRUE(d.until(
        [&] {
            if (!VScene::SceneBase::getCurrentLayer()) faded = true;
            return current<SelectNationScene>() != nullptr;
        },
        60));
    EXPECT_TRUE(faded);
    EXPECT_EQ(d.runningSceneName(), "SelectNationScene");
    auto* nations = current<SelectNationScene>();
    EXPECT_TRUE(nations->isLoaded());
    ASSERT_NE(nations->getPipe()->getScenario(), nullptr);
    EXPECT_EQ(nations->getPipe()->getScenario()->getScenarioID(), 1);
    // One sound for the banner and one for OK; the loading and the fade add none.
    EXPECT_EQ(d.effectCount(Vantora::Resource::kSoundDecide), 2);
}

TEST_F(ScenarioSelection, BackFadesToTheMenuAndTheBackKeyAsks) {
    start();
    d.backKey();
    d.frames(2);
    // Answering No must leave both the game and this very layer in place, so the rest of the test
    // can go on with the Back button.
    ASSERT_TRUE(d.tap("MessageEndConfirm/#0/Panel/Dialog/ButtonNo")) << d.lastError();
    d.frames(1);
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(current<SelectScenarioScene>(), scene);
    // Counted after the end question has been answered, so a sound played by its No button cannot
    // be taken for that of Back.
    const int sounds = d.effectCount(Vantora::Resource::kSoundCancel);
    ASSERT_TRUE(d.tap("~/ButtonPanel/ButtonBack")) << d.lastError();
    EXPECT_EQ(d.effectCount(Vantora::Resource::kSoundCancel) - sounds, 1);
    d.frames(2);
    EXPECT_EQ(VScene::SceneBase::getCurrentLayer(), nullptr);  // fading
    EXPECT_TRUE(until<VScene::MenuScene>(d));
}

// The damaged file does not stop the player here: the banner can still be raised and OK pressed.
// The failure is reported on the nation selection, which comes up unloaded with a message box on
// it.
TEST_F(ScenarioSelection, ADamagedScenarioShowsEmptyTextsThenLoadFailedThenComesBack) {
    ScenarioOverride file(d);
    // Forty equal bytes, put in place before the launch so that both the header shown here and the
    // later full load meet them.
    ASSERT_TRUE(file.writeBytes(std::string(40, '\x7f')));
    eng::DiagnosticCapture capture;
    start();
    ASSERT_TRUE(d.tap("~/Background/Scenario1/Panel")) << d.lastError();
    EXPECT_EQ(d.text("~/ScenarioName"), "");
    // The year and month are put into the usual wording even when no header could be read, so
    // zeros appear where the name and description are simply empty.
    EXPECT_EQ(d.text("~/ScenarioBegin"), "開始　0年 0月");
    EXPECT_EQ(d.text("~/ScenarioEnd"), "終了　0年 0月");
    EXPECT_EQ(d.text("~/ScenarioDescription"), "");
    ASSERT_TRUE(d.tap("~/ButtonPanel/ButtonOK")) << d.lastError();
    ASSERT_TRUE(until<SelectNationScene>(d));
    auto* nations = current<SelectNationScene>();
    EXPECT_FALSE(nations->isLoaded());
    // With no player and no world, the helpers of the other fixture could not be used here, which
    // is why this test runs from the scenario selection.
    EXPECT_EQ(nations->getPlayerAttribute(), nullptr);
    EXPECT_EQ(d.itemCount("~/NationList/Panel/ListView"), 0);
    EXPECT_TRUE(capture.contains(Vantora::kScenario1File));
    ASSERT_NE(d.find("#2"), nullptr);
    eng::Node* box = nullptr;
    // The box is looked for by its type among the layer's children, so the test does not depend on
    // its position or name; pathOf then gives the path for the text and the button.
    for (eng::Node* child : nations->getChildren()) {
        if (dynamic_cast<Vantora::MessageDialog*>(child)) box = child;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(d.text(d.pathOf(box) + "/#0/Panel/Dialog/Text"),
              Lib::LangUtil::getString("MessageLoadFailed"));
    EXPECT_TRUE(writeShotIfAsked(d, "front_scenario_load_failed"));
    // OK on the nation selection does nothing under the box; the box's OK
    // goes back.
    ASSERT_TRUE(d.tap(d.pathOf(box) + "/#0/Panel/Dialog/ButtonOK")) << d.lastError();
    EXPECT_TRUE(until<SelectScenarioScene>(d));
}

// ---------------------------------------------------------------------------
// The nation selection.

class NationSelection : public ::testing::Test {
protected:
    void start() {
        ASSERT_TRUE(d.launch(app));
        d.frames(1);
        scene = current<SelectNationScene>();
        ASSERT_NE(scene, nullptr);
        // The helpers below follow the world and the player's data without checking for null, so a
        // scenario that failed to load has to stop here.
        ASSERT_TRUE(scene->isLoaded());
        map = scene->getJapanMap();
        ASSERT_NE(map, nullptr);
        // The map's entry scroll runs out.
        d.seconds(1.2);
    }

    // Asked of the current scene each time, so after a test replaces the scene and sets `scene`,
    // the helpers read the new world. Usable only after start().
    Vantora::DatabasePipe* pipe() const { return scene->getPipe(); }
    int player() const { return scene->getPlayerAttribute()->getSelectNation(); }
    // Gives the first match in the database's order, which is also what the row test means by a
    // nation's first castle. With `ownerless` set, nationID is ignored and a castle of nation 0 is
    // sought. When nothing matches, it records a failure and returns null.
    Vantora::Castle::Castle* castleOf(int nationID, bool ownerless = false) const {
        Vantora::Castle::CastleDatabase* castles = pipe()->getCastleDatabase();
        for (int i = 0; i < castles->getCount(); ++i) {
            Vantora::Castle::Castle* c = castles->getCastle(static_cast<unsigned>(i));
            if (ownerless ? c->getNationID() == 0 : c->getNationID() == nationID) return c;
        }
        ADD_FAILURE() << "no castle for nation " << nationID;
        return nullptr;
    }
    // The nations of the rows, in list order: every nation with officers of
    // 16 or more, in the database's order.
    std::vector<int> listedNations() const {
        // Worked out from the databases and not from the screen, so the list can be checked
        // against it. Tests that tap row 2 need at least three nations here.
        std::vector<int> ids;
        Vantora::Nation::NationDatabase* nations = pipe()->getNationDatabase();
        for (int i = 0; i < nations->getCount(); ++i) {
            const int id = nations->getNation(static_cast<unsigned>(i))->getNationID();
            if (pipe()->getHumanDatabase()->getCountByNationID(id) > 0) ids.push_back(id);
        }
        return ids;
    }
    // Counts from zero, so row(2) is the third row. The last "#0" is the first child of the list
    // item, which holds the two texts.
    std::string row(int index) const {
        return "~/NationList/Panel/ListView/#" + std::to_string(index) + "/#0";
    }
    // The rows shown yellow, by index.
    std::vector<int> yellowRows() {
        std::vector<int> rows;
        const int n = d.itemCount("~/NationList/Panel/ListView");
        for (int i = 0; i < n; ++i) {
            // Both texts and the plate's own flag must agree for each row; a row that is half
            // highlighted, or selected without its colour, fails here whatever the caller expects.
            const bool name = d.textColor(row(i) + "/Text") == kYellow;
            const bool count = d.textColor(row(i) + "/Text2") == kYellow;
            EXPECT_EQ(name, count) << i;
            EXPECT_EQ(name, scene->getNationPlates()[static_cast<std::size_t>(i)]->isSelect()) << i;
            if (name) rows.push_back(i);
        }
        return rows;
    }
    bool tapCastle(int castleID) {
        // The map is brought to the castle first so that its icon is in view for the tap, and a
        // frame passes before the icon is used. A castle without an icon gives false.
        map->toCastle(castleID, true);
        d.frames(1);
        Vantora::CastleIcon* icon = map->getIcon(castleID);
        return icon && d.tap(icon);
    }
    // Null when no dialog is queued, which the tests use to check that one has closed or never
    // opened.
    eng::Node* frontDialog() const { return scene->getDialogQueue()->front(); }

    GameDriver d;
    // The scenario is given by its relative name, so an override set up before start() is the file
    // that gets loaded.
    SceneApp app{[] { return SelectNationScene::createScene(Vantora::kScenario1File); }};
    SelectNationScene* scene = nullptr;
    Vantora::JapanMap* map = nullptr;
};

TEST_F(NationSelection, TheListHoldsTheNationsWithGrownOfficersAndNothingIsChosenYet) {
    ScenarioOverride file(d);
    // 足利 (nation 1) keeps only officers under 16 in 1560.
    ASSERT_TRUE(file.writeChanged([](ScenarioData& data) {
        for (auto& person : data.persons) {
            // Born in 1550 for a start in 1560, about ten years old and well under 16. The
            // nation's own record stays, so it is the missing grown officers that keep it off the
            // list.
            if (person.masterID == 1) person.born = data.header.beginYear - 10;
        }
    }));
    start();
    EXPECT_EQ(pipe()->getHumanDatabase()->getCountByNationID(1), 0);
    const std::vector<int> ids = listedNations();
    ASSERT_EQ(d.itemCount("~/NationList/Panel/ListView"), static_cast<int>(ids.size()));
    ASSERT_EQ(scene->getNationPlates().size(), ids.size());
    bool sawDefault = false;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Vantora::Nation::Nation* nation = pipe()->getNationDatabase()->getNationByID(ids[i]);
        EXPECT_NE(ids[i], 1);
        EXPECT_EQ(d.text(row(static_cast<int>(i)) + "/Text"), nation->getName());
        EXPECT_EQ(d.text(row(static_cast<int>(i)) + "/Text2"),
                  std::to_string(pipe()->getHumanDatabase()->getCountByNationID(ids[i])));
        sawDefault = sawDefault || ids[i] == kDefaultNation;
    }
    // Makes sure the default nation is really listed, so the player checked below is the default
    // itself and not the fallback to the first row.
    EXPECT_TRUE(sawDefault);
    // Before any touch: the default nation, no row, an empty caption, and
    // the game's dates and options.
    EXPECT_EQ(player(), kDefaultNation);
    EXPECT_TRUE(yellowRows().empty());
    EXPECT_EQ(d.text("~/NationInfo/Panel/NationName"), "");
    EXPECT_EQ(d.text("~/NationInfo/Panel/CastleName"), "");
    Vantora::PlayerAttribute* attribute = scene->getPlayerAttribute();
    EXPECT_EQ(attribute->getYear(), 1560);
    EXPECT_EQ(attribute->getMonth(), 3);
    EXPECT_EQ(attribute->getSaveDataHeader()->getScenarioID(), 1);
    EXPECT_TRUE(d.shown("~/Menu/MenuLogoPanel/Nation"));
}

// One step of a touch sequence.
struct Step {
    // Castle finds its castle by the nation in `value`; OwnerlessCastle and OK make no use of
    // `value`, and the table gives 0 there.
    enum Kind { Castle, OwnerlessCastle, Row, OK } kind;
    int value;  // the castle's nation, or the row's index
};

struct TouchCase {
    const char* name;
    std::vector<Step> steps;
    // Expected: the player's nation (-1: that of the last row touched), the
    // nation of the caption's castle (0: empty caption, -2: an ownerless
    // castle's caption), the yellow row, the dialog queued.
    int nation;
    // The caption follows castle touches and not rows. In castleThenARow the player's nation
    // becomes that of row 0, yet the caption still names the castle of nation 2.
    int captionNation;
    // The highlight follows row touches and not castles. In rowThenACastle the player's nation
    // becomes 2, while the yellow row stays at index 2, the one touched before.
    int yellowRow;  // -1 none
    // The first touch of a castle chooses it, and a second touch of the same castle opens its
    // details, as thatCastleAgain shows.
    enum Dialog { None, Detail, Options } dialog;
};

// Nation 2 (三好) and the third row of the list.
const TouchCase kTouchCases[] = {
    {"castleOfAnotherNation", {{Step::Castle, 2}}, 2, 2, -1, TouchCase::None},
    {"row", {{Step::Row, 2}}, -1, 0, 2, TouchCase::None},
    {"ownerlessCastle", {{Step::OwnerlessCastle, 0}}, kDefaultNation, -2, -1, TouchCase::None},
    {"thatCastleAgain", {{Step::Castle, 2}, {Step::Castle, 2}}, 2, 2, -1, TouchCase::Detail},
    {"rowThenACastle", {{Step::Row, 2}, {Step::Castle, 2}}, 2, 2, 2, TouchCase::None},
    {"castleThenARow", {{Step::Castle, 2}, {Step::Row, 0}}, -1, 2, 0, TouchCase::None},
    {"okWithoutATouch", {{Step::OK, 0}}, kDefaultNation, 0, -1, TouchCase::Options},
};

// Takes the parameter through WithParamInterface because NationSelection is already a Test;
// TestWithParam would bring in a second Test base.
class TouchTable : public NationSelection, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchTable, ChoosesCaptionsHighlightsAndQueues) {
    const TouchCase& c = GetParam();
    start();
    int lastRowNation = 0;
    // Outlives its step, so a caption that should have survived a later row touch can still be
    // compared with the castle that set it.
    Vantora::Castle::Castle* touched = nullptr;
    for (const Step& step : c.steps) {
        switch (step.kind) {
            case Step::Castle:
            case Step::OwnerlessCastle:
                // Equal steps find the same castle again, which makes the second tap of
                // thatCastleAgain land on the same icon.
                touched = castleOf(step.value, step.kind == Step::OwnerlessCastle);
                ASSERT_NE(touched, nullptr);
                ASSERT_TRUE(tapCastle(touched->getCastleID())) << d.lastError();
                break;
            case Step::Row:
                lastRowNation = listedNations()[static_cast<std::size_t>(step.value)];
                ASSERT_TRUE(d.tap(row(step.value))) << d.lastError();
                break;
            case Step::OK:
                ASSERT_TRUE(d.tap("~/ButtonPanel/ButtonOK")) << d.lastError();
                break;
        }
        d.frames(1);
    }
    EXPECT_EQ(player(), c.nation < 0 ? lastRowNation : c.nation);
    if (c.captionNation == 0) {
        EXPECT_EQ(d.text("~/NationInfo/Panel/NationName"), "");
        EXPECT_EQ(d.text("~/NationInfo/Panel/CastleName"), "");
    } else {
        ASSERT_NE(touched, nullptr);
        EXPECT_EQ(d.text("~/NationInfo/Panel/CastleName"), touched->getCastleName());
        // The marker -2 is not above 0, so an ownerless castle shows its own name while the nation
        // and country names must be empty.
        const bool owned = c.captionNation > 0;
        EXPECT_EQ(
            d.text("~/NationInfo/Panel/NationName"),
            owned ? pipe()->getNationDatabase()->getNationByID(c.captionNation)->getName() : "");
        EXPECT_EQ(d.text("~/NationInfo/Panel/CountryName").empty(), !owned);
    }
    // Comparing whole lists also catches a row left yellow from before: an expected row 2 means
    // exactly {2}, and -1 means no yellow row.
    EXPECT_EQ(yellowRows(), c.yellowRow < 0 ? std::vector<int>{} : std::vector<int>{c.yellowRow});
    switch (c.dialog) {
        case TouchCase::None:
            EXPECT_EQ(frontDialog(), nullptr);
            break;
        case TouchCase::Detail:
            EXPECT_NE(dynamic_cast<Vantora::CastleDetailDialog*>(frontDialog()), nullptr);
            break;
        case TouchCase::Options:
            EXPECT_NE(dynamic_cast<Vantora::GameConfigDialog*>(frontDialog()), nullptr);
            break;
    }
}

// The name in each table row becomes part of the test's name, so it must be unique in the table
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(NationSelection, TouchTable, ::testing::ValuesIn(kTouchCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Where a row brings the map: the head's castle, or the nation's first castle
// when the head sits elsewhere or is missing.
TEST_F(NationSelection, ARowBringsTheMapToItsHeadsCastleOrElseItsFirstCastle) {
    using Vantora::DatabasePipe;
    // Nation 2 (三好) and its head.
    const auto leaderOf = [](DatabasePipe* world) {
        // Finds the head through the nation's record, so after the "no head" change it can no
        // longer find him. The loop therefore asks for him before making the change.
        return world->getHumanDatabase()->getHumanByID(
            world->getNationDatabase()->getNationByID(2)->getHeadID());
    };
    struct Case {
        const char* name;
        // Works on the loaded world of the running scene, after the list has been built. The cases
        // thus also show that the head and his castle are looked up when the row is tapped.
        std::function<void(DatabasePipe*)> change;
        bool headsCastle;
    };
    const Case cases[] = {
        {"the head in his own castle", [](DatabasePipe*) {}, true},
        {"the head in another nation's castle",
         [&](DatabasePipe* world) {
             Vantora::Castle::CastleDatabase* castles = world->getCastleDatabase();
             // Stops at the first castle of nation 1, which is enough to have the head sit in a
             // castle that is not his nation's.
             for (int i = 0; i < castles->getCount(); ++i) {
                 Vantora::Castle::Castle* castle = castles->getCastle(static_cast<unsigned>(i));
                 if (castle->getNationID() == 1) {
                     leaderOf(world)->setCastleID(castle->getCastleID());
                     return;
                 }
             }
         },
         false},
        {"the head's castle missing",
         [&](DatabasePipe* world) { leaderOf(world)->setCastleID(99999); }, false},
        {"no head",
         [](DatabasePipe* world) { world->getNationDatabase()->getNationByID(2)->setHeadID(0); },
         false},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case alters the world in place, so it gets a scene that loads the scenario again;
        // otherwise a head moved in one case would still be away in the next.
        eng::App::instance().replaceScene(SelectNationScene::createScene(Vantora::kScenario1File),
                                          false);
        d.frames(2);
        scene = current<SelectNationScene>();
        ASSERT_NE(scene, nullptr);
        map = scene->getJapanMap();
        d.seconds(1.2);
        Vantora::Human::Human* leader = leaderOf(pipe());
        ASSERT_NE(leader, nullptr);
        // Read before the change, which may move the head or cut him off; the checks need to know
        // where he sat at first.
        const int headsCastle = leader->getCastleID();
        c.change(pipe());
        const std::vector<int> ids = listedNations();
        // Nation 2 has no fixed row, so its index is its position among the listed nations.
        const auto it = std::find(ids.begin(), ids.end(), 2);
        ASSERT_NE(it, ids.end());
        ASSERT_TRUE(d.tap(row(static_cast<int>(it - ids.begin())))) << d.lastError();
        EXPECT_EQ(player(), 2);
        // In the last three cases the head gives no usable castle, and the aim falls back to the
        // first castle of nation 2 in the database's order.
        const int expected = c.headsCastle ? headsCastle : castleOf(2)->getCastleID();
        // The head does not sit in the nation's first castle, so the two aims differ.
        if (!c.headsCastle) {
            ASSERT_NE(expected, headsCastle);
        }
        ASSERT_NE(map->getArrow(), nullptr);
        EXPECT_EQ(map->getArrow()->getCastleID(), expected);
        // The castle is brought into the map's view.
        const eng::Vec2 icon = map->getIcon(expected)->convertToWorldSpace({30.f, 35.f});
        // The arrow alone would name the right castle even if the map had not moved. These bounds
        // check that the icon's local point (30, 35) has come to a place on the screen between 40
        // and 1300 across and 40 and 860 up.
        EXPECT_GT(icon.x, 40.f);
        EXPECT_LT(icon.x, 1300.f);
        EXPECT_GT(icon.y, 40.f);
        EXPECT_LT(icon.y, 860.f);
    }
}

TEST_F(NationSelection, WithoutTheDefaultNationTheFirstListedOneIsChosen) {
    ScenarioOverride file(d);
    // Has to be a number no nation of the scenario uses, or two nations would merge. Being
    // constexpr, it can be read in the lambdas without a capture.
    constexpr int kRenamed = 99;
    ASSERT_TRUE(file.writeChanged([](ScenarioData& data) {
        // The nation is renumbered and not removed. Officers, castles and both ends of each
        // relation follow it, so no record is left pointing to a nation that does not exist.
        const auto swap = [](int& id) {
            if (id == kDefaultNation) id = kRenamed;
        };
        for (auto& nation : data.nations)
            swap(nation.nationID);
        for (auto& person : data.persons)
            swap(person.masterID);
        for (auto& castle : data.castles)
            swap(castle.nationID);
        for (auto& relation : data.relations) {
            swap(relation.nationID);
            swap(relation.nationID2);
        }
    }));
    start();
    ASSERT_EQ(pipe()->getNationDatabase()->getNationByID(kDefaultNation), nullptr);
    ASSERT_FALSE(listedNations().empty());
    const int first = listedNations().front();
    EXPECT_EQ(player(), first);
    // The game starts on it.
    ASSERT_TRUE(d.tap("~/ButtonPanel/ButtonOK")) << d.lastError();
    ASSERT_NE(frontDialog(), nullptr);
    ASSERT_TRUE(d.tap(d.pathOf(frontDialog()) + "/#0/Panel/Dialog/ButtonOK")) << d.lastError();
    d.frames(1);
    auto* main = current<VScene::MainScene>();
    ASSERT_NE(main, nullptr);
    // The fallback choice must go all the way through the options into the game, not just be shown
    // on the selection.
    EXPECT_EQ(main->getPlayerAttribute()->getSelectNation(), first);
}

// The options dialog: the shown choice after presses of each button.
TEST_F(NationSelection, TheOptionsCycleTheirChoicesAndNOForgetsThemAndKeepsTheNation) {
    start();
    ASSERT_TRUE(d.tap(row(2))) << d.lastError();
    const int chosen = player();
    std::vector<std::string> difficulty;
    std::vector<std::string> invented;
    Lib::LangUtil::getStringArray(&difficulty, "GameConfigDifficulty");
    Lib::LangUtil::getStringArray(&invented, "GameConfigVirtualHuman");
    // The sizes are checked first because the choices below index these lists up to 3 and 1.
    ASSERT_EQ(difficulty.size(), 4u);
    ASSERT_EQ(invented.size(), 2u);
    // The second round opens the dialog after NO, and its opening checks show that the choices
    // left behind in the first round were dropped.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first opening" : "opened again after NO");
        ASSERT_TRUE(d.tap("~/ButtonPanel/ButtonOK")) << d.lastError();
        auto* options = dynamic_cast<Vantora::GameConfigDialog*>(frontDialog());
        ASSERT_NE(options, nullptr);
        const std::string base = d.pathOf(options) + "/#0/Panel/Dialog/";
        EXPECT_EQ(d.text(base + "Config/DifficultyButton"), difficulty[1]);
        EXPECT_EQ(d.text(base + "Config/VirtualHumanButton"), invented[0]);
        if (round == 0) {
            EXPECT_TRUE(writeShotIfAsked(d, "front_options"));
        }
        // The dialog opens on index 1, so four presses give 2 and 3, wrap round to 0, and come
        // back to 1.
        for (int shown : {2, 3, 0, 1}) {
            ASSERT_TRUE(d.tap(base + "Config/DifficultyButton")) << d.lastError();
            EXPECT_EQ(options->getDifficultyIndex(), shown);
            EXPECT_EQ(d.text(base + "Config/DifficultyButton"), difficulty[shown]);
        }
        for (int shown : {1, 0}) {
            ASSERT_TRUE(d.tap(base + "Config/VirtualHumanButton")) << d.lastError();
            EXPECT_EQ(options->getVirtualHumanIndex(), shown);
            EXPECT_EQ(d.text(base + "Config/VirtualHumanButton"), invented[shown]);
        }
        // The loops ended on the opening choices, so one more press of each leaves 2 and 1
        // standing. Without that, NO would have nothing to forget and the next round would prove
        // nothing.
        ASSERT_TRUE(d.tap(base + "Config/DifficultyButton")) << d.lastError();
        ASSERT_TRUE(d.tap(base + "Config/VirtualHumanButton")) << d.lastError();
        const int cancels = d.effectCount(Vantora::Resource::kSoundCancel);
        ASSERT_TRUE(d.tap(base + "ButtonNO")) << d.lastError();
        d.frames(1);
        EXPECT_EQ(d.effectCount(Vantora::Resource::kSoundCancel) - cancels, 1);
        EXPECT_EQ(frontDialog(), nullptr);
        EXPECT_EQ(current<SelectNationScene>(), scene);
        // NO drops the options but not the nation: the player's choice and its yellow row must be
        // as they were before the dialog.
        EXPECT_EQ(player(), chosen);
        EXPECT_EQ(yellowRows(), std::vector<int>{2});
    }
}

TEST_F(NationSelection, OptionsWithoutACallbackStayOpenOnOK) {
    start();
    // Made by hand and not through the screen's OK button, because the test needs a dialog whose
    // callback is null.
    Vantora::GameConfigDialog* options = Vantora::GameConfigDialog::create(nullptr);
    ASSERT_NE(options, nullptr);
    scene->addDialog(options);
    d.frames(1);
    ASSERT_TRUE(d.tap(d.pathOf(options) + "/#0/Panel/Dialog/ButtonOK")) << d.lastError();
    // Gives a closing dialog time to leave the queue before the front is checked.
    d.frames(2);
    EXPECT_EQ(frontDialog(), options);
    EXPECT_EQ(current<SelectNationScene>(), scene);
}

// The options' OK starts the main screen at once, with the chosen nation,
// the difficulty index as it was shown and invented officers for index 1.
struct StartCase {
    const char* name;
    bool byRow;  // the third row, else no touch (the default nation)
    // Counted from the opening index 1 and wrapping after 3: two presses give 3, and three presses
    // give 0.
    int difficultyPresses;
    // Counted from index 0 of two choices, so one press turns invented officers on and a second
    // turns them off again.
    int inventedPresses;
    int difficulty;
    bool invented;
};

const StartCase kStartCases[] = {
    {"defaultsAtOnce", false, 0, 0, 1, false},
    {"rowHardestWithInventedOfficers", true, 2, 1, 3, true},
    {"rowIndexZero", true, 3, 2, 0, false},
};

class StartTable : public NationSelection, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTable, TheMainScreenStartsWithoutAFadeWithTheChoices) {
    const StartCase& c = GetParam();
    start();
    int nation = kDefaultNation;
    if (c.byRow) {
        ASSERT_TRUE(d.tap(row(2))) << d.lastError();
        nation = listedNations()[2];
    }
    // Remembered before the screen changes, because the main screen must take over this same world
    // and not load or copy another.
    Vantora::DatabasePipe* world = pipe();
    ASSERT_TRUE(d.tap("~/ButtonPanel/ButtonOK")) << d.lastError();
    auto* options = dynamic_cast<Vantora::GameConfigDialog*>(frontDialog());
    ASSERT_NE(options, nullptr);
    const std::string base = d.pathOf(options) + "/#0/Panel/Dialog/";
    for (int i = 0; i < c.difficultyPresses; ++i)
        ASSERT_TRUE(d.tap(base + "Config/DifficultyButton")) << d.lastError();
    for (int i = 0; i < c.inventedPresses; ++i)
        ASSERT_TRUE(d.tap(base + "Config/VirtualHumanButton")) << d.lastError();
    ASSERT_TRUE(d.tap(base + "ButtonOK")) << d.lastError();
    // No fade: the main scene is the current layer in the next frame.
    d.frames(1);
    auto* main = current<VScene::MainScene>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(d.runningSceneName(), "MainScene");
    EXPECT_FALSE(main->isLoadedGame());
    // Compares addresses: the world the player looked at on the map is the one the game goes on
    // with.
    EXPECT_EQ(main->getPipe(), world);
    Vantora::PlayerAttribute* attribute = main->getPlayerAttribute();
    EXPECT_EQ(attribute->getSelectNation(), nation);
    EXPECT_EQ(attribute->getDifficulty(), c.difficulty);
    EXPECT_EQ(attribute->isVirtualHumanCreate(), c.invented);
    EXPECT_EQ(d.text("~/InfoBar/Panel/NationName"),
              world->getNationDatabase()->getNationByID(nation)->getName());
    // A first game: the player's turn, under the tutorial.
    EXPECT_NE(Vantora::Shot::tutorialOverlay(), nullptr);
    // Receives the reason when one of the two steps below fails. The tutorial lies over the
    // player's turn, so it is read through before the run to that turn.
    std::string error;
    EXPECT_TRUE(Vantora::Shot::readTutorial(d, error)) << error;
    EXPECT_TRUE(Vantora::Shot::runToPlayerTurn(d, 10, error)) << error;
}

INSTANTIATE_TEST_SUITE_P(NationSelection, StartTable, ::testing::ValuesIn(kStartCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(NationSelection, BackFadesToTheScenarioSelection) {
    start();
    EXPECT_TRUE(writeShotIfAsked(d, "front_nation"));
    ASSERT_TRUE(d.tap(row(2))) << d.lastError();
    EXPECT_TRUE(writeShotIfAsked(d, "front_nation_row"));
    ASSERT_TRUE(d.tap("~/ButtonPanel/ButtonBack")) << d.lastError();
    // A plain count is enough here, as nothing earlier in this test plays the cancel sound; a
    // chosen row does not stop Back from leaving.
    EXPECT_EQ(d.effectCount(Vantora::Resource::kSoundCancel), 1);
    d.frames(2);
    EXPECT_EQ(VScene::SceneBase::getCurrentLayer(), nullptr);  // fading
    EXPECT_TRUE(until<SelectScenarioScene>(d));
}

}  // namespace
}  // namespace Zandrel::GameTest
