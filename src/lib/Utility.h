#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace Zandrel::Util {

// One argument of Utility::format: a whole number or a text. "%d" shows an
// int, so a wider or unsigned number is taken as the int it converts to
// (0xFFFFFFFF shows as -1).
class FormatArg {
public:
    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>)
        FormatArg(T value)  // NOLINT(google-explicit-constructor)
        : isText_(false), number_(static_cast<int>(value)) {}
    FormatArg(const char* text)  // NOLINT(google-explicit-constructor)
        : isText_(true), text_(text ? text : "") {}
    FormatArg(const std::string& text)  // NOLINT(google-explicit-constructor)
        : isText_(true), text_(text) {}
    FormatArg(std::string_view text)  // NOLINT(google-explicit-constructor)
        : isText_(true), text_(text) {}

    void appendTo(std::string& out) const;

private:
    bool isText_;
    int number_ = 0;
    std::string_view text_;
};

// The game's static helpers: random numbers, text formatting, splitting.
class Utility {
public:
    // The state of the 48-bit generator when a launch begins, the same for
    // every launch and every machine.
    static constexpr std::uint64_t kRandomStartState = 0x1234ABCD330EULL;

    // 0..n-1 for positive n (C remainder otherwise). n == 0 gives 0 without
    // drawing; every other call advances the sequence by one draw.
    static int random(int n);
    // Seeds the generator from the current time, as srand48 does.
    static void initSeed();

    // Fills "%d" and "%s" in order. "%%" gives "%"; '%' followed by any other
    // byte keeps the '%' and drops the byte; a trailing '%' stays; a
    // placeholder without an argument gives nothing. The result grows as
    // needed and, like a C string, ends at its first zero byte.
    template <class... Args>
    static std::string format(const std::string& templ, const Args&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
        return formatList(templ, list, sizeof...(Args));
    }
    static std::string formatList(const std::string& templ, const FormatArg* args,
                                  std::size_t count);

    // Clears out and fills it with the pieces between delimiters. The scan
    // resumes one byte after each found delimiter; no trailing empty piece.
    static void split(std::vector<std::string>* out, const std::string& text,
                      const std::string& delim);

    // First position equal to the value, or 0xFFFFFFFF.
    template <class T>
    static unsigned int indexOf(const std::vector<T>* list, const T& value) {
        if (!list) return 0xFFFFFFFFu;
        for (std::size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i] == value) return static_cast<unsigned int>(i);
        }
        return 0xFFFFFFFFu;
    }

    static double calcDirection(double x1, double y1, double x2, double y2);
    static double calcDistance(int x1, int y1, int x2, int y2);

    // Shift-JIS placeholders: the language file is UTF-8.
    static int convertSJISToUTF8(const char* source, char* target, int* length);
    static std::string generateSJISToUTF8String(const char* source);
    static std::string generateSJISToUTF8String(const std::string& source);

    // Replaces the running scene, through a 0.7 s fade through black (the
    // transition is named "Fade") unless fade is false.
    static void changeScene(eng::Scene* scene, bool fade);
    // On the release of the back key while the layer is in the running
    // scene: calls the callback with the layer, or ends the application when
    // the callback is empty. The handler goes away with the layer.
    static void addEventPushBackKeyEnd(eng::Node* layer, std::function<void(eng::Node*)> callback);
    // Asks the hosting program to open a mail; nothing happens when it
    // offers no such method.
    static void sendMail();
    // The host class that offers "sendMail" with the signature "()V".
    static constexpr const char* kMainActivityClass = "com/zandrel/vantora/AppActivity";

    // --- test support -------------------------------------------------------
    // Puts the generator at a state (the launch state by default), zeroes the
    // draw count and drops any scripted draws.
    static void resetRandom(std::uint64_t state = kRandomStartState);
    // Draws made by random() since the last reset.
    static std::uint64_t getRandomDrawCount();
    // While logging is on, the n of every draw since the last reset, in order.
    static void setRandomLogging(bool enabled);
    static const std::vector<int>& getRandomRequests();
    // The next draws take these raw values (before the remainder by n)
    // instead of the generator's, in order, until they run out.
    static void scriptRandom(const std::vector<long>& rawDraws);
    // The generator's current 48-bit state.
    static std::uint64_t getRandomState();
};

}  // namespace Zandrel::Util
