#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "eng/audio/Audio.h"
#include "eng/core/Math.h"
#include "eng/input/InputEvent.h"
#include "eng/platform/Settings.h"

namespace eng {
class AppHandler;
class Node;
class Widget;
}  // namespace eng

namespace eng::testing {

struct Options {
    // Search path for packaged files (layouts, images, sounds); empty keeps
    // the current search paths.
    std::string assetRoot;
    // The writable folder; empty makes a fresh temporary one, removed again
    // when the driver goes.
    std::string writableDir;
    // A font file pinned for stable screenshots; empty keeps the lookup.
    std::string fontPath;
};

// Runs the application headless for tests: a software renderer on a 1920 by
// 1080 surface, silent audio, frames stepped by the test, touches and keys
// going through the real input queue and TouchDispatcher.
//
// Paths name nodes the way the game finds them: from the current layer (the
// running scene's second child) by direct child names, "#i" for the i-th
// child, item or page; a leading "/" starts at the running scene, "~/" at
// the current layer's layout root (its child loaded from a "Scene/" file).
// Scroll, list and page views are looked into through their content.
//
// Operations that can miss (a path that names nothing, a tap whose point
// another widget would receive) return false or a neutral value and keep a
// message in lastError(), also printed on stderr.
class Driver {
public:
    explicit Driver(Options options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs the handler's launch; the first scene enters in the next frame.
    bool launch(AppHandler& handler);
    void frames(int n = 1);
    // ceil(s x 30) frames.
    void seconds(double s);
    // Steps until cond holds (checked before each frame); false after
    // maxFrames frames without it.
    bool until(const std::function<bool()>& cond, int maxFrames);
    std::int64_t frameIndex() const;

    // --- locating nodes --------------------------------------------------
    Node* find(std::string_view path);
    // "~/Panel/Dialog/ButtonOK" style, from the current layer (or "/..." when
    // the node is not under it), for messages.
    std::string pathOf(const Node* node);
    // The widget a touch began here would go to (it may be a disabled one
    // that swallows the touch).
    Widget* receiverAt(Vec2 designPoint);

    // --- touches ---------------------------------------------------------
    // Began in one frame's input phase, ended in the next. The point is the
    // centre of the node's content rectangle, or `local` in its space. Fails
    // without touching when the node would not receive the touch.
    bool tap(std::string_view path, Vec2 local = {NAN, NAN});
    bool tap(Node* node, Vec2 local = {NAN, NAN});
    bool tapAt(Vec2 designPoint);
    // press, then any number of moveTo, then release: one frame each.
    bool press(std::string_view path, Vec2 local = {NAN, NAN});
    bool press(Node* node, Vec2 local = {NAN, NAN});
    void pressAt(Vec2 designPoint);
    void moveTo(Vec2 designPoint);
    void moveBy(Vec2 delta);
    void release();
    void cancel();
    // press, moves spread over `frames` frames, release.
    bool drag(std::string_view path, Vec2 delta, int frames = 5);
    // Mouse wheel steps at a design point (positive: away from the user),
    // in one frame's input phase, through the same hit test as touches.
    void wheel(Vec2 designPoint, int steps);
    // Back key released (the game listens on release).
    void backKey();
    void background();
    void foreground();

    // --- reading state ---------------------------------------------------
    // The string of a Text or Label, or a button's title.
    std::string text(std::string_view path);
    // It and all its ancestors visible and a displayed opacity above 0.
    bool shown(std::string_view path);
    bool exists(std::string_view path) { return find(path) != nullptr; }
    bool enabled(std::string_view path);
    // LoadingBar or Slider.
    float percent(std::string_view path);
    Color4B textColor(std::string_view path);
    Color3B tint(std::string_view path);
    std::uint8_t opacity(std::string_view path);
    Vec2 worldPos(std::string_view path);
    // Items of a list view, pages of a page view, children otherwise.
    int itemCount(std::string_view path);
    int page(std::string_view path);
    // Horizontal and vertical scrolled percentages of a scroll view.
    Vec2 scrollPercent(std::string_view path);
    std::string runningSceneName();
    bool ended() const;

    // --- the rest of the world -------------------------------------------
    const std::vector<AudioCall>& audioLog() const;
    // How many effects (or musics) were played with this path.
    int effectCount(std::string_view path) const;
    Settings& settings();
    const std::string& writableDir() const { return writable_; }
    std::string writable(std::string_view relative) const;
    // Registers a counting host method (replacing the game's), and reads it.
    void countHostCalls(const std::string& className, const std::string& method,
                        const std::string& signature);
    int hostCalls(const std::string& method) const;
    // Draws the current frame and writes it as PNG (folders are created).
    bool screenshot(const std::string& pngPath);

    const std::string& lastError() const { return error_; }

private:
    bool fail(const std::string& message);
    Node* findOrFail(std::string_view path, const char* what);
    bool aimAt(Node* node, Vec2 local, const std::string& what, Vec2& point);
    void post(InputEvent::Kind kind, Vec2 point);

    std::string writable_;
    bool ownsWritable_ = false;
    std::vector<std::string> savedSearchPaths_;
    bool pinnedFont_ = false;
    std::string error_;
    bool held_ = false;
    Vec2 finger_;
    std::map<std::string, int> hostCalls_;
};

}  // namespace eng::testing
