#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Reports one line about a fault the program survives (a missing file, a
// damaged save, a call with a null argument): printf-style, the newline is
// added. The line goes to stderr, or into the innermost DiagnosticCapture
// alive. The engine and the game report every such line through here.
[[gnu::format(printf, 1, 2)]] void report(const char* format, ...);

// While alive, takes every reported line instead of stderr. A test that
// provokes a diagnostic on purpose holds one, so that the run stays quiet,
// and asserts on the lines where their wording matters:
//
//     eng::DiagnosticCapture diagnostics;
//     EXPECT_FALSE(loader.load(path));
//     EXPECT_TRUE(diagnostics.contains("save file damaged: "));
//
// Captures nest (the innermost takes the lines) and are made and destroyed
// in reverse order on one thread; reporting itself may come from any thread.
class DiagnosticCapture {
public:
    DiagnosticCapture();
    ~DiagnosticCapture();
    DiagnosticCapture(const DiagnosticCapture&) = delete;
    DiagnosticCapture& operator=(const DiagnosticCapture&) = delete;

    // The lines taken so far, without their newlines, oldest first.
    std::vector<std::string> lines() const;
    // How many lines contain the fragment.
    int count(std::string_view fragment) const;
    bool contains(std::string_view fragment) const { return count(fragment) > 0; }
    // All lines, each followed by a newline (for a failure message).
    std::string text() const;
    void clear();

private:
    friend void report(const char* format, ...);

    DiagnosticCapture* outer_ = nullptr;
    std::vector<std::string> lines_;
};

}  // namespace eng
