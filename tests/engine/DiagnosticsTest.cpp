// Reported lines go to stderr, or into the innermost capture alive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/core/Diagnostics.h"

namespace {

using eng::DiagnosticCapture;

TEST(Diagnostics, WithoutACaptureALineGoesToStderr) {
    testing::internal::CaptureStderr();
    eng::report("eng: cannot read file \"%s\"", "a/b.txt");
    // The expected text ends in a newline that the format string lacks: report adds it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "eng: cannot read file \"a/b.txt\"\n");
}

TEST(Diagnostics, ACaptureTakesTheLinesInsteadOfStderr) {
    // The stderr capture opens before the inner block and is read after it, so a line that slipped
    // past the DiagnosticCapture would spoil the final comparison.
    testing::internal::CaptureStderr();
    {
        DiagnosticCapture diagnostics;
        eng::report("save file damaged: %s: %s", "slot1.vtx", "the file ends inside the header");
        eng::report("number %d", 7);
        EXPECT_EQ(
            diagnostics.lines(),
            (std::vector<std::string>{
                "save file damaged: slot1.vtx: the file ends inside the header", "number 7"}));
        EXPECT_EQ(diagnostics.count("damaged"), 1);
        EXPECT_TRUE(diagnostics.contains("number 7"));
        EXPECT_FALSE(diagnostics.contains("number 8"));
        diagnostics.clear();
        EXPECT_TRUE(diagnostics.lines().empty());
    }
    // The inner capture ended with its block, so this line reaches stderr again.
    eng::report("after");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
}

TEST(Diagnostics, TheInnermostCaptureTakesTheLines) {
    DiagnosticCapture outer;
    eng::report("one");
    {
        DiagnosticCapture inner;
        eng::report("two");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"two"});
    }
    eng::report("three");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"one", "three"}));
    // text() ends each line with a newline, the last one too, while lines() holds them without.
    EXPECT_EQ(outer.text(), "one\nthree\n");
}

TEST(Diagnostics, ACaptureDestroyedOutOfOrderLeavesTheOthersInPlace) {
    DiagnosticCapture outer;
    // Heap objects can be destroyed in an order that nested scopes would not allow.
    auto* middle = new DiagnosticCapture();
    DiagnosticCapture* inner = new DiagnosticCapture();
    // Inner must stay the current capture after this, and once inner goes too, lines must pass to
    // outer and not to the deleted middle.
    delete middle;
    eng::report("to the inner one");
    EXPECT_EQ(inner->lines(), std::vector<std::string>{"to the inner one"});
    delete inner;
    eng::report("to the outer one");
    EXPECT_EQ(outer.lines(), std::vector<std::string>{"to the outer one"});
}

TEST(Diagnostics, ALongLineIsKeptWhole) {
    DiagnosticCapture diagnostics;
    const std::string path(3000, 'x');
    // The finished line has 3014 characters: 13 before the path, 3000 of path and the closing
    // quote.
    eng::report("cannot read \"%s\"", path.c_str());
    ASSERT_EQ(diagnostics.lines().size(), 1u);
    EXPECT_EQ(diagnostics.lines()[0], "cannot read \"" + path + "\"");
}

}  // namespace
