/*
 * Drives the log dialog and the event window on the real main screen. A dialog is created and
 * filled, usually handed to scene->addDialog, and given a frame through the driver d; the tests
 * then read text, colour and visibility by node path and tap to close it. The log tests share the
 * one screen node "~/LogDialog", so what one log leaves there is in view of the next. Callbacks
 * count into locals captured by reference, which shows both that they ran and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/ui/ListView.h"
#include "game/main/MainSceneFixture.h"
#include "game/support/TestEvent.h"
#include "ui/dialog/EventDialog.h"
#include "ui/dialog/LogDialog.h"
#include "ui/framework/DialogQueue.h"

namespace {

using namespace Zandrel::Vantora;
using Zandrel::GameTest::MainSceneTest;
using Zandrel::GameTest::TestEvent;
using Zandrel::GameTest::TestEventSetup;

const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color4B kGreen{0, 255, 0, 255};
const eng::Color4B kRed{255, 0, 0, 255};

class Windows : public MainSceneTest {
protected:
    // The year log over the main screen's "LogDialog".
    LogDialog* yearLog() { return LogDialog::create(d.find("~/LogDialog")); }
    std::vector<std::string> log;
};

TEST_F(Windows, TheLogTypeShowsItsTitle) {
    LogDialog* logDialog = yearLog();
    ASSERT_NE(logDialog, nullptr);
    const char* titles[] = {"Name", "Name2", "Name3", "Name4"};
    // The raw value doubles as the index into titles: type 2 must show "Name3" and hide the other
    // three.
    for (int type = 0; type <= 3; ++type) {
        SCOPED_TRACE(type);
        logDialog->setLogDialogType(static_cast<LogDialog::Type>(type));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(
                d.find(std::string("~/LogDialog/Panel/Dialog/NamePlate/") + titles[i])->isVisible(),
                i == type)
                << titles[i];
        }
    }
    // Outside 0..3 the titles stay as they were (the last: "Name4").
    logDialog->setLogDialogType(static_cast<LogDialog::Type>(4));
    EXPECT_TRUE(d.find("~/LogDialog/Panel/Dialog/NamePlate/Name4")->isVisible());
    // Type 0's title must stay hidden too, which rules out a fall back to the first title for an
    // unknown type.
    EXPECT_FALSE(d.find("~/LogDialog/Panel/Dialog/NamePlate/Name")->isVisible());
}

TEST_F(Windows, TheYearLogListsItsLinesInOrderAndOKRunsTheCancelCallbackOnce) {
    LogDialog* logDialog = yearLog();
    ASSERT_NE(logDialog, nullptr);
    logDialog->addMessage("一行目", kWhite);
    logDialog->addMessage("二行目", kGreen);
    logDialog->addMessage("三行目", kRed);
    int cancelled = 0;
    // The callback gets the dialog as a plain Node, so it casts down before calling clear(). The
    // zero row count further down is read after this has run.
    logDialog->setCancelCallback([&cancelled](eng::Node* dialog) {
        ++cancelled;
        static_cast<LogDialog*>(dialog)->clear();
    });
    // Hidden until the queue shows it.
    EXPECT_FALSE(d.shown("~/LogDialog"));
    scene->addDialog(logDialog);
    d.frames(1);
    ASSERT_TRUE(d.shown("~/LogDialog"));
    // An assert, because the loop below looks up rows #0 to #2 and would go on with missing nodes.
    ASSERT_EQ(d.itemCount("~/LogDialog/Panel/Dialog/ListView"), 3);
    const std::pair<const char*, eng::Color4B> lines[] = {
        {"一行目", kWhite}, {"二行目", kGreen}, {"三行目", kRed}};
    for (int i = 0; i < 3; ++i) {
        // "#n" picks a child by index. Row 1 is read at "ListView/#1/#0/Panel/Text", the first
        // child of the second item.
        const std::string row =
            "~/LogDialog/Panel/Dialog/ListView/#" + std::to_string(i) + "/#0/Panel/Text";
        EXPECT_EQ(d.text(row), lines[i].first);
        EXPECT_EQ(d.textColor(row), lines[i].second);
    }
    // Rows lie top down in order.
    EXPECT_GT(d.worldPos("~/LogDialog/Panel/Dialog/ListView/#0").y,
              d.worldPos("~/LogDialog/Panel/Dialog/ListView/#1").y);

    // With no end callback set, OK runs the cancel callback, hides the log and empties the queue
    // within the tap: no frame passes before the checks.
    ASSERT_TRUE(d.tap("~/LogDialog/Panel/Dialog/ButtonOK")) << d.lastError();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(d.shown("~/LogDialog"));
    EXPECT_TRUE(scene->getDialogQueue()->empty());
    // Two more frames give a late second call the chance to show up in the count.
    d.frames(2);
    EXPECT_EQ(cancelled, 1);

    // The next log on the same node starts empty and its OK is its own.
    LogDialog* next = yearLog();
    EXPECT_EQ(d.itemCount("~/LogDialog/Panel/Dialog/ListView"), 0);
    int nextCancelled = 0;
    next->setCancelCallback([&nextCancelled](eng::Node*) { ++nextCancelled; });
    scene->addDialog(next);
    d.frames(1);
    ASSERT_TRUE(d.tap("~/LogDialog/Panel/Dialog/ButtonOK")) << d.lastError();
    EXPECT_EQ(nextCancelled, 1);
    // The first counter must still be 1, or the button would also be running the callback of the
    // earlier log.
    EXPECT_EQ(cancelled, 1);
}

TEST_F(Windows, WithAnEndCallbackOKRunsOnlyIt) {
    LogDialog* logDialog = yearLog();
    ASSERT_NE(logDialog, nullptr);
    int ended = 0, cancelled = 0;
    // Both callbacks are set so that the choice shows: the end callback wins and the cancel count
    // stays 0.
    logDialog->setEndCallback([&ended] { ++ended; });
    logDialog->setCancelCallback([&cancelled](eng::Node*) { ++cancelled; });
    logDialog->setLogDialogType(LogDialog::LOG_WIN);
    scene->addChild(logDialog);  // outside the queue, as the battle screen does
    d.frames(1);
    ASSERT_TRUE(d.shown("~/LogDialog"));
    ASSERT_TRUE(d.tap("~/LogDialog/Panel/Dialog/ButtonOK")) << d.lastError();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_TRUE(d.shown("~/LogDialog"));
    // On this path OK neither hides nor detaches the log, so whoever set the end callback has to
    // do both, as here.
    logDialog->setVisible(false);
    logDialog->removeFromParent();
}

TEST_F(Windows, AYearLogWaitingBehindAnotherDialogStaysHidden) {
    EventDialog* front = EventDialog::create(TestEvent::create({}));
    ASSERT_NE(front, nullptr);
    front->setName("Front");
    scene->addDialog(front);
    LogDialog* logDialog = yearLog();
    scene->addDialog(logDialog);
    d.frames(1);
    EXPECT_FALSE(d.shown("~/LogDialog"));
    // The tap closes the front dialog, and the log behind it is shown at once, without a frame in
    // between.
    ASSERT_TRUE(d.tap("Front/#0/Panel/Dialog")) << d.lastError();
    EXPECT_TRUE(d.shown("~/LogDialog"));
    // A dialog on screen stays at the front of the queue until it closes, so the queue is not
    // empty here.
    EXPECT_EQ(scene->getDialogQueue()->front(), logDialog);
}

TEST_F(Windows, TheEventWindowShowsItsEventAndClosesOnlyOnItsPanel) {
    TestEventSetup setup;
    setup.title = "大地震";
    setup.message = "尾張で地震が起きた。";
    setup.colour = kRed;
    setup.picture = 5;
    EventDialog* window = EventDialog::create(TestEvent::create(setup));
    ASSERT_NE(window, nullptr);
    window->setName("Event");
    int closed = 0;
    window->setCancelCallback([&closed](eng::Node*) { ++closed; });
    scene->addDialog(window);
    d.frames(1);

    const std::string dialog = "Event/#0/Panel/Dialog";
    EXPECT_EQ(d.text(dialog + "/Title/Text"), "大地震");
    // The title is black although the event's colour is red: that colour goes to the message
    // alone.
    EXPECT_EQ(d.textColor(dialog + "/Title/Text"), (eng::Color4B{0, 0, 0, 255}));
    EXPECT_EQ(d.text(dialog + "/Plate/Message/Text"), "尾張で地震が起きた。");
    EXPECT_EQ(d.textColor(dialog + "/Plate/Message/Text"), kRed);
    for (int n : {1, 2, 5, 7, 8, 10, 11, 12})
        EXPECT_EQ(d.shown(dialog + "/Background/Image" + std::to_string(n)), n == 5) << n;
    // A number without a picture shows none.
    window->changeImage(3);
    // Picture 5 was visible until now, so changeImage has to hide the old picture even when it
    // finds no new one.
    for (int n : {1, 2, 5, 7, 8, 10, 11, 12})
        EXPECT_FALSE(d.shown(dialog + "/Background/Image" + std::to_string(n))) << n;
    EXPECT_EQ(window->getEvent()->getParent(), window);

    // Outside the window (on the shade) nothing happens.
    ASSERT_TRUE(d.tap("Event/#0/Panel", {40.f, 40.f})) << d.lastError();
    // The tap landed on the panel around the window, at a point outside the dialog itself, so the
    // cancel callback must not have run.
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(d.exists("Event"));
    // The count is a running total, so it is taken just before the tap and compared as a
    // difference of one.
    const int sounds = d.effectCount(Resource::kSoundDecide);
    ASSERT_TRUE(d.tap(dialog, {100.f, 600.f})) << d.lastError();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(d.effectCount(Resource::kSoundDecide), sounds + 1);
    // The event window leaves the node tree when it closes, while the log's node is only hidden
    // and can be used again.
    EXPECT_FALSE(d.exists("Event"));
    EXPECT_TRUE(scene->getDialogQueue()->empty());
}

TEST_F(Windows, AnEventWindowNeedsItsEvent) {
    // Both factories answer a null argument with null, which is why the tests above check the
    // pointer before using a dialog.
    EXPECT_EQ(EventDialog::create(nullptr), nullptr);
    EXPECT_EQ(LogDialog::create(nullptr), nullptr);
}

}  // namespace
