/*
 * Exercises the test driver itself: an app loads a small screen from inline layout text, the
 * driver sends it taps, drags, wheel steps and keys, and the tests compare what the app recorded
 * with what the driver reports. A test launches its app and steps one frame before it looks up
 * nodes. A refused tap returns false, leaves its reason in lastError and reports the same reason
 * as a diagnostic line prefixed with "driver: ". The engine objects are shared through instance(),
 * while the recorded events belong to the app object of the single test.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "eng/app/App.h"
#include "eng/app/AppHandler.h"
#include "eng/audio/Audio.h"
#include "eng/core/Diagnostics.h"
#include "eng/input/Keys.h"
#include "eng/layout/LayoutLoader.h"
#include "eng/layout/NodePath.h"
#include "eng/platform/Host.h"
#include "eng/render/Renderer.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Driver.h"
#include "eng/ui/Button.h"
#include "eng/ui/ListView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"

namespace {

using eng::testing::Driver;

// A screen with a button, a list with three rows, a page view and, hidden
// at first, a modal box over everything.
const char* kScreen = R"({"lyb":1,"root":{"kind":"Node","size":[1920,1080],"children":[
  {"kind":"Panel","name":"Background","size":[1920,1080],"bg":{"color":[20,30,60,255]}},
  {"kind":"Button","name":"Go","pos":[300,900],"size":[240,90],"title":{"text":"Go"}},
  {"kind":"ListView","name":"List","pos":[100,200],"size":[400,200],"bar":{"autoHide":false},
   "children":[
    {"kind":"Panel","name":"Row","size":[400,100],"touch":true,"bg":{"color":[200,60,60,255]}},
    {"kind":"Panel","size":[400,100],"touch":true,"bg":{"color":[60,200,60,255]}},
    {"kind":"Panel","size":[400,100],"touch":true,"bg":{"color":[60,60,200,255]}}]},
  {"kind":"PageView","name":"Pages","pos":[900,200],"size":[600,400],"children":[
    {"kind":"Panel","bg":{"color":[120,120,0,255]}},
    {"kind":"Panel","bg":{"color":[0,120,120,255]}}]},
  {"kind":"Panel","name":"Modal","size":[1920,1080],"touch":true,"visible":false,
   "bg":{"color":[0,0,0,160]},"children":[
    {"kind":"Text","name":"Message","pos":[960,540],"text":"確認","font":40}]}]}})";

// Shows kScreen and records what reaches its listeners, so that a test can tell a delivered touch
// from a cancelled or refused one. The listeners capture this, so the app object must outlive the
// touches and keys sent to it.
class ScreenApp : public eng::AppHandler {
public:
    std::vector<std::string> events;
    int backs = 0;

    bool applicationDidFinishLaunching() override {
        eng::Scene* scene = eng::Scene::create();
        eng::Layer* layer = eng::Layer::create();
        scene->addChild(layer);
        eng::Node* root = eng::LayoutLoader::instance().loadUIFromText(kScreen, "Scene/Screen.lyb");
        // Checked before the lookups below, which go through root; returning false tells the
        // launch that there is no screen.
        if (!root) return false;
        layer->addChild(root);
        auto* go = static_cast<eng::Widget*>(root->getChildByName("Go"));
        go->addTouchEventListener([this](eng::Ref*, eng::TouchEventType t) {
            // The sound belongs to the start of the touch, so a press that is cancelled later
            // still counts as an effect. That is why the count reaches 2 after one tap and one
            // cancelled press.
            if (t == eng::TouchEventType::Began)
                eng::Audio::instance().playEffect("BGM_SE/button.ogg");
            if (t == eng::TouchEventType::Ended) events.push_back("go");
            if (t == eng::TouchEventType::Cancelled) events.push_back("go cancelled");
        });
        auto* list = static_cast<eng::ListView*>(root->getChildByName("List"));
        // Item 0 is the panel named Row. The other two rows have no listener and add nothing to
        // events.
        auto* row = static_cast<eng::Widget*>(list->getItem(0));
        row->addTouchEventListener([this](eng::Ref*, eng::TouchEventType t) {
            if (t == eng::TouchEventType::Ended) events.push_back("row");
            if (t == eng::TouchEventType::Cancelled) events.push_back("row cancelled");
        });
        auto* listener = eng::KeyListener::create();
        listener->onKeyReleased = [this](eng::KeyCode key, eng::Node*) {
            if (key == eng::KeyCode::Back) ++backs;
        };
        eng::KeyDispatcher::instance().addListener(listener, layer);
        eng::App::instance().runScene(scene);
        return true;
    }
};

TEST(Driver, TapsGoThroughTheDispatcherAndNameWhatIsInTheWay) {
    eng::DiagnosticCapture diagnostics;  // the button's sound is not packaged here
    Driver d;
    ScreenApp game;
    ASSERT_TRUE(d.launch(game));
    d.frames(1);
    ASSERT_TRUE(d.exists("~/Go"));
    EXPECT_EQ(d.text("~/Go"), "Go");
    ASSERT_TRUE(d.tap("~/Go")) << d.lastError();
    EXPECT_EQ(game.events, (std::vector<std::string>{"go"}));
    EXPECT_EQ(d.effectCount("BGM_SE/button.ogg"), 1);

    // A touch that begins on the button and is lifted elsewhere does nothing.
    ASSERT_TRUE(d.press("~/Go"));
    // The button is 240 wide, so 400 to the right ends outside it wherever the press began.
    d.moveBy({400, 0});
    d.release();
    EXPECT_EQ(game.events.back(), "go cancelled");
    EXPECT_EQ(d.effectCount("BGM_SE/button.ogg"), 2);

    // With the modal box shown the tap is refused and names the receiver.
    d.find("~/Modal")->setVisible(true);
    // Modal is the last child, covers the whole screen and takes touches, so once visible it lies
    // above Go.
    EXPECT_FALSE(d.tap("~/Go"));
    EXPECT_EQ(d.lastError(), "tap ~/Go: receiver is ~/Modal");
    // The refused tap sent nothing to the button: events still holds just "go" and "go cancelled".
    EXPECT_EQ(game.events.size(), 2u);
    // Hidden again so that the next refusal comes from the disabled button and not from the box in
    // front of it.
    d.find("~/Modal")->setVisible(false);

    static_cast<eng::Widget*>(d.find("~/Go"))->setEnabled(false);
    EXPECT_FALSE(d.tap("~/Go"));
    EXPECT_EQ(d.lastError(), "tap ~/Go: it is disabled");
    EXPECT_FALSE(d.tap("~/Nothing"));
    EXPECT_EQ(d.lastError(), "tap ~/Nothing: no such node");
    // One line for each of the three refused taps. Counting by prefix keeps any line about the
    // unpackaged sound out of the total.
    EXPECT_EQ(diagnostics.count("driver: "), 3) << diagnostics.text();
    EXPECT_TRUE(diagnostics.contains("driver: tap ~/Go: receiver is ~/Modal"));
}

TEST(Driver, DragsScrollListsAndTurnPages) {
    Driver d;
    ScreenApp game;
    ASSERT_TRUE(d.launch(game));
    d.frames(1);
    EXPECT_EQ(d.itemCount("~/List"), 3);
    ASSERT_TRUE(d.tap("~/List/Row")) << d.lastError();
    EXPECT_EQ(game.events, (std::vector<std::string>{"row"}));
    EXPECT_FLOAT_EQ(d.scrollPercent("~/List").y, 0.f);

    // Three rows of 100 in a list 200 high leave 100 to scroll, so dragging up by 40 gives 40
    // percent. The drag starts on the row that was tapped above, whose touch is cancelled once the
    // list takes over.
    ASSERT_TRUE(d.drag("~/List/#0", {0, 40}, 4));
    EXPECT_EQ(game.events.back(), "row cancelled");
    EXPECT_FLOAT_EQ(d.scrollPercent("~/List").y, 40.f);  // 40 of 100 scrollable

    EXPECT_EQ(d.page("~/Pages"), 0);
    // The two drags bracket the distance that turns a page: 29 to the left stays on page 0, 31
    // goes on to page 1.
    ASSERT_TRUE(d.drag("~/Pages", {-29, 0}, 3));
    EXPECT_EQ(d.page("~/Pages"), 0);
    ASSERT_TRUE(d.drag("~/Pages", {-31, 0}, 3));
    EXPECT_EQ(d.page("~/Pages"), 1);
    // The page index is already 1 when the drag returns; the scroll position gets this time to
    // arrive at the second page, which is 100 percent of the way with two pages.
    d.seconds(0.3);
    EXPECT_FLOAT_EQ(d.scrollPercent("~/Pages").x, 100.f);
    EXPECT_TRUE(d.shown("~/Pages/#1"));
}

TEST(Driver, TheWheelGoesThroughTheQueueAndTheTouchHitTest) {
    Driver d;
    ScreenApp game;
    ASSERT_TRUE(d.launch(game));
    d.frames(1);
    auto* list = static_cast<eng::Widget*>(d.find("~/List"));
    ASSERT_NE(list, nullptr);
    std::vector<int> steps;
    // steps is captured by reference, so it has to stay alive for as long as wheel events are sent
    // to the list.
    list->setWheelListener([&steps](eng::Widget*, eng::Vec2, int n) { steps.push_back(n); });
    const eng::Vec2 onList{300.f, 250.f};  // on the first row, inside the list
    const std::int64_t before = d.frameIndex();
    d.wheel(onList, 2);
    // wheel() itself steps one frame, so the queued event has been handled by the time it returns
    // and needs no frames() call.
    EXPECT_EQ(d.frameIndex(), before + 1);
    d.wheel(onList, -1);
    EXPECT_EQ(steps, (std::vector<int>{2, -1}));
    EXPECT_TRUE(game.events.empty());  // no touch reached the row

    // The box covers the list for the wheel just as it does for touches, so the third step never
    // arrives and the count stays at 2.
    d.find("~/Modal")->setVisible(true);
    d.wheel(onList, 1);
    EXPECT_EQ(steps.size(), 2u);
}

TEST(Driver, KeysHostSettingsAndScreenshot) {
    Driver d;
    ScreenApp game;
    ASSERT_TRUE(d.launch(game));
    d.frames(1);
    d.backKey();
    EXPECT_EQ(game.backs, 1);

    // The counter is set up before the call it should see. It is registered by class, method and
    // signature but read back by method name alone.
    d.countHostCalls("org/vantora/Host", "sendMail", "()V");
    eng::Host::instance().callStatic("org/vantora/Host", "sendMail", "()V");
    EXPECT_EQ(d.hostCalls("sendMail"), 1);

    d.settings().setFloat("VolumeBGM", 0.53f);
    // The file is there right after setFloat, with no separate save step.
    EXPECT_TRUE(std::filesystem::exists(d.writable("settings.json")));
    EXPECT_EQ(d.writableDir().back(), '/');

    const std::string shot = d.writable("shots/DriverScreen.png");
    ASSERT_TRUE(d.screenshot(shot)) << d.lastError();
    // Reading the file back proves that it is a decodable image of the full layout size. The
    // surface belongs to the test, which has to free it.
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 1920);
    EXPECT_EQ(image->h, 1080);
    SDL_FreeSurface(image);
    // The first row of the list is where the layout put it, in its colour.
    const eng::Color4B row = eng::App::instance().renderer()->pixelAt(300, 350);
    EXPECT_EQ(row, eng::Color4B(200, 60, 60, 255));
}

}  // namespace

namespace {

// Shows the same screen without listeners and records the order of the background and foreground
// hooks. Each hook also stops or restarts the animation, so the two have to come as a pair.
class HookApp : public eng::AppHandler {
public:
    std::vector<std::string> hooks;
    eng::Scene* next = nullptr;

    bool applicationDidFinishLaunching() override {
        eng::Scene* scene = eng::Scene::create();
        eng::Layer* layer = eng::Layer::create();
        scene->addChild(layer);
        eng::Node* root = eng::LayoutLoader::instance().loadUIFromText(kScreen, "Scene/Screen.lyb");
        if (!root) return false;
        layer->addChild(root);
        eng::App::instance().runScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        hooks.push_back("background");
        eng::App::instance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        hooks.push_back("foreground");
        eng::App::instance().startAnimation();
    }
};

TEST(Driver, StepsTimeAndPassesHooksAndRefusesTapsDuringAFade) {
    Driver d;
    HookApp game;
    ASSERT_TRUE(d.launch(game));
    d.frames(1);
    const auto start = d.frameIndex();
    d.seconds(0.3);
    // 0.3 seconds make 9 frames, so the driver steps 30 frames per simulated second.
    EXPECT_EQ(d.frameIndex() - start, 9);
    int ticks = 0;
    // The condition counts its own calls and holds on the fourth, well inside the limit of 10
    // frames.
    EXPECT_TRUE(d.until([&] { return ++ticks == 4; }, 10));
    // Opened here so that it collects the three failures counted further down: the until that runs
    // out, the tap on the fade scene and the tap on go.
    eng::DiagnosticCapture diagnostics;
    EXPECT_FALSE(d.until([] { return false; }, 3));
    EXPECT_EQ(d.lastError(), "until: condition not met after 3 frames");

    d.background();
    d.foreground();
    EXPECT_EQ(game.hooks, (std::vector<std::string>{"background", "foreground"}));

    // Through a fade the running scene is "Fade" and taps are refused.
    eng::Scene* other = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    other->addChild(layer);
    layer->addChild(eng::LayoutLoader::instance().loadUIFromText(kScreen, "Scene/Screen.lyb"));
    eng::App::instance().replaceScene(other, true);
    d.frames(1);
    EXPECT_EQ(d.runningSceneName(), "Fade");
    EXPECT_FALSE(d.tap("/Fade"));
    // The new screen is not under the running scene yet, so it is searched from its layer: #0 is
    // the loaded root, and Go is its child.
    eng::Node* go = eng::findNodeByPath(layer, "#0/Go");
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(d.tap(go));
    // For a node outside the running scene the path counts from its own topmost node. The layer is
    // #1 although the test added nothing before it, so a new scene already has a child at #0.
    EXPECT_EQ(d.lastError(),
              "tap (not in the running scene) #1/#0/Go: a scene transition is running");
    EXPECT_EQ(diagnostics.count("driver: "), 3) << diagnostics.text();
    // 21 frames at 30 per second, enough for the fade to end. From then on "~" leads into the new
    // scene and its button accepts taps.
    d.seconds(0.7);
    EXPECT_NE(d.runningSceneName(), "Fade");
    EXPECT_TRUE(d.tap("~/Go")) << d.lastError();
}

}  // namespace
