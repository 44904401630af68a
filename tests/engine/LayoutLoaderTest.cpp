/*
 * Loads layout texts through the one shared LayoutLoader and checks the live node trees that come
 * back. Each test finds nodes with findNodeByPath, downcasts them to confirm their class, and then
 * reads the state that the layout fields should have set. Faulty input must give null, with the
 * reason in lastError(), so that string is read straight after the load it belongs to. The last
 * test loads from a real file to show that two loads of one path share no nodes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "eng/core/Diagnostics.h"
#include "eng/layout/LayoutLoader.h"
#include "eng/layout/NodePath.h"
#include "eng/scene/Node.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/ListView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/PageView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Slider.h"
#include "eng/ui/Text.h"
#include "support/TempDir.h"

namespace {

using eng::findNodeByPath;
using eng::LayoutLoader;
using eng::Node;
using Zandrel::TestSupport::TempDir;

// Several tests share this text, so changing a name, value or child order here moves their
// expectations. The name "Text" occurs twice, under Dialog and under Bar, which lets a test tell
// direct-child lookup from a deep search. It holds no timeline, and the fault test relies on that.
// The comma after the last child has to be tolerated by the parser for the load to succeed.
const char* kDialog = R"({ "lyb": 1,
  "root": { "kind": "Node", "size": [1920, 1080], "children": [
    { "kind": "Panel", "name": "Panel", "size": [1920, 1080], "touch": true,
      "bg": { "color": [0, 0, 0, 120] }, "children": [
      { "kind": "Panel", "name": "Dialog", "pos": [960, 540], "anchor": [0.5, 0.5],
        "size": [1000, 460], "children": [
        { "kind": "Text", "name": "Text", "box": [900, 240], "font": 40, "text": "本文",
          "align": ["center", "middle"] },
        { "kind": "Button", "name": "ButtonOK", "pos": [500, 80], "size": [260, 96],
          "visible": false, "title": { "text": "OK", "font": 36 } },
        { "kind": "Button", "name": "ButtonMap", "size": [260, 96],
          "title": { "text": "", "font": 34, "color": [10, 20, 30, 255] } },
        { "kind": "LoadingBar", "name": "Bar", "size": [200, 20], "percent": 40, "children": [
          { "kind": "Text", "name": "Text", "text": "40%" } ] },
        { "kind": "Slider", "name": "Slider", "size": [300, 20], "percent": 53 },
        { "kind": "Image", "name": "Icon", "z": -1 },
        { "kind": "Widget", "name": "Plain", "enabled": false },
      ] } ] } ] } })";

TEST(LayoutLoader, BuildsKindsNamesAndFields) {
    Node* root = LayoutLoader::instance().loadUIFromText(kDialog, "Layer/Dialog/Test.lyb");
    // ASSERT ends the test here, since the lines below dereference root. The loader's own message
    // is printed as the cause.
    ASSERT_NE(root, nullptr) << LayoutLoader::instance().lastError();
    EXPECT_EQ(root->layoutSource(), "Layer/Dialog/Test.lyb");
    // Paths start below the node they are given: the first step names a child of root, and root
    // itself does not appear.
    Node* dialog = findNodeByPath(root, "Panel/Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dynamic_cast<eng::Panel*>(dialog), nullptr);
    EXPECT_EQ(dialog->getContentSize(), eng::Size(1000, 460));
    EXPECT_EQ(dialog->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));

    auto* text = dynamic_cast<eng::Text*>(findNodeByPath(root, "Panel/Dialog/Text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "本文");
    // The Text entry has a "box" but no "size", so the content size must come from the box.
    EXPECT_EQ(text->getContentSize(), eng::Size(900, 240));
    EXPECT_EQ(text->getTextHorizontalAlignment(), eng::HAlign::Center);

    auto* ok = dynamic_cast<eng::Button*>(findNodeByPath(root, "Panel/Dialog/ButtonOK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isVisible());
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_FLOAT_EQ(ok->getTitleFontSize(), 36.f);
    // The layout gives this button no "touch" field. The true comes from the default for its kind
    // and holds although the button is hidden.
    EXPECT_TRUE(ok->isTouchEnabled());
    // A title whose text the code fills in later keeps the file's font and
    // colour.
    auto* map = dynamic_cast<eng::Button*>(findNodeByPath(root, "Panel/Dialog/ButtonMap"));
    ASSERT_NE(map, nullptr);
    map->setTitleText("地図 中");
    EXPECT_FLOAT_EQ(map->getTitleFontSize(), 34.f);
    EXPECT_EQ(map->getTitleColor(), eng::Color4B(10, 20, 30, 255));

    auto* bar = dynamic_cast<eng::LoadingBar*>(findNodeByPath(root, "Panel/Dialog/Bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40.f);
    // Direct-child lookup: the bar's own "Text" is not the dialog's.
    EXPECT_EQ(findNodeByPath(root, "Panel/Dialog/Bar/Text")->getParent(), bar);
    EXPECT_EQ(dialog->getChildByName("Text"), text);
    // Root's one child in the layout is Panel. A result other than null would mean that
    // getChildByName searches grandchildren too.
    EXPECT_EQ(root->getChildByName("Text"), nullptr);

    auto* slider = dynamic_cast<eng::Slider*>(findNodeByPath(root, "Panel/Dialog/Slider"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getPercent(), 53);

    // Index order is (z, file order): the image at z -1 comes first.
    EXPECT_EQ(findNodeByPath(root, "Panel/Dialog/#0")->getName(), "Icon");
    // Text is the first child at the default z, so it follows Icon at z -1 and gets index 1,
    // although it stands first in the file.
    EXPECT_EQ(findNodeByPath(root, "Panel/Dialog/#1"), text);
    // The layout gives Dialog seven children, so #0 to #6 exist and #9 is past the end. That gives
    // null, and so does a name that fails in the middle of a path, as on the next line.
    EXPECT_EQ(findNodeByPath(root, "Panel/Dialog/#9"), nullptr);
    EXPECT_EQ(findNodeByPath(root, "Panel/Missing/Text"), nullptr);

    auto* panel = dynamic_cast<eng::Panel*>(findNodeByPath(root, "Panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isTouchEnabled());
    auto* plain = dynamic_cast<eng::Widget*>(findNodeByPath(root, "Panel/Dialog/Plain"));
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->isEnabled());
    EXPECT_FALSE(plain->isTouchEnabled());
}

// Each kind is loaded as a bare root with no field but "kind", so what is measured is purely the
// default. A layout that omits "anchor" or "touch" depends on this table, and changing a row
// shifts or silences nodes in such layouts.
TEST(LayoutLoader, DefaultAnchorsAndTouchByKind) {
    struct Case {
        const char* kind;
        eng::Vec2 anchor;
        bool touch;
    };
    const Case cases[] = {
        {"Node", {0, 0}, false},
        {"Panel", {0, 0}, false},
        {"Widget", {0.5f, 0.5f}, false},
        {"Image", {0.5f, 0.5f}, false},
        {"Text", {0.5f, 0.5f}, false},
        {"Button", {0.5f, 0.5f}, true},
        {"LoadingBar", {0.5f, 0.5f}, false},
        {"Slider", {0.5f, 0.5f}, true},
        {"ScrollView", {0, 0}, true},
        {"ListView", {0, 0}, true},
        {"PageView", {0, 0}, true},
    };
    for (const Case& c : cases) {
        // For the first row this builds {"lyb":1,"root":{"kind":"Node"}}.
        const std::string text = std::string(R"({"lyb":1,"root":{"kind":")") + c.kind + R"("}})";
        eng::RefPtr<Node> n = LayoutLoader::instance().loadUIFromText(text, "kinds.lyb");
        ASSERT_TRUE(n) << c.kind;
        EXPECT_EQ(n->getAnchorPoint(), c.anchor) << c.kind;
        auto* w = dynamic_cast<eng::Widget*>(n.get());
        // The null check comes first, so a node that is no Widget counts as not touchable instead
        // of being dereferenced.
        EXPECT_EQ(w != nullptr && w->isTouchEnabled(), c.touch) << c.kind;
    }
}

TEST(LayoutLoader, ViewsHoldContentItemsAndPages) {
    const char* text = R"({"lyb":1,"root":{"kind":"Node","children":[
      {"kind":"Panel","name":"JapanMap","size":[1920,1080],"children":[
        {"kind":"ScrollView","name":"ScrollView","size":[1920,1080],"direction":"both",
         "inner":[6400,3600],"bar":{"enabled":false},"children":[
          {"kind":"Panel","name":"CastleMap","size":[6400,3600]}]}]},
      {"kind":"ListView","name":"List","size":[300,64],"margin":2,"children":[
        {"kind":"Panel","name":"Row","size":[300,32]},{"kind":"Panel","size":[300,32]}]},
      {"kind":"PageView","name":"Pages","size":[400,300],"threshold":30,"children":[
        {"kind":"Panel","children":[{"kind":"Panel","name":"HumanListPage1","children":[
          {"kind":"ListView","name":"ListView"}]}]},
        {"kind":"Panel","name":"Second"}]}]}})";
    eng::RefPtr<Node> root = LayoutLoader::instance().loadUIFromText(text, "views.lyb");
    ASSERT_TRUE(root) << LayoutLoader::instance().lastError();
    auto* view = dynamic_cast<eng::ScrollView*>(findNodeByPath(root.get(), "JapanMap/ScrollView"));
    ASSERT_NE(view, nullptr);
    Node* map = findNodeByPath(root.get(), "JapanMap/ScrollView/CastleMap");
    ASSERT_NE(map, nullptr);
    // The file lists CastleMap as a child of the ScrollView, but its real parent is the view's
    // inner container. Paths and getChildByName on the view step over that extra level, so callers
    // can follow the file's nesting.
    EXPECT_EQ(map->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getChildByName("CastleMap"), map);
    // Also when the code holds the view as a plain node.
    EXPECT_EQ(static_cast<Node*>(view)->getChildByName("CastleMap"), map);
    EXPECT_EQ(view->getInnerContainerSize(), eng::Size(6400, 3600));
    EXPECT_FALSE(view->isScrollBarEnabled());

    auto* list = dynamic_cast<eng::ListView*>(findNodeByPath(root.get(), "List"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItemCount(), 2u);
    EXPECT_EQ(findNodeByPath(root.get(), "List/#0"), findNodeByPath(root.get(), "List/Row"));
    // Two rows of 32 and one margin of 2 between them make 66. No margin is added after the last
    // row, which would give 68.
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, 66.f);

    auto* pages = dynamic_cast<eng::PageView*>(findNodeByPath(root.get(), "Pages"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPageCount(), 2u);
    EXPECT_FLOAT_EQ(pages->getCustomScrollThreshold(), 30.f);
    // The first page has no name, so its index is the way to address it; index and name steps can
    // be mixed in one path.
    EXPECT_NE(dynamic_cast<eng::ListView*>(
                  findNodeByPath(root.get(), "Pages/#0/HumanListPage1/ListView")),
              nullptr);
    // pathBetween is the reverse of findNodeByPath. The second row is unnamed and therefore comes
    // back as an index, while named nodes come back by name, without the scroll view's inner
    // container.
    EXPECT_EQ(eng::pathBetween(root.get(), findNodeByPath(root.get(), "List/#1")), "List/#1");
    EXPECT_EQ(eng::pathBetween(root.get(), map), "JapanMap/ScrollView/CastleMap");
}

TEST(LayoutLoader, FaultsGiveNullAndNameFileAndNode) {
    auto& loader = LayoutLoader::instance();
    // Must exist before the loads below, because the test compares the lines it collects with the
    // loader's error.
    eng::DiagnosticCapture diagnostics;
    struct Case {
        const char* text;
        const char* error;
    };
    // A named node appears in the message by name (root/OK), an unnamed one by its index among its
    // siblings (root/#0).
    const Case cases[] = {
        {R"({"lyb":1,"root":{"kind":"Node","children":[{"kind":"Button","name":"OK","titel":{}}]}})",
         "Layer/Bad.lyb: root/OK: unknown field \"titel\""},
        {R"({"lyb":1,"root":{"kind":"Node","children":[{"kind":"Lable"}]}})",
         "Layer/Bad.lyb: root/#0: unknown kind \"Lable\""},
        {R"({"lyb":1,"root":{"kind":"Node","touch":true}})",
         "Layer/Bad.lyb: root: field \"touch\" does not belong to kind Node"},
        {R"({"lyb":1,"root":{"kind":"Node","children":[{"kind":"Text","font":"big"}]}})",
         "Layer/Bad.lyb: root/#0: field \"font\": expected a number"},
    };
    for (const Case& c : cases) {
        diagnostics.clear();
        EXPECT_EQ(loader.loadUIFromText(c.text, "Layer/Bad.lyb"), nullptr) << c.text;
        EXPECT_EQ(loader.lastError(), c.error);
        // Compares the whole list, so each fault must be reported exactly once. Without the
        // clear() above, lines from earlier cases would still be in it.
        EXPECT_EQ(diagnostics.lines(), std::vector<std::string>{c.error});
    }
    EXPECT_EQ(loader.loadUI("/no/such/dir/Missing.lyb"), nullptr);
    // No node is involved when the file cannot be found, so "(file)" takes the place of the node
    // path.
    EXPECT_EQ(loader.lastError(), "/no/such/dir/Missing.lyb: (file): layout file not found");
    // The same text loads well as a UI; asking it for a timeline gives null because it has none.
    EXPECT_EQ(loader.loadTimelineFromText(kDialog, "Layer/NoTimeline.lyb"), nullptr);
}

TEST(LayoutLoader, EveryLoadIsAFreshTree) {
    TempDir dir;
    const std::string path = dir.write("Dialog.lyb", kDialog);
    auto& loader = LayoutLoader::instance();
    eng::RefPtr<Node> a = loader.loadUI(path);
    ASSERT_TRUE(a) << loader.lastError();
    auto* textA = static_cast<eng::Text*>(findNodeByPath(a.get(), "Panel/Dialog/Text"));
    // Alters the first tree in two places, text and visibility. If the second load handed out the
    // same nodes, or copied them from this tree, both changes would show up there.
    textA->setString("changed");
    findNodeByPath(a.get(), "Panel/Dialog/ButtonOK")->setVisible(true);

    eng::RefPtr<Node> b = loader.loadUI(path);
    ASSERT_TRUE(b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(static_cast<eng::Text*>(findNodeByPath(b.get(), "Panel/Dialog/Text"))->getString(),
              "本文");
    EXPECT_FALSE(findNodeByPath(b.get(), "Panel/Dialog/ButtonOK")->isVisible());
    // A loaded root comes back unattached, so the caller can place it in a scene.
    EXPECT_EQ(b->getParent(), nullptr);
    // The loader instance outlives this test, so its cache is emptied before the temporary path
    // goes out of use.
    loader.clearCache();
}

}  // namespace
