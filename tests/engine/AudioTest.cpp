/*
 * Checks the audio engine without needing a sound: the music state it keeps, the range of its
 * volumes, the log of its calls and the diagnostics it emits. The fixture points file lookup at a
 * temporary folder, hooks its own frame number into the shared audio object and puts both back
 * afterwards. Two further tests open the device itself, one with the environment's driver choice
 * taken away and one with the dummy driver; each skips where the machine or its settings do not
 * fit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "eng/audio/Audio.h"
#include "eng/core/Diagnostics.h"
#include "eng/platform/Files.h"
#include "support/TempDir.h"

namespace {

using Zandrel::TestSupport::TempDir;
using Kind = eng::AudioCall::Kind;

class SilentAudio : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(tmp.path().empty());
        savedPaths = eng::Files::instance().searchPaths();
        eng::Files::instance().setSearchPaths({tmp.path()});
        eng::Files::instance().createDirectories(tmp.path() + "BGM_SE");
        // The files hold plain text: while audio is silent the tests need names that are found on
        // disk, not data that decodes.
        for (const char* name : {"BGM_SE/title.ogg", "BGM_SE/battle.ogg", "BGM_SE/button68.ogg"})
            std::ofstream(tmp.path() + name) << "not really sound";
        audio.reset();
        // The counter captures this and reads frame when it is called, so a test moves the
        // engine's clock by assigning to frame.
        audio.setFrameCounter([this] { return frame; });
        audio.clearLog();
    }
    void TearDown() override {
        // The audio object is a singleton that outlives the fixture, so the lambda holding this
        // must be gone before the fixture is.
        audio.setFrameCounter(nullptr);
        audio.reset();
        eng::Files::instance().setSearchPaths(savedPaths);
    }
    TempDir tmp;
    eng::Audio& audio = eng::Audio::instance();
    std::vector<std::string> savedPaths;
    std::int64_t frame = 0;
};

TEST_F(SilentAudio, KeepsMusicStateWithoutADevice) {
    ASSERT_TRUE(audio.silent());
    struct Step {
        std::function<void(eng::Audio&)> act;
        std::string current;
        bool loop;
        bool playing;
        bool paused;
    };
    // The steps run in order on one object and each row gives the state after its call, so rows
    // cannot be reordered. stopMusic empties the path but leaves the loop flag of the last track,
    // and a missing file ends in the stopped state even though title.ogg was playing just before.
    const Step steps[] = {
        {[](eng::Audio& a) { a.playMusic("BGM_SE/title.ogg", false); }, "BGM_SE/title.ogg", false,
         true, false},
        {[](eng::Audio& a) { a.playMusic("BGM_SE/battle.ogg", true); }, "BGM_SE/battle.ogg", true,
         true, false},
        {[](eng::Audio& a) { a.pauseMusic(); }, "BGM_SE/battle.ogg", true, false, true},
        {[](eng::Audio& a) { a.resumeMusic(); }, "BGM_SE/battle.ogg", true, true, false},
        {[](eng::Audio& a) { a.stopMusic(); }, "", true, false, false},
        {[](eng::Audio& a) { a.pauseMusic(); }, "", true, false, false},  // nothing to pause
        {[](eng::Audio& a) { a.playMusic("BGM_SE/title.ogg", true); }, "BGM_SE/title.ogg", true,
         true, false},
        {[](eng::Audio& a) { a.playMusic("BGM_SE/none.ogg", true); }, "", true, false, false},
    };
    eng::DiagnosticCapture diagnostics;
    int i = 0;
    for (const Step& s : steps) {
        s.act(audio);
        EXPECT_EQ(audio.currentMusic(), s.current) << "step " << i;
        EXPECT_EQ(audio.musicLoops(), s.loop) << "step " << i;
        EXPECT_EQ(audio.isMusicPlaying(), s.playing) << "step " << i;
        EXPECT_EQ(audio.isMusicPaused(), s.paused) << "step " << i;
        ++i;
    }
    // Comparing the whole list also shows that the other seven steps report nothing, pausing with
    // no music included.
    EXPECT_EQ(diagnostics.lines(), std::vector<std::string>{"eng: sound file \"" + tmp.path() +
                                                            "BGM_SE/none.ogg\" not found"});
}

TEST_F(SilentAudio, VolumesAreClampedAndSurviveTrackChanges) {
    audio.playMusic("BGM_SE/title.ogg", true);
    audio.setMusicVolume(0.3f);
    audio.setEffectsVolume(0.7f);
    audio.playMusic("BGM_SE/battle.ogg", true);
    audio.stopMusic();
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.7f);

    // Pairs of input and expected result: 1.5 comes back as 1, -0.2 as 0. NaN compares false with
    // every number, so a clamp made of plain comparisons could let it through; here it must become
    // 0.
    const float inputs[][2] = {{1.5f, 1.f}, {-0.2f, 0.f}, {NAN, 0.f}, {0.53f, 0.53f}};
    for (const auto& io : inputs) {
        audio.setMusicVolume(io[0]);
        audio.setEffectsVolume(io[0]);
        EXPECT_EQ(audio.musicVolume(), io[1]) << io[0];
        EXPECT_EQ(audio.effectsVolume(), io[1]) << io[0];
    }
}

TEST_F(SilentAudio, LogsEveryCallWithItsFrame) {
    frame = 3;
    audio.playMusic("BGM_SE/title.ogg", false);
    frame = 4;
    const int a = audio.playEffect("BGM_SE/button68.ogg");
    const int b = audio.playEffect("BGM_SE/button68.ogg", true);
    frame = 9;
    eng::DiagnosticCapture diagnostics;
    // A file that is not found gives -1 instead of an id, but the call is still logged, with
    // missing set.
    const int missing = audio.playEffect("BGM_SE/button99.ogg");
    EXPECT_EQ(diagnostics.count("BGM_SE/button99.ogg\" not found"), 1) << diagnostics.text();
    audio.stopEffect(a);
    audio.setMusicVolume(0.25f);
    audio.pauseMusic();

    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(missing, -1);

    struct Expected {
        Kind kind;
        std::string path;
        bool loop;
        std::int64_t frame;
        bool missing;
    };
    const Expected expected[] = {
        {Kind::PlayMusic, "BGM_SE/title.ogg", false, 3, false},
        {Kind::PlayEffect, "BGM_SE/button68.ogg", false, 4, false},
        {Kind::PlayEffect, "BGM_SE/button68.ogg", true, 4, false},
        {Kind::PlayEffect, "BGM_SE/button99.ogg", false, 9, true},
        {Kind::StopEffect, "", false, 9, false},
        {Kind::MusicVolume, "", false, 9, false},
        {Kind::PauseMusic, "BGM_SE/title.ogg", false, 9, false},
    };
    const auto& log = audio.log();
    // The sizes must match before the loop indexes expected by the log's length.
    ASSERT_EQ(log.size(), std::size(expected));
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].kind, expected[i].kind) << i;
        EXPECT_EQ(log[i].path, expected[i].path) << i;
        EXPECT_EQ(log[i].loop, expected[i].loop) << i;
        EXPECT_EQ(log[i].frame, expected[i].frame) << i;
        EXPECT_EQ(log[i].missing, expected[i].missing) << i;
    }
    // What value holds depends on the kind: the id of the stopped effect here, the new volume in
    // the entry after it.
    EXPECT_EQ(log[4].value, static_cast<float>(a));
    EXPECT_EQ(log[5].value, 0.25f);
}

TEST(AudioDevice, WithoutASoundCardOnlyTheEngineSpeaks) {
    // The real driver, not the tests' dummy one: on a machine without a sound
    // card the sound libraries' own complaints must not reach the output.
    const char* given = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because unsetenv may invalidate the pointer getenv returned; after that,
    // given is only tested for null.
    const std::string saved = given ? given : "";
    ::unsetenv("SDL_AUDIODRIVER");
    eng::Audio& audio = eng::Audio::instance();
    eng::DiagnosticCapture diagnostics;
    testing::internal::CaptureStderr();
    const bool opened = audio.openDevice();
    const std::string output = testing::internal::GetCapturedStderr();
    // Device and environment are put back before GTEST_SKIP and ASSERT_EQ, since both can leave
    // the function at once.
    if (opened) audio.closeDevice();
    if (given) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    if (opened) GTEST_SKIP() << "this machine has a sound device";
    EXPECT_EQ(output, "");
    ASSERT_EQ(diagnostics.lines().size(), 1u) << diagnostics.text();
    EXPECT_TRUE(diagnostics.contains("sound is off")) << diagnostics.text();
}

TEST(AudioDevice, DummyDriverStaysSilent) {
    // The tests run with SDL_AUDIODRIVER=dummy: no device is opened.
    if (const char* d = std::getenv("SDL_AUDIODRIVER"); !d || std::string(d) != "dummy")
        GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy";
    EXPECT_FALSE(eng::Audio::instance().openDevice());
    EXPECT_TRUE(eng::Audio::instance().silent());
}

}  // namespace
