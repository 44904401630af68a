/*
 * Collects the program's shared helpers: random numbers, text formatting and splitting, plane
 * geometry, scene changes, the back key and a call into the Android activity. All random numbers
 * come from one generator state, so each draw affects the ones after it. That state can be seeded
 * from the clock, set to an exact value, or overridden by a list of scripted draws. The other
 * helpers keep no state of their own.
 */
#include "lib/Utility.h"

#include <cmath>
#include <ctime>
#include <deque>

#include "eng/app/App.h"
#include "eng/input/Keys.h"
#include "eng/platform/Host.h"
#include "eng/scene/Scene.h"

namespace Zandrel::Util {

namespace {

// The C library's 48-bit linear congruential generator (lrand48).
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xBULL;
// The state is 48 bits wide. Overflow in the 64-bit product is harmless, since only the low 48
// bits are kept.
constexpr std::uint64_t kMask = (1ULL << 48) - 1;

struct RandomState {
    std::uint64_t state = Utility::kRandomStartState;
    std::uint64_t draws = 0;
    bool logging = false;
    // The limits passed to random() while logging is on, in call order.
    std::vector<int> requests;
    // Raw draws to hand out before the generator is used again.
    std::deque<long> script;
};

// A function-local static is built on first use, so a draw made during static initialisation
// already finds it ready.
RandomState& randomState() {
    static RandomState s;
    return s;
}

long nextDraw() {
    RandomState& s = randomState();
    // Scripted draws leave the generator state alone, so it resumes where it stopped once the
    // script is used up.
    if (!s.script.empty()) {
        const long v = s.script.front();
        s.script.pop_front();
        return v;
    }
    s.state = (kMultiplier * s.state + kIncrement) & kMask;
    // Dropping 17 of the 48 bits leaves 31, so the draw is never negative and fits a 32-bit long.
    return static_cast<long>(s.state >> 17);
}

}  // namespace

void FormatArg::appendTo(std::string& out) const {
    if (isText_) {
        // Text ends at its first zero byte, as a C string would.
        const std::size_t end = text_.find('\0');
        out.append(text_.substr(0, end));
    } else {
        out += std::to_string(number_);
    }
}

int Utility::random(int n) {
    // Returns before anything is drawn, counted or logged, and avoids a remainder by zero.
    if (n == 0) return 0;
    RandomState& s = randomState();
    ++s.draws;
    if (s.logging) s.requests.push_back(n);
    const long draw = nextDraw();
    // For a positive n a generated draw gives 0 to n - 1: a draw of 37 with n = 10 gives 7.
    return static_cast<int>(draw % static_cast<long>(n));
}

void Utility::initSeed() {
    const auto seconds = static_cast<std::uint32_t>(std::time(nullptr));
    // The same start state as srand48(): the seed in the upper 32 bits and 0x330E in the lower 16.
    // The draw count, log and script are not touched.
    randomState().state = ((static_cast<std::uint64_t>(seconds) << 16) | 0x330EULL) & kMask;
}

// Both %d and %s take the next argument in order, and the argument itself decides whether it
// prints as text or number. A placeholder with no argument left disappears.
std::string Utility::formatList(const std::string& templ, const FormatArg* args,
                                std::size_t count) {
    std::string out;
    out.reserve(templ.size());
    std::size_t next = 0;
    const std::size_t length = templ.size();
    std::size_t i = 0;
    while (i < length) {
        const char c = templ[i];
        out.push_back(c);
        // The last character has been copied and nothing follows it, so a closing percent sign
        // stays as it is.
        if (i >= length - 1) break;
        if (c == '%') {
            ++i;
            const char kind = templ[i];
            // For any other character the percent sign stays and the character is skipped, so %%
            // gives a single %.
            if (kind == 'd' || kind == 's') {
                out.pop_back();
                if (next < count) args[next++].appendTo(out);
            }
        }
        ++i;
    }
    // The finished text is a C string: a zero byte of the template ends it.
    const std::size_t end = out.find('\0');
    if (end != std::string::npos) out.resize(end);
    return out;
}

void Utility::split(std::vector<std::string>* out, const std::string& text,
                    const std::string& delim) {
    if (!out) return;
    out->clear();
    std::size_t start = 0;
    const std::size_t length = text.size();
    // With a comma as delimiter, "a,,b," gives "a", "" and "b": empty parts in the middle are
    // kept, but none is added after a closing delimiter.
    while (start < length) {
        std::size_t found = text.find(delim, start);
        if (found == std::string::npos) found = length;
        out->push_back(text.substr(start, found - start));
        start = found + 1;
    }
}

double Utility::calcDirection(double x1, double y1, double x2, double y2) {
    // The angle is in radians, from -pi to pi, and 0 along positive x.
    return std::atan2(y2 - y1, x2 - x1);
}

double Utility::calcDistance(int x1, int y1, int x2, int y2) {
    // Computed in 64 bits: the same result wherever 32 bits would not overflow.
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

int Utility::convertSJISToUTF8(const char*, char*, int*) {
    return 1;
}

std::string Utility::generateSJISToUTF8String(const char*) {
    return "";
}

std::string Utility::generateSJISToUTF8String(const std::string& source) {
    return source;
}

void Utility::changeScene(eng::Scene* scene, bool fade) {
    if (!scene) return;
    eng::App::instance().replaceScene(scene, fade);
}

void Utility::addEventPushBackKeyEnd(eng::Node* layer, std::function<void(eng::Node*)> callback) {
    if (!layer) return;
    eng::KeyListener* listener = eng::KeyListener::create();
    if (!listener) return;
    // The layer is captured as a plain pointer, so it must still exist whenever the listener is
    // called. Without a callback the back key ends the app.
    listener->onKeyReleased = [callback = std::move(callback), layer](eng::KeyCode key,
                                                                      eng::Node*) {
        if (key != eng::KeyCode::Back) return;
        if (callback) {
            callback(layer);
        } else {
            eng::App::instance().end();
        }
    };
    eng::KeyDispatcher::instance().addListener(listener, layer);
}

void Utility::sendMail() {
    // "()V" is the JNI signature of a method with no parameters and no result. Name and signature
    // must match the Java side.
    eng::Host::instance().callStatic(kMainActivityClass, "sendMail", "()V");
}

// Takes a full generator state, not a seed, so a value from getRandomState() continues the
// sequence from that point. The logging switch keeps its setting.
void Utility::resetRandom(std::uint64_t state) {
    RandomState& s = randomState();
    s.state = state & kMask;
    s.draws = 0;
    s.requests.clear();
    s.script.clear();
}

void Utility::setRandomLogging(bool enabled) {
    randomState().logging = enabled;
}

// Scripted draws are counted too, calls with a limit of 0 are not.
std::uint64_t Utility::getRandomDrawCount() {
    return randomState().draws;
}

// Refers to the live list, which grows with further logged draws and is emptied by resetRandom().
const std::vector<int>& Utility::getRandomRequests() {
    return randomState().requests;
}

void Utility::scriptRandom(const std::vector<long>& rawDraws) {
    RandomState& s = randomState();
    // Replaces what was left of an earlier script instead of adding to it.
    s.script.assign(rawDraws.begin(), rawDraws.end());
}

std::uint64_t Utility::getRandomState() {
    return randomState().state;
}

}  // namespace Zandrel::Util
