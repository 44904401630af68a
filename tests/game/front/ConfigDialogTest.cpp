/*
 * Opens the settings dialog over the main screen and checks what it shows, what it applies at once
 * and what it writes to the stored settings. The two kinds of setting behave differently: a volume
 * is heard while the slider moves but stored only on OK, whereas the map choice is stored at each
 * touch. Many checks read a setting with a chosen default, so that an absent key can be told from
 * a written one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/audio/Audio.h"
#include "eng/platform/Settings.h"
#include "game/main/MainSceneFixture.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "ui/dialog/ConfigDialog.h"
#include "ui/framework/SceneBase.h"
#include "ui/scene/TitleScene.h"

namespace {

using namespace Zandrel::Vantora;
using Zandrel::GameTest::MainSceneTest;

const std::string kDialog = "ConfigDialog/#0/Panel/Dialog/";

std::vector<std::string> mapNames() {
    std::vector<std::string> names;
    Zandrel::Lib::LangUtil::getStringArray(&names, Resource::kConfigMap);
    return names;
}

class ConfigSettings : public MainSceneTest {
protected:
    // Uses EXPECT because gtest's ASSERT macros need a function returning void. The result is null
    // when the dialog did not open, so each test asserts on it before going on.
    ConfigDialog* open() {
        EXPECT_TRUE(d.tap("~/ControlPanel/Config")) << d.lastError();
        d.frames(1);
        return dynamic_cast<ConfigDialog*>(scene->getChildByName("ConfigDialog"));
    }
};

TEST_F(ConfigSettings, OpensInThePlayersTurnWithTheDefaults) {
    ConfigDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(d.effectCount(Resource::kSoundDecide), 1);
    EXPECT_FLOAT_EQ(d.percent(kDialog + "Config/BGMSlider"), 50.f);
    EXPECT_FLOAT_EQ(d.percent(kDialog + "Config/SESlider"), 50.f);
    EXPECT_EQ(dialog->getConfigMap(), 1);
    ASSERT_EQ(mapNames().size(), 3u);
    EXPECT_EQ(d.text(kDialog + "Config/MapButton"), mapNames()[1]);
}

TEST_F(ConfigSettings, AStoredVolumeReopensTruncated) {
    // 0.53 and 0.59 lie just below their percent in single precision.
    for (int percent = 0; percent <= 100; ++percent) {
        // The setting is written before the dialog is created, because the slider takes its
        // position from it. A stored 0.53 comes back as 52 and 0.59 as 58; the other 99 values
        // come back unchanged.
        d.settings().setFloat(Resource::kVolumeBGM, static_cast<float>(percent) / 100.0f);
        ConfigDialog* dialog = ConfigDialog::create();
        ASSERT_NE(dialog, nullptr);
        scene->addChild(dialog);
        const int expected = percent == 53 || percent == 59 ? percent - 1 : percent;
        EXPECT_FLOAT_EQ(d.percent("ConfigDialog/#0/Panel/Dialog/Config/BGMSlider"),
                        static_cast<float>(expected))
            << percent;
        // Removed in each round so that the path in the next one finds the new dialog and not this
        // one.
        dialog->removeFromParent();
    }
}

TEST_F(ConfigSettings, ASliderIsHeardAtOnceAndKeptOnlyOnOK) {
    ASSERT_NE(open(), nullptr);
    // The touch lands at 80 percent of a width of 512, that is at x = 409.6. The volume is then
    // read back from the audio instead of being assumed to be exactly 0.8.
    ASSERT_TRUE(d.tap(kDialog + "Config/BGMSlider", {512.f * 0.8f, 12.f})) << d.lastError();
    const float heard = eng::Audio::instance().musicVolume();
    EXPECT_GT(heard, 0.6f);
    // With 0.5 as the default this holds whether the key is still absent or holds the old value;
    // either way the slider has not changed it.
    EXPECT_FLOAT_EQ(d.settings().getFloat(Resource::kVolumeBGM, 0.5f), 0.5f);
    ASSERT_TRUE(d.tap(kDialog + "ButtonOK")) << d.lastError();
    d.frames(1);
    EXPECT_EQ(d.effectCount(Resource::kSoundCancel), 1);
    EXPECT_EQ(scene->getChildByName("ConfigDialog"), nullptr);
    EXPECT_FLOAT_EQ(d.settings().getFloat(Resource::kVolumeBGM, 0.5f), heard);
    // The default here is 0, so 0.5 can only come from a stored value: OK writes the effect volume
    // too, although its slider was not touched.
    EXPECT_FLOAT_EQ(d.settings().getFloat(Resource::kVolumeSE, 0.f), 0.5f);
}

TEST_F(ConfigSettings, TheMapButtonCyclesAndStoresEachChoice) {
    ConfigDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::string> names = mapNames();
    // The dialog starts at choice 1 of three, so the touches give 2, then wrap to 0, then return
    // to 1. OK is not touched, yet the setting follows each time.
    for (int expected : {2, 0, 1}) {
        ASSERT_TRUE(d.tap(kDialog + "Config/MapButton")) << d.lastError();
        EXPECT_EQ(dialog->getConfigMap(), expected);
        EXPECT_EQ(d.settings().getInt(Resource::kConfigMap, -1), expected);
        EXPECT_EQ(d.text(kDialog + "Config/MapButton"), names[expected]);
    }
}

TEST_F(ConfigSettings, AStoredChoiceOutsideTheListShowsTheMiddleOneAndWritesNothing) {
    d.settings().setInt(Resource::kConfigMap, 7);
    ConfigDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getConfigMap(), 1);
    EXPECT_EQ(d.text(kDialog + "Config/MapButton"), mapNames()[1]);
    // The fallback is for display only: the stored 7 stays until the player makes a choice.
    EXPECT_EQ(d.settings().getInt(Resource::kConfigMap, -1), 7);
}

TEST_F(ConfigSettings, EndAsksNoClosesBothAndYesLeavesForTheTitleKeepingTheStoredVolume) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(d.tap(kDialog + "ButtonEnd")) << d.lastError();
    ASSERT_TRUE(d.exists("MessageGotoTitleConfirm"));
    ASSERT_TRUE(d.tap("MessageGotoTitleConfirm/#0/Panel/Dialog/ButtonNo")) << d.lastError();
    d.frames(1);
    EXPECT_FALSE(d.exists("MessageGotoTitleConfirm"));
    EXPECT_EQ(scene->getChildByName("ConfigDialog"), nullptr);

    // The "No" above closed the settings dialog together with the question, so it has to be opened
    // again for the second half.
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(d.tap(kDialog + "Config/BGMSlider", {512.f * 0.9f, 12.f})) << d.lastError();
    ASSERT_TRUE(d.tap(kDialog + "ButtonEnd")) << d.lastError();
    ASSERT_TRUE(d.tap("MessageGotoTitleConfirm/#0/Panel/Dialog/ButtonYes")) << d.lastError();
    d.seconds(1.5);
    EXPECT_NE(dynamic_cast<Scene::TitleScene*>(Scene::SceneBase::getCurrentLayer()), nullptr);
    // Nothing was stored: the moved slider was only heard.
    EXPECT_FLOAT_EQ(d.settings().getFloat(Resource::kVolumeBGM, -1.f), -1.f);
}

}  // namespace
