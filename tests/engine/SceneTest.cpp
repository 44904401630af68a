/*
 * Checks what new nodes, layers and scenes start with, and how the application runs a scene. One
 * table compares anchor, size and cascade flags for different kinds of node. The other tests use
 * the application fixture: they hand over a scene, run one frame, and then look at the running
 * scene, at drawn pixels or at the messages left by refused requests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "eng/core/Diagnostics.h"
#include "eng/render/Renderer.h"
#include "eng/scene/FadeTransition.h"
#include "eng/scene/Layer.h"
#include "engine/support/AppFixture.h"
#include "support/TempDir.h"

namespace {

using Zandrel::TestSupport::TempDir;
using namespace eng;
using enginetest::AppTest;

struct KindCase {
    std::string name;
    // A function and not a node, so that the node is made inside the test and not while the table
    // is being registered.
    std::function<Node*()> make;
    Vec2 anchor;
    Size size;
};

// Test names in listings show the case name instead of raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class DefaultsByKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(DefaultsByKind, AnchorAndSize) {
    const KindCase& c = GetParam();
    Node* node = c.make();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getAnchorPoint(), c.anchor);
    EXPECT_EQ(node->getContentSize(), c.size);
    EXPECT_TRUE(node->isCascadeOpacityEnabled());
    EXPECT_TRUE(node->isCascadeColorEnabled());
    // The factories return autoreleased nodes; draining here frees this case's node before the
    // next one runs.
    AutoreleasePool::instance().drain();
}

INSTANTIATE_TEST_SUITE_P(
    Table, DefaultsByKind,
    ::testing::Values(
        KindCase{"Node", [] { return Node::create(); }, {0.f, 0.f}, {0.f, 0.f}},
        KindCase{"Scene", [] { return Scene::create(); }, {0.f, 0.f}, {1920.f, 1080.f}},
        KindCase{"Layer", [] { return Layer::create(); }, {0.f, 0.f}, {1920.f, 1080.f}},
        KindCase{"ColorLayer",
                 [] {
                     return ColorLayer::create({1, 2, 3, 4});
                 },
                 {0.f, 0.f},
                 {1920.f, 1080.f}},
        KindCase{"SizedColorLayer",
                 [] {
                     return ColorLayer::create({1, 2, 3, 4}, 40.f, 30.f);
                 },
                 {0.f, 0.f},
                 {40.f, 30.f}}),
    [](const ::testing::TestParamInfo<KindCase>& param) { return param.param.name; });

using SceneSetup = AppTest;

TEST_F(SceneSetup, CameraIsChildZeroAndTheGamesLayerChildOne) {
    Scene* scene = Scene::create();
    // A new scene already has one child, its camera, before anything is added.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getChildAt(0)->getName(), "Camera");
    EXPECT_EQ(scene->camera(), scene->getChildAt(0));
    Layer* layer = Layer::create();
    scene->addChild(layer);
    scene->addChild(Node::create());
    // The camera takes index 0, so what is added first gets index 1. Code that finds its layer by
    // that index breaks if the scene gains another child of its own.
    EXPECT_EQ(scene->getChildAt(1), layer);
    app().runScene(scene);
    // One frame runs before the running scene is read.
    frames(1);
    EXPECT_EQ(app().runningScene()->getChildAt(1), layer);
    EXPECT_EQ(app().visibleSize(), Size(1920.f, 1080.f));
    EXPECT_EQ(app().visibleOrigin(), Vec2(0.f, 0.f));
}

TEST_F(SceneSetup, ColorLayerFillsWithItsDisplayedColour) {
    // Pixels can be read back only with a renderer, so without one the test is skipped and not
    // failed.
    if (!app().initHeadless()) GTEST_SKIP() << "no software renderer";
    Scene* scene = Scene::create();
    Node* holder = Node::create();
    // The colour is set on the parent, so the box must get it by cascading: white times yellow
    // gives yellow.
    holder->setColor({255, 255, 0});
    ColorLayer* box = ColorLayer::create({255, 255, 255, 255}, 200.f, 100.f);
    box->setPosition(100.f, 100.f);
    holder->addChild(box);
    scene->addChild(holder);
    app().runScene(scene);
    frames(1);
    TempDir dir;
    ASSERT_TRUE(app().screenshot(dir.file("color_layer.png")));
    // The box covers x 100 to 300 and y 100 to 200, so (200, 150) is inside it and (400, 150) is
    // bare background.
    EXPECT_EQ(app().renderer()->pixelAt(200.f, 150.f), Color4B(255, 255, 0, 255));
    EXPECT_EQ(app().renderer()->pixelAt(400.f, 150.f), Color4B(0, 0, 0, 255));
}

TEST_F(SceneSetup, BadSceneRequestsAreRefused) {
    // Must stand before the refused calls, or their messages would not be captured.
    eng::DiagnosticCapture diagnostics;
    app().runScene(nullptr);
    app().replaceScene(nullptr, true);
    EXPECT_EQ(FadeTransition::create(0.7f, nullptr), nullptr);
    frames(1);
    // After a frame there is still no running scene: a null request leaves nothing behind to be
    // started later.
    EXPECT_EQ(app().runningScene(), nullptr);
    TempDir dir;
    // Fails just when a screenshot claims success while there is no renderer; with a renderer
    // either result is accepted.
    EXPECT_FALSE(app().screenshot(dir.file("none.png")) && app().renderer() == nullptr);
    EXPECT_TRUE(diagnostics.contains("eng: runScene called with a null scene"));
    EXPECT_TRUE(diagnostics.contains("eng: replaceScene called with a null scene"));
    EXPECT_TRUE(diagnostics.contains("eng: fade transition without a scene to show"));
}

}  // namespace
