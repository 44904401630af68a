#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "lib/Utility.h"

namespace Zandrel::Util {
namespace {

TEST(UtilityFormat, FillsPlaceholdersExactly) {
    const std::string longText(200 * 1024, 'x');
    EXPECT_EQ(Utility::format("%d/%d", 3, 12), "3/12");
    EXPECT_EQ(Utility::format(""), "");
    EXPECT_EQ(Utility::format("abc"), "abc");
    EXPECT_EQ(Utility::format("a%"), "a%");
    EXPECT_EQ(Utility::format("%"), "%");
    EXPECT_EQ(Utility::format("a%%b"), "a%b");
    EXPECT_EQ(Utility::format("a%xb", 7), "a%b");
    EXPECT_EQ(Utility::format("%s-%d", "x", 5), "x-5");
    EXPECT_EQ(Utility::format("%d %%", 25), "25 %");
    EXPECT_EQ(Utility::format("%d", -2147483647 - 1), "-2147483648");
    // "%d" shows an int: an unsigned "not found" position reads as -1.
    EXPECT_EQ(Utility::format("%d", 0xFFFFFFFFu), "-1");
    EXPECT_EQ(Utility::format("%d", static_cast<unsigned char>(200)), "200");
    // The finished text is a C string: a zero byte in the template ends it.
    EXPECT_EQ(Utility::format(std::string("a%d\0b%d", 7), 1, 2), "a1");
    EXPECT_EQ(Utility::format("\xe5\xb9\xb4%d\xe6\x9c\x88", 1560),
              "\xe5\xb9\xb4"
              "1560\xe6\x9c\x88");
    // std::string arguments are taken as they are; text ends at a zero byte.
    EXPECT_EQ(Utility::format("[%s]", std::string("ab\0cd", 5)), "[ab]");
    EXPECT_EQ(Utility::format("[%s]", static_cast<const char*>(nullptr)), "[]");
    // Missing arguments give nothing; extra ones are ignored.
    EXPECT_EQ(Utility::format("%d-%s-%d", 1), "1--");
    EXPECT_EQ(Utility::format("%d", 1, 2, 3), "1");
    // A long text does not overflow anything: the result grows.
    const std::string big = Utility::format("<%s>", longText);
    EXPECT_EQ(big.size(), longText.size() + 2);
    EXPECT_EQ(big.front(), '<');
    EXPECT_EQ(big.back(), '>');
}

TEST(UtilitySplit, PiecesBetweenDelimiters) {
    struct Case {
        std::string text, delim;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a,,b,", ",", {"a", "", "b"}},
        {"", ",", {}},
        {",a", ",", {"", "a"}},
        {"abc", ",", {"abc"}},
        // The scan resumes one byte after the start of a long delimiter.
        {"a::b", "::", {"a", ":b"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out = {"stale"};
        Utility::split(&out, c.text, c.delim);
        EXPECT_EQ(out, c.expected) << "text '" << c.text << "'";
    }
}

TEST(UtilityRandom, DrawsTheLrand48SequenceFromTheLaunchState) {
    Utility::resetRandom();
    // The C library's own generator, put at the same state, is the reference.
    unsigned short xsubi[3] = {0x330E, 0xABCD, 0x1234};
    for (int i = 0; i < 5; ++i) {
        const long expected = nrand48(xsubi);
        EXPECT_EQ(Utility::random(0x7FFFFFFF), expected % 0x7FFFFFFF) << "draw " << i;
    }
    EXPECT_EQ(Utility::getRandomDrawCount(), 5u);

    // The first value after a reset from the launch state is documented.
    Utility::resetRandom();
    EXPECT_EQ(Utility::random(0x7FFFFFFF), 851401618);
}

TEST(UtilityRandom, ZeroDoesNotDrawAndResetsRepeat) {
    Utility::resetRandom();
    EXPECT_EQ(Utility::random(0), 0);
    EXPECT_EQ(Utility::getRandomDrawCount(), 0u);
    EXPECT_EQ(Utility::random(1), 0);
    EXPECT_EQ(Utility::getRandomDrawCount(), 1u);

    std::vector<int> first, second;
    Utility::resetRandom();
    for (int i = 0; i < 20; ++i)
        first.push_back(Utility::random(100));
    Utility::resetRandom();
    for (int i = 0; i < 20; ++i)
        second.push_back(Utility::random(100));
    EXPECT_EQ(first, second);
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 100);
    }
    // A negative bound uses the C remainder of a non-negative draw.
    for (int i = 0; i < 20; ++i) {
        const int v = Utility::random(-7);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 7);
    }
}

TEST(UtilityRandom, ScriptedDrawsAndRequestLog) {
    Utility::resetRandom();
    Utility::setRandomLogging(true);
    Utility::scriptRandom({7, 250, 3});
    EXPECT_EQ(Utility::random(5), 2);
    EXPECT_EQ(Utility::random(100), 50);
    EXPECT_EQ(Utility::random(0), 0);
    EXPECT_EQ(Utility::random(2), 1);
    EXPECT_EQ(Utility::getRandomRequests(), (std::vector<int>{5, 100, 2}));
    // The script is used up: the generator takes over from the launch state.
    EXPECT_EQ(Utility::random(0x7FFFFFFF), 851401618);
    Utility::setRandomLogging(false);
    Utility::resetRandom();
    EXPECT_TRUE(Utility::getRandomRequests().empty());
}

TEST(UtilityRandom, InitSeedMatchesSrand48Form) {
    Utility::initSeed();
    EXPECT_EQ(Utility::getRandomState() & 0xFFFF, 0x330Eu);
    Utility::resetRandom();
}

TEST(UtilityMisc, IndexOfAndGeometry) {
    std::vector<int> empty;
    EXPECT_EQ(Utility::indexOf(&empty, 3), 0xFFFFFFFFu);
    std::vector<int> values = {4, 9, 2, 9};
    EXPECT_EQ(Utility::indexOf(&values, 9), 1u);
    EXPECT_EQ(Utility::indexOf(&values, 5), 0xFFFFFFFFu);
    int a = 0, b = 0;
    std::vector<int*> pointers = {&a, &b};
    EXPECT_EQ(Utility::indexOf(&pointers, &b), 1u);

    EXPECT_DOUBLE_EQ(Utility::calcDistance(0, 0, 3, 4), 5.0);
    EXPECT_DOUBLE_EQ(Utility::calcDistance(0, 0, 60000, 0), 60000.0);
    EXPECT_DOUBLE_EQ(Utility::calcDirection(0, 0, 0, 1), std::atan2(1.0, 0.0));
    EXPECT_EQ(Utility::generateSJISToUTF8String(std::string("abc")), "abc");
    EXPECT_EQ(Utility::generateSJISToUTF8String("abc"), "");
}

}  // namespace
}  // namespace Zandrel::Util
