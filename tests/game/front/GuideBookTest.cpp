// The guide book: its scene from the top menu, the contents and pages, the
// mail panel, and the pop-up over the main screen's command menu.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "eng/audio/Audio.h"
#include "eng/layout/NodePath.h"
#include "eng/render/Font.h"
#include "eng/scene/Scene.h"
#include "eng/ui/ListView.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Text.h"
#include "game/map/MapSceneFixture.h"
#include "game/support/GameDriver.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "turn/NationTurnCycle.h"
#include "ui/dialog/ShinanshoDialog.h"
#include "ui/framework/SceneBase.h"
#include "ui/main/CommandPlate.h"
#include "ui/scene/MenuScene.h"
#include "ui/scene/ShinanshoScene.h"

namespace Zandrel::GameTest {
namespace {

namespace Res = Vantora::Resource;
namespace VScene = Vantora::Scene;
using Vantora::ShinanshoDialog;

// The contents list and the page container are siblings under this path, and entry i of the one
// belongs to page i of the other. The tests rely on that shared index throughout.
const std::string kGuide = "~/Dialog/Panel/Dialog/Panel/";
const std::string kContents = kGuide + "TableOfContents";
const std::string kPages = kGuide + "Panel";

template <class T>
T* currentLayer() {
    return dynamic_cast<T*>(VScene::SceneBase::getCurrentLayer());
}

// Sums both button sounds, so a result of zero means that neither was played.
int sounds(const GameDriver& d) {
    return d.effectCount(Res::kSoundDecide) + d.effectCount(Res::kSoundCancel);
}

// Counts starts and stops together. An unchanged count across a scene change therefore means that
// the music was neither restarted nor silenced.
int musicCalls(const GameDriver& d) {
    int n = 0;
    for (const eng::AudioCall& c : d.audioLog()) {
        if (c.kind == eng::AudioCall::Kind::PlayMusic || c.kind == eng::AudioCall::Kind::StopMusic)
            ++n;
    }
    return n;
}

bool isYellow(eng::Color4B c) {
    return c.r == 255 && c.g == 255 && c.b == 0;
}
bool isWhite(eng::Color4B c) {
    return c.r == 255 && c.g == 255 && c.b == 255;
}

std::string item(int i) {
    return kContents + "/#" + std::to_string(i);
}
std::string page(int i) {
    return kPages + "/Page" + std::to_string(i);
}

// The pop-ups of the guide book on a layer.
std::vector<ShinanshoDialog*> popups(eng::Node* layer) {
    std::vector<ShinanshoDialog*> found;
    if (!layer) return found;
    for (eng::Node* child : layer->getChildren()) {
        if (auto* g = dynamic_cast<ShinanshoDialog*>(child)) found.push_back(g);
    }
    return found;
}

// Looks the path up from the pop-up's own layout instead of the current layer. A null dialog gives
// null, as a path that is not found does.
eng::Node* popupNode(ShinanshoDialog* dialog, const std::string& path) {
    return dialog ? eng::findNodeByPath(dialog->getLayout(), path) : nullptr;
}

// Launches the guide book as a scene of its own and reads its state back as lists of indices.
// Comparing a whole list, such as {2}, checks in one step that item 2 is chosen and that no other
// is.
class GuideScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(d.launch(app));
        d.frames(2);
        // Kept as a plain pointer that the scene owns. It also serves as an identity: a later
        // lookup that gives the same pointer shows that the scene was not replaced.
        layer = currentLayer<VScene::ShinanshoScene>();
        ASSERT_NE(layer, nullptr);
        auto* list = dynamic_cast<eng::ListView*>(d.find(kContents));
        ASSERT_NE(list, nullptr);
        items = static_cast<int>(list->getItemCount());
        // The touch cases below use items 0 to 3, so a shorter list could not run them.
        ASSERT_GE(items, 4);
    }
    // Which pages are shown, and which items are yellow, as their indices;
    // every other item must be white.
    std::vector<int> shownPages() {
        std::vector<int> shown;
        for (int i = 0; i < items; ++i) {
            // Existence is asked first because one test removes a page from the tree; such a page
            // simply counts as not shown.
            if (d.exists(page(i)) && d.shown(page(i))) shown.push_back(i);
        }
        return shown;
    }
    std::vector<int> yellowItems() {
        std::vector<int> yellow;
        for (int i = 0; i < items; ++i) {
            // The colour sits on the text inside the item, not on the item itself. A colour that
            // is neither yellow nor white is reported here, so a caller comparing only the list
            // still learns of it.
            const eng::Color4B c = d.textColor(item(i) + "/Text");
            if (isYellow(c))
                yellow.push_back(i);
            else
                EXPECT_TRUE(isWhite(c)) << "item " << i;
        }
        return yellow;
    }

    GameDriver d{pinnedFontOptions()};
    SceneApp app{[] { return VScene::ShinanshoScene::createScene(); }};
    VScene::ShinanshoScene* layer = nullptr;
    int items = 0;
};

TEST_F(GuideScene, AnItemTurnsYellowAndShowsItsOwnPageOnly) {
    // Until the first touch the layout's own state: the first item and page.
    EXPECT_EQ(yellowItems(), std::vector<int>{0});
    EXPECT_EQ(shownPages(), std::vector<int>{0});
    EXPECT_FALSE(d.shown("~/Dialog/Panel/Dialog/ButtonNO")) << "the scene has its own way back";
    EXPECT_TRUE(d.shown("~/Menu/MenuLogoPanel/Shinansho"));
    EXPECT_FALSE(d.shown("~/Menu/MenuLogoPanel/Menu"));

    // An item whose page is missing changes only the highlight.
    eng::Node* missing = d.find(page(1));
    ASSERT_NE(missing, nullptr);
    // Taken out before the touches so that item 1 has nothing to show when its turn comes.
    missing->removeFromParent();

    struct Case {
        int item;
        std::vector<int> pages;
    };
    // The order matters. Item 1 follows item 0, so its empty list shows that page 0 is hidden even
    // though there is no page to replace it. Item 3 comes twice: touching the chosen item again
    // keeps it chosen and still plays the sound.
    const Case cases[] = {{2, {2}}, {0, {0}}, {1, {}}, {3, {3}}, {3, {3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const int before = d.effectCount(Res::kSoundDecide);
        ASSERT_TRUE(d.tap(item(c.item))) << d.lastError();
        EXPECT_EQ(d.effectCount(Res::kSoundDecide), before + 1);
        EXPECT_EQ(yellowItems(), std::vector<int>{c.item});
        EXPECT_EQ(shownPages(), c.pages);
    }

    // The last item, reached by scrolling the contents.
    auto* list = dynamic_cast<eng::ListView*>(d.find(kContents));
    // An item outside the visible part of the list cannot be touched, so the list is moved first
    // and given a frame to settle.
    list->jumpToBottom();
    d.frames(1);
    ASSERT_TRUE(d.tap(item(items - 1))) << d.lastError();
    EXPECT_EQ(yellowItems(), std::vector<int>{items - 1});
    EXPECT_EQ(shownPages(), std::vector<int>{items - 1});
    EXPECT_TRUE(writeShotIfAsked(d, "front_guide_last"));
}

TEST_F(GuideScene, TheMailPanelCallsTheHostOncePerTouchWithoutASound) {
    // Counting starts before the first touch. The signature "()V" is that of a Java method with no
    // arguments and no result.
    d.countHostCalls(Util::Utility::kMainActivityClass, "sendMail", "()V");
    const std::string panel = page(0) + "/ScrollView/MailPanel";
    ASSERT_TRUE(d.shown(panel));
    ASSERT_TRUE(d.tap(panel)) << d.lastError();
    EXPECT_EQ(d.hostCalls("sendMail"), 1);
    ASSERT_TRUE(d.tap(panel)) << d.lastError();
    EXPECT_EQ(d.hostCalls("sendMail"), 2);
    EXPECT_EQ(sounds(d), 0);
    // It names the game and its version and promises no mail.
    EXPECT_EQ(d.text(panel + "/Name"), "Vantora");
    EXPECT_NE(d.text(panel + "/Version").find("0."), std::string::npos);
    EXPECT_TRUE(writeShotIfAsked(d, "front_guide_first"));
}

// For each page, walks all texts below the scroll view's content, compares the measured size of
// each with its box, and remembers the lowest one. Then it scrolls to the end and checks that this
// lowest text is really in view.
TEST_F(GuideScene, EveryPageHoldsItsTextAndScrollsToItsLastLine) {
    eng::Font& font = eng::Font::instance();
    ASSERT_TRUE(font.available());
    for (int i = 0; i < items; ++i) {
        SCOPED_TRACE("page " + std::to_string(i));
        auto* view = dynamic_cast<eng::ScrollView*>(d.find(page(i) + "/ScrollView"));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getScrollBarColor(), (eng::Color4B{255, 255, 255, 255}));
        eng::Node* content = view->getInnerContainer();
        const float height = content->getContentSize().height;
        // Every text, as the game's font sets it, lies inside its box, and
        // every box inside the content.
        float lowest = height;
        const eng::Text* last = nullptr;
        std::vector<eng::Node*> todo(content->getChildren().begin(), content->getChildren().end());
        int texts = 0;
        // A worklist instead of recursion, so texts nested at any depth are reached. The order of
        // the visits does not matter, since only the minimum is kept.
        while (!todo.empty()) {
            eng::Node* n = todo.back();
            todo.pop_back();
            for (eng::Node* c : n->getChildren())
                todo.push_back(c);
            auto* text = dynamic_cast<eng::Text*>(n);
            if (!text) continue;
            ++texts;
            const eng::Size box = text->getTextAreaSize();
            // Measured with the box's width as the line width, so long text wraps and shows up as
            // extra height. Half a unit is allowed for rounding: a box 100 high accepts text up to
            // 100.5.
            const eng::Size set = font.measure(text->getString(), text->getFontSize(), box.width);
            EXPECT_LE(set.height, box.height + 0.5f) << text->getString();
            EXPECT_LE(set.width, box.width + 0.5f) << text->getString();
            // A text may sit inside nested panels with their own origins, so its lower left corner
            // goes through world space into the content's space before it is compared.
            const eng::Vec2 bottom =
                content->convertToNodeSpace(text->convertToWorldSpace({0.f, 0.f}));
            EXPECT_GE(bottom.y, 0.f) << text->getString();
            EXPECT_LE(bottom.y + box.height, height + 0.5f) << text->getString();
            if (bottom.y < lowest) {
                lowest = bottom.y;
                last = text;
            }
        }
        EXPECT_GT(texts, 1);
        ASSERT_NE(last, nullptr);
        // At the bottom of the scroll the last line is inside the view.
        view->jumpToBottom();
        // These corners are taken after the jump, in world space, because scrolling moves the
        // content under a view that stays where it is.
        const float viewBottom = view->convertToWorldSpace({0.f, 0.f}).y;
        const float viewTop = view->convertToWorldSpace({0.f, view->getContentSize().height}).y;
        const float lastBottom = last->convertToWorldSpace({0.f, 0.f}).y;
        EXPECT_GE(lastBottom, viewBottom - 0.5f);
        EXPECT_LE(lastBottom, viewTop);
        if (std::getenv("VANTORA_SHOTS")) {
            // Each page at its top and at its end, for looking at.
            for (eng::Node* child : layer->getChildren()) {
                // The loop above never touched the contents, so page i has to be selected before
                // it can be seen in a picture.
                if (auto* guide = dynamic_cast<ShinanshoDialog*>(child)) guide->selectItem(i);
            }
            // Single digits get a leading zero so that the files sort in page order: page 7
            // becomes front_guide_page07.
            const std::string name =
                std::string("front_guide_page") + (i < 10 ? "0" : "") + std::to_string(i);
            view->jumpToTop();
            d.frames(1);
            EXPECT_TRUE(writeShotIfAsked(d, name + "_top"));
            view->jumpToBottom();
            d.frames(1);
            EXPECT_TRUE(writeShotIfAsked(d, name + "_end"));
        }
    }
}

TEST_F(GuideScene, BackIsSilentAndLeadsToTheMenuWithoutTouchingTheMusic) {
    // Counted before leaving, so music that was started earlier does not matter; only a start or
    // stop on the way to the menu would change it.
    const int music = musicCalls(d);
    d.backKey();
    d.frames(2);
    // The layer must be the very same object, so a back key that reopened the guide book would
    // fail here as well.
    EXPECT_EQ(currentLayer<VScene::ShinanshoScene>(), layer) << "the back key does nothing here";
    ASSERT_TRUE(d.tap("~/ButtonPanel/ButtonBack")) << d.lastError();
    EXPECT_EQ(sounds(d), 0);
    d.seconds(1.5);
    EXPECT_NE(currentLayer<VScene::MenuScene>(), nullptr);
    EXPECT_EQ(musicCalls(d), music);
}

TEST(GuideBookMenu, TheMenusGuideBookEntryOpensTheGuideBookScene) {
    GameDriver d;
    SceneApp app([] { return VScene::MenuScene::createScene(); });
    ASSERT_TRUE(d.launch(app));
    // The menu gets time to finish its entrance before its button is touched.
    d.seconds(1.5);
    ASSERT_NE(currentLayer<VScene::MenuScene>(), nullptr);
    ASSERT_TRUE(d.tap("~/Menu/MenuManual/MenuPanel5/Button")) << d.lastError();
    EXPECT_EQ(d.effectCount(Res::kSoundDecide), 1);
    d.seconds(1.5);
    EXPECT_NE(currentLayer<VScene::ShinanshoScene>(), nullptr);
    EXPECT_EQ(d.runningSceneName(), "Scene");
}

// The pop-up over the running main screen, from the command menu's two
// help buttons.
class GuidePopup : public MapScene {
protected:
    void SetUp() override {
        MapScene::SetUp();
        // An ASSERT that fails in the base SetUp returns only from that method, so without this
        // check the code below would run on a scene that may not exist.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(d.until(
            [&] {
                auto* cycle = dynamic_cast<Vantora::Turn::NationTurnCycle*>(
                    scene->getChildByName(Res::kNodeTurnCycle));
                // A cycle node that is not there yet counts as "not yet the player's turn", so the
                // wait simply goes on.
                return cycle && cycle->isPlayerTurn();
            },
            300));
        for (eng::Node* child : scene->getChildren()) {
            // Found by type among the scene's direct children. The tests need the object itself,
            // not just its path, to switch its command group.
            if (auto* p = dynamic_cast<Vantora::MainUI::CommandPlate*>(child)) plate = p;
        }
        ASSERT_NE(plate, nullptr);
    }
    Vantora::MainUI::CommandPlate* plate = nullptr;
};

TEST_F(GuidePopup, HelpAndHelp2OpenThePopupAndItsCloseButtonLeavesTheScreenAsItWas) {
    Vantora::Castle::Castle* kiyosu = castleNamed("清洲城");
    ASSERT_NE(kiyosu, nullptr);
    // The command plate is brought up by touching a castle, as a player would do it.
    ASSERT_TRUE(tapCastle(kiyosu->getCastleID())) << d.lastError();
    ASSERT_TRUE(d.shown("~/CommandPlate"));
    struct Case {
        const char* button;
        int group;
        const char* groupName;
    };
    // Each help button sits with its own command group: Help with group 0, Main, and Help2 with
    // group 1, Government.
    for (const Case& c : {Case{"Help", 0, "Main"}, Case{"Help2", 1, "Government"}}) {
        SCOPED_TRACE(c.button);
        // Switches the group directly instead of through the menu's buttons, so no extra sound is
        // made on the way.
        plate->setVisibleByType(c.group);
        d.frames(1);
        const std::string help = std::string("~/CommandPlate/Panel/") + c.button;
        ASSERT_TRUE(d.shown(help));
        const int decide = d.effectCount(Res::kSoundDecide);
        ASSERT_TRUE(d.tap(help)) << d.lastError();
        EXPECT_EQ(d.effectCount(Res::kSoundDecide), decide + 1);
        const auto open = popups(scene);
        // Exactly one, so the touch did not stack a second pop-up, and in the second round nothing
        // is left over from the first.
        ASSERT_EQ(open.size(), 1u);
        ShinanshoDialog* guide = open.front();
        eng::Node* close = popupNode(guide, "Panel/Dialog/ButtonNO");
        ASSERT_NE(close, nullptr);
        // The same button is hidden when the guide book runs as a scene; as a pop-up it is the way
        // to close it.
        EXPECT_TRUE(close->isVisible());
        EXPECT_TRUE(popupNode(guide, "Panel/Dialog/Panel/Panel/Page0")->isVisible());
        // The screen beneath takes no tap while the guide is open.
        EXPECT_EQ(d.receiverAt({960.f, 1060.f}), popupNode(guide, "Panel"));
        if (c.group == 1) {
            EXPECT_TRUE(writeShotIfAsked(d, "front_guide_popup"));
        }

        const int cancel = d.effectCount(Res::kSoundCancel);
        ASSERT_TRUE(d.tap(close)) << d.lastError();
        EXPECT_EQ(d.effectCount(Res::kSoundCancel), cancel + 1);
        // The pop-up is looked for again only after a frame has passed since the close button was
        // touched.
        d.frames(1);
        EXPECT_TRUE(popups(scene).empty());
        EXPECT_TRUE(d.shown("~/CommandPlate"));
        // The group shown before the pop-up must still be the one shown, so closing it does not
        // lead back to the main group.
        EXPECT_TRUE(d.shown(std::string("~/CommandPlate/Panel/") + c.groupName));
        EXPECT_TRUE(d.shown(help));
    }
}

}  // namespace
}  // namespace Zandrel::GameTest
