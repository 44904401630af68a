/*
 * Checks when a key listener bound to a node is told of a released Back key. A table test arranges
 * a scene, binds a listener to the node the case returns, posts one raw key event and counts the
 * callbacks over the next frames. Two more tests remove the bound node, once from outside and once
 * from inside the callback, and look at what becomes of its listeners.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "eng/input/Keys.h"
#include "eng/scene/Layer.h"
#include "engine/support/AppFixture.h"

namespace {

using namespace eng;
using enginetest::AppTest;

struct BackKeyCase {
    std::string name;
    // Arranges the situation; returns the node the listener is bound to.
    std::function<Node*(Scene* running)> arrange;
    InputEvent::Kind kind;
    // The raw code as posted; 6 is KeyCode::Back, which KeepsItsCodeAndGoesAwayWithItsNode pins
    // down.
    int key;
    int expectedCalls;
};

// Test names in listings show the case name instead of raw bytes.
void PrintTo(const BackKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class BackKey : public AppTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKey, FiresOnReleaseWhileItsNodeIsInTheRunningScene) {
    const BackKeyCase& c = GetParam();
    Scene* scene = Scene::create();
    app().runScene(scene);
    frames(1);
    // The first scene has had a frame by now, so the cases that replace it start from a scene
    // already running.
    Node* owner = c.arrange(scene);
    int calls = 0;
    Node* seen = nullptr;
    KeyListener* listener = KeyListener::create();
    listener->onKeyReleased = [&](KeyCode code, Node* node) {
        if (code == KeyCode::Back) ++calls;
        seen = node;
    };
    KeyDispatcher::instance().addListener(listener, owner);
    // Gives a scene change begun by arrange a frame to take effect before the key is posted.
    frames(1);
    post(c.kind, c.key);
    frames(2);
    EXPECT_EQ(calls, c.expectedCalls);
    if (c.expectedCalls > 0) {
        EXPECT_EQ(seen, owner);
    }
}

Node* layerOf(Scene* scene) {
    Layer* layer = Layer::create();
    scene->addChild(layer);
    return layer;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackKey,
    ::testing::Values(
        BackKeyCase{"ReleasedOnTheLayer", layerOf, InputEvent::Kind::KeyReleased, 6, 1},
        BackKeyCase{"PressedIsIgnored", layerOf, InputEvent::Kind::KeyPressed, 6, 0},
        BackKeyCase{"OtherKeyIsNotBack", layerOf, InputEvent::Kind::KeyReleased, 7, 0},
        BackKeyCase{"NodeNotInTheScene",
                    [](Scene*) {
                        Node* loose = Layer::create();
                        loose->retain();
                        loose->autorelease();
                        return loose;
                    },
                    InputEvent::Kind::KeyReleased, 6, 0},
        BackKeyCase{"NodeInASceneThatIsNotRunning",
                    [](Scene*) {
                        // The layer does sit in a scene, but not yet in the running one: the key
                        // comes one frame after the fade began.
                        Scene* other = Scene::create();
                        Layer* layer = Layer::create();
                        other->addChild(layer);
                        App::instance().replaceScene(other, true);  // still fading
                        return layer;
                    },
                    InputEvent::Kind::KeyReleased, 6, 0},
        BackKeyCase{"LayerOfAReplacedScene",
                    [](Scene* scene) {
                        Node* layer = layerOf(scene);
                        App::instance().replaceScene(Scene::create(), false);
                        return layer;
                    },
                    InputEvent::Kind::KeyReleased, 6, 0}),
    [](const ::testing::TestParamInfo<BackKeyCase>& param) { return param.param.name; });

using BackKeyListener = AppTest;

TEST_F(BackKeyListener, KeepsItsCodeAndGoesAwayWithItsNode) {
    EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
    Scene* scene = Scene::create();
    Node* layer = layerOf(scene);
    app().runScene(scene);
    frames(1);
    int calls = 0;
    KeyListener* listener = KeyListener::create();
    listener->onKeyReleased = [&calls](KeyCode, Node*) { ++calls; };
    KeyDispatcher::instance().addListener(listener, layer);
    EXPECT_EQ(KeyDispatcher::instance().listenerCount(), 1u);
    layer->removeFromParent();
    // Checked with no frame in between: the listener goes at the moment the layer is removed.
    EXPECT_EQ(KeyDispatcher::instance().listenerCount(), 0u);
    post(InputEvent::Kind::KeyReleased, 6);
    frames(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(BackKeyListener, CallbackMayRemoveItsLayerAndEndTheApp) {
    Scene* scene = Scene::create();
    Node* layer = layerOf(scene);
    app().runScene(scene);
    frames(1);
    int calls = 0;
    for (int i = 0; i < 2; ++i) {
        KeyListener* listener = KeyListener::create();
        listener->onKeyReleased = [&calls](KeyCode, Node* node) {
            ++calls;
            // Takes away the layer, and with it both listeners, while the dispatcher is still
            // handing out this key.
            node->removeFromParent();
            App::instance().end();
        };
        KeyDispatcher::instance().addListener(listener, layer);
    }
    post(InputEvent::Kind::KeyReleased, 6);
    frames(1);
    EXPECT_EQ(calls, 1);  // the second listener went with the layer
    EXPECT_TRUE(app().isEnded());
    // layerOf added one child and the callback removed it, so the child still counted is one the
    // scene came with; 2 would mean the layer stayed.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

}  // namespace
