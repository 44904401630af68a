/*
 * Runs the application headless, one frame at a time, so that tests can send input and read the
 * scene back. Paths are resolved to nodes, a touch is aimed and checked against the real touch
 * receiver, and every posted event is followed by one frame. Failures go through one function that
 * keeps the message and returns false. The constructor redirects shared singletons such as files,
 * fonts and audio, and the destructor resets or restores them, so drivers are meant to follow one
 * another rather than overlap.
 */
#include "eng/testing/Driver.h"

#include <cstdlib>
#include <filesystem>

#include "eng/app/App.h"
#include "eng/core/Diagnostics.h"
#include "eng/input/InputEvent.h"
#include "eng/input/Keys.h"
#include "eng/input/TouchDispatcher.h"
#include "eng/layout/NodePath.h"
#include "eng/nodes/Label.h"
#include "eng/platform/Files.h"
#include "eng/platform/Host.h"
#include "eng/platform/Settings.h"
#include "eng/render/Font.h"
#include "eng/scene/Scene.h"
#include "eng/ui/Button.h"
#include "eng/ui/ListView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/PageView.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Slider.h"
#include "eng/ui/Text.h"

namespace eng::testing {

namespace {

App& app() {
    return App::instance();
}

std::string withSlash(std::string path) {
    // An empty path stays empty, since adding a slash would turn it into the filesystem root.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

Node* currentLayer() {
    Scene* scene = app().runningScene();
    // Child 0 is the scene's camera. While a FadeTransition is the running scene, child 1 is its
    // colour layer, so relative paths do not reach either game scene.
    return scene ? scene->getChildAt(1) : nullptr;
}

// The current layer's layout root: its child loaded from a "Scene/" file.
Node* layoutRoot() {
    Node* layer = currentLayer();
    if (!layer) return nullptr;
    for (Node* child : layer->getChildren())
        if (child->layoutSource().rfind("Scene/", 0) == 0) return child;
    return nullptr;
}

bool shownNode(const Node* n) {
    // The node must not be null. One hidden ancestor is enough to fail, and so is a cascaded
    // opacity of zero.
    for (const Node* p = n; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return n->getDisplayedOpacity() > 0;
}

}  // namespace

Driver::Driver(Options options) {
    if (options.writableDir.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vantora-test-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer itself, so it needs a writable string.
        // Only a directory made here is marked for deletion later.
        if (char* made = mkdtemp(pattern.data())) {
            writable_ = withSlash(made);
            ownsWritable_ = true;
        }
    } else {
        writable_ = withSlash(options.writableDir);
        Files::instance().createDirectories(writable_);
    }
    // Set before the settings load, so that loading happens with this driver's directory in place.
    Files::instance().setWritablePath(writable_);
    Settings::instance().load();
    // Saved before any override, because the destructor puts this list back.
    savedSearchPaths_ = Files::instance().searchPaths();
    if (!options.assetRoot.empty()) Files::instance().setSearchPaths({options.assetRoot});
    if (!options.fontPath.empty()) {
        Font::instance().setFontFile(options.fontPath);
        pinnedFont_ = true;
    }
    Audio::instance().reset();
    Audio::instance().setFrameCounter([] { return App::instance().frameIndex(); });
    app().initHeadless();
    TouchDispatcher::instance().reset();
    TouchDispatcher::instance().install();
}

Driver::~Driver() {
    TouchDispatcher::instance().reset();
    app().shutdown();
    Audio::instance().reset();
    Audio::instance().setFrameCounter(nullptr);
    // Lambdas passed to the host by countHostCalls hold this driver's pointer, so they must not
    // outlive it.
    Host::instance().clear();
    Files::instance().setSearchPaths(savedSearchPaths_);
    if (pinnedFont_) Font::instance().setFontFile("");
    if (ownsWritable_) {
        std::error_code ec;
        // The error_code overload does not throw on filesystem errors, which matters inside a
        // destructor. A directory supplied by the caller is left in place.
        std::filesystem::remove_all(writable_, ec);
    }
}

bool Driver::fail(const std::string& message) {
    // Holds the latest failure only. Success in the methods below does not clear it, so it can
    // describe an earlier call.
    error_ = message;
    report("driver: %s", message.c_str());
    return false;
}

bool Driver::launch(AppHandler& handler) {
    if (!app().launch(handler)) return fail("launch: the handler failed to launch");
    return true;
}

void Driver::frames(int n) {
    for (int i = 0; i < n; ++i)
        app().stepFrame();
}

void Driver::seconds(double s) {
    // Counts 30 frames to a second and rounds up: 0.5 s is 15 frames, 0.51 s is 15.3 and so 16.
    // The small subtraction keeps rounding noise just above a whole number from adding a frame.
    frames(static_cast<int>(std::ceil(s * 30.0 - 1e-9)));
}

bool Driver::until(const std::function<bool()>& cond, int maxFrames) {
    // The condition is tested before each step and once more after the last. A limit of 3 allows
    // at most 3 frames and 4 tests; a limit of 0 tests once without stepping.
    for (int i = 0; i < maxFrames; ++i) {
        if (cond()) return true;
        app().stepFrame();
    }
    if (cond()) return true;
    return fail("until: condition not met after " + std::to_string(maxFrames) + " frames");
}

std::int64_t Driver::frameIndex() const {
    return app().frameIndex();
}

Node* Driver::find(std::string_view path) {
    Node* start = nullptr;
    // A leading slash starts at the running scene, "~" at the layout root, anything else at the
    // current layer. "~/a/b" leaves "a/b" to look up, and "~" alone leaves an empty path.
    if (path.rfind("/", 0) == 0) {
        start = app().runningScene();
        path.remove_prefix(1);
    } else if (path.rfind("~/", 0) == 0 || path == "~") {
        start = layoutRoot();
        path.remove_prefix(path.size() > 1 ? 2 : 1);
    } else {
        start = currentLayer();
    }
    return start ? findNodeByPath(start, path) : nullptr;
}

Node* Driver::findOrFail(std::string_view path, const char* what) {
    Node* n = find(path);
    if (!n) fail(std::string(what) + " " + std::string(path) + ": no such node");
    return n;
}

std::string Driver::pathOf(const Node* node) {
    if (!node) return "(none)";
    // Tries the narrowest start first, giving a short path in the form that find accepts. An empty
    // result falls through to the next wider start.
    if (Node* root = layoutRoot()) {
        const std::string p = pathBetween(root, node);
        if (!p.empty()) return "~/" + p;
    }
    if (Node* layer = currentLayer()) {
        const std::string p = pathBetween(layer, node);
        if (!p.empty()) return p;
    }
    if (Scene* scene = app().runningScene()) {
        const std::string p = pathBetween(scene, node);
        if (!p.empty()) return "/" + p;
    }
    const Node* top = node;
    while (top->getParent())
        top = top->getParent();
    return "(not in the running scene) " + (top == node ? node->getName() : pathBetween(top, node));
}

Widget* Driver::receiverAt(Vec2 designPoint) {
    return TouchDispatcher::instance().receiverAt(app().runningScene(), designPoint);
}

bool Driver::aimAt(Node* node, Vec2 local, const std::string& what, Vec2& point) {
    if (!node) return false;
    // The application drops input while a scene fade runs.
    if (app().isInTransition())
        return fail(what + " " + pathOf(node) + ": a scene transition is running");
    // NaN in either coordinate asks for the centre: a 200 by 80 node is aimed at (100, 40) in its
    // own space.
    if (std::isnan(local.x) || std::isnan(local.y)) {
        const Size& s = node->getContentSize();
        local = {s.width / 2.f, s.height / 2.f};
    }
    point = node->convertToWorldSpace(local);
    Widget* receiver = receiverAt(point);
    // The receiver has to be this very node. A widget lying on top, or a child that takes the
    // touch, makes the aim fail, as does a target that is not a widget.
    if (receiver == node && receiver->isEnabled()) return true;
    std::string why;
    if (!receiver)
        why = "nothing receives the touch there";
    else if (receiver == node)
        why = "it is disabled";
    else
        why = "receiver is " + pathOf(receiver) + (receiver->isEnabled() ? "" : " (disabled)");
    if (!shownNode(node)) why += "; the node is not shown";
    return fail(what + " " + pathOf(node) + ": " + why);
}

void Driver::post(InputEvent::Kind kind, Vec2 point) {
    InputEvent e;
    e.kind = kind;
    e.touchId = 0;
    e.position = point;
    app().postInput(e);
    // The event is only queued by postInput; the frame lets the application process it before the
    // caller looks at the result.
    frames(1);
}

bool Driver::tap(std::string_view path, Vec2 local) {
    Node* n = findOrFail(path, "tap");
    return n && tap(n, local);
}

bool Driver::tap(Node* node, Vec2 local) {
    Vec2 point;
    if (!node) return fail("tap: null node");
    if (!aimAt(node, local, "tap", point)) return false;
    return tapAt(point);
}

bool Driver::tapAt(Vec2 designPoint) {
    // Does no aiming, so it succeeds whatever lies there. It takes two frames, or three if a
    // finger was still down.
    pressAt(designPoint);
    release();
    return true;
}

bool Driver::press(std::string_view path, Vec2 local) {
    Node* n = findOrFail(path, "press");
    return n && press(n, local);
}

bool Driver::press(Node* node, Vec2 local) {
    Vec2 point;
    if (!node) return fail("press: null node");
    if (!aimAt(node, local, "press", point)) return false;
    pressAt(point);
    return true;
}

void Driver::pressAt(Vec2 designPoint) {
    // There is one simulated finger, so an earlier press is ended first, at its own last position.
    if (held_) release();
    held_ = true;
    finger_ = designPoint;
    post(InputEvent::Kind::TouchBegan, finger_);
}

void Driver::moveTo(Vec2 designPoint) {
    // Without a finger down the move is ignored and takes no frame.
    if (!held_) return;
    finger_ = designPoint;
    post(InputEvent::Kind::TouchMoved, finger_);
}

void Driver::moveBy(Vec2 delta) {
    moveTo(finger_ + delta);
}

void Driver::release() {
    if (!held_) return;
    // Cleared before posting, so a second release or cancel does nothing. The event uses the last
    // position the finger was moved to.
    held_ = false;
    post(InputEvent::Kind::TouchEnded, finger_);
}

void Driver::cancel() {
    if (!held_) return;
    held_ = false;
    post(InputEvent::Kind::TouchCancelled, finger_);
}

bool Driver::drag(std::string_view path, Vec2 delta, int steps) {
    if (!press(path)) return false;
    // Kept because each moveTo overwrites the finger position.
    const Vec2 start = finger_;
    steps = std::max(1, steps);
    // Each point is measured from the start, so steps do not build up error and the last one is
    // the full delta. A delta of (100, 0) in 4 steps visits 25, 50, 75 and 100. With press and
    // release, the drag takes steps + 2 frames.
    for (int i = 1; i <= steps; ++i)
        moveTo(start + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    release();
    return true;
}

void Driver::wheel(Vec2 designPoint, int steps) {
    // Goes straight to the given point with no receiver check, and leaves a held finger as it is.
    InputEvent e;
    e.kind = InputEvent::Kind::Wheel;
    e.position = designPoint;
    e.steps = steps;
    app().postInput(e);
    frames(1);
}

void Driver::backKey() {
    InputEvent e;
    // Posts only the release of the key, with no press before it.
    e.kind = InputEvent::Kind::KeyReleased;
    e.key = static_cast<int>(KeyCode::Back);
    app().postInput(e);
    frames(1);
}

void Driver::background() {
    // Calls the application directly and steps no frame, unlike the input methods.
    app().enterBackground();
}

void Driver::foreground() {
    app().enterForeground();
}

std::string Driver::text(std::string_view path) {
    Node* n = findOrFail(path, "text");
    if (auto* t = dynamic_cast<Text*>(n)) return t->getString();
    if (auto* b = dynamic_cast<Button*>(n)) return b->getTitleText();
    if (auto* l = dynamic_cast<Label*>(n)) return l->getString();
    // A missing node was already reported by findOrFail, and the casts pass null through, so this
    // test keeps the first message from being overwritten.
    if (n) fail("text " + std::string(path) + ": not a Text, Label or Button");
    return {};
}

bool Driver::shown(std::string_view path) {
    // Uses find, so a missing node simply counts as not shown and records no error.
    Node* n = find(path);
    return n && shownNode(n);
}

bool Driver::enabled(std::string_view path) {
    auto* w = dynamic_cast<Widget*>(findOrFail(path, "enabled"));
    return w && w->isEnabled();
}

float Driver::percent(std::string_view path) {
    Node* n = findOrFail(path, "percent");
    if (auto* bar = dynamic_cast<LoadingBar*>(n)) return bar->getPercent();
    if (auto* slider = dynamic_cast<Slider*>(n)) return static_cast<float>(slider->getPercent());
    if (n) fail("percent " + std::string(path) + ": not a LoadingBar or Slider");
    // NaN compares unequal to everything, so a failed lookup cannot pass for a real percentage.
    return NAN;
}

Color4B Driver::textColor(std::string_view path) {
    Node* n = findOrFail(path, "textColor");
    if (auto* t = dynamic_cast<Text*>(n)) return t->getTextColor();
    if (auto* b = dynamic_cast<Button*>(n)) return b->getTitleColor();
    if (auto* l = dynamic_cast<Label*>(n)) return l->getTextColor();
    if (n) fail("textColor " + std::string(path) + ": not a Text, Label or Button");
    return {0, 0, 0, 0};
}

Color3B Driver::tint(std::string_view path) {
    Node* n = findOrFail(path, "tint");
    return n ? n->getColor() : Color3B::black();
}

std::uint8_t Driver::opacity(std::string_view path) {
    Node* n = findOrFail(path, "opacity");
    return n ? n->getOpacity() : 0;
}

Vec2 Driver::worldPos(std::string_view path) {
    Node* n = findOrFail(path, "worldPos");
    if (!n) return {NAN, NAN};
    // A node's position is in its parent's space, so the parent does the conversion. The result is
    // the anchor point: position (10, 5) under an unscaled, unrotated parent whose origin is at
    // (100, 50) gives (110, 55).
    return n->getParent() ? n->getParent()->convertToWorldSpace(n->getPosition())
                          : n->getPosition();
}

int Driver::itemCount(std::string_view path) {
    Node* n = findOrFail(path, "itemCount");
    // An empty container gives 0, while -1 means that the node was not found.
    return n ? static_cast<int>(pathChildCount(n)) : -1;
}

int Driver::page(std::string_view path) {
    auto* p = dynamic_cast<PageView*>(findOrFail(path, "page"));
    return p ? p->getCurrentPageIndex() : -1;
}

Vec2 Driver::scrollPercent(std::string_view path) {
    auto* v = dynamic_cast<ScrollView*>(findOrFail(path, "scrollPercent"));
    if (!v) return {NAN, NAN};
    return {v->getScrolledPercentHorizontal(), v->getScrolledPercentVertical()};
}

std::string Driver::runningSceneName() {
    Scene* s = app().runningScene();
    return s ? s->getName() : std::string();
}

bool Driver::ended() const {
    return app().isEnded();
}

const std::vector<AudioCall>& Driver::audioLog() const {
    return Audio::instance().log();
}

int Driver::effectCount(std::string_view path) const {
    int n = 0;
    // Counts starts of effects and of music alike, matching the whole path.
    for (const AudioCall& c : Audio::instance().log())
        if ((c.kind == AudioCall::Kind::PlayEffect || c.kind == AudioCall::Kind::PlayMusic) &&
            c.path == path)
            ++n;
    return n;
}

Settings& Driver::settings() {
    return Settings::instance();
}

std::string Driver::writable(std::string_view relative) const {
    // Plain joining works because withSlash gave a non-empty directory its trailing slash.
    return writable_ + std::string(relative);
}

void Driver::countHostCalls(const std::string& className, const std::string& method,
                            const std::string& signature) {
    // Counts are keyed by method name alone, so equal names in different classes share one
    // counter, and registering again sets it back to 0.
    hostCalls_[method] = 0;
    Host::instance().registerStatic(className, method, signature,
                                    [this, method] { ++hostCalls_[method]; });
}

int Driver::hostCalls(const std::string& method) const {
    auto it = hostCalls_.find(method);
    // A method that was not registered reads as 0 and gets no entry in the map.
    return it == hostCalls_.end() ? 0 : it->second;
}

bool Driver::screenshot(const std::string& pngPath) {
    const std::filesystem::path p(pngPath);
    if (p.has_parent_path()) {
        std::error_code ec;
        // An error here is not examined; if the directory is unusable, the failed write below
        // reports it.
        std::filesystem::create_directories(p.parent_path(), ec);
    }
    if (!app().screenshot(pngPath)) return fail("screenshot " + pngPath + ": not written");
    return true;
}

}  // namespace eng::testing
