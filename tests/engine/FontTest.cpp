/*
 * Checks text line breaking, measuring without a font file, drawing and the renderer's text cache.
 * The breaking tests pass their own width function, so they need no font. The others go through
 * the single Font instance, whose file setting outlives a test, so MissingFont resets it and
 * SystemFont sets it before use. Drawing is checked by reading pixels back from a headless
 * renderer after beginFrame.
 */
#include <gtest/gtest.h>

#include "eng/core/Diagnostics.h"
#include "eng/render/Font.h"
#include "eng/render/Renderer.h"

namespace {

// Every character one unit wide: breaking decisions are the same on every
// machine, whatever fonts it has.
float unitWidth(std::string_view s) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the three bytes of "あ"
    // add 1 and "日本abc" measures 5.
    float n = 0.f;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += 1.f;
    return n;
}

TEST(LineBreaking, BreaksJapaneseAnywhereButAroundKinsokuMarks) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // Widths are in characters. "あい。"-style marks pull a neighbour with them: in "あいう。えお" at 3,
    // "あいう" would fit, but "。" would then start a line, so "う" moves down too.
    const Case cases[] = {
        {"あいうえお", 3, {"あいう", "えお"}},
        {"あいうえお", 5, {"あいうえお"}},
        {"あいう。えお", 3, {"あい", "う。え", "お"}},  // 。 never starts a line
        {"あい、う", 2, {"あ", "い、", "う"}},
        {"あい「うえ", 3, {"あい", "「うえ"}},      // 「 never ends a line
        {"（あ）いう", 2, {"（あ", "）い", "う"}},  // an exception only when nothing else fits
        {"日本abc", 4, {"日本", "abc"}},            // ASCII words stay whole
        {"ab cd", 3, {"ab", "cd"}},                 // the space at the wrap goes
        {"abcdef", 3, {"abc", "def"}},              // a word wider than the line is cut
        {"あい\nう", 10, {"あい", "う"}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"\n", 5, {"", ""}},
        {"", 5, {}},
        {"とても長い一行の文章", 0, {"とても長い一行の文章"}},  // no wrap width: no wrapping
        {"戦国\r\n時代", 10, {"戦国", "時代"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::Font::breakLines(c.text, c.width, unitWidth), c.lines)
            << c.text << " @ " << c.width;
}

// Malformed input has to come back from breakLines with some lines; their exact content is left
// open.
TEST(LineBreaking, BrokenUtf8NeverStalls) {
    // The literal is split because a \x escape takes in all hex digits after it: "\x81cd" would be
    // read as one escape. The string is 8 bytes: a cut-off three-byte sequence in the middle and a
    // stray 0xFF near the end.
    const std::string broken =
        "ab\xE3\x81"
        "cd\xFF"
        "e";
    const auto lines = eng::Font::breakLines(broken, 2, unitWidth);
    EXPECT_FALSE(lines.empty());
    std::size_t total = 0;
    for (const auto& l : lines)
        total += l.size();
    // Bytes may be dropped at a break, but the lines together may not hold more than the 8 bytes
    // given.
    EXPECT_LE(total, broken.size());
}

class MissingFont : public ::testing::Test {
protected:
    void SetUp() override { eng::Font::instance().setFontFile("/no/such/font-file.ttf"); }
    void TearDown() override { eng::Font::instance().setFontFile(""); }
    // Built with the fixture, before SetUp runs, so it is already in place when the missing path
    // is set.
    eng::DiagnosticCapture diagnostics;
};

TEST_F(MissingFont, TextStillHasAMeasuredSize) {
    eng::Font& font = eng::Font::instance();
    EXPECT_FALSE(font.available());
    EXPECT_EQ(font.fontFile(), "");
    EXPECT_EQ(diagnostics.lines(),
              std::vector<std::string>{
                  "eng: font file \"/no/such/font-file.ttf\" not found; text is measured only"});
    struct Case {
        const char* text;
        float size;
        float wrap;
        eng::Size expected;
    };
    // Without a font, the ASCII characters here count 0.6 of the size and the Japanese ones the
    // full size, with one size of height per line. "AB日本" at 20 is 12 + 12 + 20 + 20 = 64; wrapped
    // at 50 it becomes 44 and 20, two lines, so {44, 40}.
    const Case cases[] = {
        {"AB", 20, 0, {24, 20}},
        {"AB日本", 20, 0, {64, 20}},
        {"ヴァントラ 戦国", 10, 0, {76, 10}},
        {"AB日本", 20, 50, {44, 40}},  // "AB日" then "本"
        {"一\n二三", 30, 0, {60, 60}},
        {"", 30, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        const eng::Size s = font.measure(c.text, c.size, c.wrap);
        EXPECT_FLOAT_EQ(s.width, c.expected.width) << c.text;
        EXPECT_FLOAT_EQ(s.height, c.expected.height) << c.text;
    }
}

TEST_F(MissingFont, DrawingTextDrawsNothing) {
    auto r = eng::Renderer::createHeadless(400, 200);
    ASSERT_TRUE(r);
    r->beginFrame();
    r->drawText(eng::Affine::identity(), {0, 0, 400, 200}, "漢字", 150, eng::HAlign::Center,
                eng::VAlign::Middle, false, {255, 255, 255, 255});
    // Samples the row halfway down, where centred text of size 150 would lie; it must keep the
    // black background.
    for (float x = 0; x < 400; x += 10)
        EXPECT_EQ(r->pixelAt(x, 100), eng::Color4B(0, 0, 0, 255)) << x;
}

TEST(SystemFont, RendersJapaneseInTheTextColour) {
    eng::Font& font = eng::Font::instance();
    font.setFontFile("");
    if (!font.available()) GTEST_SKIP() << "no Japanese font on this machine";
    const eng::Size size = font.measure("ヴァントラ 戦国", 40);
    // A loose bound, since real fonts differ: 160 is the width of four full-size characters, for a
    // string of eight.
    EXPECT_GT(size.width, 40.f * 4);
    EXPECT_GT(size.height, 30.f);

    auto r = eng::Renderer::createHeadless(400, 400);
    ASSERT_TRUE(r);
    r->beginFrame();
    // A big "■": its middle is solid, whatever the font's outline details.
    r->drawText(eng::Affine::identity(), {0, 0, 400, 400}, "■", 300, eng::HAlign::Center,
                eng::VAlign::Middle, false, {255, 0, 0, 255});
    // The centre of the 400 by 400 target lies inside the centred glyph; the next check takes a
    // corner outside it.
    EXPECT_EQ(r->pixelAt(200, 200), eng::Color4B(255, 0, 0, 255));
    EXPECT_EQ(r->pixelAt(5, 395), eng::Color4B(0, 0, 0, 255));
}

TEST(TextCache, StaysBounded) {
    auto r = eng::Renderer::createHeadless(64, 64);
    ASSERT_TRUE(r);
    r->beginFrame();
    // Each number is a different string, so 100 more texts are drawn than the cache may hold.
    for (int i = 0; i < static_cast<int>(eng::Renderer::kTextCacheLimit) + 100; ++i)
        r->drawText(eng::Affine::identity(), {0, 0, 64, 64}, std::to_string(i), 8,
                    eng::HAlign::Left, eng::VAlign::Top, false, {255, 255, 255, 255});
    EXPECT_LE(r->cachedTextCount(), eng::Renderer::kTextCacheLimit);
    // Rules out passing the limit check simply by caching nothing.
    EXPECT_GT(r->cachedTextCount(), 0u);
}

}  // namespace
