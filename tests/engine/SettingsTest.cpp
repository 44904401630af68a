/*
 * Checks that settings written to disk come back unchanged, and that a missing, mistyped or
 * damaged entry yields the caller's default. The settings object is shared by the whole process,
 * so the fixture points the writable folder at a temporary one, reloads, and puts the old path
 * back afterwards. Within a test, load() plays the part of a restart by reading the file again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "eng/core/Diagnostics.h"
#include "eng/platform/Files.h"
#include "eng/platform/Settings.h"
#include "support/TempDir.h"

namespace {

using Zandrel::TestSupport::TempDir;

class SettingsTest : public ::testing::Test {
protected:
    // The old path is read before the redirect so that TearDown can restore it; load() comes
    // after, so that it looks in the new folder.
    void SetUp() override {
        ASSERT_FALSE(tmp.path().empty());
        savedWritable = eng::Files::instance().writablePath();
        eng::Files::instance().setWritablePath(tmp.path());
        settings.load();
    }
    void TearDown() override { eng::Files::instance().setWritablePath(savedWritable); }

    TempDir tmp;
    eng::Settings& settings = eng::Settings::instance();
    std::string savedWritable;
};

// Compares bytes because == would accept 0.f for -0.f, and a lost sign is one of the things to
// catch.
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(SettingsTest, FloatsSurviveARestartBitForBit) {
    const float values[] = {0.53f,
                            0.5f,
                            0.1f,
                            1.f / 3.f,
                            1e-7f,
                            -0.f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min()};
    for (float v : values) {
        ASSERT_TRUE(settings.setFloat("VolumeBGM", v));
        settings.load();  // as after a restart
        EXPECT_TRUE(sameBits(settings.getFloat("VolumeBGM", 9.f), v)) << v;
    }
    // The settings dialog shows the volume as a truncated percent.
    settings.setFloat("VolumeSE", 0.53f);
    settings.load();
    // The float nearest 0.53 lies just below it, so the product is just under 53 and the cast cuts
    // it to 52. The next float up would already give 53.
    EXPECT_EQ(static_cast<int>(settings.getFloat("VolumeSE", 0.5f) * 100.f), 52);
}

TEST_F(SettingsTest, RestartKeepsEveryKind) {
    settings.setBool("EndTutorial", true);
    settings.setInt("ConfigMap", 2);
    settings.setFloat("VolumeBGM", 0.25f);
    settings.setInt("ConfigMap", -7);  // the last write wins
    settings.load();
    EXPECT_TRUE(settings.getBool("EndTutorial", false));
    EXPECT_EQ(settings.getInt("ConfigMap", 1), -7);
    EXPECT_EQ(settings.getFloat("VolumeBGM", 0.5f), 0.25f);
}

TEST_F(SettingsTest, MissingKeyOrOtherTypeGivesDefault) {
    settings.setInt("ConfigMap", 3);
    settings.setBool("Achievement1", true);
    // Asked with both defaults, because a stored 3 converted to bool would be true and satisfy the
    // first check alone.
    EXPECT_TRUE(settings.getBool("ConfigMap", true));
    EXPECT_FALSE(settings.getBool("ConfigMap", false));
    EXPECT_EQ(settings.getFloat("ConfigMap", 0.5f), 0.5f);
    EXPECT_EQ(settings.getInt("Achievement1", 4), 4);
    EXPECT_EQ(settings.getInt("Nothing", 11), 11);
    EXPECT_FALSE(settings.getBool("Achievement2", false));
}

TEST_F(SettingsTest, WriteThroughLeavesOnlyTheSettingsFile) {
    settings.setBool("EndTutorial", true);
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(tmp.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"settings.json"});
    EXPECT_EQ(settings.filePath(), tmp.path() + "settings.json");
}

TEST_F(SettingsTest, FollowsARedirectedWritableFolder) {
    settings.setInt("ConfigMap", 5);
    TempDir other;
    // No load() follows the switch: the next get or set has to notice the new folder itself. The 6
    // then lands in other, so going back finds 5 again.
    eng::Files::instance().setWritablePath(other.path());
    EXPECT_EQ(settings.getInt("ConfigMap", 1), 1);  // a fresh folder has no settings
    settings.setInt("ConfigMap", 6);
    eng::Files::instance().setWritablePath(tmp.path());
    EXPECT_EQ(settings.getInt("ConfigMap", 1), 5);
}

TEST_F(SettingsTest, DamagedFileGivesDefaultsAndIsReplacedOnWrite) {
    // A text cut short, an array where an object belongs, and valid JSON whose values have the
    // wrong form. In the third, "0.5x" must be refused whole, not read as 0.5 up to the x.
    const char* damaged[] = {"{\"ConfigMap\": {\"i\": 3", "[1,2,3]",
                             "{\"ConfigMap\": {\"i\": \"three\"}, \"V\": {\"f\": \"0.5x\"}}"};
    for (const char* text : damaged) {
        std::ofstream(tmp.path() + "settings.json") << text;
        eng::DiagnosticCapture diagnostics;
        settings.load();
        EXPECT_EQ(settings.getInt("ConfigMap", 1), 1) << text;
        EXPECT_EQ(settings.getFloat("V", 0.25f), 0.25f) << text;
        if (std::string(text) != damaged[2]) {  // the last one is only partly wrong
            EXPECT_EQ(diagnostics.lines(),
                      std::vector<std::string>{"eng: settings file \"" + tmp.path() +
                                               "settings.json\" is damaged; starting empty"});
        }
    }
    EXPECT_TRUE(settings.setInt("ConfigMap", 2));
    settings.load();
    EXPECT_EQ(settings.getInt("ConfigMap", 1), 2);
}

TEST_F(SettingsTest, DeeplyNestedFileCountsAsEmpty) {
    // Deep enough to overflow the stack of a recursive parse.
    std::ofstream(tmp.path() + "settings.json") << std::string(300000, '[');
    eng::DiagnosticCapture diagnostics;
    // The brackets are never closed, so the text is invalid whatever the depth; the point is that
    // load() returns and reports it instead of crashing.
    settings.load();
    EXPECT_TRUE(diagnostics.contains("damaged")) << diagnostics.text();
    EXPECT_EQ(settings.getInt("ConfigMap", 1), 1);
    EXPECT_TRUE(settings.setInt("ConfigMap", 2));
    settings.load();
    EXPECT_EQ(settings.getInt("ConfigMap", 1), 2);
}

}  // namespace
