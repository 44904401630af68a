/*
 * Formats a diagnostic line and hands it to the innermost live capture, or to stderr when there is
 * none. Captures form a linked list from gCapture through outer_, which construction extends and
 * destruction unlinks.
 */
#include "eng/core/Diagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace eng {

namespace {

// The capture that takes reported lines; null while none is alive.
DiagnosticCapture* gCapture = nullptr;
// Guards gCapture, the outer_ links and the captured lines. It is not recursive, so nothing may
// call report while holding it.
std::mutex gMutex;

}  // namespace

void report(const char* format, ...) {
    char small[512];
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::string line;
    if (length < 0) {
        line = format;
    } else if (static_cast<std::size_t>(length) < sizeof small) {
        line.assign(small, static_cast<std::size_t>(length));
    } else {
        // The returned length excludes the terminator: 511 characters fit the buffer, while 512
        // are formatted again at full size.
        line.resize(static_cast<std::size_t>(length));
        std::vsnprintf(line.data(), line.size() + 1, format, again);
    }
    va_end(again);

    const std::lock_guard<std::mutex> lock(gMutex);
    if (gCapture) {
        gCapture->lines_.push_back(std::move(line));
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

DiagnosticCapture::DiagnosticCapture() {
    const std::lock_guard<std::mutex> lock(gMutex);
    outer_ = gCapture;
    gCapture = this;
}

DiagnosticCapture::~DiagnosticCapture() {
    const std::lock_guard<std::mutex> lock(gMutex);
    // Walks the links themselves, so removing the head and removing an inner entry are the same
    // assignment.
    for (DiagnosticCapture** link = &gCapture; *link; link = &(*link)->outer_) {
        if (*link == this) {
            *link = outer_;
            break;
        }
    }
}

std::vector<std::string> DiagnosticCapture::lines() const {
    const std::lock_guard<std::mutex> lock(gMutex);
    return lines_;
}

int DiagnosticCapture::count(std::string_view fragment) const {
    const std::lock_guard<std::mutex> lock(gMutex);
    int n = 0;
    for (const std::string& line : lines_)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

std::string DiagnosticCapture::text() const {
    const std::lock_guard<std::mutex> lock(gMutex);
    std::string all;
    for (const std::string& line : lines_)
        all += line + "\n";
    return all;
}

void DiagnosticCapture::clear() {
    const std::lock_guard<std::mutex> lock(gMutex);
    lines_.clear();
}

}  // namespace eng
