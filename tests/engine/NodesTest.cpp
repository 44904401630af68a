/*
 * Draws sprites, shapes, render textures and text with a headless renderer and compares single
 * pixels with the expected colours. The NodeDrawing tests write their own PNG files, hang nodes
 * under a shared root and call frameAt, which renders the tree afresh and reads one pixel. Label
 * sizes are tested with a font file that does not exist, so the results do not depend on the fonts
 * of the machine. The font and the texture cache are shared instances, so the fixtures put them
 * back after each test.
 */
#include <gtest/gtest.h>

#include <functional>

#include <SDL.h>
#include <SDL_image.h>

#include "eng/core/Diagnostics.h"
#include "eng/nodes/DrawNode.h"
#include "eng/nodes/Label.h"
#include "eng/nodes/RenderTexture.h"
#include "eng/nodes/Sprite.h"
#include "eng/render/Renderer.h"
#include "eng/render/TextureCache.h"
#include "eng/ui/Text.h"
#include "support/Pixels.h"
#include "support/TempDir.h"

namespace {

using eng::Color4B;
using Zandrel::TestSupport::TempDir;

const Color4B kBlack{0, 0, 0, 255};
const Color4B kRed{255, 0, 0, 255};
const Color4B kBlue{0, 0, 255, 255};

// Writes a PNG whose left half is one colour and right half another.
bool writeHalves(const std::string& path, int w, int h, Color4B left, Color4B right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // The right half takes w - w / 2 columns, so an odd width leaves no column unfilled: a width
    // of 5 splits into 2 and 3.
    SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    // IMG_SavePNG returns 0 on success. The result is kept so that the surface is freed whether or
    // not saving worked.
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

::testing::AssertionResult near(Color4B a, Color4B e, int tol = 2) {
    return nearColour(a, e, tol);
}

// Gives each test its own folder, two images, a renderer and an empty root. The strip is red on
// the left and blue on the right, so a pixel tells which part of the image was drawn; the square
// is plain white, so it shows a tint unchanged.
class NodeDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here makes GoogleTest skip the test body but still run TearDown, which
        // must therefore cope with an r and root that were not yet set.
        ASSERT_FALSE(tmp.path().empty());
        strip = tmp.path() + "strip.png";
        square = tmp.path() + "square.png";
        ASSERT_TRUE(writeHalves(strip, 120, 60, kRed, kBlue));
        ASSERT_TRUE(writeHalves(square, 10, 10, {255, 255, 255, 255}, {255, 255, 255, 255}));
        r = eng::Renderer::createHeadless();
        ASSERT_TRUE(r);
        root = eng::Node::create();
    }
    void TearDown() override {
        // The tree is dropped and the shared cache emptied while the renderer still exists.
        // Without the clear, images loaded by one test would stay cached for the next.
        root.reset();
        eng::TextureCache::instance().clear();
        r.reset();
        eng::AutoreleasePool::instance().drain();
    }
    // Renders a whole new frame on each call, so changes made to the nodes since the last call
    // show. The pixel is read before any endFrame.
    Color4B frameAt(float x, float y) {
        r->beginFrame();
        root->visit(*r, eng::Affine::identity());
        return r->pixelAt(x, y);
    }
    TempDir tmp;
    std::string strip, square;
    std::unique_ptr<eng::Renderer> r;
    eng::RefPtr<eng::Node> root;
};

TEST_F(NodeDrawing, SpriteSizeFollowsImageAndTextureRect) {
    eng::Sprite* s = eng::Sprite::create(strip);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(s->getContentSize(), eng::Size(120, 60));
    s->setPosition(500, 500);
    root->addChild(s);
    // The centred 120-wide sprite spans x 440 to 560 with the colour change at 500, so 470 is red
    // and 530 is blue.
    EXPECT_TRUE(near(frameAt(470, 500), kRed));
    EXPECT_TRUE(near(frameAt(530, 500), kBlue));

    s->setTextureRect({60, 0, 60, 60});  // the blue half only
    EXPECT_EQ(s->getContentSize(), eng::Size(60, 60));
    // The sprite is now 60 wide and spans x 470 to 530. Both probes inside it are blue, and 440
    // has become background.
    EXPECT_TRUE(near(frameAt(480, 500), kBlue));
    EXPECT_TRUE(near(frameAt(520, 500), kBlue));
    EXPECT_TRUE(near(frameAt(440, 500), kBlack));

    ASSERT_TRUE(s->setTexture(square));  // a new image resets the rect and size
    EXPECT_EQ(s->getContentSize(), eng::Size(10, 10));
    EXPECT_EQ(s->getTextureRect(), eng::Rect(0, 0, 10, 10));
}

TEST_F(NodeDrawing, MissingImageGivesNoSpriteAndKeepsTheOldOne) {
    eng::DiagnosticCapture diagnostics;
    EXPECT_EQ(eng::Sprite::create(tmp.path() + "none.png"), nullptr);
    eng::Sprite* s = eng::Sprite::create(square);
    ASSERT_NE(s, nullptr);
    // This asks for the same missing path a second time, which must fail again without a second
    // diagnostic line. The sprite keeps its 10x10 image.
    EXPECT_FALSE(s->setTexture(tmp.path() + "none.png"));
    EXPECT_EQ(s->getContentSize(), eng::Size(10, 10));
    // Creating a sprite without a path succeeds, unlike creating one from a path that cannot be
    // loaded.
    eng::Sprite* empty = eng::Sprite::create();
    ASSERT_NE(empty, nullptr);
    root->addChild(empty);  // draws nothing, and does not crash
    EXPECT_TRUE(near(frameAt(0, 0), kBlack));
    // Reported once for the path.
    ASSERT_EQ(diagnostics.lines().size(), 1u) << diagnostics.text();
    EXPECT_TRUE(diagnostics.contains("eng: cannot load image \"" + tmp.path() + "none.png\""));
}

TEST_F(NodeDrawing, SpriteUsesCascadedTintAndOpacity) {
    struct Case {
        eng::Color3B parentTint;
        std::uint8_t parentOpacity;
        eng::Color3B ownTint;
        Color4B expected;
    };
    // Parent and own tint multiply, so yellow with magenta leaves red. In the last row white at
    // opacity 128 over the black frame gives grey 128, while the frame's alpha stays 255.
    const Case cases[] = {
        {{255, 255, 255}, 255, {255, 255, 0}, {255, 255, 0, 255}},
        {{255, 255, 0}, 255, {255, 255, 255}, {255, 255, 0, 255}},
        {{255, 255, 0}, 255, {255, 0, 255}, {255, 0, 0, 255}},
        {{255, 255, 255}, 128, {255, 255, 255}, {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        // The previous case's sprite must go first: white at half opacity over a leftover red one
        // would read about (255, 128, 128) instead of grey.
        root->removeAllChildren();
        eng::Node* parent = eng::Node::create();
        eng::Sprite* s = eng::Sprite::create(square);
        ASSERT_NE(s, nullptr);
        parent->setColor(c.parentTint);
        parent->setOpacity(c.parentOpacity);
        s->setColor(c.ownTint);
        // Scaling by 20 turns the 10x10 image into a 200x200 square, so the probe at its centre is
        // far from any edge.
        s->setScale(20);
        s->setPosition(300, 300);
        parent->addChild(s);
        root->addChild(parent);
        EXPECT_TRUE(near(frameAt(300, 300), c.expected));
    }
}

TEST_F(NodeDrawing, NearestOnOneSpriteDoesNotLeakToAnother) {
    ASSERT_TRUE(writeHalves(tmp.path() + "bw.png", 2, 1, kBlack, {255, 255, 255, 255}));
    eng::Sprite* sharp = eng::Sprite::create(tmp.path() + "bw.png");
    eng::Sprite* smooth = eng::Sprite::create(tmp.path() + "bw.png");
    ASSERT_TRUE(sharp && smooth);
    EXPECT_EQ(sharp->getTexture(), smooth->getTexture());  // one cached texture
    // The texture is shared, so the sampling choice has to belong to the sprite. sharp is added
    // first and drawn first, so a setting left behind on the texture would show up in smooth.
    sharp->setSampling(eng::Sampling::Nearest);
    for (eng::Sprite* s : {sharp, smooth}) {
        s->setAnchorPoint({0, 0});
        s->setScale(100, 100);
    }
    sharp->setPosition(0, 0);
    smooth->setPosition(0, 200);
    root->addChild(sharp);
    root->addChild(smooth);
    // Each texel covers 100 units, with centres at x 50 and 150. At 80 nearest sampling still
    // gives pure black, while linear sampling is about 30 percent of the way to white, roughly 77.
    EXPECT_EQ(frameAt(80, 50).r, 0);
    const std::uint8_t ramp = frameAt(80, 250).r;
    EXPECT_GT(ramp, 20);
    EXPECT_LT(ramp, 235);
}

TEST_F(NodeDrawing, DrawNodeSegmentsTakeTheNodeOpacity) {
    eng::DrawNode* d = eng::DrawNode::create();
    d->drawSegment({100, 100}, {400, 100}, 5, {200, 100, 50, 255});
    d->drawSolidRect({600, 600}, {500, 500}, {0, 255, 0, 255});  // corners in any order
    d->setOpacity(128);
    root->addChild(d);
    // Opacity 128 halves (200, 100, 50) to (100, 50, 25) over the black frame. The next probe lies
    // 10 units off the centre line and must miss the segment.
    EXPECT_TRUE(near(frameAt(250, 100), {100, 50, 25, 255}));
    EXPECT_TRUE(near(frameAt(250, 110), kBlack));
    EXPECT_TRUE(near(frameAt(550, 550), {0, 128, 0, 255}));
    d->clear();
    EXPECT_TRUE(near(frameAt(250, 100), kBlack));
}

TEST_F(NodeDrawing, RenderTextureShowsWhatWasDrawnIntoIt) {
    eng::RenderTexture* rt = eng::RenderTexture::create(200, 100);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->getContentSize(), eng::Size(200, 100));
    // The content is in no tree, so this RefPtr is what keeps it alive for the render call.
    eng::RefPtr<eng::DrawNode> content = eng::DrawNode::create();
    content->drawSolidRect({0, 0}, {100, 100}, kRed);  // left half of the image
    rt->setPosition(1000, 500);
    root->addChild(rt);
    // frameAt is not used here because the content has to be rendered into rt between beginFrame
    // and the visit that shows it.
    r->beginFrame();
    ASSERT_TRUE(rt->render(*r, content.get()));
    root->visit(*r, eng::Affine::identity());
    EXPECT_TRUE(near(r->pixelAt(1050, 550), kRed));
    EXPECT_TRUE(near(r->pixelAt(1150, 550), kBlack));
    // This probe shows that the image starts at its position: if it were centred there, x 950
    // would fall in the red half. The probe at 1150 lies in the half that was never drawn.
    EXPECT_TRUE(near(r->pixelAt(950, 550), kBlack));
    EXPECT_EQ(eng::RenderTexture::create(0, 10), nullptr);
}

// Points the shared font at a missing file so that text is measured by fixed fallback widths.
class LabelWithoutFont : public ::testing::Test {
protected:
    void SetUp() override { eng::Font::instance().setFontFile("/no/such/font.ttf"); }
    void TearDown() override {
        eng::Font::instance().setFontFile("");
        eng::AutoreleasePool::instance().drain();
    }
    eng::DiagnosticCapture diagnostics;  // the missing font file
};

TEST_F(LabelWithoutFont, ContentSizeFollowsTextAndDimensions) {
    eng::Label* l = eng::Label::create("AB日本", 20);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    // At size 20 the two Japanese characters take 20 each and "AB" takes the other 24 of the 64.
    EXPECT_EQ(l->getContentSize(), eng::Size(64, 20));
    l->setString("日本");
    EXPECT_EQ(l->getContentSize(), eng::Size(40, 20));
    // Two characters of width 20 do not fit in 30, so each gets its own line and the height is 2 *
    // 20 = 40.
    l->setDimensions({30, 0});  // wraps, height fits the lines
    EXPECT_EQ(l->getContentSize(), eng::Size(30, 40));
    l->setDimensions({300, 100});  // a fixed box
    EXPECT_EQ(l->getContentSize(), eng::Size(300, 100));
    // Empty dimensions lift the fixed box, and the size follows the text again: 2 * 10 wide and 10
    // high.
    l->setDimensions({});
    l->setFontSize(10);
    EXPECT_EQ(l->getContentSize(), eng::Size(20, 10));
    EXPECT_EQ(l->getString(), "日本");
}

TEST(LabelWithFont, TextColourTimesTint) {
    eng::Font::instance().setFontFile("");
    // The colours are read from a drawn glyph, so without a usable font there is nothing to
    // compare.
    if (!eng::Font::instance().available()) GTEST_SKIP() << "no Japanese font on this machine";
    auto r = eng::Renderer::createHeadless(400, 400);
    ASSERT_TRUE(r);
    struct Case {
        eng::Color3B tint;
        Color4B text;
        Color4B expected;
    };
    const Case cases[] = {
        {{255, 255, 0}, {255, 255, 255, 255}, {255, 255, 0, 255}},  // yellow row, white text
        {{255, 255, 0}, {255, 0, 0, 255}, {255, 0, 0, 255}},        // red text stays red
        {{0, 255, 255}, {255, 255, 255, 255}, {0, 255, 255, 255}},
    };
    // The system-font label and the layout's Text widget alike.
    struct Kind {
        const char* name;
        std::function<eng::Node*(Color4B)> make;
    };
    // Both makers return a plain Node, so one loop runs every colour case on either class.
    const Kind kinds[] = {
        {"Label",
         [](Color4B text) {
             // A filled square at size 300 covers the middle of the 400x400 frame, so the probe at
             // (200, 200) hits solid glyph colour rather than a soft edge.
             eng::Label* l = eng::Label::create("■", 300);
             l->setTextColor(text);
             return l;
         }},
        {"Text",
         [](Color4B text) {
             eng::Text* t = eng::Text::create("■", 300);
             t->setTextColor(text);
             return t;
         }},
    };
    for (const Kind& kind : kinds) {
        for (const Case& c : cases) {
            eng::RefPtr<eng::Node> row = eng::Node::create();
            eng::Node* text = kind.make(c.text);
            text->setPosition(200, 200);
            row->setColor(c.tint);
            row->addChild(text);
            r->beginFrame();
            row->visit(*r, eng::Affine::identity());
            EXPECT_TRUE(near(r->pixelAt(200, 200), c.expected)) << kind.name;
        }
    }
    // There is no fixture to do this, and r is still alive here, so pooled nodes are released
    // before the renderer goes.
    eng::AutoreleasePool::instance().drain();
}

}  // namespace
