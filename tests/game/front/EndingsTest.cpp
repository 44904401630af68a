/*
 * Checks the scenes that close a game: the ending, the game over and the way from the main
 * screen's final box to the ending. The scenes differ in when they accept a touch, since the
 * ending ignores one until its animation is done while the game over leaves in the middle of its
 * own. Music is judged from the driver's audio log, which keeps the calls in order, so a test can
 * count starts or look at the first call after a touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/audio/Audio.h"
#include "game/main/MainSceneFixture.h"
#include "game/support/GameDriver.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "ui/framework/SceneBase.h"
#include "ui/scene/EndingScene.h"
#include "ui/scene/GameOverScene.h"
#include "ui/scene/TitleScene.h"

namespace {

using namespace Zandrel::Vantora;
using Zandrel::GameTest::GameDriver;
using Zandrel::GameTest::SceneApp;
using Kind = eng::AudioCall::Kind;

template <class T>
T* currentLayer() {
    // Null when the current layer is of another type, so one call can check both that a scene has
    // come and that it has not yet been left.
    return dynamic_cast<T*>(Scene::SceneBase::getCurrentLayer());
}

int plays(const GameDriver& d, const std::string& path, bool* looped) {
    int n = 0;
    for (const eng::AudioCall& c : d.audioLog()) {
        if (c.kind != Kind::PlayMusic || c.path != path) continue;
        ++n;
        // The flag is only ever raised, never cleared, so the caller must start it at false. It
        // tells whether at least one of the counted plays was looped; a null pointer skips this.
        if (looped) *looped = *looped || c.loop;
    }
    return n;
}

TEST(Endings, TheEndingTakesATapOnlyAfterItsLastFrame) {
    GameDriver d;
    SceneApp app([] { return Scene::EndingScene::createScene(); });
    ASSERT_TRUE(d.launch(app));
    d.frames(2);
    auto* ending = currentLayer<Scene::EndingScene>();
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(d.runningSceneName(), "Scene");
    bool looped = false;
    EXPECT_EQ(plays(d, Resource::kMusicEnding, &looped), 1);
    EXPECT_FALSE(looped);

    EXPECT_FALSE(ending->isWaitingForTap());
    ASSERT_TRUE(d.tap("~/Panel")) << d.lastError();
    d.seconds(1.0);
    // The early touch must have no delayed effect either, so the same layer is expected a full
    // second later. About six seconds after the launch the scene waits for a touch.
    EXPECT_EQ(currentLayer<Scene::EndingScene>(), ending);

    d.seconds(5.0);
    EXPECT_TRUE(ending->isWaitingForTap());
    EXPECT_TRUE(Zandrel::GameTest::writeShotIfAsked(d, "front_ending"));
    ASSERT_TRUE(d.tap("~/Panel")) << d.lastError();
    d.seconds(1.5);
    EXPECT_NE(currentLayer<Scene::TitleScene>(), nullptr);
    EXPECT_EQ(plays(d, Resource::kMusicEnding, nullptr), 1);
}

TEST(Endings, TheGameOverShowsTheDrawnLineAndLeavesAtOnceSilencingItsMusic) {
    struct Case {
        long draw;
        bool first;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.draw);
        GameDriver d;
        Zandrel::Util::Utility::resetRandom();
        // The draw is scripted before the launch so that it is there when the scene picks its
        // line: 0 shows Message1 and 1 shows Message2.
        Zandrel::Util::Utility::scriptRandom({c.draw});
        SceneApp app([] { return Scene::GameOverScene::createScene(); });
        ASSERT_TRUE(d.launch(app));
        d.frames(2);
        ASSERT_NE(currentLayer<Scene::GameOverScene>(), nullptr);
        // The lines fade in later; which one is meant is set at once.
        ASSERT_NE(d.find("~/Panel/Message/Message1"), nullptr);
        ASSERT_NE(d.find("~/Panel/Message/Message2"), nullptr);
        EXPECT_EQ(d.find("~/Panel/Message/Message1")->isVisible(), c.first);
        EXPECT_EQ(d.find("~/Panel/Message/Message2")->isVisible(), !c.first);
        bool looped = false;
        EXPECT_EQ(plays(d, Resource::kMusicGameOver, &looped), 1);
        EXPECT_FALSE(looped);
        // The way out is the same for both lines, so only the first case goes on to check it.
        if (!c.first) continue;

        d.seconds(3.0);
        EXPECT_TRUE(Zandrel::GameTest::writeShotIfAsked(d, "front_gameover"));
        // Mid-animation a tap silences the music, then the title comes.
        const std::size_t before = d.audioLog().size();
        ASSERT_TRUE(d.tap("~/Panel")) << d.lastError();
        ASSERT_GT(d.audioLog().size(), before);
        // The size taken before the touch is the index of the first call logged after it, and the
        // ASSERT_GT keeps that index inside the log.
        EXPECT_EQ(d.audioLog()[before].kind, Kind::StopMusic);
        d.seconds(1.5);
        EXPECT_NE(currentLayer<Scene::TitleScene>(), nullptr);
    }
    // The random source is used through static calls and outlives each round's driver, so it is
    // reset once more for the tests that follow.
    Zandrel::Util::Utility::resetRandom();
}

using MainScreenEnd = Zandrel::GameTest::MainSceneTest;

TEST_F(MainScreenEnd, TheEndOfGameBoxLeadsToItsScene) {
    // The clear is triggered directly, without playing a game to its end; the box's OK button then
    // has to lead to the ending by itself.
    scene->executeGameClear();
    ASSERT_TRUE(d.tap("GameClearMessage/#0/Panel/Dialog/ButtonOK")) << d.lastError();
    d.seconds(1.5);
    EXPECT_NE(currentLayer<Scene::EndingScene>(), nullptr);
}

}  // namespace
