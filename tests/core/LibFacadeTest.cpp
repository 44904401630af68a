/*
 * Checks the thin classes through which the game reaches the engine: sound, layouts and touches,
 * directories, scene changes, the back key and mail. Results are read from the engine's side, such
 * as the audio call log, the captured diagnostics and the running scene. The audio, application
 * and host objects are singletons whose state outlasts a test, so the tests reset, shut down or
 * unregister what they use before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "eng/app/App.h"
#include "eng/audio/Audio.h"
#include "eng/core/Diagnostics.h"
#include "eng/input/InputEvent.h"
#include "eng/input/Keys.h"
#include "eng/platform/Host.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/ui/Widget.h"
#include "lib/DirectoryUtils.h"
#include "lib/Utility.h"
#include "lib/WidgetUtility.h"
#include "lib/ZDSound.h"
#include "support/TempDir.h"

namespace Zandrel::Util {
namespace {

using Kind = eng::AudioCall::Kind;

// Reduces the audio log to the kinds of its calls, so a test can compare their number and order
// without their arguments.
std::vector<Kind> kinds() {
    std::vector<Kind> out;
    for (const eng::AudioCall& c : eng::Audio::instance().log())
        out.push_back(c.kind);
    return out;
}

TEST(ZDSoundTest, ForwardsToTheEngineAudio) {
    TestSupport::TempDir dir;
    const std::string music = dir.write("lobby.ogg", {1, 2, 3});
    eng::Audio::instance().reset();
    ZDSound* sound = ZDSound::getInstance();
    EXPECT_EQ(sound, ZDSound::getInstance());
    sound->setBGMVolume(0.2f);
    sound->setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(eng::Audio::instance().musicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(eng::Audio::instance().effectsVolume(), 0.5f);

    sound->playBackgroundMusic(music, true);
    EXPECT_EQ(eng::Audio::instance().currentMusic(), music);
    EXPECT_TRUE(eng::Audio::instance().musicLoops());
    // Drops the entries of the volume and play calls, so that the comparison below starts with the
    // first resume.
    eng::Audio::instance().clearLog();
    sound->resumeBackgroundMusic();  // not paused: nothing to resume
    sound->pauseBackgroundMusic();
    sound->resumeBackgroundMusic();
    sound->stopBackgroundMusic();
    sound->resumeBackgroundMusic();  // stopped music stays stopped
    // Five calls leave three entries, because the first and last resume have nothing to act on and
    // are not logged.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::PauseMusic, Kind::ResumeMusic, Kind::StopMusic}));

    eng::DiagnosticCapture diagnostics;
    EXPECT_EQ(sound->playEffect("no/such/effect.ogg", false), 0u);
    EXPECT_EQ(diagnostics.lines(),
              std::vector<std::string>{"eng: sound file \"no/such/effect.ogg\" not found"});
    eng::Audio::instance().clearLog();
    // 0 is what playEffect returned for the missing file. Stopping it leaves no log entry, so a
    // caller may pass a failed result straight back.
    sound->stopEffect(0);
    sound->stopAllEffects();
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::StopAllEffects}));
    eng::Audio::instance().reset();
}

TEST(WidgetUtilityTest, LoadsLayoutsAndWiresTouches) {
    TestSupport::TempDir dir;
    const std::string text = R"({ "lyb": 1, "root": { "kind": "Node", "children": [
        { "kind": "Button", "name": "OK", "size": [100, 40] } ] } })";
    const std::string path =
        dir.write("Plate.lyb", std::vector<unsigned char>(text.begin(), text.end()));
    eng::RefPtr<eng::Node> root(WidgetUtility::loadUI(path));
    ASSERT_TRUE(root);
    EXPECT_NE(root->getChildByName("OK"), nullptr);
    eng::DiagnosticCapture diagnostics;
    // The file is a valid layout but has no timeline, so the same path that loadUI accepts gives
    // null here, with a message naming the file.
    EXPECT_EQ(WidgetUtility::loadAnimation(path), nullptr);
    EXPECT_EQ(WidgetUtility::loadUI(dir.file("missing.lyb")), nullptr);
    EXPECT_EQ(
        diagnostics.lines(),
        (std::vector<std::string>{path + ": (file): no timeline",
                                  dir.file("missing.lyb") + ": (file): layout file not found"}));
    EXPECT_EQ(WidgetUtility::getInstance(), WidgetUtility::getInstance());

    eng::RefPtr<eng::Widget> widget(eng::Widget::create());
    // Touch is switched off first, so the check below shows that addTouchUIEvent itself switches
    // it on.
    widget->setTouchEnabled(false);
    std::vector<eng::TouchEventType> seen;
    WidgetUtility::addTouchUIEvent(
        widget.get(), [&seen](eng::Ref*, eng::TouchEventType type) { seen.push_back(type); });
    EXPECT_TRUE(widget->isTouchEnabled());
    widget->touchBegan({0.f, 0.f});
    widget->touchCancelled();
    EXPECT_EQ(seen, (std::vector<eng::TouchEventType>{eng::TouchEventType::Began,
                                                      eng::TouchEventType::Cancelled}));
    // A null widget with a null callback has to be ignored. There is nothing to compare; the test
    // only has to get past this call.
    WidgetUtility::addTouchUIEvent(nullptr, nullptr);
    eng::AutoreleasePool::instance().drain();
}

TEST(DirectoryUtilsTest, HandsOutAnEmptyList) {
    DirectoryUtils* utils = DirectoryUtils::getInstance();
    EXPECT_EQ(utils, DirectoryUtils::getInstance());
    // The caller owns the list that getFiles returns, so the unique_ptr has to free it.
    std::unique_ptr<std::vector<std::string>> files(utils->getFiles("/"));
    ASSERT_NE(files, nullptr);
    EXPECT_TRUE(files->empty());
    EXPECT_EQ(utils->getExecutePath(), "");
}

// A headless application with one running scene holding one layer.
class SceneUtility : public testing::Test {
protected:
    // Shuts the application down first because it is a singleton that may still hold an earlier
    // scene, and because the back key test calls SetUp again for each case. The frame at the end
    // gets the scene running before a test acts on it.
    void SetUp() override {
        app().shutdown();
        scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        app().runScene(scene);
        frames(1);
    }
    void TearDown() override { app().shutdown(); }
    static eng::App& app() { return eng::App::instance(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            app().stepFrame();
    }
    // Posts the event and steps one frame to have it handled, so the caller can check the effect
    // right after the call.
    static void key(eng::InputEvent::Kind kind, int code) {
        eng::InputEvent e;
        e.kind = kind;
        e.key = code;
        app().postInput(e);
        frames(1);
    }

    // Plain pointers, to be used only while the application holds the scene. SetUp replaces both.
    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
};

TEST_F(SceneUtility, ChangeSceneWithAndWithoutFade) {
    eng::Scene* direct = eng::Scene::create();
    Utility::changeScene(direct, false);
    frames(1);
    EXPECT_EQ(app().runningScene(), direct);
    EXPECT_FALSE(app().isInTransition());

    eng::Scene* faded = eng::Scene::create();
    Utility::changeScene(faded, true);
    frames(1);
    // During a fade a scene of its own, named "Fade", is the running one, and the target takes
    // over only when it ends. Code that reads runningScene right after changeScene must expect
    // this.
    ASSERT_NE(app().runningScene(), faded);
    EXPECT_EQ(app().runningScene()->getName(), "Fade");
    // Starts at 1 because the frame stepped above already belongs to the fade. The limit of 60
    // ends the loop if the target never takes over.
    int fadeFrames = 1;
    while (app().runningScene() != faded && fadeFrames < 60) {
        frames(1);
        ++fadeFrames;
    }
    EXPECT_EQ(app().runningScene(), faded);
    // 0.7 s at 30 frames a second.
    EXPECT_GE(fadeFrames, 21);
    // 0.7 * 30 gives the 21 frames of the lower bound; two more are tolerated.
    EXPECT_LE(fadeFrames, 23);
}

TEST_F(SceneUtility, BackKeyEndsOrCallsBackOnReleaseOnly) {
    using K = eng::InputEvent::Kind;
    struct Case {
        K kind;
        int code;
        bool withCallback;
        int calls;
        bool ended;
    };
    // Only the release of key 6 acts: with a callback it is called once and the application goes
    // on, without one the application ends. Pressing 6 or releasing 7 does nothing.
    const Case cases[] = {
        {K::KeyPressed, 6, true, 0, false},  {K::KeyReleased, 7, true, 0, false},
        {K::KeyReleased, 6, true, 1, false}, {K::KeyPressed, 6, false, 0, false},
        {K::KeyReleased, 6, false, 0, true},
    };
    for (const Case& c : cases) {
        // Each case needs a new layer and application, or listeners from earlier cases would also
        // answer the key and an ended state would carry over.
        SetUp();
        int calls = 0;
        eng::Node* seen = nullptr;
        std::function<void(eng::Node*)> callback;
        if (c.withCallback) {
            callback = [&](eng::Node* node) {
                ++calls;
                seen = node;
            };
        }
        Utility::addEventPushBackKeyEnd(layer, callback);
        key(c.kind, c.code);
        EXPECT_EQ(calls, c.calls);
        if (c.calls > 0) {
            EXPECT_EQ(seen, layer);
        }
        EXPECT_EQ(app().isEnded(), c.ended);
    }
}

TEST(SendMail, CallsTheHostMethodWhenThereIsOne) {
    eng::Host& host = eng::Host::instance();
    // Class, method name and signature together identify the entry, and "()V" is the JNI form for
    // no arguments and no result. All three must match what sendMail looks up.
    host.unregisterStatic(Utility::kMainActivityClass, "sendMail", "()V");
    Utility::sendMail();  // nothing registered: nothing happens
    int calls = 0;
    host.registerStatic(Utility::kMainActivityClass, "sendMail", "()V", [&calls] { ++calls; });
    Utility::sendMail();
    EXPECT_EQ(calls, 1);
    // The registered lambda refers to the local counter, so it has to be removed before the test
    // returns.
    host.unregisterStatic(Utility::kMainActivityClass, "sendMail", "()V");
}

}  // namespace
}  // namespace Zandrel::Util
