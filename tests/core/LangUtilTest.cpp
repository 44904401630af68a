/*
 * Checks the text and array lookups of LangUtil, then the periodic counter IntCounter. The open
 * language file is state that LangUtil keeps between calls, so the LangUtil tests start by opening
 * the test language, and the two that successfully open another file open it again at the end. A
 * failed lookup gives an empty result or leaves the caller's list alone. The reason appears only
 * as a diagnostic line, which a capture object created before the call collects.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "eng/core/Diagnostics.h"
#include "lib/IntCounter.h"
#include "lib/LangUtil.h"
#include "support/TempDir.h"

namespace Zandrel::Lib {
namespace {

TEST(LangUtilTest, TextsAndArraysByKey) {
    TestSupport::openTestLanguage();
    EXPECT_EQ(LangUtil::getString("AgePlate"), "%d/%d");

    // The list starts with one element, so the comparison shows that getStringArray appends and
    // does not clear what the caller already has.
    std::vector<std::string> list = {"kept"};
    LangUtil::getStringArray(&list, "HumanPost");
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "p0", "p1", "p2", "p3", "p4"}));
}

TEST(LangUtilTest, MissingOrWrongKindGivesNothing) {
    TestSupport::openTestLanguage();
    eng::DiagnosticCapture diagnostics;
    EXPECT_EQ(LangUtil::getString("NoSuchKey"), "");
    EXPECT_EQ(LangUtil::getString("Number"), "");
    EXPECT_EQ(LangUtil::getString("Equipment"), "");
    std::vector<std::string> list = {"kept"};
    LangUtil::getStringArray(&list, "NoSuchKey");
    LangUtil::getStringArray(&list, "AgePlate");
    LangUtil::getStringArray(&list, "Mixed");
    // A null list is accepted silently: the six lines expected below belong to the six lookups
    // before this call, and none of them is for it.
    LangUtil::getStringArray(nullptr, "Equipment");
    EXPECT_EQ(list, (std::vector<std::string>{"kept"}));
    EXPECT_EQ(diagnostics.lines(),
              (std::vector<std::string>{
                  "language text missing: NoSuchKey", "language text missing: Number",
                  "language text missing: Equipment", "language array missing: NoSuchKey",
                  "language array missing: AgePlate", "language array missing: Mixed"}));
}

TEST(LangUtilTest, BadFilesAreRefusedAndKeepTheOpenTexts) {
    TestSupport::openTestLanguage();
    TestSupport::TempDir dir;
    const auto bytes = [](const std::string& s) {
        return std::vector<unsigned char>(s.begin(), s.end());
    };
    eng::DiagnosticCapture diagnostics;
    // Three ways to be refused: no file, JSON that breaks off, and valid JSON whose root is an
    // array. The last two share one message.
    EXPECT_FALSE(LangUtil::openStringLanguageFile(dir.file("missing.json")));
    EXPECT_FALSE(LangUtil::openStringLanguageFile(dir.write("broken.json", bytes("{\"a\": "))));
    EXPECT_FALSE(LangUtil::openStringLanguageFile(dir.write("array.json", bytes("[1, 2]"))));
    EXPECT_EQ(LangUtil::getString("AgePlate"), "%d/%d");
    EXPECT_EQ(diagnostics.lines(),
              (std::vector<std::string>{
                  "language file not found: " + dir.file("missing.json"),
                  "language file is not a JSON object: " + dir.file("broken.json"),
                  "language file is not a JSON object: " + dir.file("array.json")}));

    // A successful open replaces the whole table and does not merge into it, so "k" is found and
    // "AgePlate" is gone afterwards.
    EXPECT_TRUE(LangUtil::openStringLanguageFile(dir.write("other.json", bytes("{\"k\": \"v\"}"))));
    EXPECT_EQ(LangUtil::getString("k"), "v");
    EXPECT_EQ(LangUtil::getString("AgePlate"), "");
    TestSupport::openTestLanguage();
}

TEST(LangUtilTest, SharedArraysFollowTheOpenFileAndOutliveIt) {
    TestSupport::openTestLanguage();
    TestSupport::TempDir dir;
    const auto first = LangUtil::getSharedStringArray("HumanPost");
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (std::vector<std::string>{"p0", "p1", "p2", "p3", "p4"}));
    // This compares the pointers, not the texts: while the same file is open, a second request
    // hands out the same array.
    EXPECT_EQ(LangUtil::getSharedStringArray("HumanPost"), first);

    const std::string other = "{\"HumanPost\": [\"q\"]}";
    ASSERT_TRUE(LangUtil::openStringLanguageFile(
        dir.write("other.json", std::vector<unsigned char>(other.begin(), other.end()))));
    EXPECT_EQ(*LangUtil::getSharedStringArray("HumanPost"), (std::vector<std::string>{"q"}));
    // An array taken before the new file keeps its texts.
    EXPECT_EQ(first->size(), 5u);
    {
        eng::DiagnosticCapture diagnostics;
        // A missing key gives an empty array and not a null pointer, so the result can be
        // dereferenced without a check.
        EXPECT_TRUE(LangUtil::getSharedStringArray("Equipment")->empty());
        EXPECT_TRUE(diagnostics.contains("language array missing: Equipment"));
    }
    TestSupport::openTestLanguage();
}

TEST(LangUtilTest, DeeplyNestedFileIsRefusedWithItsName) {
    TestSupport::openTestLanguage();
    TestSupport::TempDir dir;
    // Deep enough to overflow the stack of a recursive parse.
    const std::string text = "{\"AgePlate\": " + std::string(100000, '[');
    const std::string path =
        dir.write("jp.json", std::vector<unsigned char>(text.begin(), text.end()));
    eng::DiagnosticCapture diagnostics;
    EXPECT_FALSE(LangUtil::openStringLanguageFile(path));
    EXPECT_TRUE(diagnostics.contains(path)) << diagnostics.text();
    // The nested value sits under this same key, so finding the old text shows that nothing of the
    // refused file was taken over.
    EXPECT_EQ(LangUtil::getString("AgePlate"), "%d/%d");
}

TEST(IntCounterTest, WrapsAtEveryMultipleOfThePeriod) {
    IntCounter five(5);
    std::vector<int> hits;
    for (int call = 1; call <= 16; ++call) {
        if (five.isUpdateWithCount()) hits.push_back(call);
    }
    EXPECT_EQ(hits, (std::vector<int>{5, 10, 15}));

    // With period 0 there is no waiting: each of the four calls reports a hit.
    IntCounter zero(0);
    for (int call = 0; call < 4; ++call)
        EXPECT_TRUE(zero.isUpdateWithCount());

    IntCounter c(5);
    EXPECT_TRUE(c.isUpdate());
    // A value above the period is kept as it is: 7 counts to 8, not to 3. Two more steps pass 9
    // and reach 10, a multiple of 5, where the counter wraps to 0.
    c.setValue(7);
    c.count();
    EXPECT_EQ(c.getCount(), 8);
    EXPECT_FALSE(c.isUpdate());
    c.count();
    c.count();
    EXPECT_EQ(c.getCount(), 0);
    c.setValue(3);
    c.reset();
    EXPECT_EQ(c.getCount(), 0);
}

}  // namespace
}  // namespace Zandrel::Lib
