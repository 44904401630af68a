/*
 * Builds small node trees and checks name lookup, child order, refused adds, coordinate conversion
 * and the cascade of opacity and tint. Nothing is drawn: the tests read results from the nodes'
 * getters and from captured diagnostic lines. Each test sets up its own Stage before it creates a
 * node. The order tests give children one-letter names, so a whole child list can be compared as
 * one string.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "eng/core/Diagnostics.h"
#include "engine/support/Stage.h"

namespace {

using namespace eng;

// Joins the names in the order getChildren gives them, so "beacfd" stands for six children
// starting with b.
std::string childNames(const Node* parent) {
    std::string out;
    for (const Node* child : parent->getChildren())
        out += child->getName();
    return out;
}

Node* named(const std::string& name) {
    Node* n = Node::create();
    n->setName(name);
    return n;
}

TEST(NodeNames, LookupIsAmongDirectChildrenOnly) {
    enginetest::Stage stage;
    Node* root = Node::create();
    Node* panel = named("Panel");
    Node* bar = named("LoadingBar");
    Node* deepText = named("Text");
    bar->addChild(deepText);
    panel->addChild(bar);
    root->addChild(panel);

    EXPECT_EQ(root->getChildByName("Panel"), panel);
    // deepText hangs under bar, two levels below panel and three below root, so only bar finds it.
    EXPECT_EQ(root->getChildByName("Text"), nullptr);
    EXPECT_EQ(panel->getChildByName("Text"), nullptr);
    EXPECT_EQ(bar->getChildByName("Text"), deepText);

    Node* shallowText = Node::create();
    // The name comes from addChild's third argument here; shallowText is given it in no other way.
    panel->addChild(shallowText, 0, "Text");
    Node* secondText = named("Text");
    panel->addChild(secondText);
    EXPECT_EQ(panel->getChildByName("Text"), shallowText);  // the first in child order
    EXPECT_EQ(root->getChildByName("Missing"), nullptr);
}

TEST(NodeOrder, ChildrenStayInZThenArrivalOrder) {
    enginetest::Stage stage;
    Node* parent = Node::create();
    // Sorted by z this gives b and e at -1, then a, c and f at 0, then d at 5. Within one z the
    // order of adding decides, hence "beacfd".
    const std::vector<std::pair<std::string, int>> adds = {{"a", 0}, {"b", -1}, {"c", 0},
                                                           {"d", 5}, {"e", -1}, {"f", 0}};
    for (const auto& [name, z] : adds)
        parent->addChild(named(name), z);
    EXPECT_EQ(childNames(parent), "beacfd");
    EXPECT_EQ(parent->getChildAt(2)->getName(), "a");
    // Index 6 is one past the last of the six children and gives null.
    EXPECT_EQ(parent->getChildAt(6), nullptr);

    parent->getChildByName("a")->setLocalZOrder(5);  // goes after d, the later arrival
    EXPECT_EQ(childNames(parent), "becfda");
    parent->getChildByName("f")->setLocalZOrder(-2);
    EXPECT_EQ(childNames(parent), "fbecda");
    // If setting the same z counted as a new arrival, b would move behind e and the string would
    // be "febcda".
    parent->getChildByName("b")->setLocalZOrder(-1);  // unchanged z keeps its place
    EXPECT_EQ(childNames(parent), "fbecda");

    parent->removeChild(parent->getChildByName("c"), true);
    EXPECT_EQ(childNames(parent), "fbeda");
    EXPECT_EQ(parent->getChildrenCount(), 5u);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST(NodeOrder, BadAddsAreRefusedAndLeaveTheTreeIntact) {
    enginetest::Stage stage;
    Node* a = named("a");
    Node* b = named("b");
    Node* c = named("c");
    a->addChild(b);
    b->addChild(c);
    // The capture starts after the valid adds, so the list compared at the end holds just the
    // refused ones, in call order.
    eng::DiagnosticCapture diagnostics;
    a->addChild(nullptr);
    c->addChild(a);  // would make a cycle
    // Adding a node to itself falls under the same rule as adding an ancestor, and gives the same
    // message.
    a->addChild(a);
    Node* other = Node::create();
    other->addChild(c);  // c already has a parent
    // A refused add must leave no half-made link: a gains no parent, c keeps b, and neither c nor
    // other gains a child.
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(c->getParent(), b);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(c->getChildrenCount(), 0u);
    EXPECT_EQ(childNames(a), "b");
    EXPECT_EQ(diagnostics.lines(), (std::vector<std::string>{
                                       "eng: addChild called with a null child on \"a\"",
                                       "eng: addChild: \"a\" cannot become its own descendant",
                                       "eng: addChild: \"a\" cannot become its own descendant",
                                       "eng: addChild: \"c\" already has a parent",
                                   }));
}

TEST(NodeGeometry, DefaultsAndTransforms) {
    enginetest::Stage stage;
    Node* plain = Node::create();
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0.f, 0.f));
    EXPECT_EQ(plain->getPosition(), Vec2(0.f, 0.f));
    EXPECT_EQ(plain->getContentSize(), Size(0.f, 0.f));

    // A centre-anchored box of 100x50 at (200,100) has its local origin at
    // (150,75) in the parent.
    Node* parent = Node::create();
    parent->setPosition(10.f, 20.f);
    Node* box = Node::create();
    box->setContentSize({100.f, 50.f});
    box->setAnchorPoint({0.5f, 0.5f});
    box->setPosition(200.f, 100.f);
    parent->addChild(box);
    // The parent has no size and a zero anchor, so its position (10, 20) is simply added to (150,
    // 75), giving (160, 95).
    EXPECT_EQ(box->convertToWorldSpace({0.f, 0.f}), Vec2(160.f, 95.f));
    // The bounding box is in the parent's space, so the parent's own offset does not appear in it.
    EXPECT_EQ(box->getBoundingBox(), Rect(150.f, 75.f, 100.f, 50.f));
    EXPECT_EQ(box->convertToNodeSpace({160.f, 95.f}), Vec2(0.f, 0.f));

    // Clockwise rotation with y up: local +x points down after 90 degrees.
    Node* turned = Node::create();
    turned->setRotation(90.f);
    EXPECT_EQ(turned->convertToWorldSpace({10.f, 0.f}), Vec2(0.f, -10.f));
    // 270 degrees clockwise equals 90 degrees counter-clockwise, so local +x now points up.
    turned->setRotation(270.f);
    EXPECT_EQ(turned->convertToWorldSpace({10.f, 0.f}), Vec2(0.f, 10.f));

    Node* scaled = Node::create();
    scaled->setScale(2.f, 3.f);
    scaled->setPosition(1.f, 1.f);
    // Scale applies before position: 5 * 2 + 1 = 11 and 5 * 3 + 1 = 16.
    EXPECT_EQ(scaled->convertToWorldSpace({5.f, 5.f}), Vec2(11.f, 16.f));
    EXPECT_EQ(scaled->convertToNodeSpace({11.f, 16.f}), Vec2(5.f, 5.f));
}

TEST(NodeLook, OpacityAndTintCascadeUnlessTurnedOff) {
    enginetest::Stage stage;
    Node* root = Node::create();
    Node* panel = Node::create();
    Node* text = Node::create();
    root->addChild(panel);
    panel->addChild(text);

    root->setOpacity(128);
    panel->setColor(Color3B::yellow());
    EXPECT_EQ(text->getDisplayedOpacity(), 128);
    // The cascade changes only the displayed value; the node's own opacity stays as it was set.
    EXPECT_EQ(text->getOpacity(), 255);
    EXPECT_EQ(text->displayedColor(), Color4B(255, 255, 0, 128));

    text->setColor(Color3B::red());
    EXPECT_EQ(text->getDisplayedColor(), Color3B::red());  // yellow over red stays red
    // Yellow has no blue and blue has no red or green, so every channel product is 0 and the text
    // shows black.
    text->setColor({0, 0, 255});
    EXPECT_EQ(text->getDisplayedColor(), (Color3B{0, 0, 0}));

    // Turning the cascade off on panel cuts off its children, not panel itself, which still takes
    // 128 from root.
    panel->setCascadeOpacityEnabled(false);
    panel->setCascadeColorEnabled(false);
    EXPECT_EQ(text->getDisplayedOpacity(), 255);
    EXPECT_EQ(text->getDisplayedColor(), (Color3B{0, 0, 255}));
    EXPECT_EQ(panel->getDisplayedOpacity(), 128);

    panel->setVisible(false);
    EXPECT_FALSE(panel->isVisible());
    // isVisible reports the node's own flag, so hiding a parent does not change the answer for its
    // child.
    EXPECT_TRUE(text->isVisible());
}

}  // namespace
