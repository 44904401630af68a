// Culling: what lies outside the clip is not drawn, and the frame is the
// same as without culling.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/core/Ref.h"
#include "eng/nodes/DrawNode.h"
#include "eng/nodes/Label.h"
#include "eng/nodes/Sprite.h"
#include "eng/render/Renderer.h"
#include "eng/render/Texture.h"
#include "eng/ui/ListView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Text.h"
#include "support/Pixels.h"

namespace {

using eng::Color4B;
using eng::Node;
using eng::Rect;
using eng::Size;
using eng::Vec2;

// A texture of vertical stripes, `stripe` texels wide, cycling through colours.
eng::RefPtr<eng::Texture> stripes(int w, int h, int stripe, const std::vector<Color4B>& colours) {
    // Integer division turns x into a stripe number and the remainder picks the colour. With
    // stripes of 7 and two colours, x 0 to 6 takes the first, 7 to 13 the second and 14 the first
    // again. y plays no part.
    return textureOf(w, h, [&](int x, int) {
        return colours[static_cast<std::size_t>(x / stripe) % colours.size()];
    });
}

// A node that fills its content rectangle and counts its draws.
class Probe : public Node {
public:
    // The probe is autoreleased, so it has to be added to a parent before the pool is drained.
    static Probe* create(Size size, Color4B colour) {
        Probe* p = eng::createAutoreleased<Probe>();
        p->setContentSize(size);
        p->colour = colour;
        return p;
    }
    // Paints exactly the content rectangle, so the node's bounds and its visible pixels agree and
    // a test can work out by hand whether it reaches the clip.
    void draw(eng::Renderer& renderer, const eng::Affine& world) override {
        ++draws;
        const Size& s = getContentSize();
        renderer.fillRect(world, Rect(0.f, 0.f, s.width, s.height), colour);
    }
    Color4B colour;
    // Grows over all frames and is never reset; a test that draws two frames expects the sum.
    int draws = 0;
};

// Adds a draw counter to an existing node type. It still forwards to Base::draw, so the node looks
// as it would without the counter. The count tells that the renderer's walk reached draw, not that
// any pixel changed.
template <class Base>
class Counted : public Base {
public:
    void draw(eng::Renderer& renderer, const eng::Affine& world) override {
        ++draws;
        Base::draw(renderer, world);
    }
    int draws = 0;
};

// Needs a create of its own, as the one inherited from eng::Text would not build the counting
// type.
class CountedText : public Counted<eng::Text> {
public:
    static CountedText* create(const std::string& text, float size) {
        return eng::createAutoreleased<CountedText>(text, size);
    }
};

class CountedLabel : public Counted<eng::Label> {
public:
    static CountedLabel* create(const std::string& text, float size, Size box) {
        return eng::createAutoreleased<CountedLabel>(text, size, box, eng::HAlign::Left,
                                                     eng::VAlign::Top);
    }
};

// Draws a node tree into a headless renderer with no app or scene around it. Tests hang nodes
// under root, call frame with culling on or off, then read draw counts or pixels.
class Culling : public ::testing::Test {
protected:
    void SetUp() override {
        r = eng::Renderer::createHeadless();
        ASSERT_TRUE(r);
        // The RefPtr keeps root alive; the nodes below it live through their parents.
        root = Node::create();
    }
    void TearDown() override {
        // The tree goes first, while its renderer still exists. The pool is drained last, to let
        // go of the autoreleased nodes the test created.
        root.reset();
        r.reset();
        eng::AutoreleasePool::instance().drain();
    }
    // Sets culling on each call, so a plain frame() after frame(false) culls again.
    void frame(bool culling = true) {
        r->setCulling(culling);
        r->beginFrame();
        // With the identity as parent transform, positions of root's children are frame
        // coordinates.
        root->visit(*r, eng::Affine::identity());
        r->endFrame();
    }
    std::vector<std::uint8_t> pixels() { return framePixels(*r); }
    // A 400x300 clipping panel at (100, 100); what it holds is cut to it.
    eng::Panel* clipPanel() {
        eng::Panel* panel = eng::Panel::create();
        panel->setContentSize({400.f, 300.f});
        panel->setPosition(100.f, 100.f);
        panel->setClippingEnabled(true);
        root->addChild(panel);
        return panel;
    }
    std::unique_ptr<eng::Renderer> r;
    eng::RefPtr<Node> root;
};

// --- the same frame with and without culling -----------------------------------

struct SceneCase {
    const char* name;
    // Scale of the map's inner container; the list beside it is not zoomed.
    float zoom;
    Vec2 scrollPercent;
    float listPercent;
};

class CullingKeepsTheFrame : public Culling, public ::testing::WithParamInterface<SceneCase> {};

// Builds one crowded tree, draws it first without and then with culling, and compares the two
// frames byte by byte. Anything culled too eagerly shows up as a difference.
TEST_P(CullingKeepsTheFrame, PixelForPixel) {
    const SceneCase& c = GetParam();
    const auto tile = stripes(300, 200, 7, {{200, 60, 60, 255}, {60, 200, 60, 255}});
    const auto icon = stripes(24, 30, 3, {{250, 250, 90, 255}, {40, 40, 200, 180}});
    // A map-like scroll view: tiles, roads, icons, some rotated and scaled.
    eng::ScrollView* map = eng::ScrollView::create();
    map->setDirection(eng::ScrollDirection::Both);
    map->setContentSize({900.f, 600.f});
    map->setPosition(30.f, 40.f);
    map->getInnerContainer()->setScale(c.zoom);
    // The inner size is given in the view's units, after scaling: at zoom 0.8 the 1800x1200 map
    // becomes 1440x960, still larger than the 900x600 view, so there is something to scroll in
    // each case.
    map->setInnerContainerSize({1800.f * c.zoom, 1200.f * c.zoom});
    root->addChild(map);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            eng::Sprite* s = eng::Sprite::createWithTexture(tile.get());
            s->setAnchorPoint({0.f, 0.f});
            // Six columns of 300 and six rows of 200 cover the 1800x1200 map without a gap.
            s->setPosition(static_cast<float>(col) * 300.f, static_cast<float>(row) * 200.f);
            map->addChild(s);
        }
    // A single node holds all the roads and is given no content size, so its extent has to come
    // from the segments themselves.
    eng::DrawNode* roads = eng::DrawNode::create();
    for (int i = 0; i < 40; ++i) {
        // The remainders scatter the start points over the map in a fixed pattern: road 14 starts
        // at x 1918 % 1800 = 118. Some roads run past the map's edge, such as road 16, from y 1136
        // to 1226.
        const float x = static_cast<float>((i * 137) % 1800),
                    y = static_cast<float>((i * 71) % 1200);
        roads->drawSegment({x, y}, {x + 160.f, y + 90.f}, 5.f, {220, 170, 80, 255});
    }
    map->addChild(roads);
    for (int i = 0; i < 60; ++i) {
        Node* group = Node::create();  // zero size: only its children draw
        group->setPosition(static_cast<float>((i * 251) % 1800),
                           static_cast<float>((i * 97) % 1200));
        eng::Sprite* body = eng::Sprite::createWithTexture(icon.get());
        // Angles stay below 90 degrees and scales cycle through 1, 1.5 and 2, so the icons' bounds
        // differ from their unturned rectangles in many ways.
        body->setRotation(static_cast<float>(i * 17 % 90));
        body->setScale(1.f + static_cast<float>(i % 3) * 0.5f);
        group->addChild(body);
        // The colour is translucent, so drawing a probe twice would change the blend and not pass
        // unseen.
        group->addChild(Probe::create({10.f, 6.f}, {255, 255, 255, 200}));
        map->addChild(group);
    }
    map->jumpToPercentBothDirection(c.scrollPercent);
    // A list of panel rows.
    eng::ListView* list = eng::ListView::create();
    list->setContentSize({500.f, 230.f});
    list->setPosition(1000.f, 300.f);
    // The rows alone add up to 2400 units in a list 230 high, so most of them are out of view at
    // any scroll position.
    for (int i = 0; i < 60; ++i) {
        eng::Panel* rowPanel = eng::Panel::create();
        rowPanel->setContentSize({500.f, 40.f});
        rowPanel->setBackGroundColor(i % 2 ? Color4B{40, 40, 90, 255} : Color4B{90, 40, 40, 255});
        for (int k = 0; k < 6; ++k) {
            // Both computed channels fit a byte: 40 * k ends at 200 and i * 4 at 236.
            Probe* cell = Probe::create({60.f, 20.f}, {static_cast<std::uint8_t>(40 * k), 200,
                                                       static_cast<std::uint8_t>(i * 4), 255});
            cell->setPosition(10.f + 80.f * static_cast<float>(k), 10.f);
            rowPanel->addChild(cell);
        }
        list->pushBackCustomItem(rowPanel);
    }
    list->jumpToPercentVertical(c.listPercent);
    root->addChild(list);

    frame(false);
    // Copied out before the next frame is drawn over it.
    const std::vector<std::uint8_t> all = pixels();
    frame(true);
    const std::vector<std::uint8_t> culled = pixels();
    ASSERT_EQ(all.size(), culled.size());
    // Counts the differing bytes, so a failure prints one number and not two whole frames.
    std::size_t differ = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        differ += all[i] != culled[i];
    EXPECT_EQ(differ, 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, CullingKeepsTheFrame,
                         ::testing::Values(SceneCase{"small", 0.8f, {0.f, 0.f}, 0.f},
                                           SceneCase{"unzoomed", 1.f, {50.f, 50.f}, 37.f},
                                           SceneCase{"zoomed", 1.3f, {71.f, 23.f}, 100.f}),
                         [](const auto& param) { return std::string(param.param.name); });

// --- which nodes are drawn ------------------------------------------------------

struct PlacementCase {
    const char* name;
    Vec2 position;  // inside the 400x300 clipping panel
    Size size;
    // In degrees, about the anchor.
    float rotation;
    float scale;
    Vec2 anchor;
    bool drawn;
};

class CullingPlacement : public Culling, public ::testing::WithParamInterface<PlacementCase> {};

// Places one probe in the clipping panel and looks at its draw count after a culled frame and
// again after an unculled one.
TEST_P(CullingPlacement, DrawsWhatCanReachTheClip) {
    const PlacementCase& c = GetParam();
    Probe* probe = Probe::create(c.size, {255, 255, 255, 255});
    probe->setPosition(c.position);
    probe->setRotation(c.rotation);
    probe->setScale(c.scale);
    probe->setAnchorPoint(c.anchor);
    clipPanel()->addChild(probe);
    frame(true);
    EXPECT_EQ(probe->draws, c.drawn ? 1 : 0);
    // Without culling every node draws.
    frame(false);
    // The count carries over from the culled frame: a visible probe has now drawn twice, a culled
    // one for the first time.
    EXPECT_EQ(probe->draws, c.drawn ? 2 : 1);
}

// The panel spans x 0 to 400 and y 0 to 300, and touching its edge counts as inside. Half the
// diagonal of a 40 unit square is about 28.3, so turned by 45 degrees it reaches x 4.3 from -24
// but only -1.7 from -30. A half turn about the corner lays the 100 wide bar to the left of its
// position: -110 to -10, or -90 to 10. Scaling -100 by 3 reaches 20, by 2 only -20. Mirroring
// gives -20 to 20, or -45 to -5.
INSTANTIATE_TEST_SUITE_P(
    Nodes, CullingPlacement,
    ::testing::Values(PlacementCase{"inside", {50, 50}, {40, 40}, 0, 1, {0, 0}, true},
                      PlacementCase{"partlyLeft", {-30, 50}, {40, 40}, 0, 1, {0, 0}, true},
                      PlacementCase{"partlyAbove", {50, 290}, {40, 40}, 0, 1, {0, 0}, true},
                      PlacementCase{"left", {-50, 50}, {40, 40}, 0, 1, {0, 0}, false},
                      PlacementCase{"right", {420, 50}, {40, 40}, 0, 1, {0, 0}, false},
                      PlacementCase{"below", {50, -60}, {40, 40}, 0, 1, {0, 0}, false},
                      PlacementCase{"touchingTheEdge", {-40, 50}, {40, 40}, 0, 1, {0, 0}, true},
                      // 45 degrees about its centre: the corner reaches 28 units out.
                      PlacementCase{"rotatedIn", {-24, 150}, {40, 40}, 45, 1, {0.5f, 0.5f}, true},
                      PlacementCase{"rotatedOut", {-30, 150}, {40, 40}, 45, 1, {0.5f, 0.5f}, false},
                      PlacementCase{"turnedInto", {-10, 150}, {100, 10}, 180, 1, {0, 0}, false},
                      PlacementCase{"turnedOutOf", {10, 150}, {100, 10}, 180, 1, {0, 0}, true},
                      PlacementCase{"scaledIn", {-100, 150}, {40, 40}, 0, 3, {0, 0}, true},
                      PlacementCase{"scaledOut", {-100, 150}, {40, 40}, 0, 2, {0, 0}, false},
                      PlacementCase{"mirrored", {20, 150}, {40, 40}, 0, -1, {0, 0}, true},
                      PlacementCase{"mirroredOut", {-5, 150}, {40, 40}, 0, -1, {0, 0}, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Bounds must go through the parent's transform. If its scale were left out, the first probe would
// start at -200 + 48 = -152 and be culled as well. In y both cover 40 to 80, inside the panel, so
// x alone decides.
TEST_F(Culling, AScaledParentMovesTheBoundsOfItsChildren) {
    eng::Panel* panel = clipPanel();
    Node* parent = Node::create();
    parent->setScale(4.f);
    parent->setPosition(-200.f, 0.f);
    panel->addChild(parent);
    Probe* in = Probe::create({10.f, 10.f}, {255, 0, 0, 255});
    in->setPosition(48.f, 10.f);  // 192..232 from -200: reaches 32 into the panel
    Probe* out = Probe::create({10.f, 10.f}, {255, 0, 0, 255});
    out->setPosition(30.f, 10.f);  // 120..160 from -200: still left of it
    parent->addChild(in);
    parent->addChild(out);
    frame();
    EXPECT_EQ(in->draws, 1);
    EXPECT_EQ(out->draws, 0);
}

// A plain node has no size but its children draw wherever they are; in a
// view, a child of the content whose own rectangle is out of view is still
// visited when something under it is in view.
struct ChildCase {
    const char* name;
    bool inView;  // inside a scroll view rather than a clipping panel
};

class CullingKeepsChildren : public Culling, public ::testing::WithParamInterface<ChildCase> {};

// The group has no size and lies outside the clip, yet one of its children is on screen. The group
// must be walked all the same, and its two children judged one by one.
TEST_P(CullingKeepsChildren, OfAZeroSizeNodeOutsideTheClip) {
    Node* holder = nullptr;
    if (GetParam().inView) {
        eng::ScrollView* view = eng::ScrollView::create();
        view->setContentSize({400.f, 300.f});
        view->setPosition(100.f, 100.f);
        view->setInnerContainerSize({400.f, 2000.f});
        view->jumpToTop();  // the content's lower 1700 units are below the view
        root->addChild(view);
        holder = view;
    } else {
        holder = clipPanel();
    }
    Node* group = Node::create();
    // Positions differ per holder but end at the same pixels. In the panel, -500 + 600 puts the
    // far probe at (100, 100). In the view, content y 1700 to 2000 is showing, so 100 + 1700 =
    // 1800 is again 100 above the lower edge. With the holder at (100, 100) the probe covers 200
    // to 220 in the frame both ways.
    group->setPosition(-500.f, GetParam().inView ? 100.f : -500.f);
    holder->addChild(group);
    Probe* far = Probe::create({20.f, 20.f}, {0, 255, 0, 255});
    far->setPosition(600.f, GetParam().inView ? 1700.f : 600.f);
    group->addChild(far);
    // Shares the group with the visible probe but stays out of view, so walking the group must not
    // mean drawing all it holds.
    Probe* away = Probe::create({20.f, 20.f}, {0, 255, 0, 255});
    away->setPosition(100.f, 100.f);
    group->addChild(away);
    frame();
    EXPECT_EQ(far->draws, 1);
    EXPECT_EQ(away->draws, 0);
    // A draw count alone would not show where the probe landed; this pixel is the middle of its
    // square.
    EXPECT_EQ(r->pixelAt(210.f, 210.f), Color4B(0, 255, 0, 255)) << "the child is on screen";
}

INSTANTIATE_TEST_SUITE_P(Holders, CullingKeepsChildren,
                         ::testing::Values(ChildCase{"panel", false}, ChildCase{"view", true}),
                         [](const auto& param) { return std::string(param.param.name); });

// Texts whose text overflows their box are drawn when only the text reaches
// the clip (the panel spans y 0 to 300 in its own space).
struct TextCase {
    const char* name;
    bool label;  // a label wrapped to a narrow box, else a text with a short area
    eng::VAlign align;
    float y;  // of the box's lower edge, in the panel
    bool drawn;
};

class CullingText : public Culling, public ::testing::WithParamInterface<TextCase> {};

// The box is 10 units high and its text is set at size 30, so the drawn text sticks out of the
// box. The box itself stays outside the panel in each case; whether the node is drawn depends on
// the side the text spills to.
TEST_P(CullingText, CountsTheTextAsDrawn) {
    const TextCase& c = GetParam();
    const std::string word = "ABCDEFGHIJ";
    // The two counted types share no base that has the counter, so the test keeps a pointer to it
    // beside the node.
    int* draws = nullptr;
    Node* node = nullptr;
    if (c.label) {
        CountedLabel* l = CountedLabel::create(word, 30.f, {20.f, 10.f});
        l->setAlignment(eng::HAlign::Left, c.align);
        draws = &l->draws;
        node = l;
    } else {
        CountedText* t = CountedText::create(word, 30.f);
        t->setTextAreaSize({0.f, 10.f});
        t->setTextVerticalAlignment(c.align);
        draws = &t->draws;
        node = t;
    }
    // Makes sure the box did not grow with its text; otherwise the box alone could reach the clip
    // and the case would prove nothing.
    ASSERT_EQ(node->getContentSize().height, 10.f);
    // Puts the origin at the lower left, so that y really is the box's lower edge.
    node->setAnchorPoint({0.f, 0.f});
    node->setPosition(50.f, c.y);
    clipPanel()->addChild(node);
    frame();
    EXPECT_EQ(*draws, c.drawn ? 1 : 0);
}

// At y -20 the box covers -20 to -10, below the panel: bottom-aligned text rises out of it past 0,
// top-aligned text hangs further down. At 305 it covers 305 to 315, above the panel: top-aligned
// text hangs down below 300, bottom-aligned text rises away.
INSTANTIATE_TEST_SUITE_P(
    Texts, CullingText,
    ::testing::Values(TextCase{"textSpillsUpIntoTheClip", false, eng::VAlign::Bottom, -20, true},
                      TextCase{"textSpillsDownIntoTheClip", false, eng::VAlign::Top, 305, true},
                      TextCase{"textSpillsAway", false, eng::VAlign::Top, -20, false},
                      TextCase{"labelSpillsUpIntoTheClip", true, eng::VAlign::Bottom, -20, true},
                      TextCase{"labelSpillsDownIntoTheClip", true, eng::VAlign::Top, 305, true},
                      TextCase{"labelSpillsAway", true, eng::VAlign::Bottom, 305, false}),
    [](const auto& param) { return std::string(param.param.name); });

// --- a view's cached bounds follow every change -----------------------------------

struct ChangeCase {
    const char* name;
    // Receives the item and the three nodes under it, and alters one of them so that something
    // reaches the view.
    std::function<void(Node* item, Probe* inner, eng::DrawNode* shapes, eng::Text* text)> change;
};

class CullingFollowsChanges : public Culling, public ::testing::WithParamInterface<ChangeCase> {};

// After a first frame has let the view work out its bounds, the case changes something below the
// item. Bounds kept from that first frame would hide the result, and the culled frame would differ
// from the whole one.
TEST_P(CullingFollowsChanges, ADrawnPartComesIntoView) {
    // A 400x300 view on a 400x3000 content at its top; the item sits 1000
    // units below the view, everything in it out of sight.
    eng::ScrollView* view = eng::ScrollView::create();
    view->setContentSize({400.f, 300.f});
    view->setPosition(100.f, 100.f);
    view->setInnerContainerSize({400.f, 3000.f});
    // At the top, the view shows content y 2700 to 3000; the item covers 1600 to 1650.
    view->jumpToTop();
    root->addChild(view);
    Node* item = Node::create();
    item->setContentSize({100.f, 50.f});
    item->setPosition(50.f, 1600.f);
    view->addChild(item);
    Probe* inner = Probe::create({20.f, 20.f}, {255, 0, 255, 255});
    inner->setPosition(10.f, 10.f);
    item->addChild(inner);
    eng::DrawNode* shapes = eng::DrawNode::create();
    item->addChild(shapes);
    eng::Text* text = eng::Text::create("X", 20.f);
    text->setAnchorPoint({0.f, 0.f});
    item->addChild(text);
    // This frame must come before the change: it is the one that fills the caches under test.
    frame();
    ASSERT_EQ(inner->draws, 0);
    GetParam().change(item, inner, shapes, text);
    frame();
    const std::vector<std::uint8_t> culled = pixels();
    frame(false);
    EXPECT_TRUE(culled == pixels()) << "the culled frame differs from the whole one";
    // The change did bring something into the view.
    bool seen = false;
    // Looks at every second pixel inside the view and stops at the first that is not black.
    // Without this check, a change that showed nothing would pass, as two black frames are equal.
    for (float y = 101.f; y < 400.f && !seen; y += 2.f)
        for (float x = 101.f; x < 500.f && !seen; x += 2.f)
            seen = r->pixelAt(x, y) != Color4B(0, 0, 0, 255);
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Changes, CullingFollowsChanges,
                         ::testing::Values(
                             ChangeCase{"grandchildMoves",
                                        [](Node*, Probe* p, eng::DrawNode*, eng::Text*) {
                                            // Relative to the item: 1600 + 1200 puts the probe at
                                            // 2800 to 2820, inside the visible 2700 to 3000.
                                            p->setPosition(140.f, 1200.f);
                                        }},
                             ChangeCase{"grandchildGrows",
                                        [](Node*, Probe* p, eng::DrawNode*, eng::Text*) {
                                            // Now covers 1610 to 3110, straight through the view,
                                            // though its position is unchanged. Scaling the height
                                            // of 20 by 70 in the next case has much the same
                                            // effect.
                                            p->setContentSize({20.f, 1500.f});
                                        }},
                             ChangeCase{"grandchildScales", [](Node*, Probe* p, eng::DrawNode*,
                                                               eng::Text*) { p->setScaleY(70.f); }},
                             ChangeCase{"grandchildTurns",
                                        [](Node*, Probe* p, eng::DrawNode*, eng::Text*) {
                                            p->setContentSize({2000.f, 10.f});
                                            p->setPosition(0.f, 0.f);
                                            // Turns the long bar almost upright about its lower
                                            // left corner. Its far end rises by 2000 * sin(80),
                                            // about 1970 units, so it crosses the whole height of
                                            // the view.
                                            p->setRotation(-80.f);
                                        }},
                             ChangeCase{
                                 "newChildInView",
                                 [](Node* item, Probe*, eng::DrawNode*, eng::Text*) {
                                     Probe* q = Probe::create({30.f, 30.f}, {0, 255, 255, 255});
                                     // Lands at content y 2800 to 2830. The child did not exist
                                     // when the first frame was drawn.
                                     q->setPosition(100.f, 1200.f);
                                     item->addChild(q);
                                 }},
                             ChangeCase{"segmentAdded",
                                        [](Node*, Probe*, eng::DrawNode* d, eng::Text*) {
                                            // Its upper end is at content y 1600 + 1250 = 2850.
                                            // The node neither moves nor changes size; a new shape
                                            // alone extends what it draws.
                                            d->drawSegment({100.f, 0.f}, {150.f, 1250.f}, 5.f,
                                                           {255, 255, 0, 255});
                                        }},
                             ChangeCase{"itemMoves",
                                        [](Node* item, Probe*, eng::DrawNode*, eng::Text*) {
                                            // Moves the item itself, so everything under it comes
                                            // along without being touched.
                                            item->setPositionY(2800.f);
                                        }},
                             ChangeCase{"textGrows",
                                        [](Node*, Probe*, eng::DrawNode*, eng::Text* text) {
                                            text->setFontSize(100.f);
                                            // Width 60 with free height: at size 100 the letters
                                            // wrap into a tall column that grows from the item at
                                            // 1600 up into the view at 2700.
                                            text->setTextAreaSize({60.f, 0.f});
                                            text->setString(
                                                "X X X X X X X X X X X X X X X X X X X X X X X X X "
                                                "X X X X X");
                                        }},
                             ChangeCase{"textOverflowsItsArea",
                                        [](Node*, Probe*, eng::DrawNode*, eng::Text* text) {
                                            text->setFontSize(100.f);
                                            // Here the height is fixed at 20, so the node's box
                                            // stays far below the view. Bottom alignment sends the
                                            // overflowing lines upwards, and only they reach it.
                                            text->setTextAreaSize({60.f, 20.f});
                                            text->setTextVerticalAlignment(eng::VAlign::Bottom);
                                            text->setString(
                                                "X X X X X X X X X X X X X X X X X X X X X X X X X "
                                                "X X X X X");
                                        }}),
                         [](const auto& param) { return std::string(param.param.name); });

// --- caches on a steady frame -------------------------------------------------------

TEST_F(Culling, ASteadyFrameRendersNoText) {
    eng::Panel* panel = clipPanel();
    std::vector<eng::Text*> texts;
    for (int i = 0; i < 8; ++i) {
        // The number makes each string different, so no two texts could share one rendering.
        eng::Text* t = eng::Text::create("行" + std::to_string(i), 24.f);
        t->setPosition(100.f, 20.f + 30.f * static_cast<float>(i));
        panel->addChild(t);
        texts.push_back(t);
    }
    eng::Label* label = eng::Label::create("見出し", 30.f);
    label->setPosition(200.f, 280.f);
    panel->addChild(label);
    frame();
    const std::uint64_t first = r->textRenders();
    // Eight texts and one label. All sit within the panel's height of 300; had one been culled,
    // the count would be lower.
    EXPECT_EQ(first, 9u) << "each text is rendered once";
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(r->textRenders(), first);
    texts[3]->setString("変わった");
    frame();
    // A second frame after the change shows that the new text, too, is rendered once and then
    // kept.
    frame();
    EXPECT_EQ(r->textRenders(), first + 1) << "only the changed text is rendered again";
}

// Scrolls a zoomed map of four large tiles and checks that leaving and re-entering the view does
// not send a texture to the renderer again.
TEST_F(Culling, TilesAreUploadedOnceWhileTheMapScrolls) {
    std::vector<eng::RefPtr<eng::Texture>> tiles;
    eng::ScrollView* map = eng::ScrollView::create();
    map->setDirection(eng::ScrollDirection::Both);
    map->setContentSize({1920.f, 1080.f});
    map->getInnerContainer()->setScale(1.3f);
    map->setInnerContainerSize({2400.f * 1.3f, 1600.f * 1.3f});
    root->addChild(map);
    for (int i = 0; i < 4; ++i) {
        tiles.push_back(stripes(1200, 800, 50, {{10, 80, 10, 255}, {20, 90, 30, 255}}));
        eng::Sprite* s = eng::Sprite::createWithTexture(tiles.back().get());
        s->setAnchorPoint({0.f, 0.f});
        // A two by two grid: tiles 0 and 1 in the lower row, 2 and 3 from y 800 up, together
        // 2400x1600.
        s->setPosition(static_cast<float>(i % 2) * 1200.f, static_cast<float>(i / 2) * 800.f);
        map->addChild(s);
    }
    // Five stops on a diagonal, from {0, 100} to {100, 0}. Steps of 25 are exact in float, so the
    // last stop at 100 is reached.
    for (float p = 0.f; p <= 100.f; p += 25.f) {
        map->jumpToPercentBothDirection({p, 100.f - p});
        frame();
    }
    // Each count must be exactly 1: 0 would mean a tile never came into view, 2 that it was
    // uploaded again.
    for (const auto& t : tiles)
        EXPECT_EQ(t->uploadCount(), 1);
}

// --- scaled copies that cross the frame's edge ------------------------------------------

struct EdgeCase {
    const char* name;
    float scale;
    float x;  // of the image's left edge in the small frame
    float y;
    eng::Sampling sampling;
};

class ScaledCopyAtTheEdge : public ::testing::TestWithParam<EdgeCase> {
protected:
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

// The image is drawn once into a 200x150 frame it crosses the edges of, and
// once 300 units further right and up into a 800x600 frame that holds it
// whole; the small frame must show the same pixels, give or take one pixel
// of position at a stripe's edge.
TEST_P(ScaledCopyAtTheEdge, ShowsThePixelsOfTheWholeCopy) {
    const EdgeCase& c = GetParam();
    const auto image =
        stripes(120, 90, 5, {{250, 40, 40, 255}, {40, 250, 40, 255}, {40, 40, 250, 255}});
    auto small = eng::Renderer::createHeadless(200, 150);
    auto large = eng::Renderer::createHeadless(800, 600);
    ASSERT_TRUE(small && large);
    const Rect local(0.f, 0.f, 120.f, 90.f);
    const Rect source(0.f, 0.f, 120.f, 90.f);
    const auto draw = [&](eng::Renderer& r, float x, float y) {
        eng::Affine world = eng::Affine::translation(x, y);
        // Scale is written into the matrix after the translation, so x and y stay in frame pixels:
        // the image runs from x to x + 120 * scale.
        world.a = world.d = c.scale;
        r.beginFrame();
        r.drawTexture(*image, source, world, local, {255, 255, 255, 255}, c.sampling);
        r.endFrame();
    };
    draw(*small, c.x, c.y);
    // A whole number of pixels, so the fraction of the position is the same in both frames: -171.3
    // becomes 128.7. The largest copy then spans x 128.7 to 500.7 and y 197.4 to 476.4, inside
    // 800x600.
    draw(*large, c.x + 300.f, c.y + 300.f);
    int mismatched = 0;
    for (int py = 0; py < 150; ++py)
        for (int px = 0; px < 200; ++px) {
            // Half a pixel is added to read at pixel centres.
            const float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;
            const Color4B got = small->pixelAt(x, y);
            // Each channel lies within what the neighbourhood in the whole
            // copy spans (a shifted edge blends between its sides).
            int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    // The same spot in the large frame, moved by up to one pixel each way.
                    const Color4B want = large->pixelAt(x + 300.f + static_cast<float>(dx),
                                                        y + 300.f + static_cast<float>(dy));
                    const int w[3] = {want.r, want.g, want.b};
                    for (int k = 0; k < 3; ++k) {
                        lo[k] = std::min(lo[k], w[k]);
                        hi[k] = std::max(hi[k], w[k]);
                    }
                }
            const int g[3] = {got.r, got.g, got.b};
            // A tolerance of 8 levels is allowed beyond the neighbourhood's range. Where a red and
            // a green stripe meet, red spans 40 to 250 and a blend between them passes; inside a
            // stripe the range is narrow.
            bool fits = true;
            for (int k = 0; k < 3; ++k)
                fits = fits && g[k] >= lo[k] - 8 && g[k] <= hi[k] + 8;
            mismatched += !fits;
        }
    EXPECT_EQ(mismatched, 0) << c.name;
    // Something of the image is in the small frame at all.
    const float midX = (std::max(0.f, c.x) + std::min(200.f, c.x + 120.f * c.scale)) / 2.f;
    const float midY = (std::max(0.f, c.y) + std::min(150.f, c.y + 90.f * c.scale)) / 2.f;
    // Two empty frames would match perfectly, so the middle of the visible part must not be black.
    // For the 1.3 zoom at (-60, -40) that part is 0 to 96 by 0 to 77, and the point is (48, 38.5).
    EXPECT_NE(small->pixelAt(midX, midY), Color4B(0, 0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(
    Copies, ScaledCopyAtTheEdge,
    ::testing::Values(EdgeCase{"zoomInNearest", 1.3f, -60.f, -40.f, eng::Sampling::Nearest},
                      EdgeCase{"zoomInLinear", 1.3f, -60.f, -40.f, eng::Sampling::Linear},
                      EdgeCase{"zoomOutNearest", 0.8f, 130.f, 90.f, eng::Sampling::Nearest},
                      EdgeCase{"bigZoomLinear", 3.1f, -171.3f, -102.6f, eng::Sampling::Linear}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
