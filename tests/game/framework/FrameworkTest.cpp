/*
 * Checks the UI framework by driving a small test screen as a player would: presses, drags, taps
 * and the back key go through the driver, and the results are read from the node tree, the sound
 * counters and the logs. The fixture launches the app and finds the current layer, and each test
 * then adds its own boxes or dialogs to that layer. Message boxes are added as plain children,
 * while queued dialogs go through addDialog, and several tests are about how these two ways
 * interact. The rest covers building and fading scenes, menu titles, the touch lock and a progress
 * window without a layout.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "eng/app/App.h"
#include "eng/core/Diagnostics.h"
#include "eng/core/Ref.h"
#include "eng/scene/Scene.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "ui/framework/DialogQueue.h"
#include "ui/framework/MessageDialog.h"
#include "ui/framework/QuitConfirmation.h"
#include "ui/framework/SceneBase.h"
#include "ui/main/ThinkDialog.h"

namespace {

using namespace Zandrel::Vantora;
using eng::TouchEventType;
using Zandrel::GameTest::FrameworkLayer;
using Zandrel::GameTest::GameDriver;
using Zandrel::GameTest::QueueTestDialog;
using Zandrel::GameTest::SceneApp;

const std::string& kDecide = Resource::kSoundDecide;
const std::string& kCancel = Resource::kSoundCancel;

class Framework : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(d.launch(app));
        // One frame runs before the current layer is asked for, so that the launched scene is
        // really the running one.
        d.frames(1);
        layer = dynamic_cast<FrameworkLayer*>(Scene::SceneBase::getCurrentLayer());
        ASSERT_NE(layer, nullptr);
    }
    int sounds() const { return d.effectCount(kDecide) + d.effectCount(kCancel); }

    // Before the driver: dialogs left on the screen write to it as they go.
    std::vector<std::string> log;
    // Members are destroyed in reverse order of declaration: first app, then the driver, and the
    // log last.
    GameDriver d;
    SceneApp app{[] { return FrameworkLayer::createScene(); }};
    FrameworkLayer* layer = nullptr;
};

// --- buttons ---------------------------------------------------------------

TEST_F(Framework, AButtonSoundsOnThePressAndActsOnlyOnAReleaseInside) {
    struct Case {
        const char* button;
        int decide;
        int cancel;
    };
    const Case cases[] = {
        {"Decide", 1, 0},
        {"Cancel", 0, 1},
        {"Silent", 0, 0},
        {"Odd", 0, 0},  // a type without a sound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The counters run on across the cases, so each case measures from its own starting
        // values.
        const int decideBefore = d.effectCount(kDecide);
        const int cancelBefore = d.effectCount(kCancel);
        const std::string path = std::string("~/") + c.button;

        ASSERT_TRUE(d.press(path)) << d.lastError();
        EXPECT_EQ(d.effectCount(kDecide) - decideBefore, c.decide);
        EXPECT_EQ(d.effectCount(kCancel) - cancelBefore, c.cancel);
        // Straight after the press the sound has already played, but the button has reported only
        // Began. The action belongs to Ended, which must not come before the release.
        EXPECT_EQ(layer->events[c.button], std::vector<TouchEventType>{TouchEventType::Began});
        d.release();
        EXPECT_EQ(layer->events[c.button],
                  (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Ended}));

        // Dragged off and lifted elsewhere: the sound again, and no Ended.
        layer->events[c.button].clear();
        ASSERT_TRUE(d.press(path)) << d.lastError();
        d.moveBy({0, -500});
        d.release();
        // Two presses have been made since the starting values were taken, so Decide stands at 1 +
        // 1 = 2 and the silent buttons still at 0. Leaving the button does not take the sound
        // back.
        EXPECT_EQ(d.effectCount(kDecide) - decideBefore, 2 * c.decide);
        EXPECT_EQ(d.effectCount(kCancel) - cancelBefore, 2 * c.cancel);
        EXPECT_EQ(layer->events[c.button],
                  (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Moved,
                                               TouchEventType::Cancelled}));
    }
}

// --- message boxes -----------------------------------------------------------

TEST_F(Framework, MessageBoxButtonsReportTheirStateAndCloseByTheKeepFlag) {
    struct Case {
        const char* name;
        MessageDialog::Type type;
        const char* button;
        bool keep;              // set before the press
        bool keepFromCallback;  // set by the callback itself
        bool withCallback;
        // Empty when no callback is set, in which case the list of states must stay empty too.
        std::optional<MessageDialog::State> delivered;
        bool gone;
    };
    // The keep flag holds the box open after OK and Yes, but No closes it regardless. The case
    // that sets the flag inside the callback requires the box to look at the flag after the
    // callback has run, not before.
    const Case cases[] = {
        {"OK", MessageDialog::TYPE_OK, "ButtonOK", false, false, true, MessageDialog::STATE_OK,
         true},
        {"OK kept", MessageDialog::TYPE_OK, "ButtonOK", true, false, true, MessageDialog::STATE_OK,
         false},
        {"OK kept by its callback", MessageDialog::TYPE_OK, "ButtonOK", false, true, true,
         MessageDialog::STATE_OK, false},
        {"OK without callback", MessageDialog::TYPE_OK, "ButtonOK", false, false, false,
         std::nullopt, true},
        {"Yes", MessageDialog::TYPE_YES_NO, "ButtonYes", false, false, true,
         MessageDialog::STATE_YES, true},
        {"Yes kept", MessageDialog::TYPE_YES_NO, "ButtonYes", true, false, true,
         MessageDialog::STATE_YES, false},
        {"No ignores the flag", MessageDialog::TYPE_YES_NO, "ButtonNo", true, false, true,
         MessageDialog::STATE_NO, true},
        {"No without callback", MessageDialog::TYPE_YES_NO, "ButtonNo", false, false, false,
         std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageDialog* box = MessageDialog::create("本当によろしいですか", c.type);
        ASSERT_NE(box, nullptr);
        box->setName("Box");
        std::vector<MessageDialog::State> states;
        if (c.keep) box->setNotRemoveTouchAfterButtonOK(true);
        if (c.withCallback) {
            // states and c are captured by reference. Both live until the end of this loop pass,
            // and the box is gone by then.
            box->setTouchCallback([&states, box, &c](MessageDialog::State s) {
                states.push_back(s);
                if (c.keepFromCallback) box->setNotRemoveTouchAfterButtonOK(true);
            });
        }
        layer->addChild(box);
        d.frames(1);
        EXPECT_EQ(d.text("Box/#0/Panel/Dialog/Text"), "本当によろしいですか");
        const bool yesNo = c.type == MessageDialog::TYPE_YES_NO;
        // Each type shows only its own buttons: the OK type hides Yes and No, and the other type
        // hides OK.
        EXPECT_EQ(d.shown("Box/#0/Panel/Dialog/ButtonOK"), !yesNo);
        EXPECT_EQ(d.shown("Box/#0/Panel/Dialog/ButtonYes"), yesNo);
        EXPECT_EQ(d.shown("Box/#0/Panel/Dialog/ButtonNo"), yesNo);

        ASSERT_TRUE(d.tap(std::string("Box/#0/Panel/Dialog/") + c.button)) << d.lastError();
        if (c.delivered) {
            EXPECT_EQ(states, std::vector<MessageDialog::State>{*c.delivered});
        } else {
            EXPECT_TRUE(states.empty());
        }
        EXPECT_EQ(!d.exists("Box"), c.gone);
        // A box that was kept has to be removed by hand, or the next case's lookup of Box could
        // find the old one.
        if (d.exists("Box")) d.find("Box")->removeFromParent();
        d.frames(1);
    }
    EXPECT_GT(d.effectCount(kDecide), 0);
    // The starting count is 0 and no other button here has the cancel sound. The No without a
    // callback counts as well, so the sound does not depend on a callback.
    EXPECT_EQ(d.effectCount(kCancel), 2);  // the two No presses
}

TEST_F(Framework, AMessageBoxStaysAboveADialogTheQueueAttachesAfterIt) {
    QueueTestDialog* first = QueueTestDialog::create("一", &log);
    QueueTestDialog* second = QueueTestDialog::create("二", &log);
    layer->addDialog(first);
    layer->addDialog(second);
    MessageDialog* box = MessageDialog::create("確認", MessageDialog::TYPE_OK);
    box->setName("Box");
    layer->addChild(box);
    d.frames(1);

    // The first dialog ends from code (the box covers its buttons).
    first->submit();
    // Submitting the first dialog takes it out of the queue, and the second is attached at once,
    // with no frame in between.
    ASSERT_EQ(second->getParent(), layer);
    const auto& children = layer->getChildren();
    const auto indexOf = [&](eng::Node* n) {
        return std::find(children.begin(), children.end(), n) - children.begin();
    };
    // The second dialog joined the layer after the box, yet it must come before it in child order,
    // so the box still covers it.
    EXPECT_LT(indexOf(second), indexOf(box));
    // rfind with position 0 can match only at the very start, so this tests that the path of the
    // node receiving the touch begins with the box's name.
    EXPECT_EQ(d.pathOf(d.receiverAt({960, 540})).rfind("Box/", 0), 0u)
        << d.pathOf(d.receiverAt({960, 540}));

    // A second box lies above the first.
    MessageDialog* later = MessageDialog::create("後", MessageDialog::TYPE_OK);
    later->setName("Later");
    layer->addChild(later);
    EXPECT_LT(indexOf(box), indexOf(later));

    // Closing the boxes leaves the queue as it was.
    ASSERT_TRUE(d.tap("Later/#0/Panel/Dialog/ButtonOK")) << d.lastError();
    ASSERT_TRUE(d.tap("Box/#0/Panel/Dialog/ButtonOK")) << d.lastError();
    // Only the second dialog is left: the first ended above, and message boxes are never counted
    // in the queue.
    EXPECT_EQ(layer->getDialogQueue()->front(), second);
    EXPECT_EQ(layer->getDialogQueue()->size(), 1u);
}

TEST_F(Framework, TheBackKeyAsksOnceAndYesEndsTheGame) {
    Scene::addQuitConfirmation(layer);
    d.backKey();
    d.frames(1);
    ASSERT_TRUE(d.exists("MessageEndConfirm"));
    EXPECT_EQ(d.text("MessageEndConfirm/#0/Panel/Dialog/Text"),
              Zandrel::Lib::LangUtil::getString("MessageEndConfirm"));

    // A second press adds no second box.
    d.backKey();
    d.frames(1);
    int boxes = 0;
    // Each comparison adds 1 or 0, which counts the boxes of that name among the layer's children.
    // An existence check alone could not tell one box from two.
    for (eng::Node* n : layer->getChildren())
        boxes += n->getName() == "MessageEndConfirm";
    EXPECT_EQ(boxes, 1);

    ASSERT_TRUE(d.tap("MessageEndConfirm/#0/Panel/Dialog/ButtonNo")) << d.lastError();
    EXPECT_FALSE(d.exists("MessageEndConfirm"));
    EXPECT_FALSE(d.ended());
    // A covering box left behind would take this touch, so the tap proves that answering No gave
    // the screen back.
    ASSERT_TRUE(d.tap("~/Decide")) << d.lastError();  // the screen is usable again

    d.backKey();
    d.frames(1);
    ASSERT_TRUE(d.tap("MessageEndConfirm/#0/Panel/Dialog/ButtonYes")) << d.lastError();
    EXPECT_TRUE(d.ended());
}

// --- the dialog queue --------------------------------------------------------

TEST_F(Framework, DialogsPushedInOneFrameShowOneAtATimeInOrder) {
    std::vector<QueueTestDialog*> dialogs;
    for (const char* title : {"一", "二", "三"}) {
        QueueTestDialog* dialog = QueueTestDialog::create(title, &log);
        // Capturing the bare pointer is fine here, because the titles are string literals and last
        // as long as the program.
        dialog->setSubmitCallback(
            [this, title](eng::Node*) { log.push_back(std::string(title) + " ok"); });
        dialog->setCancelCallback(
            [this, title](eng::Node*) { log.push_back(std::string(title) + " no"); });
        dialog->setName(title);
        layer->addDialog(dialog);
        dialogs.push_back(dialog);
    }
    d.frames(1);  // the two waiting dialogs live only by the queue's reference
    EXPECT_TRUE(d.exists("一"));
    EXPECT_FALSE(d.exists("二"));
    EXPECT_FALSE(d.exists("三"));

    ASSERT_TRUE(d.tap("一/#0/Panel/Dialog/ButtonOK")) << d.lastError();
    // No frame is run between the tap and this check: closing one dialog must show the next within
    // the same touch.
    EXPECT_TRUE(d.exists("二"));
    EXPECT_FALSE(d.exists("三"));
    ASSERT_TRUE(d.tap("二/#0/Panel/Dialog/ButtonNO")) << d.lastError();
    EXPECT_TRUE(d.exists("三"));
    EXPECT_EQ(d.text("三/#0/Panel/Dialog/Title"), "三");
    ASSERT_TRUE(d.tap("三/#0/Panel/Dialog/ButtonOK")) << d.lastError();
    d.frames(1);
    // Each dialog's callback comes before its destruction, and each is destroyed before the next
    // one's callback runs. OK gives the submit entry and NO the cancel entry, never both.
    EXPECT_EQ(log, (std::vector<std::string>{"一 ok", "一 gone", "二 no", "二 gone", "三 ok",
                                             "三 gone"}));
    EXPECT_TRUE(layer->getDialogQueue()->empty());
}

TEST_F(Framework, ADialogPushedBySubmitWaitsForTheCurrentOneToClose) {
    QueueTestDialog* first = QueueTestDialog::create("一", &log);
    first->setName("一");
    // The callback adds a dialog while its own is still at the front of the queue. The new one
    // therefore has no parent yet and is shown only after the first has closed.
    first->setSubmitCallback([this](eng::Node*) {
        QueueTestDialog* next = QueueTestDialog::create("次", &log);
        next->setName("次");
        layer->addDialog(next);
        // Still behind the dialog whose callback runs.
        log.push_back(next->getParent() ? "next shown" : "next waits");
    });
    layer->addDialog(first);
    d.frames(1);
    ASSERT_TRUE(d.tap("一/#0/Panel/Dialog/ButtonOK")) << d.lastError();
    // The new dialog was still waiting inside the callback, and the first was destroyed right
    // after it. An entry reading next shown would mean that both had been on the screen together.
    EXPECT_EQ(log, (std::vector<std::string>{"next waits", "一 gone"}));
    EXPECT_TRUE(d.exists("次"));
    EXPECT_EQ(layer->getDialogQueue()->size(), 1u);
}

TEST_F(Framework, QueueEdgesCloseNothingThatIsNotTheirs) {
    // Closing an empty queue does nothing.
    const std::size_t children = layer->getChildrenCount();
    // The child count is compared before and after, so an empty queue must not take some other
    // child of the layer with it.
    layer->closeDialog();
    EXPECT_EQ(layer->getChildrenCount(), children);

    QueueTestDialog* front = QueueTestDialog::create("前", &log);
    QueueTestDialog* waiting = QueueTestDialog::create("後", &log);
    waiting->setSubmitCallback([this](eng::Node*) { log.push_back("waiting submitted"); });
    layer->addDialog(front);
    layer->addDialog(waiting);

    // A dialog still waiting runs its callback but closes nothing.
    waiting->submit();
    EXPECT_EQ(log, std::vector<std::string>{"waiting submitted"});
    EXPECT_EQ(layer->getDialogQueue()->front(), front);
    EXPECT_EQ(layer->getDialogQueue()->size(), 2u);

    // Neither does a dialog shown outside the queue.
    QueueTestDialog* outside = QueueTestDialog::create("外", nullptr);
    layer->addChild(outside);
    outside->close();
    EXPECT_EQ(layer->getDialogQueue()->front(), front);
    // Closing goes through the queue, which does not hold this dialog, so it stays a child of the
    // layer.
    EXPECT_EQ(outside->getParent(), layer);
}

// --- scenes ------------------------------------------------------------------

TEST_F(Framework, CreateSceneBuildsCameraLayerAndLayoutInOrder) {
    eng::Scene* scene = eng::App::instance().runningScene();
    EXPECT_EQ(scene->getName(), "Scene");
    ASSERT_EQ(scene->getChildrenCount(), 2u);
    EXPECT_EQ(scene->getChildAt(0), scene->camera());
    EXPECT_EQ(scene->getChildAt(1), layer);
    EXPECT_EQ(layer->getName(), "BaseUI");
    ASSERT_NE(layer->getScene(), nullptr);
    // The layout is the layer's last child and the dialog queue its first. Code that reaches
    // children by index depends on this order.
    EXPECT_EQ(layer->getChildren().back(), layer->getScene());
    EXPECT_EQ(layer->getUIObject(), layer->getScene());
    EXPECT_EQ(layer->getChildAt(0), layer->getDialogQueue());
    EXPECT_EQ(layer->getPipe(), nullptr);
    EXPECT_EQ(layer->getPlayerAttribute(), nullptr);

    // A missing layout or a failing layer gives no scene and leaves nothing.
    const long live = eng::Ref::liveCount();
    // Has to exist before the calls below, as it can hold only the messages reported during its
    // lifetime.
    eng::DiagnosticCapture diagnostics;
    EXPECT_EQ(Scene::createScene(
                  "Scene/Missing.lyb", "BaseUI", "Scene",
                  [](eng::Node* root) { return eng::createAutoreleased<FrameworkLayer>(root); }),
              nullptr);
    // The return type is spelled out because a lambda that returns only nullptr would otherwise
    // have the type of nullptr and not a layer pointer.
    EXPECT_EQ(Scene::createScene(FrameworkLayer::kLayout, "BaseUI", "Scene",
                                 [](eng::Node*) -> Scene::SceneBase* { return nullptr; }),
              nullptr);
    d.frames(1);
    EXPECT_EQ(eng::Ref::liveCount(), live);
    EXPECT_TRUE(diagnostics.contains("Scene/Missing.lyb"));
    EXPECT_TRUE(diagnostics.contains("the screen's layer could not be made"));
}

TEST_F(Framework, TheCurrentLayerIsNullDuringAFade) {
    eng::Scene* next = FrameworkLayer::createScene();
    // Index 1 is the layer, as the camera takes index 0. The pointer is kept now so that it can be
    // compared once the fade is over.
    auto* nextLayer = dynamic_cast<FrameworkLayer*>(next->getChildAt(1));
    eng::App::instance().replaceScene(next, true);
    d.frames(1);
    // While the fade runs, the running scene is the transition itself and neither of the two
    // screens, so there is no current layer to return. Callers have to expect null here.
    EXPECT_EQ(d.runningSceneName(), "Fade");
    EXPECT_EQ(Scene::SceneBase::getCurrentLayer(), nullptr);
    // Long enough for the fade to end, with one more frame for the new scene to take its place.
    d.seconds(0.7);
    d.frames(1);
    EXPECT_EQ(Scene::SceneBase::getCurrentLayer(), nextLayer);
}

TEST_F(Framework, ChangeMenuTitleShowsExactlyTheTitleOfItsType) {
    const char* titles[] = {"Menu", "Scenario", "Nation", "Load", "Save", "Shinansho"};
    // A null title means that the type has none, and then all six titles must be hidden.
    const std::pair<MenuType, const char*> cases[] = {
        {MENU_TOP, "Menu"},          {MENU_NEW, nullptr},
        {MENU_LOAD, "Load"},         {MENU_GUNRYAKU, nullptr},
        {MENU_KOUSEKI, nullptr},     {MENU_MANUAL, nullptr},
        {MENU_SCENARIO, "Scenario"}, {MENU_NATION, "Nation"},
        {MENU_SAVE, "Save"},         {MENU_SHINANSHO, "Shinansho"},
    };
    for (const auto& [type, shown] : cases) {
        SCOPED_TRACE(type);
        layer->changeMenuTitle(type);
        for (const char* t : titles) {
            // The null check comes first, since a string must not be built from a null pointer.
            const bool expected = shown && std::string(shown) == t;
            EXPECT_EQ(d.shown(std::string("~/Menu/MenuLogoPanel/") + t), expected) << t;
        }
    }

    // A screen that holds only some of the titles.
    for (const char* t : {"Menu", "Scenario", "Nation"})
        d.find(std::string("~/Menu/MenuLogoPanel/") + t)->removeFromParent();
    // The loop ended with Shinansho showing. The title for this type has just been removed, yet
    // the call must still hide the old one and not fail on the missing node.
    layer->changeMenuTitle(MENU_TOP);
    for (const char* t : {"Load", "Save", "Shinansho"})
        EXPECT_FALSE(d.shown(std::string("~/Menu/MenuLogoPanel/") + t));
    layer->changeMenuTitle(MENU_SAVE);
    EXPECT_TRUE(d.shown("~/Menu/MenuLogoPanel/Save"));
}

TEST_F(Framework, LockAndUnlockLeaveTheScreenUsable) {
    layer->lockTouch();
    ASSERT_TRUE(d.tap("~/Decide")) << d.lastError();
    layer->unlockTouch();
    ASSERT_TRUE(d.tap("~/Decide")) << d.lastError();
    // Two taps with a Began and an Ended each make 4 events, so the tap made while the lock was on
    // reached the button as well.
    EXPECT_EQ(layer->events["Decide"].size(), 4u);
}

TEST_F(Framework, ProgressWithoutItsNodeDoesNothing) {
    // The test layer has no node for this window, but creation still succeeds and gives an object
    // without layout or loading bar.
    ThinkDialog* think = ThinkDialog::create(layer);
    ASSERT_NE(think, nullptr);
    layer->addChild(think);
    EXPECT_EQ(think->getLayout(), nullptr);
    EXPECT_EQ(think->getLoadingBar(), nullptr);
    // Both calls have to cope with the null layout and loading bar. The visible state is still
    // kept on the object itself.
    think->setPercent(50.f);
    think->setVisible(true);
    EXPECT_TRUE(think->isVisible());
}

}  // namespace
