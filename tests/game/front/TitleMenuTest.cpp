/*
 * Runs the real application handler from launch through the title to the menu, and compares the
 * current layer, the log of audio calls and the settings with what each step should leave. All
 * tests but the last reach the title through launchToTitle, and titleToMenu takes two of them on
 * to the menu. The helpers advance game time by frames and seconds, since a scene change is a fade
 * that needs time to finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "eng/app/App.h"
#include "eng/layout/Timeline.h"
#include "eng/platform/Files.h"
#include "eng/scene/Scene.h"
#include "game/support/GameDriver.h"
#include "lib/ResourceConstants.h"
#include "ui/framework/SceneBase.h"
#include "ui/scene/MainScene.h"
#include "ui/scene/MenuScene.h"
#include "ui/scene/SelectScenarioScene.h"
#include "ui/scene/TitleScene.h"
#include "world/PlayerAttribute.h"

namespace {

using Zandrel::GameTest::GameDriver;
namespace Res = Zandrel::Vantora::Resource;
namespace VScene = Zandrel::Vantora::Scene;
using Kind = eng::AudioCall::Kind;

// Null means either that another kind of scene is current or that there is none, as during a fade:
// dynamic_cast gives null for both.
template <class T>
T* currentLayer() {
    return dynamic_cast<T*>(VScene::SceneBase::getCurrentLayer());
}

// The music calls of the log from index `from` on, as (kind, path, loop).
struct Music {
    Kind kind;
    std::string path;
    bool loop;
    bool operator==(const Music&) const = default;
};

// Volume and effect calls are dropped, so a test can compare the whole list exactly. A stop is
// written with an empty path and no loop, whatever the log holds there.
std::vector<Music> musicCalls(const GameDriver& d, std::size_t from = 0) {
    std::vector<Music> out;
    const auto& log = d.audioLog();
    for (std::size_t i = from; i < log.size(); ++i) {
        const eng::AudioCall& c = log[i];
        if (c.kind == Kind::PlayMusic) out.push_back({c.kind, c.path, c.loop});
        if (c.kind == Kind::StopMusic) out.push_back({c.kind, "", false});
    }
    return out;
}

// Launches the real handler and lets the title fade in.
void launchToTitle(GameDriver& d, Zandrel::Vantora::AppDelegate& app) {
    ASSERT_TRUE(d.launch(app));
    d.frames(2);
    ASSERT_NE(currentLayer<VScene::TitleScene>(), nullptr);
    EXPECT_TRUE(Zandrel::GameTest::writeShotIfAsked(d, "front_title"));
}

// The second of game time covers the fade. The plates may still be sliding in afterwards, so a
// test that taps one waits longer.
void titleToMenu(GameDriver& d) {
    ASSERT_TRUE(d.tap("~/Title/Title")) << d.lastError();
    d.seconds(1.0);
    ASSERT_NE(currentLayer<VScene::MenuScene>(), nullptr);
}

TEST(TitleMenuTest, LaunchAppliesTheStoredVolumesBeforeTheOpeningPlaysOnce) {
    struct Case {
        const char* name;
        bool stored;
        float volume;
    };
    // With neither key in the settings both volumes must come out as 0.5; the second case shows
    // that a stored 0.2 wins over that.
    const Case cases[] = {{"nothing stored", false, 0.5f}, {"0.2 stored", true, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDriver d;
        if (c.stored) {
            d.settings().setFloat(Res::kVolumeBGM, c.volume);
            d.settings().setFloat(Res::kVolumeSE, c.volume);
        }
        Zandrel::Vantora::AppDelegate app;
        launchToTitle(d, app);
        EXPECT_EQ(d.runningSceneName(), "Scene");
        const auto& log = d.audioLog();
        // -1 stands for not seen, and the checks for < 0 keep the first index of each kind. The
        // ASSERT_GE lines have to come before the log is indexed with these.
        int music = -1, effects = -1, firstPlay = -1;
        for (int i = 0; i < static_cast<int>(log.size()); ++i) {
            if (log[i].kind == Kind::MusicVolume && music < 0) music = i;
            if (log[i].kind == Kind::EffectsVolume && effects < 0) effects = i;
            if (log[i].kind == Kind::PlayMusic && firstPlay < 0) firstPlay = i;
        }
        ASSERT_GE(music, 0);
        ASSERT_GE(effects, 0);
        ASSERT_GE(firstPlay, 0);
        EXPECT_FLOAT_EQ(log[music].value, c.volume);
        EXPECT_FLOAT_EQ(log[effects].value, c.volume);
        EXPECT_LT(music, firstPlay);
        EXPECT_EQ(musicCalls(d),
                  (std::vector<Music>{{Kind::PlayMusic, Res::kMusicOpening, false}}));
        // Nothing in the settings was written by the launch.
        EXPECT_FLOAT_EQ(d.settings().getFloat(Res::kVolumeBGM, 0.5f), c.volume);
    }
}

TEST(TitleMenuTest, ATapStopsTheOpeningLoopsTheLobbyAndFadesToTheMenuOnce) {
    GameDriver d;
    Zandrel::Vantora::AppDelegate app;
    launchToTitle(d, app);
    // The opening's PlayMusic lies before this index, so the list compared below starts with the
    // stop.
    const std::size_t before = d.audioLog().size();
    ASSERT_TRUE(d.tap("~/Title/Title")) << d.lastError();
    // One frame lets the fade begin, so that the next tap falls into it. An extra stop or play
    // caused by that tap would break the exact comparison below.
    d.frames(1);
    // A second tap while the fade runs is dropped by the engine.
    d.tapAt({960, 540});
    d.seconds(1.0);
    ASSERT_NE(currentLayer<VScene::MenuScene>(), nullptr);
    EXPECT_EQ(d.runningSceneName(), "");
    EXPECT_EQ(musicCalls(d, before),
              (std::vector<Music>{{Kind::StopMusic, "", false},
                                  {Kind::PlayMusic, Res::kMusicLobby, true}}));
}

TEST(TitleMenuTest, TheBackKeyDoesNothingOnTheTitleAndAsksOnTheMenu) {
    GameDriver d;
    Zandrel::Vantora::AppDelegate app;
    launchToTitle(d, app);
    d.backKey();
    d.frames(2);
    EXPECT_FALSE(d.ended());
    EXPECT_NE(currentLayer<VScene::TitleScene>(), nullptr);
    EXPECT_EQ(VScene::SceneBase::getCurrentLayer()->getChildByName("MessageEndConfirm"), nullptr);

    titleToMenu(d);
    d.backKey();
    d.frames(2);
    ASSERT_NE(d.find("MessageEndConfirm"), nullptr);
    // No removes the box and leaves the menu running; the key then has to open it again for Yes to
    // end the application.
    ASSERT_TRUE(d.tap("MessageEndConfirm/#0/Panel/Dialog/ButtonNo")) << d.lastError();
    d.frames(2);
    EXPECT_FALSE(d.ended());
    ASSERT_NE(currentLayer<VScene::MenuScene>(), nullptr);
    EXPECT_EQ(VScene::SceneBase::getCurrentLayer()->getChildByName("MessageEndConfirm"), nullptr);

    d.backKey();
    d.frames(2);
    ASSERT_TRUE(d.tap("MessageEndConfirm/#0/Panel/Dialog/ButtonYes")) << d.lastError();
    d.frames(2);
    EXPECT_TRUE(d.ended());
}

TEST(TitleMenuTest, EachPlateShowsItsOwnPanelAndTheEntriesSlideInAfterTheFade) {
    GameDriver d;
    Zandrel::Vantora::AppDelegate app;
    launchToTitle(d, app);
    ASSERT_TRUE(d.tap("~/Title/Title")) << d.lastError();
    // The entries wait at frame 0 through the fade and slide in after it.
    ASSERT_TRUE(d.until([] { return currentLayer<VScene::MenuScene>() != nullptr; }, 60));
    auto* menu = currentLayer<VScene::MenuScene>();
    ASSERT_NE(menu->getTimeline(), nullptr);
    EXPECT_TRUE(menu->getTimeline()->isPlaying());
    // The wait ends once the menu is current, so the timeline has hardly moved yet. A fixed wait
    // of a second would find it at its end, as the check below does.
    EXPECT_LE(menu->getTimeline()->getCurrentFrame(), 2);
    d.seconds(1.0);
    EXPECT_EQ(menu->getTimeline()->getCurrentFrame(), menu->getTimeline()->getEndFrame());
    EXPECT_TRUE(Zandrel::GameTest::writeShotIfAsked(d, "front_menu"));

    struct Case {
        const char* plate;
        int panel;
        bool shown;
    };
    const Case cases[] = {{"MenuNew", 1, true},
                          {"MenuLoad", 2, true},
                          {"MenuGunryaku", 3, false},
                          {"MenuKouseki", 4, true},
                          {"MenuManual", 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate);
        const std::string plate = std::string("~/Menu/") + c.plate;
        EXPECT_EQ(d.shown(plate), c.shown);
        // Every plate carries all five panels and shows only its own: for MenuLoad, k = 2 is shown
        // and 1, 3, 4 and 5 are not. MenuGunryaku is hidden itself, so not even its panel 3 counts
        // as shown.
        for (int k = 1; k <= 5; ++k) {
            const std::string panel = plate + "/MenuPanel" + std::to_string(k);
            ASSERT_NE(d.find(panel), nullptr);
            EXPECT_EQ(d.shown(panel), c.shown && k == c.panel) << panel;
        }
    }
    // The hidden strategy entry takes no tap.
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(d.tap("~/Menu/MenuGunryaku/MenuPanel3/Button"));
    ::testing::internal::GetCapturedStderr();
    // The title of the top menu is the one shown.
    EXPECT_TRUE(d.shown("~/Menu/MenuLogoPanel/Menu"));
    EXPECT_FALSE(d.shown("~/Menu/MenuLogoPanel/Load"));
}

TEST(TitleMenuTest, NewGameFadesToTheScenarioSelection) {
    GameDriver d;
    Zandrel::Vantora::AppDelegate app;
    launchToTitle(d, app);
    titleToMenu(d);
    // A further second for the slide of the entries, so that the button is at rest when it is
    // tapped.
    d.seconds(1.0);
    ASSERT_TRUE(d.tap("~/Menu/MenuNew/MenuPanel1/Button")) << d.lastError();
    EXPECT_EQ(d.effectCount(Res::kSoundDecide), 1);
    d.frames(2);
    EXPECT_EQ(VScene::SceneBase::getCurrentLayer(), nullptr);  // fading
    d.seconds(1.0);
    EXPECT_NE(currentLayer<VScene::SelectScenarioScene>(), nullptr);
    EXPECT_EQ(d.runningSceneName(), "Scene");
}

TEST(TitleMenuTest, LaunchFailsWithoutTheLanguageFile) {
    GameDriver d;
    // The search paths belong to one Files object shared by the whole process. Left changed, they
    // would make later tests look for their files in the writable folder.
    const auto saved = eng::Files::instance().searchPaths();
    eng::Files::instance().setSearchPaths({d.writableDir()});
    Zandrel::Vantora::AppDelegate app;
    ::testing::internal::CaptureStderr();
    // EXPECT rather than ASSERT, so that even an unexpected success goes on to end the capture and
    // restore the paths.
    EXPECT_FALSE(d.launch(app));
    const std::string err = ::testing::internal::GetCapturedStderr();
    eng::Files::instance().setSearchPaths(saved);
    EXPECT_NE(err.find(Res::kLanguageFile), std::string::npos) << err;
}

}  // namespace
